/*
 * Hands the address check, the network manager and the download to WidgetUtilForImages, and
 * decodes the bytes that come back into a pixmap.
 */
#include "shared/ui/html/html_picture_loader.h"

#include "shared/ui/pictures/widget_util_for_images.h"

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
    WidgetUtilForImages::loadData(
            url,
            context,
            [done = std::move(done)](QByteArray bytes) {
                QPixmap pixmap;
                // Empty bytes and bytes that do not decode both leave the pixmap null, so `done`
                // has one failure case to check.
                if (!bytes.isEmpty())
                    pixmap.loadFromData(bytes);
                done(pixmap);
            },
            false);
}
