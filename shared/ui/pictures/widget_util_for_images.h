#pragma once

#include <QByteArray>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QNetworkAccessManager;

struct ApiImageOptions
{
    std::optional<double> maxWidth;
    std::optional<double> maxHeight;
};

// Pictures of the ERP server, of the assets and behind pages. Every network picture is a plain
// GET of an http(s) address through the application's one network manager, which carries a
// disk cache of downloaded pictures under the application's cache folder. No picture request
// ever carries the session token.
class WidgetUtilForImages
{
public:
    // The ERP server's picture `name` ("GetAsset/Images/<name>" under the API base address),
    // 400 x 300 unless the bounds make it smaller (4 : 3 kept). Fetched past the disk cache.
    static QWidget *apiImage(const QString &name, ApiImageOptions options = {});
    static QSizeF apiImageSize(ApiImageOptions options);
    // The base address joined with "GetAsset/Images/" and the name, without further separators.
    static QString apiImageAddress(const QString &baseUrl, const QString &name);

    // Appends the server's waiting picture of a search, sized to the page less 30, and the text
    // when it is not empty.
    static void apiImageForSearch(const QPointer<QWidget> &context,
                                  QList<QWidget *> &elements,
                                  const QString &text);
    // An asset picture at its own size ("images/logo.png"; a leading "assets/" is accepted).
    static QWidget *asset(const QString &name);
    // `child` in a vertical scroll view over the picture at `address` (through the disk cache),
    // cut to cover the area; an empty address gives the child alone.
    static QWidget *bg(const QString &address, QWidget *child);
    // Empties the disk cache of downloaded pictures and the pictures kept in memory.
    static QCoro::Task<> clearAllCache();

    // The long-lived manager; a disk cache of pictures is put on it when it has none. Without
    // one set, the application's API client's manager is used (a private one without app).
    static void setNetworkAccessManager(QNetworkAccessManager *manager);
    static QNetworkAccessManager *networkAccessManager();
    // Where the API base address comes from; without a source, the application's API client.
    static void setApiBaseUrlSource(std::function<QString()> source);
    static QString apiBaseUrl();
    static QString cacheDirectory();

    static bool isAllowedAddress(const QUrl &url);
    // Loads the bytes at an http(s) address; `done` gets them, empty on failure, always later
    // (never inside the call), and only while `context` exists. Other schemes are refused and
    // logged, and `done` never runs.
    static void loadData(const QUrl &url,
                         QObject *context,
                         std::function<void(QByteArray)> done,
                         bool useDiskCache = true);
    // The same as a picture; a null pixmap on failure. Pictures come through the disk cache and
    // are also kept in memory.
    static void loadPicture(const QUrl &url, QObject *context, std::function<void(QPixmap)> done);
    static QCoro::Task<QPixmap> loadPictureAsync(QString url);
};
