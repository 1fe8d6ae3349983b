#include "shared/api/util_for_url.h"

#include "shared/api/my_url.h"

bool UtilForUrl::isHttpUrlIsValid(const QString &url)
{
    return MyUrl(url).isHttpUrlIsValid();
}

bool UtilForUrl::isUrlForImage(const QString &url)
{
    if (!isHttpUrlIsValid(url))
        return false;
    const QString lower = url.toLower();
    return lower.endsWith(QLatin1String(".png")) || lower.endsWith(QLatin1String(".jpg"))
           || lower.endsWith(QLatin1String(".jpeg"));
}
