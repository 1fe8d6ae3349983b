#include "shared/ui/feedback/ask_permission.h"

#include "engine/messenger.h"
#include "shared/base/util_for_app.h"
#include "shared/ui/feedback/kit_dialog.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QWidget>

Q_LOGGING_CATEGORY(lcPermission, "lupradin.ui.permission")

namespace {

struct PermissionTexts
{
    QString have;
    QString asking;
    QString granted;
    QString title;
    QString content;
};

void logLine(const QString &text)
{
    UtilForApp::log(text, {.category = &lcPermission()});
}

QCoro::Task<PermissionStatus> askChannel(QString method)
{
    QJsonObject arguments;
    arguments.insert(QStringLiteral("permission"), QStringLiteral("location"));
    const engine::MethodResponse reply = co_await engine::Messenger::instance()->call(
            AskPermission::channel, method, arguments);
    if (reply.kind == engine::MethodResponse::Kind::NotImplemented)
        co_return PermissionStatus::granted;
    if (!reply.isSuccess())
        co_return PermissionStatus::denied;
    co_return AskPermission::statusFromText(reply.value.toString());
}

template<typename Status, typename Request>
QCoro::Task<> checkAndRequest(QPointer<QWidget> context,
                              PermissionTexts texts,
                              Status status,
                              Request request)
{
    // Awaited into a variable: g++ 12 mishandles co_await inside a condition.
    const PermissionStatus current = co_await status();
    if (current == PermissionStatus::granted) {
        logLine(texts.have);
        co_return;
    }
    logLine(texts.asking);
    const PermissionStatus answered = co_await request();
    if (answered != PermissionStatus::granted) {
        co_await AskPermission::showAlertDialog(context, texts.title, texts.content);
        co_return;
    }
    logLine(texts.granted);
}

} // namespace

PermissionStatus AskPermission::statusFromText(const QString &text)
{
    if (text == QLatin1String("granted"))
        return PermissionStatus::granted;
    if (text == QLatin1String("restricted"))
        return PermissionStatus::restricted;
    if (text == QLatin1String("limited"))
        return PermissionStatus::limited;
    if (text == QLatin1String("permanentlyDenied"))
        return PermissionStatus::permanentlyDenied;
    return PermissionStatus::denied;
}

QCoro::Task<PermissionStatus> AskPermission::locationStatus()
{
    co_return co_await askChannel(QStringLiteral("check"));
}

QCoro::Task<PermissionStatus> AskPermission::requestLocation()
{
    co_return co_await askChannel(QStringLiteral("request"));
}

QCoro::Task<> AskPermission::checkAndRequestLocation(QWidget *context)
{
    co_await checkAndRequest(QPointer<QWidget>(context),
                             {QStringLiteral("location iznimiz var"),
                              QStringLiteral("location izni yok izin soruluyor"),
                              QStringLiteral("location izni alındı"),
                              QStringLiteral("İzin Reddedildi"),
                              QStringLiteral("Konuma İzin Verin")},
                             &AskPermission::locationStatus,
                             &AskPermission::requestLocation);
}

QCoro::Task<> AskPermission::checkAndRequestCameraPermission(QWidget *context)
{
    co_await checkAndRequest(QPointer<QWidget>(context),
                             {QStringLiteral("kamera iznimiz var"),
                              QStringLiteral("kamera izni yok izin soruluyor"),
                              QStringLiteral("kamera izni alındı"),
                              QStringLiteral("İzin reddedildi"),
                              QStringLiteral("Kamera iznine izin verin")},
                             &MyPermissions::getCameraStatus,
                             &MyPermissions::reqForCamera);
}

QCoro::Task<> AskPermission::showAlertDialog(QWidget *context, QString title, QString content)
{
    const QList<KitDialog::Button> buttons{
            {QStringLiteral("Cancel"),
             [](KitDialog *dialog) { dialog->closeWith(); },
             false,
             false},
            {QStringLiteral("Settings"),
             [](KitDialog *) {
                 engine::Messenger::instance()->invokeMethod(
                         channel,
                         QStringLiteral("openAppSettings"),
                         QJsonValue(),
                         engine::Messenger::instance(),
                         [](const engine::MethodResponse &reply) {
                             if (!reply.isSuccess())
                                 logLine(QStringLiteral("openAppSettings: ") + reply.errorCode);
                         });
             },
             false,
             true},
    };
    auto *dialog
            = new KitDialog(context,
                            title,
                            content,
                            buttons,
                            {.dismissOnTapOutside = false, .stacked = false, .cornerRadius = 14});
    dialog->setObjectName(QStringLiteral("permissionDialog"));
    dialog->openOverWindow();
    co_await KitDialog::answerOf(dialog);
}
