#include "shared/ui/html_picture_loader.h"

#include "shared/ui/widget_util_for_images.h"

bool HtmlPictureLoader::isAllowedAddress(const QUrl &url)
{
    return WidgetUtilForImages::isAllowedAddress(url);
}

void HtmlPictureLoader::setNetworkAccessManager(QNetworkAccessManager *m)
{
    WidgetUtilForImages::setNetworkAccessManager(m);
}

void HtmlPictureLoader::load(const QUrl &url, QObject *context, std::function<void(QPixmap)> done)
{
    // Through the cache of downloaded pictures, which the carousel shares with page backgrounds.
    WidgetUtilForImages::loadPicture(url, context, std::move(done));
}
