/*
 * Draws the settings page from the state holder's switches, the login data, the theme, the version
 * and the web socket. buildBody() throws the content away and draws it anew when one of its
 * sources reports a change, so a pointer to a widget in the body must not be relied on across a
 * redraw. The web-socket row first shows progress and is filled after an awaited check, which
 * redraws the whole body only if the connection has changed. Waiting code holds guarded pointers
 * to the screen and the row, as either can disappear meanwhile.
 */
#include "app/features/sys/app_preferences_screen.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/gorev_yonetimi/drawer_model.h"
#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "app/features/sys/auth_view.h"
#include "app/features/sys/session_widgets.h"
#include "app/features/sys/try_barcode_reader.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_app.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/custom_check_box.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/widget_util_for_progress.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/page/custom_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Empties a layout, going into nested ones. takeAt() hands over the item but not the widget in it,
// so the two are disposed of separately; a nested layout is its own item and goes with the final
// delete. Stretches match neither branch and are just deleted.
void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Later: the tap that asked for this drawing may still be inside the widget.
            widget->hide();
            // Without its parent the old widget is no longer found among the page's children,
            // although it lives until the event loop deletes it.
            widget->setParent(nullptr);
            widget->deleteLater();
        } else if (QLayout *inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}

QWidget *row(QList<QWidget *> children)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (QWidget *child : children)
        layout->addWidget(child, 1);
    return box;
}

QWidget *line(QWidget *context, const QString &text)
{
    return WidgetUtilForText::text(context, text, {.textTemplate = TextTemplate::standart});
}

// Makes the sign-in page the only one: the predicate is false for each route, so none is kept.
// Without a navigator nothing happens.
void leaveToAuthView()
{
    if (MyNavigator *navigator = KavrentoApplication::getApp().navigator())
        navigator->pushNamedAndRemoveUntil(QStringLiteral("/AuthView"),
                                           [](const MyPageRoute &) { return false; });
}

// Drops the task-service session but keeps what it knows of the user's rights.
void dropTaskServiceSession()
{
    DrawerModel::clear();
    KavrentoSoapClient::getInstance().sessionId.reset();
}

// Takes the address by value, since a detached coroutine can run on after the caller's string is
// gone.
QCoro::Task<> openInBrowser(QString address)
{
    co_await UtilForApp::urlOnBrowser(address);
}

} // namespace

AppPreferencesScreen::AppPreferencesScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AppPreferencesScreen"));
    const MyApplicationLoginData &login = KavrentoApplication::getApp().loginData;
    KavrentoApplication::console(QStringLiteral("PeriodRef: ") + QString::number(login.periodRef));
    KavrentoApplication::console(QStringLiteral("WareHouseRef: ")
                                 + QString::number(login.warehouseRef));

    auto *body = new QWidget;
    m_content = new QVBoxLayout(body);
    m_content->setContentsMargins(12, 12, 12, 12);
    m_content->setSpacing(8);
    m_page = SessionWidgets::scrollingPage(this,
                                           {.body = body,
                                            .title = QStringLiteral("Ayarlar"),
                                            .showAppBar = true,
                                            .showNavBar = false});

    connect(&cubit(), &CubitBase::changed, this, &AppPreferencesScreen::buildBody);
    // The body also shows login data and the theme, which are not in the state holder's state, so
    // its signal alone would not cover them.
    connect(&KavrentoApplication::getApp(),
            &KavrentoApplication::rootRebuilt,
            this,
            &AppPreferencesScreen::buildBody);
    buildBody();
}

AppPreferencesScreen::~AppPreferencesScreen() = default;

// Creates the state holder on first use, which is the connect in the constructor, and thereby
// starts its loading. As a child of the screen it is deleted with it.
AppPreferencesCubit &AppPreferencesScreen::cubit()
{
    if (!m_cubit)
        m_cubit = new AppPreferencesCubit(this);
    return *m_cubit;
}

void AppPreferencesScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // exchange() returns the old value: false on the first show, which goes on, and true on later
    // ones, which stop here. Hiding and showing the page thus loads nothing again.
    if (std::exchange(m_started, true))
        return;
    AppErrorHandler::detach(afterFirstFrame(), QStringLiteral("AppPreferencesScreen"));
}

// Loads the switches and asks for the version; neither waits for the other to end. The state
// holder's constructor has already started a first load, and values equal to the state publish
// nothing.
QCoro::Task<> AppPreferencesScreen::afterFirstFrame()
{
    QPointer<AppPreferencesScreen> self(this);
    AppErrorHandler::detach(cubit().initDefaultValues(), QStringLiteral("initDefaultValues"));
    const AppVersionInfo version = co_await AppPreferencesCubit::initAppVersionInfo();
    if (!self)
        co_return;
    m_version = version;
    buildBody();
}

// Asks the socket for its state and brings the page in line with it. If m_socketConnected is false
// and the check says true, the flag is set and buildBody() draws a new row with a check of its
// own; that one finds true equal to true and fills its row. The flag has to be set before the
// redraw, or each check would find a difference and redraw again.
QCoro::Task<> AppPreferencesScreen::updateStateData(QPointer<QWidget> socketRow)
{
    QPointer<AppPreferencesScreen> self(this);
    QPointer<MyWebSocketClient> client = KavrentoApplication::getApp().webSocket;
    bool connected = false;
    if (client)
        connected = co_await client->isConnectionOK();
    if (!self)
        co_return;
    if (connected != m_socketConnected) {
        m_socketConnected = connected;
        buildBody();
        // The row passed in went with the old body, so it is not filled.
        co_return;
    }
    if (socketRow)
        fillSocketRow(socketRow);
}

void AppPreferencesScreen::buildBody()
{
    clearLayout(m_content);
    const AppPreferencesState &s = cubit().state();
    AppPreferencesCubit *holder = &cubit();
    const auto check = [this](const QString &label, bool value, std::function<void(bool)> act) {
        auto *box = new CustomCheckBox(label, value, std::move(act));
        // The caption doubles as the object name, so a changed caption also changes the name by
        // which the box is found.
        box->setObjectName(label);
        m_content->addWidget(box);
    };
    const auto detach = [](QCoro::Task<> task) {
        AppErrorHandler::detach(std::move(task), QStringLiteral("AppPreferencesCubit"));
    };
    check(QStringLiteral("Otomatik Klavye Dinle"), s.listenKeyboard, [holder, detach](bool v) {
        detach(holder->setListenKeyboard(v));
    });
    // Here and below, value_or(false) draws a switch that has no value yet as unchecked.
    check(QStringLiteral("Klavyeyi Otomatik Gizle"),
          s.hideKeyboard.value_or(false),
          [holder, detach](bool v) { detach(holder->setHideKeyboardAutomatically(v)); });
    // The box's new value is ignored, because setTheme() works from the theme in force.
    check(QStringLiteral("Koyu Tema Kullan"),
          KavrentoApplication::getApp().applicationCubit.isDarkMode(),
          [holder, detach](bool) { detach(holder->setTheme()); });
    check(QStringLiteral("Otomatik Arama Yap"),
          s.textFieldAutoSubmit.value_or(false),
          [holder, detach](bool v) { detach(holder->setTextFieldAutoSubmit(v)); });
    check(QStringLiteral("Ürünler Arasında Otomatik Gez"),
          s.autoNavigateForProducts.value_or(false),
          [holder, detach](bool v) { detach(holder->setNavigateBetweenProducts(v)); });

    m_content->addWidget(WidgetUtilForButtons::button(
            this,
            QStringLiteral("Programı Güncelle"),
            [] {
                // The same installer download as the sign-in screen's.
                AppErrorHandler::detach(openInBrowser(AuthView::apkUrl()),
                                        QStringLiteral("urlOnBrowser"));
            },
            {.icon = QStringLiteral("download_done"), .padding = 10}));
    QPointer<AppPreferencesScreen> self(this);
    QWidget *tryReader = WidgetUtilForButtons::button(
            this,
            QStringLiteral("Okuyucuyu Dene"),
            [self] {
                if (!self)
                    return;
                if (MyNavigator *navigator = MyNavigator::of(self))
                    navigator->pushPage(new TryBarcodeReader);
            },
            {.padding = 20, .primaryColor = ThemeData::current().colorScheme.primary});
    // Room for the padding around the caption.
    tryReader->setMinimumHeight(tryReader->sizeHint().height() + 40);
    m_content->addWidget(tryReader);
    m_content->addWidget(changePeriodAmbar());
    m_content->addWidget(buildAppVersionDetails());
    // clearLayout() removes the stretch too, so each drawing adds it again to keep the content at
    // the top.
    m_content->addStretch(1);
    // A web-socket row drawn above still shows progress at this point; socketRowReady reports its
    // filling.
    Q_EMIT redrawn();
}

// Draws the period and warehouse section. When both references are 0 there is only a sign-out
// button, with no socket row and no check. If just one is set, such as periodRef 5 with
// warehouseRef 0, the full section is drawn.
QWidget *AppPreferencesScreen::changePeriodAmbar()
{
    const MyApplicationLoginData &login = KavrentoApplication::getApp().loginData;
    QPointer<AppPreferencesScreen> self(this);
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(6);
    if (login.warehouseRef == 0 && login.periodRef == 0) {
        layout->addWidget(WidgetUtilForButtons::button(this, QStringLiteral("Çıkış yap"), [self] {
            if (self)
                AppErrorHandler::detach(self->signOutWithoutSession(), QStringLiteral("signOut"));
        }));
        return box;
    }
    // The period comes from the login data, while the other two lines come from the state holder
    // and stay blank until "UserInfo" has answered; the published change then redraws the page.
    const AppPreferencesState &s = cubit().state();
    layout->addWidget(
            line(this,
                 QStringLiteral("Dönem: ")
                         + (login.period ? login.period->getFullDonemAsString().value_or(QString())
                                         : QString())));
    layout->addWidget(
            line(this,
                 QStringLiteral("Yasal Kurum : ")
                         + (s.currentPeriod ? s.currentPeriod->entityCode.value_or(QString())
                                            : QString())));
    layout->addWidget(line(this,
                           QStringLiteral("Ambar : ")
                                   + (s.currentAmbar ? s.currentAmbar->displayName : QString())));

    auto *socketRow = new QWidget;
    socketRow->setObjectName(QStringLiteral("webSocketRow"));
    auto *socketLayout = new QHBoxLayout(socketRow);
    socketLayout->setContentsMargins(0, 0, 0, 0);
    socketLayout->addWidget(WidgetUtilForProgress::simple(this));
    layout->addWidget(socketRow);
    // After this drawing has returned: a check that ends at once and finds the state changed
    // draws the screen again, which must not happen inside this drawing.
    QPointer<QWidget> pendingRow(socketRow);
    // Another drawing can delete the row before this runs; the check is then left out, as the
    // newer drawing sees to its own row.
    QMetaObject::invokeMethod(
            this,
            [self, pendingRow] {
                if (self && pendingRow)
                    AppErrorHandler::detach(self->updateStateData(pendingRow),
                                            QStringLiteral("updateStateData"));
            },
            Qt::QueuedConnection);

    layout->addWidget(
            row({WidgetUtilForButtons::button(
                         this,
                         QStringLiteral("Dönem Değiştir"),
                         [] {
                             if (MyNavigator *navigator = KavrentoApplication::getApp().navigator())
                                 navigator->pushNamed(
                                         QStringLiteral("/SelectWarehouseAndPeriodView"),
                                         QVariantMap{{QStringLiteral("previousPage"),
                                                      QStringLiteral("/AyarlarAnaSayfa")}});
                         }),
                 WidgetUtilForButtons::button(this, QStringLiteral("Çıkış yap"), [self] {
                     if (self)
                         AppErrorHandler::detach(self->signOut(), QStringLiteral("signOut"));
                 })}));
    return box;
}

// Replaces the progress sign with the connection state and its button. m_socketConnected has to be
// up to date, which updateStateData() ensures by calling this only when its check agrees with the
// flag.
void AppPreferencesScreen::fillSocketRow(QWidget *socketRow)
{
    clearLayout(socketRow->layout());
    QPointer<MyWebSocketClient> client = KavrentoApplication::getApp().webSocket;
    const bool connected = m_socketConnected;
    const bool autoConnect = client && client->hasAutoConnect();
    // An open connection decides first: the caption is then "Bağlantıyı Kes" whether or not
    // auto-connect is on. Auto-connect shows only without a connection.
    const QString caption = connected     ? QStringLiteral("Bağlantıyı Kes")
                            : autoConnect ? QStringLiteral("Otm. Bağlantı Deneniyor")
                                          : QStringLiteral("Bağlan");
    auto *label = new QLabel(QStringLiteral("Web Soket: ")
                             + (connected ? QStringLiteral("Bağlı") : QStringLiteral("Bağlı Değil"))
                             + QStringLiteral(" - "));
    label->setObjectName(QStringLiteral("webSocketState"));
    socketRow->layout()->addWidget(label);
    QPointer<AppPreferencesScreen> self(this);
    // The callback keeps the two values the caption was chosen from, so a tap passes on what the
    // user saw even if the socket has changed since.
    QWidget *button = WidgetUtilForButtons::button(this, caption, [self, connected, autoConnect] {
        if (self)
            AppErrorHandler::detach(self->onWebSocketButton(connected, autoConnect),
                                    QStringLiteral("webSocketButton"));
    });
    // The factory's style goes by the button's own name: the row's tests find its holder.
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("webSocketButton"));
    auto *holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(button);
    socketRow->layout()->addWidget(holder);
    Q_EMIT socketRowReady();
}

QCoro::Task<> AppPreferencesScreen::onWebSocketButton(bool connected, bool autoConnect)
{
    QPointer<AppPreferencesScreen> self(this);
    QPointer<MyWebSocketClient> client = KavrentoApplication::getApp().webSocket;
    if (client) {
        if (autoConnect)
            client->stopAutoConnect();
        else
            client->startAutoConnect();
    }
    if (connected) {
        bool closed = false;
        if (client)
            closed = co_await client->disconnect();
        if (closed && self) {
            WidgetUtilForSnackBar::showMessage(KavrentoApplication::currentContext(),
                                               QStringLiteral("Bağlantı Kesildi"),
                                               MessageTypes::info);
            // No row is passed: once the check finds the connection closed where the flag still
            // says open, buildBody() draws a new row.
            AppErrorHandler::detach(updateStateData(nullptr), QStringLiteral("updateStateData"));
        }
    } else {
        const QString address = client ? client->getServerUrl() : QString();
        co_await KavrentoApplication::getApp().initNewSocket(address);
        // The new drawing queues a check that reads the application's socket afresh, so it asks
        // the one now in place.
        if (self)
            buildBody();
    }
}

QWidget *AppPreferencesScreen::buildAppVersionDetails()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("appVersion"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addWidget(WidgetUtilForText::text(
            this, QStringLiteral("Uygulama Versiyonu"), {.textTemplate = TextTemplate::bold}));
    // Version "2.1.0" with build number "7" reads "2.1.0+7". The text is replaced when
    // afterFirstFrame() has the platform's answer and redraws.
    layout->addWidget(line(this, m_version.version + QStringLiteral("+") + m_version.buildNumber));
    return box;
}

// Serves a login without period and warehouse. In contrast to signOut(), the task-service session
// goes first and the result of logout() is not looked at, so a stored and a failed sign-out both
// lead to the sign-in page. No member is used after the wait, hence no guard.
QCoro::Task<> AppPreferencesScreen::signOutWithoutSession()
{
    dropTaskServiceSession();
    co_await KavrentoLupradin::logout();
    leaveToAuthView();
}

QCoro::Task<> AppPreferencesScreen::signOut()
{
    QPointer<AppPreferencesScreen> self(this);
    const bool stored = co_await KavrentoLupradin::logout();
    if (!stored) {
        // The user stays here: say why.
        if (self)
            WidgetUtilForSnackBar::showMessage(
                    self, KavrentoLupradin::logoutFailedMessage(), MessageTypes::error);
        co_return;
    }
    // Dropped only after the sign-out is stored, so a user who has to stay keeps the task-service
    // session.
    dropTaskServiceSession();
    // The session is dropped even if the screen has gone, but only a screen still mounted changes
    // the page.
    if (self && KavrentoApplication::getApp().isMounted(self))
        leaveToAuthView();
}
