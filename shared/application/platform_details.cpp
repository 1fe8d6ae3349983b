/*
 * Supplies the single shared instance, built on the first call.
 */
#include "shared/application/platform_details.h"

const PlatformDetails &PlatformDetails::instance()
{
    static const PlatformDetails details;
    return details;
}
