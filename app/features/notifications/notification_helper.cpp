/*
 * Carries a payload from showing a notification to opening a page when it is tapped. On the way
 * out, showNotification() takes a number, has the payload's picture fetched to disk and passes
 * everything to the channel. On the way back, the channel's onTapped leads through
 * notificationTapBackground() to _handleNavigation(), which turns the same payload into a route
 * and arguments for the current navigator. All state is static, and the channel is created on
 * demand, so either direction may come first.
 */
#include "app/features/notifications/notification_helper.h"

#include "app/features/notifications/notification_channel.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"
#include "shared/ui/html/html_picture_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QStandardPaths>
#include <QVariantMap>

#include <qcoro/qcorosignal.h>

Q_LOGGING_CATEGORY(lcNotifications, "lupradin.notifications")

int NotificationHelper::notificationId = 0;
std::optional<QString> NotificationHelper::initialRoute;
bool NotificationHelper::platformAvailable = false;

namespace {

void logLine(const QString &text, std::optional<SimpleColors> color = std::nullopt)
{
    UtilForApp::log(text, {.color = color, .category = &lcNotifications()});
}

// The route arguments of a payload: a text stays a text, an object becomes a map of texts.
QVariant argumentsFrom(const JsonValue &value)
{
    // An invalid QVariant, the same as when the payload has no arguments at all.
    if (value.is_null())
        return {};
    if (value.is_string())
        return UtilForString::getAsString(value);
    if (value.is_object()) {
        QVariantMap map;
        // The key is a view with its own length, so the size is passed along and no terminating
        // zero is relied on. Nested values are not taken apart: each one becomes a single text.
        for (const auto &entry : value.get_object())
            map.insert(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())),
                       UtilForString::getAsString(entry.value()));
        return map;
    }
    // Numbers, booleans and arrays end up here and are passed on as text.
    return UtilForString::getAsString(value);
}

// Hands a loaded picture to a coroutine.
class PictureWait : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // Declared as a signal because the coroutine waits on it with qCoro(). A Q_OBJECT class inside
    // a .cpp is also why the .moc is included at the very end; without it the class would not
    // link.
    void loaded(QPixmap pixmap);
};

} // namespace

NotificationChannel &NotificationHelper::notifications()
{
    // The application object owns the channel and deletes it on its own destruction. The QPointer
    // then turns null, so a later call makes a new channel instead of returning a dangling
    // reference.
    static QPointer<NotificationChannel> channel;
    if (!channel) {
        channel = new NotificationChannel(QCoreApplication::instance());
        channel->onTapped = [](const QString &payload) {
            notificationTapBackground(payload, NotificationResponse{payload});
        };
    }
    return *channel;
}

QCoro::Task<> NotificationHelper::initializeNotifications()
{
    const NotificationChannel::InitResult result = co_await notifications().initialize();
    if (!result.ok)
        UtilForApp::log(result.error, {.color = SimpleColors::red, .category = &lcNotifications()});
    // Stays false both after a failure and on a platform that has no service; only the failure has
    // been logged above.
    platformAvailable = result.ok && result.available;
    initialRoute = _getInitialRoute();
}

std::optional<QString> NotificationHelper::_getInitialRoute()
{
    // No application is started from a notification on this platform.
    return std::nullopt;
}

QCoro::Task<> NotificationHelper::showNotification(QString payload, QString title, QString body)
{
    // Taken before the first co_await, so two calls that overlap still get different numbers, 1
    // and 2 for the first two of the process.
    const int id = ++notificationId;
    const NotificationDetails details = co_await _notificationDetails(payload);
    // The caller's own title and body win; the details only fill in for empty ones.
    const QString shownTitle = title.isEmpty() ? details.title : title;
    const QString shownBody = body.isEmpty() ? details.body : body;
    const bool shown
            = co_await notifications().show(id, shownTitle, shownBody, payload, details.imagePath);
    logLine(QStringLiteral("Bildirim %1 %2")
                    .arg(id)
                    .arg(shown ? QStringLiteral("gösterildi") : QStringLiteral("gösterilmedi")));
}

QCoro::Task<NotificationDetails> NotificationHelper::_notificationDetails(QString payload)
{
    NotificationDetails details;
    // A payload that is just a route name ends here with blank details, so no picture is fetched.
    if (!UtilForString::isJsonString(payload))
        co_return details;
    const std::optional<JsonMap> map = UtilForJson::parseObject(payload);
    // The key is tested first because at() throws when it is missing.
    if (!map || !UtilForMap::hasKey(*map, "imagePath"))
        co_return details;
    const JsonValue &image = map->at("imagePath");
    logLine(QStringLiteral("imagePath: ")
            + QString::fromLatin1(boost::json::to_string(image.kind())));
    const QString address = UtilForString::getAsString(image);
    const MyFunctionResult fetched = co_await _downloadAndSaveFile(address);
    // A picture that cannot be fetched is only logged. imagePath stays empty and the notification
    // is still shown, without it.
    if (fetched.isOk)
        details.imagePath = UtilForString::getAsString(fetched.value);
    else
        UtilForApp::log(fetched.messages.toString(), {.category = &lcNotifications()});
    co_return details;
}

// The name is fixed, so each new picture replaces the one before and the folder does not grow with
// every notification.
QString NotificationHelper::pictureFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                           + QStringLiteral("/notifications");
    return folder + QStringLiteral("/notification_picture.png");
}

QCoro::Task<MyFunctionResult> NotificationHelper::_downloadAndSaveFile(QString address)
{
    MyFunctionResult result;
    const QUrl url(address);
    // Tested before anything is requested, as the address comes straight from the payload.
    if (!HtmlPictureLoader::isAllowedAddress(url)) {
        result.addError(QStringLiteral("Bildirim resmi yalnızca http(s) adresinden alınır"));
        co_return result;
    }
    // Owned by the coroutine frame, so it lives across the wait and is deleted on every way out.
    // The raw pointer is for the loader's callback, which cannot take ownership.
    auto wait = std::make_unique<PictureWait>();
    PictureWait *waiter = wait.get();
    HtmlPictureLoader::load(
            url, waiter, [waiter](QPixmap pixmap) { Q_EMIT waiter->loaded(pixmap); });
    const QPixmap pixmap = co_await qCoro(waiter, &PictureWait::loaded);
    // A null pixmap is how a failed load arrives here; there is no separate error signal.
    if (pixmap.isNull()) {
        result.addError(QStringLiteral("Bildirim resmi indirilemedi"));
        co_return result;
    }
    // Only the decoded picture is written, as our own file in our cache folder.
    const QString path = pictureFilePath();
    // mkpath() also succeeds when the folder is already there. If it fails, save() is not tried
    // and the same error covers both.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !pixmap.save(path, "PNG")) {
        result.addError(QStringLiteral("Bildirim resmi kaydedilemedi"));
        co_return result;
    }
    result.setAsOk();
    // The path travels as a JSON string, which _notificationDetails() turns back into a QString.
    result.value = JsonValue(path.toStdString());
    co_return result;
}

void NotificationHelper::notificationTapBackground(
        const QString &payload, const std::optional<NotificationResponse> &notificationResponse)
{
    QString chosen;
    // A payload in the response takes precedence even when it is empty: with payload "/a" and a
    // response holding "", nothing opens. Only a response without a payload falls back to the
    // first argument.
    if (notificationResponse && notificationResponse->payload)
        chosen = *notificationResponse->payload;
    else
        chosen = payload;
    if (chosen.isEmpty())
        return;
    _handleNavigation(chosen);
}

void NotificationHelper::_handleNavigation(const QString &payload)
{
    QString route;
    QVariant arguments;
    if (UtilForString::isJsonString(payload)) {
        if (const std::optional<JsonMap> map = UtilForJson::parseObject(payload)) {
            if (UtilForMap::hasKey(*map, "navigate_to"))
                route = UtilForMap::getAsString(*map, "navigate_to");
            if (UtilForMap::hasKey(*map, "arguments"))
                arguments = argumentsFrom(map->at("arguments"));
        }
    }
    // A plain payload is itself the route: "/Satinalma/Fatura" opens that page without arguments.
    // With {"navigate_to": "/Satinalma/Irsaliye", "arguments": "7"} the route is already set here
    // and "7" goes along as a text.
    if (route.isEmpty())
        route = payload;
    // getApp() is reached only after this test; a tap without an application is logged and
    // dropped, not kept for later.
    if (!KavrentoApplication::hasApp()) {
        logLine(QStringLiteral("Girmemesini bekliyorum"));
        return;
    }
    KavrentoApplication &app = KavrentoApplication::getApp();
    QWidget *context = app.getCurrentContext();
    MyNavigator *navigator = context ? MyNavigator::of(context) : nullptr;
    // Navigation needs a context that is still mounted and a navigator above it. The null test
    // comes first so that isMounted() never sees a null context.
    if (!context || !app.isMounted(context) || !navigator) {
        logLine(QStringLiteral("Girmemesini bekliyorum"));
        return;
    }
    // The callback is handed to the navigator and may run after the application object is gone, so
    // it holds that object weakly.
    QPointer<KavrentoApplication> guard(&app);
    navigator->pushNamed(route, arguments, [guard](const QVariant &) {
        if (guard)
            guard->applicationCubit.refresh();
    });
}

#include "notification_helper.moc"
