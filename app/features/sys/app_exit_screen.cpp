/*
 * Shows a page with three ways out above the session's login data, and carries them out. The page
 * is drawn once; its buttons start detached tasks on the screen or call the replaceable exit
 * function. Both sign-out paths go through KavrentoLupradin::logout(): signOut() acts on its
 * result, while closeAndDeleteData() goes on regardless and ends in exitProcess(). The screen may
 * be gone after a wait, so signOut() holds a guarded pointer and closeAndDeleteData() uses no data
 * of the object.
 */
#include "app/features/sys/app_exit_screen.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "app/features/sys/session_widgets.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/login/bussiness_logic_for_login.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/lists/widget_util_for_animation.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/pictures/widget_util_for_images.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The exit body: what the user can do and the session data it would end.
class AppPreferencesView
{
public:
    // Builds the whole list once, from the screen's constructor. The texts are put together here,
    // so a later change of the login data does not show on a screen that already exists.
    static QWidget *build(AppExitScreen *screen)
    {
        const MyApplicationLoginData &data = KavrentoApplication::getApp().loginData;
        const auto text = [screen](const QString &value, TextTemplate look) {
            return WidgetUtilForText::text(screen, value, {.textTemplate = look});
        };
        const auto bigButton = [screen](const QString &caption, std::function<void()> onTap) {
            return WidgetUtilForButtons::button(screen,
                                                caption,
                                                std::move(onTap),
                                                {.icon = QStringLiteral("exit_to_app"),
                                                 .primaryColor = QColor(0xE5, 0x39, 0x35),
                                                 .buttonTemplate = ButtonTemplates::big});
        };
        // The tap callbacks check this guard before they use the screen; the plain close button
        // needs none because exitProcess() is static.
        QPointer<AppExitScreen> guard(screen);
        // A missing name, address or company leaves its label with the caption alone, and a
        // missing userRef is shown as 0.
        const QList<QWidget *> children{
                SessionWidgets::fixedSpace(20),
                text(QStringLiteral("ÇIKIŞ"), TextTemplate::bigTextError),
                text(QStringLiteral("Lütfen sadece giriş yaptığınız çıkış yapmak için butona "
                                    "basınız"),
                     TextTemplate::bold),
                bigButton(QStringLiteral("Hesaptan Çıkış Yap "),
                          [guard] {
                              if (guard)
                                  AppErrorHandler::detach(guard->signOut(),
                                                          QStringLiteral("signOut"));
                          }),
                text(QStringLiteral("Lütfen sadece programı kapatmak için aşağıdaki butona "
                                    "basınız."),
                     TextTemplate::bold),
                bigButton(QStringLiteral("Programı Kapat"),
                          [] { AppExitScreen::exitProcess()(0); }),
                text(QStringLiteral("Tüm verilerinizi silmek için aşağıdaki butona basınız."),
                     TextTemplate::bold),
                bigButton(QStringLiteral("Programı Kapat ve Verilerimi Sil"),
                          [guard] {
                              if (guard)
                                  AppErrorHandler::detach(guard->closeAndDeleteData(),
                                                          QStringLiteral("closeAndDeleteData"));
                          }),
                SessionWidgets::fixedSpace(20),
                text(QStringLiteral("Güncel verileriniz:"), TextTemplate::boldError),
                text(QStringLiteral("Kullanıcı Adı : ") + data.userName.value_or(QString()),
                     TextTemplate::bold),
                text(QStringLiteral("Kullanıcı Kayıt No : ")
                             + QString::number(data.userRef.value_or(0)),
                     TextTemplate::standart),
                text(QStringLiteral("Ad Soyad : ") + data.displayName.value_or(QString()),
                     TextTemplate::standart),
                text(QStringLiteral("Dönem : ") + QString::number(data.periodRef),
                     TextTemplate::standart),
                text(QStringLiteral("Ambar : ") + QString::number(data.warehouseRef),
                     TextTemplate::standart),
                text(QStringLiteral("URL : ") + data.baseUrl.value_or(QString()),
                     TextTemplate::standart),
                text(QStringLiteral("Yasal Kurum : ") + data.companyShortName.value_or(QString()),
                     TextTemplate::standart),
        };
        return WidgetUtilForAnimation::listViewWithSlide(children,
                                                         {.padding = QMargins(10, 10, 10, 10)});
    }
};

} // namespace

AppExitScreen::AppExitScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AppExitScreen"));
    m_page = SessionWidgets::framePage(
            this, QStringLiteral("ÇIKIŞ"), AppPreferencesView::build(this));
}

// Gives a reference to one function shared by all callers, so assigning to the result replaces the
// exit for both closing buttons.
std::function<void(int)> &AppExitScreen::exitProcess()
{
    // QCoreApplication::exit() only tells the event loop to stop and returns to its caller, so
    // code after a call of this function still runs.
    static std::function<void(int)> exit = [](int code) {
        QCoreApplication::exit(code);
    };
    return exit;
}

QCoro::Task<> AppExitScreen::signOut()
{
    // The screen can be destroyed while the sign-out is awaited; after the wait self is asked, not
    // this.
    QPointer<AppExitScreen> self(this);
    const bool stored = co_await KavrentoLupradin::logout();
    if (stored) {
        // The sign-out is stored, so the task service is reset even if the screen has gone. Only
        // the change of page depends on the screen still being mounted, which keeps a late answer
        // from pulling the user off another page.
        KavrentoSoapClient::getInstance().clear();
        KavrentoApplication &app = KavrentoApplication::getApp();
        // The predicate below answers false for each route, so none of the earlier pages is kept.
        if (self && app.isMounted(self) && app.navigator())
            app.navigator()->pushNamedAndRemoveUntil(QStringLiteral("/AuthView"),
                                                     [](const MyPageRoute &) { return false; });
    } else if (self) {
        // The user stays here: say why.
        WidgetUtilForSnackBar::showMessage(
                self, KavrentoLupradin::logoutFailedMessage(), MessageTypes::error);
    }
}

QCoro::Task<> AppExitScreen::closeAndDeleteData()
{
    // The result is not looked at: the deletion goes on even after a sign-out that could not be
    // stored.
    co_await KavrentoLupradin::logout();
    KavrentoSoapClient::getInstance().clear();
    // The user's secrets go with the data, whether or not the sign-out got that far.
    co_await KavrentoApplication::getApp().localData.removeValue(
            BussinessLogicForLogin::passwordKey);
    co_await KavrentoApplication::getApp().localData.removeValue(BussinessLogicForLogin::tokenKey);
    co_await WidgetUtilForImages::clearAllCache();
    // Comes after the awaited deletions, because an event loop that has been told to stop would no
    // longer carry them to their end.
    exitProcess()(0);
}
