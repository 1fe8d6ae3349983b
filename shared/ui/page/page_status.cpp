/*
 * Turns each page state into its qualified enum name.
 */
#include "shared/ui/page/page_status.h"

QString toString(PageStatus status)
{
    switch (status) {
    case PageStatus::failed:
        return QStringLiteral("PageStatus.failed");
    case PageStatus::initial:
        return QStringLiteral("PageStatus.initial");
    case PageStatus::loading:
        return QStringLiteral("PageStatus.loading");
    case PageStatus::success:
        return QStringLiteral("PageStatus.success");
    case PageStatus::successGo:
        return QStringLiteral("PageStatus.successGo");
    }
    // Reached only by a value outside the enumerators, such as a cast integer; it gives a null
    // string.
    return {};
}
