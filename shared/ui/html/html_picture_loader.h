#pragma once

#include <QPixmap>
#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

// Loads the pictures of server HTML and of notifications afresh: a plain GET of an http(s)
// address, without the session token (WidgetUtilForImages; the carousel goes through its cache
// of downloaded pictures instead).
class HtmlPictureLoader
{
public:
    // Other schemes are refused and logged; `done` then never runs. A failed load calls `done`
    // with a null pixmap. `done` runs only while `context` exists.
    static void load(const QUrl &url, QObject *context, std::function<void(QPixmap)> done);
    static bool isAllowedAddress(const QUrl &url);

    // The application hands its long-lived manager over; without one a private one is made.
    static void setNetworkAccessManager(QNetworkAccessManager *manager);
};
