// The session screens inside the test program against the fake ERP server: where the splash
// leads, failed sign-ins and address tests, the failures of the period and warehouse choice,
// and the home menu's tiles.
#include "app/core/kavrento_lupradin.h"
#include "app/core/lupradin_menusu.h"
#include "app/features/sys/api_url_cubit.h"
#include "app/features/sys/api_url_screen.h"
#include "app/features/sys/api_url_view.h"
#include "app/features/sys/auth_cubit.h"
#include "app/features/sys/auth_view.h"
#include "app/features/sys/home_page_screen.h"
#include "app/features/sys/select_ware_house_period_view.h"
#include "app/features/sys/select_warehouse_period_cubit.h"
#include "app/features/sys/select_warehouse_period_screen.h"
#include "app/features/sys/splash_view.h"
#include "app/lupradin_application.h"
#include "shared/api/memory_cache.h"
#include "shared/application/kavrento_menu_item.h"
#include "shared/application/my_client_info.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_loop.h"
#include "shared/login/bussiness_logic_for_login.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_erp_session.h"
#include "tests/support/fake_protected_store.h"
#include "tests/support/request_settle.h"
#include "tests/support/run_task.h"
#include "tests/support/screenshot.h"
#include "tests/support/tracked_network_access_manager.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// What is on screen: widgets a rebuild added are shown by the next pass of the event loop.
QStringList labelTexts(const QWidget *widget, const QString &name = QString())
{
    QCoreApplication::processEvents();
    QStringList texts;
    // The default name is a null QString, with which findChildren takes the labels whatever their
    // object name is.
    for (const QLabel *label : widget->findChildren<QLabel *>(name)) {
        // Asks whether the label would be visible if its window were, so labels on a hidden tab
        // are left out.
        if (label->isVisibleTo(widget->window()))
            texts << label->text();
    }
    return texts;
}

// For messages that may share a label with other text, where comparing whole texts would be too
// strict.
bool anyContains(const QStringList &texts, const QString &part)
{
    return std::any_of(
            texts.cbegin(), texts.cend(), [&](const QString &t) { return t.contains(part); });
}

// SetUp builds no application: a test first writes the store that the program is to find and then
// calls start(). The settings file, the secrets and the server outlive the application, so one
// test can start it several times.
class SessionScreensTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(server.start());
        // The loop, the memory cache and the client info are shared by the whole process and would
        // otherwise carry over from the test before.
        MyLoop::resetForTests();
        MemoryCache::autoClean();
        MyClientInfo::resetInstance();
    }
    // Members of a derived fixture, such as the clock of PeriodChoiceTest, are destroyed before
    // those of this class. Ending the application here lets it go while they still exist.
    void TearDown() override { app.reset(); }

    QString settingsFile() const { return dir.filePath("lupradin.ini"); }
    // Writes the store as an earlier run of the program left it.
    void storeBefore(const QString &key, const QString &value)
    {
        // Uses the same secrets object and settings file that start() hands to the application,
        // and is gone again before that application is built.
        AppLocalData store(secrets, settingsFile());
        ASSERT_TRUE(runTask(store.setValue(key, value)).value_or(false));
    }
    // Without a token just the address and the user name are stored, which is the state of a user
    // who has to sign in again.
    void storeServer(const QString &token = QString())
    {
        MyApplicationLoginData data;
        data.baseUrl = server.baseUrl();
        data.userName = QString::fromUtf8(FakeErpSession::userName);
        storeBefore(BussinessLogicForLogin::loginDataKey, data.toStoredJsonString());
        if (!token.isEmpty())
            storeBefore(BussinessLogicForLogin::tokenKey, token);
    }
    // Whatever is to be in the store must be written before this call, since the splash reads it
    // as soon as the event loop runs.
    void start()
    {
        app = std::make_unique<LupradinApplication>(&manager, secrets, settingsFile());
        root = app->createApplicationWithBlockProvider();
        root->resize(450, 700);
        root->show();
    }
    // Started, the splash gone, signed in against the fake server as the sign-in screen does.
    void startSignedIn()
    {
        start();
        // "/" is the route of the splash. Signing in waits until it has gone, so its own decision
        // cannot change the pages later on.
        ASSERT_TRUE(QTest::qWaitFor([this] { return topName() != "/"; }, 5000));
        app->apiClient.setApiUrl(server.baseUrl());
        // The period stays 0 unless the test has called setPreference before, which decides
        // whether the home menu stays open.
        const MyApiResult answer = *runTask(BussinessLogicForLogin::loginWithUserNamePassword(
                app.get(), "depo", "1234", false, false));
        ASSERT_TRUE(answer.succeeded());
        // Counts and endpoint lists in the tests begin after the sign-in.
        server.clearRequests();
    }
    MyNavigator *nav() const { return app->navigator(); }
    QString topName() const { return nav()->topRoute() ? nav()->topRoute()->name() : QString(); }
    // Gives null when the page on top is not of the type asked for, so callers check the pointer
    // before they use it.
    template<typename Screen>
    Screen *open(const QString &route, const QVariant &arguments = {})
    {
        EXPECT_TRUE(nav()->pushNamed(route, arguments));
        return qobject_cast<Screen *>(nav()->topPage());
    }
    QStringList endpoints() const
    {
        QStringList list;
        for (const auto &request : server.requests())
            list << request.endpoint;
        return list;
    }

    QTemporaryDir dir;
    TrackedNetworkAccessManager manager;
    // Held apart from the application so that a token stored by one instance is found by the next.
    std::shared_ptr<FakeProtectedStore> secrets = std::make_shared<FakeProtectedStore>();
    FakeErpServer server;
    FakeErpSession session{server};
    // Declared after the network manager, the secrets and the server, and therefore destroyed
    // before them.
    std::unique_ptr<LupradinApplication> app;
    QWidget *root = nullptr;
};

// ---------------------------------------------------------------- splash

TEST_F(SessionScreensTest, TheSplashLeadsWhereTheStoredSessionAllows)
{
    // Without a period and warehouse the home menu would send the user on to the choice, and the
    // accepted token would not end at /HomePageScreen.
    session.setPreference(2024, 11);
    struct Case
    {
        const char *name;
        std::function<void()> prepare;
        QString route;
        QStringList calls;
    };
    const std::vector<Case> cases = {
            {"no server stored", [] {}, "/ApiUrlView", {}},
            {"a server but no token", [this] { storeServer(); }, "/AuthView", {}},
            {"a token the server accepts",
             [this] { storeServer(QString::fromUtf8(FakeErpSession::token)); },
             "/HomePageScreen",
             {"UserInfo"}},
            {"a token the server refuses",
             [this] { storeServer("tok-expired"); },
             "/AuthView",
             {"UserInfo"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the old application goes before its settings file is removed and the
        // secrets are emptied, and prepare() writes after both.
        app.reset();
        QFile::remove(settingsFile());
        secrets->values.clear();
        server.clearRequests();
        c.prepare();
        start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return topName() != "/"; }, 5000));
        // A single route means that the splash was replaced and not covered, so there is no way
        // back to it.
        EXPECT_EQ(nav()->routeNames(), QStringList{c.route});
        // With no token stored there is no call at all; with one, a single UserInfo decides
        // between the home menu and the sign-in.
        EXPECT_EQ(endpoints(), c.calls);
    }
}

TEST_F(SessionScreensTest, SplashScreenshot)
{
    start();
    // Its first frame, before the event loop lets it read the store.
    auto splash = std::make_unique<SplashView>();
    splash->resize(450, 700);
    saveScreenshot(splash->grab(), "session_splash");
    QStringList texts;
    // Reads the labels directly, because labelTexts() runs the event loop and would let the splash
    // move on.
    for (QLabel *label : splash->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_EQ(texts, QStringList{"Sistem Ayarları okunuyor"});
}

// ---------------------------------------------------------------- server choice

TEST_F(SessionScreensTest, AnUnreachableAddressShowsWhyAndKeepsTheList)
{
    start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return topName() == "/ApiUrlView"; }, 5000));
    auto *screen = qobject_cast<ApiUrlScreen *>(nav()->topPage());
    ASSERT_NE(screen, nullptr);
    // With an empty store the list still holds one server, and this is the count that must be
    // unchanged after the failure.
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return screen->cubit()->state().loginSunucuListesi->getSunucuSayisi() == 1; },
            3000));
    QLineEdit *field = screen->view()->addressField()->barcodeFocusNode();
    field->setText("127.0.0.1:1/api");
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->cubit()->state().errorMessages != nullptr; },
                                8000));
    EXPECT_EQ(screen->cubit()->state().status, PageStatus::initial);
    const QStringList texts = labelTexts(screen);
    // Both attempts are reported: the address has no scheme, so https is tried first, then http,
    // and the second failure gives the reason.
    EXPECT_TRUE(anyContains(texts, "Https adresi başarılı olmadı. Http protokolü denenecektir."));
    EXPECT_TRUE(anyContains(texts, "Sunucuya bağlanılamadı"));
    EXPECT_EQ(screen->cubit()->state().loginSunucuListesi->getSunucuSayisi(), 1);
    // The field keeps its text for a correction and takes a new submit.
    EXPECT_EQ(field->text(), "127.0.0.1:1/api");
    // The progress indicator has to be gone, not merely hidden, since findChild finds hidden
    // widgets as well.
    EXPECT_EQ(screen->findChild<QWidget *>("testProgress"), nullptr);
    saveScreenshot(root, "session_server_choice_failed");
}

// ---------------------------------------------------------------- sign-in

TEST_F(SessionScreensTest, AFailedSignInSaysWhyInTurkishAndTheButtonWorksAgain)
{
    start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return topName() != "/"; }, 5000));
    struct Case
    {
        const char *name;
        QString base;
        std::function<void()> script;
        QString expected;
    };
    // The first case needs no script, as the fake session itself refuses the password typed below.
    // The last one answers with status 200, so it is the body that has to be recognised as
    // unreadable.
    const std::vector<Case> cases = {
            {"wrong password", server.baseUrl(), [] {}, "Kullanıcı adı veya şifre hatalı."},
            {"unreachable server",
             "http://127.0.0.1:1/api/",
             [] {},
             "Sunucuya bağlanılamadı: bağlantı reddedildi."},
            {"a server answering HTML",
             server.baseUrl(),
             [this] {
                 server.script("Login",
                               FakeErpAnswer::raw(200, "<html><body>Bakımda</body></html>"));
             },
             "JSON cevabı sunucudan okunamadı."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A Login answer scripted for one case must not reach the next.
        server.clearScripts();
        c.script();
        app->apiClient.setApiUrl(c.base);
        auto *view = open<AuthView>("/AuthView");
        ASSERT_NE(view, nullptr);
        view->userNameField()->setText("depo");
        view->passwordField()->setText("yanlis");
        QTest::keyClick(view->passwordField(), Qt::Key_Return);
        // Checked before the event loop runs again, so the key press itself has to start the
        // sign-in.
        EXPECT_EQ(view->cubit()->state().status, PageStatus::loading);
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->cubit()->state().errorMessages != nullptr; },
                                    8000));
        EXPECT_EQ(view->cubit()->state().status, PageStatus::initial);
        EXPECT_TRUE(anyContains(labelTexts(view, QString()), c.expected))
                << labelTexts(view).join(" | ").toStdString();
        // No busy indicator left: the button is a button again and the inputs keep their text.
        auto *button = view->findChild<QWidget *>("signInButton");
        ASSERT_NE(button, nullptr);
        // The inner QPushButton has to be present again, which is how the test tells the button
        // from its busy form.
        EXPECT_NE(button->findChild<QPushButton *>(), nullptr);
        EXPECT_EQ(view->userNameField()->text(), "depo");
        EXPECT_EQ(topName(), "/AuthView");
        if (QString(c.name) == "wrong password")
            saveScreenshot(root, "session_sign_in_failed");
        // The next case opens a new page, so no error message is left over to satisfy its wait.
        nav()->pop();
    }
}

TEST_F(SessionScreensTest, SignInFillsTheRememberedNameAndTabGoesToThePassword)
{
    // No token is stored, so the splash leads to the sign-in page, with the remembered server and
    // user name.
    storeServer();
    start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return topName() == "/AuthView"; }, 5000));
    auto *view = qobject_cast<AuthView *>(nav()->topPage());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->userNameField()->text(), "depo");
    EXPECT_TRUE(view->cubit()->state().rememberUserName);
    EXPECT_FALSE(view->cubit()->state().rememberLogin);
    EXPECT_EQ(view->passwordField()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(anyContains(labelTexts(view, "activeServer"), server.baseUrl()));

    view->userNameField()->setFocus();
    QTest::keyClick(view->userNameField(), Qt::Key_Tab);
    // Focus moves through window events, so it is waited for instead of being read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->passwordField()->hasFocus(); }, 1000));
}

// ---------------------------------------------------------------- period and warehouse

class PeriodChoiceTest : public SessionScreensTest
{
protected:
    // Moves the clock until the condition holds; the server answers meanwhile.
    bool until(const std::function<bool()> &condition, int steps = 200)
    {
        for (int i = 0; i < steps; ++i) {
            if (condition())
                return true;
            QTest::qWait(5);
            clock.advance(50);
        }
        // The last round moved the clock after its check, so the condition gets one more chance.
        return condition();
    }
    SelectWareHousePeriodView *openChoice()
    {
        // The argument tells the page where it was opened from, which decides where a saved choice
        // leads.
        auto *view = open<SelectWareHousePeriodView>("/SelectWarehouseAndPeriodView",
                                                     QVariantMap{{"previousPage", "/AuthView"}});
        EXPECT_NE(view, nullptr);
        return view;
    }
    bool busy(SelectWareHousePeriodView *view) const
    {
        return view->screen()->page()->isBusyOverlayShown();
    }

    FakeClock clock;
};

TEST_F(PeriodChoiceTest, PeriodsAreAskedForAfterHalfASecondOfBusyLayer)
{
    startSignedIn();
    auto *view = openChoice();
    EXPECT_TRUE(busy(view));
    // One millisecond short of the 500 ms delay. The real wait after it gives a request sent too
    // early the time to arrive and be counted.
    clock.advance(499);
    QTest::qWait(20);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(server.countOf("ListeleDonem"), 0);
    // The 500th millisecond; from here on the request may go out.
    clock.advance(1);
    ASSERT_TRUE(until([&] { return view->cubit()->state().periods.size() == 3; }));
    EXPECT_FALSE(busy(view));
    EXPECT_EQ(server.requestsTo("ListeleDonem").front().fieldNames(), QStringList{"bearer"});

    // The warehouse tab before a period: refused, the period tab stays.
    AppErrorHandler::detach(view->cubit()->onTapFunction(1));
    EXPECT_EQ(view->cubit()->state().currentIndex, 0);
    EXPECT_EQ(view->cubit()->state().status, PageStatus::initial);

    // Searching "2024" keeps the one period of that year; a search in capitals finds small
    // letters.
    view->screen()->periodSearch()->setText("2024");
    // One match out of the three periods.
    EXPECT_THAT(labelTexts(view, "resultCount"), ElementsAre("1 sonuç bulundu"));
    EXPECT_EQ(labelTexts(view, "secondLine"), QStringList{"2024-01-01--2024-12-31"});
    view->screen()->periodSearch()->setText("GÜNEY");
    EXPECT_THAT(labelTexts(view, "resultCount"), ElementsAre("1 sonuç bulundu"));

    // The warehouses arrive, 500 ms pass, then the warehouse tab shows and the searches empty.
    view->cubit()->selectPeriod(2024);
    ASSERT_TRUE(until([&] { return server.countOf("ListeleAmbar") == 1; }));
    // The request has just reached the server and until() has stopped the clock, so the 500 ms
    // before the change of tab cannot have passed.
    EXPECT_EQ(view->cubit()->state().currentIndex, 0);
    ASSERT_TRUE(until([&] { return view->cubit()->state().currentIndex == 1; }));
    EXPECT_EQ(view->screen()->periodSearch()->text(), "");
    // Two of the three warehouses of period 2024 match. One count label is expected although both
    // tabs have a search, because labelTexts() skips hidden labels.
    view->screen()->wareHouseSearch()->setText("MRK-0");
    EXPECT_THAT(labelTexts(view, "resultCount"), ElementsAre("2 sonuç bulundu"));
    view->screen()->wareHouseSearch()->setText("yok");
    EXPECT_TRUE(anyContains(labelTexts(view, "emptyText"), "Eşleşen ambar bulunamadı."));
}

TEST_F(PeriodChoiceTest, ARefusedOrUnreadableAnswerIsToldAndTheScreenStaysUsable)
{
    startSignedIn();
    // The endpoint tells the loop how far to drive the screen before the scripted answer is met:
    // the period list at once, the warehouse list after a period, the save after a warehouse.
    struct Case
    {
        const char *name;
        const char *endpoint;
        FakeErpAnswer answer;
        QString expected;
    };
    // Three cases end in the same message by different ways: a body that is not JSON, an envelope
    // without lines, and a line whose reference is the text "2024" instead of a number.
    const std::vector<Case> cases = {
            {"periods refused",
             "ListeleDonem",
             FakeErpAnswer::failure(500, "Dönem servisi çalışmıyor."),
             "Dönem servisi çalışmıyor."},
            {"periods as HTML",
             "ListeleDonem",
             FakeErpAnswer::raw(200, "<html>Bakım</html>"),
             "Dönem listesi okunamadı."},
            {"periods without lines",
             "ListeleDonem",
             FakeErpAnswer::envelope({{"value", "x"}}),
             "Dönem listesi okunamadı."},
            {"a period line of the wrong shape",
             "ListeleDonem",
             FakeErpAnswer::envelope({{"lines", {{{"reference", "2024"}}}}}),
             "Dönem listesi okunamadı."},
            {"warehouses refused",
             "ListeleAmbar",
             FakeErpAnswer::failure(403, "Bu dönemde ambar yetkiniz yok."),
             "Bu dönemde ambar yetkiniz yok."},
            {"saving refused",
             "TercihGuncelle",
             FakeErpAnswer::failure(400, "Tercih kaydedilemedi: ambar kapalı."),
             "Tercih kaydedilemedi: ambar kapalı."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One answer each: the session's own handlers answer the next call.

        server.enqueue(c.endpoint, c.answer);
        auto *view = openChoice();
        SelectWarehousePeriodCubit *cubit = view->cubit();
        // For the period cases this is already the failure; for the others the periods have loaded
        // normally.
        ASSERT_TRUE(until([&] { return cubit->state().status == PageStatus::initial; }));
        if (QString(c.endpoint) != "ListeleDonem") {
            cubit->selectPeriod(2024);
            // This wait relies on selectPeriod() having left the initial status when it returns;
            // otherwise it would end at once.
            ASSERT_TRUE(until([&] { return cubit->state().status == PageStatus::initial; }));
        }
        if (QString(c.endpoint) == "TercihGuncelle") {
            // The task is started without waiting for its result; until() moves the clock and the
            // network for it.
            AppErrorHandler::detach(cubit->selectWareHouse(12));
            ASSERT_TRUE(until([&] { return cubit->state().status == PageStatus::initial; }));
        }
        EXPECT_FALSE(busy(view));
        // Checked before the texts, because the status is initial after a success as well.
        ASSERT_NE(cubit->state().failure, nullptr);
        EXPECT_TRUE(anyContains(labelTexts(view), c.expected))
                << labelTexts(view).join(" | ").toStdString();
        EXPECT_EQ(topName(), "/SelectWarehouseAndPeriodView");
        if (QString(c.name) == "periods refused")
            saveScreenshot(root, "session_period_choice_failed");

        // Asking again, now that the server answers, goes on where it stopped.
        auto *retry = view->findChild<QPushButton *>("retryButton");
        ASSERT_NE(retry, nullptr);
        // A refused save is repeated by choosing the warehouse again, not with the button. It
        // leads to the home menu as the one page left, so there is no choice page to pop.
        if (QString(c.endpoint) == "TercihGuncelle") {
            AppErrorHandler::detach(cubit->selectWareHouse(12));
            EXPECT_TRUE(until([&] { return topName() == "/HomePageScreen"; }));
            EXPECT_EQ(nav()->depth(), 1);
            continue;
        }
        retry->click();
        // The status is already initial before the click, so the wait also asks for the failure to
        // be gone.
        EXPECT_TRUE(until([&] {
            return cubit->state().status == PageStatus::initial && !cubit->state().failure;
        }));
        // Holds for both kinds of retry: a repeated warehouse call must not lose the periods that
        // were loaded.
        EXPECT_EQ(cubit->state().periods.size(), 3);
        if (QString(c.endpoint) == "ListeleAmbar") {
            EXPECT_EQ(cubit->state().wareHouses.size(), 3);
        }
        nav()->pop();
    }
}

// A period without a reference would load nothing: the busy state goes and the screen says why.
TEST_F(PeriodChoiceTest, APeriodWithoutAReferenceSaysWhyAndLeavesTheBusyState)
{
    startSignedIn();
    auto *view = openChoice();
    SelectWarehousePeriodCubit *cubit = view->cubit();
    ASSERT_TRUE(until([&] { return cubit->state().periods.size() == 3; }));

    cubit->selectPeriod(std::nullopt);
    // Read directly after the call, with no wait: the refusal has to be complete when
    // selectPeriod() returns.
    EXPECT_EQ(cubit->state().status, PageStatus::initial);
    EXPECT_FALSE(busy(view));
    ASSERT_NE(cubit->state().failure, nullptr);
    EXPECT_TRUE(
            anyContains(labelTexts(view), "Bu dönemin referansı yok; başka bir dönem seçiniz."));
    // Gives a request that was sent by mistake the chance to arrive before the zero is checked.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(server.countOf("ListeleAmbar"), 0);
}

// Signed out while the choice was being saved: the session cannot be renewed, so the saved
// choice must not lead on; the same screen stays, usable, and says why.
TEST_F(PeriodChoiceTest, ASignOutDuringTheSaveKeepsTheScreenAndSaysWhy)
{
    startSignedIn();
    // Turns null when the page is deleted, so the waits below can notice a closed page instead of
    // reading freed memory.
    QPointer<SelectWareHousePeriodView> view(openChoice());
    SelectWarehousePeriodCubit *cubit = view->cubit();
    ASSERT_TRUE(until([&] { return cubit->state().periods.size() == 3; }));
    cubit->selectPeriod(2025);
    ASSERT_TRUE(until([&] { return cubit->state().currentIndex == 1; }));
    const QStringList pages = nav()->routeNames();
    ASSERT_EQ(pages, QStringList({"/ApiUrlView", "/SelectWarehouseAndPeriodView"}));

    server.clearRequests();
    // The answer is held back so that the sign-out falls between the save and its reply.
    server.enqueue("TercihGuncelle", FakeErpAnswer::envelope().after(1000));
    AppErrorHandler::detach(cubit->selectWareHouse(13));
    // Signing out before the save has reached the server would test another order of events.
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(runTask(KavrentoLupradin::logout()).value_or(false));
    ASSERT_FALSE(app->loginData.isLoggedIn());

    // The null check comes first, so the cubit is not touched once its page has gone.
    ASSERT_TRUE(until([&] { return !view || cubit->state().status != PageStatus::loading; }));
    // Time for a page opened by mistake to show and to run its own first checks.
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(5);
        clock.advance(50);
    }
    ASSERT_FALSE(view.isNull());
    EXPECT_EQ(nav()->topPage(), view.data());
    EXPECT_EQ(nav()->routeNames(), pages);
    EXPECT_NE(cubit->state().status, PageStatus::successGo);
    EXPECT_FALSE(busy(view));
    EXPECT_TRUE(anyContains(labelTexts(view), "Oturum bilgileri yenilenemedi."))
            << labelTexts(view).join(" | ").toStdString();
    // The save is the one request seen: after the sign-out no UserInfo goes out to renew the
    // session.
    EXPECT_EQ(endpoints(), QStringList{"TercihGuncelle"});
}

TEST_F(PeriodChoiceTest, TheSavedChoiceLeadsOnByWhereTheScreenWasOpenedFrom)
{
    startSignedIn();
    struct Case
    {
        const char *name;
        QString below;
        QVariant arguments;
        QString next;
        QStringList pages;
    };
    // From the sign-in the home menu replaces everything; from the settings the choice page goes
    // and the settings come back; without arguments the home menu is put on top of the pages
    // already open.
    const std::vector<Case> cases = {
            {"from sign-in",
             "/AuthView",
             QVariantMap{{"previousPage", "/AuthView"}},
             "/HomePageScreen",
             {"/HomePageScreen"}},
            {"from settings",
             "/AyarlarAnaSayfa",
             QVariantMap{{"previousPage", "/AyarlarAnaSayfa"}},
             "/AyarlarAnaSayfa",
             {"/ApiUrlView", "/AyarlarAnaSayfa"}},
            {"from the home menu",
             "/Debug",
             QVariant(),
             "/HomePageScreen",
             {"/ApiUrlView", "/Debug", "/SelectWarehouseAndPeriodView", "/HomePageScreen"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The predicate accepts no page, so the old stack goes entirely and each case starts from
        // /ApiUrlView.
        nav()->pushNamedAndRemoveUntil("/ApiUrlView", [](const MyPageRoute &) { return false; });
        nav()->pushNamed(c.below);
        QWidget *belowPage = nav()->topPage();
        auto *view = open<SelectWareHousePeriodView>("/SelectWarehouseAndPeriodView", c.arguments);
        ASSERT_TRUE(until([&] { return view->cubit()->state().periods.size() == 3; }));
        view->cubit()->selectPeriod(2025);
        ASSERT_TRUE(until([&] { return view->cubit()->state().currentIndex == 1; }));
        AppErrorHandler::detach(view->cubit()->selectWareHouse(13));
        // The settings case has the same route name below and afterwards, so the page object is
        // compared too: a new settings page is expected, not the one that was covered.
        ASSERT_TRUE(until([&] { return topName() == c.next && nav()->topPage() != belowPage; }));
        EXPECT_EQ(nav()->routeNames(), c.pages);
        EXPECT_EQ(app->loginData.periodRef, 2025);
        EXPECT_EQ(app->loginData.warehouseRef, 13);
        ASSERT_GE(server.requestsTo("TercihGuncelle").size(), 1u);
        // Earlier cases leave their saves in the record, so the newest one is looked at.
        EXPECT_EQ(server.requestsTo("TercihGuncelle").back().field("ambar"), "13");
    }
}

// A new period and warehouse chosen from the settings show in the home menu's corner once the
// user is back there: the corner never names a warehouse other than the one requests go with.
TEST_F(PeriodChoiceTest, TheHomeMenuCornerNamesTheWarehouseChosenInTheSettings)
{
    // Makes the sign-in bring a period and warehouse, so the home menu stays instead of asking for
    // them; 11 is the warehouse shown as mrk-01.
    session.setPreference(2024, 11);
    startSignedIn();
    nav()->pushNamedAndRemoveUntil("/HomePageScreen", [](const MyPageRoute &) { return false; });
    auto *home = qobject_cast<HomePageScreen *>(nav()->topPage());
    ASSERT_NE(home, nullptr);
    EXPECT_THAT(labelTexts(home, "generalInfoLine"), ElementsAre("2024", "MRK", "mrk-01"));

    nav()->pushNamed("/AyarlarAnaSayfa");
    auto *view = open<SelectWareHousePeriodView>("/SelectWarehouseAndPeriodView",
                                                 QVariantMap{{"previousPage", "/AyarlarAnaSayfa"}});
    ASSERT_TRUE(until([&] { return view->cubit()->state().periods.size() == 3; }));
    view->cubit()->selectPeriod(3025);
    ASSERT_TRUE(until([&] { return view->cubit()->state().currentIndex == 1; }));
    AppErrorHandler::detach(view->cubit()->selectWareHouse(31));
    // Two routes are the home menu and the settings, so the choice page has gone.
    ASSERT_TRUE(until(
            [&] { return nav()->routeNames().size() == 2 && topName() == "/AyarlarAnaSayfa"; }));
    ASSERT_EQ(app->loginData.warehouseRef, 31);

    nav()->pop();
    // It is the same page object as before, so its corner has to be refreshed and cannot just be
    // right because the page was built anew.
    ASSERT_EQ(nav()->topPage(), home);
    EXPECT_THAT(labelTexts(home, "generalInfoLine"), ElementsAre("2025-G", "GNY", "gny-01"));
    saveScreenshot(root, "session_home_after_period_change");
}

// ---------------------------------------------------------------- home menu

TEST_F(SessionScreensTest, TheHomeMenuOffersTheGrantedItemsThenSettingsAndExit)
{
    struct Case
    {
        const char *name;
        boost::json::array permissions;
        QStringList captions;
    };
    // Settings and exit follow the granted items, and level 0 grants nothing, so chat does not
    // show. A granted "exit" takes its own caption and its place among the granted items, and no
    // second exit tile is added at the end.
    const std::vector<Case> cases = {
            {"sales and warehouse",
             {{{"code", "satis"}, {"cap", "Satış İşlemleri"}, {"level", 1}},
              {{"code", "stok"}, {"cap", "Stok"}, {"level", 1}},
              {{"code", "chat"}, {"cap", "Sohbet"}, {"level", 0}}},
             {"Satış İşlemleri", "Stok", "Ayarlar", "ÇIKIŞ YAP"}},
            {"exit but no settings",
             {{{"code", "exit"}, {"cap", "Oturumu Kapat"}, {"level", 1}}},
             {"Oturumu Kapat", "Ayarlar"}},
            {"no rights", {}, {"Ayarlar", "ÇIKIŞ YAP"}},
    };
    session.setPreference(2024, 11);
    startSignedIn();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        session.setPermissions(c.permissions);
        // The rights reach the application through the server's answer, as in the real program.
        // The menu cache is cleared afterwards, so the page opened next is built from the new
        // rights.
        ASSERT_TRUE(runTask(BussinessLogicForLogin::refreshLoginData(app.get())).value_or(false));
        LupradinMenusu::getInstance().clearCache();
        auto *home = open<HomePageScreen>("/HomePageScreen");
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(labelTexts(home, "coloredCaption"), c.captions);
        if (QString(c.name) == "sales and warehouse") {
            EXPECT_THAT(labelTexts(home, "generalInfoLine"), ElementsAre("2024", "MRK", "mrk-01"));
            // Index 2 is the "Ayarlar" tile in this case; it has a colour of its own, so the white
            // fallback is not used.
            EXPECT_EQ(HomePageScreen::tileColor(*home->items().at(2), Qt::white),
                      QColor(0xFF621FF0));
        }
        // A redirect would come with a later pass of the event loop, so the page gets time to move
        // before the name is checked.
        QTest::qWait(20);
        EXPECT_EQ(topName(), "/HomePageScreen");
        nav()->pop();
    }
}

TEST_F(SessionScreensTest, HomeMenuTilesColoursAndHeights)
{
    start();
    MyAppPermissionManager &rights = app->permissionManager;
    // Three ways to a colour: "#cccccc" is taken, "abc" is not readable as a colour and gives the
    // fallback, and the item "x" below has no entry here and gives the fallback too.
    rights.loadFromList({{{"code", "satis"}, {"color", "#cccccc"}, {"level", 1}},
                         {{"code", "stok"}, {"color", "abc"}, {"level", 1}}});
    KavrentoMenuItem grey("satis", "/Satis/AnaSayfa", "Satış");
    KavrentoMenuItem odd("stok", "/Stok/AnaSayfa", "Stok");
    KavrentoMenuItem plain("x", "/X", "X");
    EXPECT_EQ(HomePageScreen::tileColor(grey, Qt::white), QColor(0xFFCCCCCC));
    EXPECT_EQ(HomePageScreen::tileColor(odd, QColor(0xFF123456)), QColor(0xFF123456));
    EXPECT_EQ(HomePageScreen::tileColor(plain, QColor(0xFF123456)), QColor(0xFF123456));
    // The pairs fit 7 percent of the height with a lower limit of 50: 900 gives 63, while 700
    // would give 49 and is raised to 50.
    for (const auto &[height, tile] : {std::pair{1000, 70}, {600, 50}, {700, 50}, {900, 63}})
        EXPECT_EQ(HomePageScreen::tileHeight(height), tile) << height;
}

TEST_F(SessionScreensTest, AHomeMenuWithoutAPeriodSendsTheUserToTheChoice)
{
    startSignedIn();
    // No preference was set, so the sign-in leaves the period at 0, which the home menu takes as
    // not chosen.
    ASSERT_EQ(app->loginData.periodRef, 0);
    // The home page does open first; the move to the choice comes afterwards through the event
    // loop.
    ASSERT_NE(open<HomePageScreen>("/HomePageScreen"), nullptr);
    ASSERT_TRUE(
            QTest::qWaitFor([this] { return topName() == "/SelectWarehouseAndPeriodView"; }, 3000));
    // The home page must not stay below the choice, where going back would show a menu without a
    // period.
    EXPECT_FALSE(nav()->routeNames().contains("/HomePageScreen"));
}

} // namespace
