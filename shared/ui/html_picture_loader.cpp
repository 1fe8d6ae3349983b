#include "shared/ui/html_picture_loader.h"

#include "shared/base/util_for_app.h"
#include "shared/ui/html_log.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

QPointer<QNetworkAccessManager> &managerSlot()
{
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}

QNetworkAccessManager *manager()
{
    auto &slot = managerSlot();
    if (!slot)
        slot = new QNetworkAccessManager(QCoreApplication::instance());
    return slot;
}

} // namespace

bool HtmlPictureLoader::isAllowedAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void HtmlPictureLoader::setNetworkAccessManager(QNetworkAccessManager *m)
{
    managerSlot() = m;
}

void HtmlPictureLoader::load(const QUrl &url, QObject *context, std::function<void(QPixmap)> done)
{
    if (!isAllowedAddress(url)) {
        UtilForApp::log(QStringLiteral("Resim adresi reddedildi: ")
                                + url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery),
                        {.color = SimpleColors::red, .category = &lcHtml()});
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setTransferTimeout(30000);
    QNetworkReply *reply = manager()->get(request);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)] {
        reply->deleteLater();
        QPixmap pixmap;
        if (reply->error() == QNetworkReply::NoError)
            pixmap.loadFromData(reply->readAll());
        done(pixmap);
    });
    // The reply outlives a context that goes away; it cleans itself up.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}
