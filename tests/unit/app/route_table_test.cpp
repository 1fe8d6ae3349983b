// The route table, the route history and the root element with its themes.
#include "app/core/lupradin_theme.h"
#include "app/features/sys/sayfa_route_error.h"
#include "app/lupradin_application.h"
#include "app/lupradin_route_table.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_loop.h"
#include "tests/support/app_fixture.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// The texts are UTF-8 literals, so they have to be read with QString::fromUtf8 to keep the Turkish
// letters.
struct RouteCase
{
    const char *name;
    const char *status; // "" when the row reports none
};

// Every route name of the system with the status it reports before its screen is built.
const RouteCase kRoutes[] = {
        {"/", ""},
        {"/AuthView", ""},
        {"/Authview", ""},
        {"/ApiUrlView", ""},
        {"/Settings/SelectWarehouse", ""},
        {"/Settings/SelectPeriod", ""},
        {"/SelectWarehouseAndPeriodView", ""},
        {"/HomePageScreen", "Ana Menü"},
        {"/AyarlarAnaSayfa", "Ayarlar"},
        {"/Cikis", "Programdan Çıkış"},
        {"/SelectPrinter", ""},
        {"/Ik/AnaSayfa", ""},
        {"/Satinalma/SiparisKontrol", ""},
        {"/Satinalma/SiparisSevk", ""},
        {"/Satinalma/TeklifOlustur", ""},
        {"/Satinalma/SiparisOlustur", ""},
        {"/Satis/AnaSayfa", "Satış Menüsü"},
        {"/Satis/Irsaliye", "Satış Siparişi İrsaliyesi"},
        {"/Satis/Fatura", "Satış Siparişi Faturası"},
        {"/Satis/TeklifOlustur", ""},
        {"/Satis/SiparisOlustur", ""},
        {"/Satis/SiparisTopla", "Sipariş Toplama"},
        {"/Debug", ""},
        {"/Satis/ToplamaFisi", "Toplama Fişi"},
        {"/Satis/SiparisKontrol", "Satış Siparişi Kontrolü"},
        {"/Satis/SiparisSevk", "Satış Siparişi Sevki"},
        {"/Satis/KontrolSevk", ""},
        {"/Satis/SiparisAktarim", ""},
        {"/Satinalma/AnaSayfa", "Satın Alma Menüsü"},
        {"/Satinalma/Irsaliye", "Satın Alma İrsaliyesi"},
        {"/Satinalma/SiparisTopla", "Mal Kabul"},
        {"/Satinalma/Fatura", "Satın Alma Faturası"},
        {"/KayitListesi/AnaSayfa", ""},
        {"/KayitListesi/Toplama", ""},
        {"/KayitListesi/Dogrulama", ""},
        {"/KayitListesi/SatisFaturasi", ""},
        {"/KayitListesi/SatisSiparisi", ""},
        {"/KayitListesi/SatisIrsaliyesi", ""},
        {"/KonumBildir", ""},
        {"/Stok/AnaSayfa", "Stok İşlemleri Menüsü"},
        {"/Stok/Bilgi", "Ürün Bilgisi"},
        {"/Stok/RafBilgisi", "Raf Bilgisi"},
        {"/Stok/RafYerlestirme", "Raf Yerleştirme"},
        {"/Stok/Resim", "Ürün Resim Güncelleme"},
        {"/Stok/Barkod", "Ürün Barkod Güncelleme"},
        {"/Stok/Agirlik", "Ürün Ağırlık Güncelleme"},
        {"/Transfer/AnaSayfa", "Transfer İşlemleri Menüsü"},
        {"/Transfer/Ambar", "Ambar Transferi"},
        {"/Transfer/Talep", ""},
        {"/Sayim/AnaSayfa", "Sayım İşlemleri"},
        {"/Chat/AnaSayfa", ""},
        {"/Chat", ""},
        {"/Gorev/AnaSayfa", ""},
};

// An application whose route "/Boom" throws while its screen is made.
class ThrowingApp : public LupradinApplication
{
public:
    using LupradinApplication::LupradinApplication;
    // Throws for one name and hands the others to the real table, so the tests otherwise run
    // against the normal routes.
    std::unique_ptr<MyPageRoute> applicationDefaultRoute(const MyRouteSettings &settings) override
    {
        if (settings.name == QStringLiteral("/Boom"))
            throw std::runtime_error("screen failed");
        return LupradinApplication::applicationDefaultRoute(settings);
    }
};

// Each test gets a freshly started application. The fixture owns it; app, root and nav are plain
// pointers into it, valid until TearDown.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Building the fixture also starts the application, so a test begins with "/ApiUrlView"
        // alone in the stack and "/" and "/ApiUrlView" in the history.
        fixture = std::make_unique<AppFixture<ThrowingApp>>();
        app = fixture->app.get();
        root = fixture->root;
        nav = app->navigator();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use nav
        // without checking it.
        ASSERT_NE(nav, nullptr);
    }
    void TearDown() override { fixture.reset(); }

    // Gives a marker text when another kind of page is on top, so a wrong page shows up as a
    // failed comparison and not as a null access.
    QString topTitle() const
    {
        auto *page = qobject_cast<SayfaRouteError *>(nav->topPage());
        return page ? page->title() : QStringLiteral("<no error page>");
    }

    std::unique_ptr<AppFixture<ThrowingApp>> fixture;
    ThrowingApp *app = nullptr;
    QWidget *root = nullptr;
    MyNavigator *nav = nullptr;
};

TEST_F(ShellTest, StartsOnTheSplashRouteWhichLeadsOnWithThePageAsContext)
{
    // The splash at "/" has replaced itself by the server choice (an empty store).
    EXPECT_EQ(nav->routeNames(), QStringList{"/ApiUrlView"});
    EXPECT_EQ(app->currentRoute, "/ApiUrlView");
    // The stack has dropped the replaced splash, but the history still lists it.
    EXPECT_EQ(app->routeHistory, (QStringList{"/", "/ApiUrlView"}));
    EXPECT_EQ(&KavrentoApplication::getApp(), app);
    EXPECT_EQ(&LupradinApplication::getLupradinApp(), app);
    // The page built last is the context while it is in the stack.
    EXPECT_EQ(KavrentoApplication::currentContext(), nav->topPage());
}

TEST_F(ShellTest, EveryRouteNameSetsItsStatusAndOpensItsPage)
{
    // The pages are pushed on top of each other without a pop between them, all in one running
    // application.
    for (const auto &c : kRoutes) {
        SCOPED_TRACE(c.name);
        // A marker that is no route's status: a row with an empty status must leave it standing,
        // which is how "reports none" is told apart from "sets an empty text".
        app->currentStatus = QStringLiteral("vorher");
        ASSERT_TRUE(nav->pushNamed(QString::fromUtf8(c.name)));
        // Before events run: the splash and the home menu may lead on by themselves.
        EXPECT_EQ(app->currentRoute, QString::fromUtf8(c.name));
        EXPECT_EQ(app->routeHistory.last(), QString::fromUtf8(c.name));
        // Runs the work the new page has queued. A page may lead on to another one here, so the
        // checks after it compare the context with whatever page is then on top.
        QCoreApplication::processEvents();
        const QString expected = *c.status ? QString::fromUtf8(c.status) : QStringLiteral("vorher");
        EXPECT_EQ(app->currentStatus, expected);
        EXPECT_EQ(app->subPage, QString());
        EXPECT_EQ(app->objectReference, 0);
        EXPECT_NE(nav->topPage(), nullptr);
        EXPECT_EQ(app->lastPageContext.data(), nav->topPage());
    }
}

TEST_F(ShellTest, UnknownNamesAndLetterCaseOpenTheRouteErrorPage)
{
    // Names are matched with their letter case, so "/authview" is unknown although "/AuthView" and
    // "/Authview" are both in the table. An empty name is handled the same way.
    const struct
    {
        QString name;
        QString title;
    } cases[] = {
            {"/authview", "SAYFA: /authview"},
            {"", "SAYFA: "},
            {"/Satinalma/TopluMalKabul", "SAYFA: /Satinalma/TopluMalKabul"},
            {"/None/None", "SAYFA: /None/None"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // An unknown name is not a failed push: the error page opens and the call returns true.
        ASSERT_TRUE(nav->pushNamed(c.name));
        EXPECT_EQ(topTitle(), c.title);
        auto *page = qobject_cast<SayfaRouteError *>(nav->topPage());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->message(), "SAYFA BULUNAMADI");
        // Reads the labels themselves, since title() and message() would not prove that the texts
        // are on the page.
        QStringList texts;
        for (auto *label : page->findChildren<QLabel *>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(c.title));
        EXPECT_TRUE(texts.contains("SAYFA BULUNAMADI"));
        // Unknown names enter the history like known ones.
        EXPECT_EQ(app->routeHistory.last(), c.name);
    }
}

// The error page is a way back, by its arrow and by the back keys; at the bottom of the
// history there is nowhere to go back to, and no arrow.
TEST_F(ShellTest, TheErrorPageLeadsBackByItsArrowAndTheBackKeys)
{
    // isVisible is true only inside a shown window, so the root has to be shown for the arrow
    // checks.
    root->show();
    // The page that each round must come back to.
    nav->pushNamed("/Cikis");
    for (const char *how : {"arrow", "Escape", "Back"}) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(nav->pushNamed("/None/None"));
        auto *page = qobject_cast<SayfaRouteError *>(nav->topPage());
        ASSERT_NE(page, nullptr);
        auto *arrow = page->findChild<QToolButton *>("backButton");
        ASSERT_NE(arrow, nullptr);
        // The arrow's visibility is settled only once events have run, so it is waited for.
        ASSERT_TRUE(QTest::qWaitFor([arrow] { return arrow->isVisible(); }));
        if (qstrcmp(how, "arrow") == 0) {
            arrow->click();
        } else {
            // The keys reach the page where the user is, with nothing focused inside it.
            QWidget *focused = page->window()->focusWidget();
            ASSERT_TRUE(focused && (focused == page || page->isAncestorOf(focused)));
            QTest::keyClick(focused, qstrcmp(how, "Escape") == 0 ? Qt::Key_Escape : Qt::Key_Back);
        }
        EXPECT_EQ(nav->routeNames().last(), "/Cikis");
    }

    // The other plain pages have the arrow too, and still read right with it.
    for (const char *route :
         {"/Settings/SelectWarehouse", "/Settings/SelectPeriod", "/None/None"}) {
        SCOPED_TRACE(route);
        ASSERT_TRUE(nav->pushNamed(route));
        auto *arrow = nav->topPage()->findChild<QToolButton *>("backButton");
        ASSERT_NE(arrow, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([arrow] { return arrow->isVisible(); }));
        // The picture is named after the route: the leading slash is cut and the others become
        // underscores, as in "plain_page_Settings_SelectWarehouse".
        saveScreenshot(root,
                       QStringLiteral("plain_page_") + QString(route).mid(1).replace('/', '_'));
        arrow->click();
        EXPECT_EQ(nav->routeNames().last(), "/Cikis");
    }

    // The predicate accepts no route as the one to stop at, so the whole stack goes and the error
    // page is left at the bottom.
    nav->pushNamedAndRemoveUntil("/None/None", [](const MyPageRoute &) { return false; });
    // The QPointer turns null if the page is deleted, so the second check after the wait proves it
    // is still there.
    QPointer<SayfaRouteError> alone = qobject_cast<SayfaRouteError *>(nav->topPage());
    ASSERT_NE(alone, nullptr);
    QTest::qWait(0);
    ASSERT_NE(alone, nullptr);
    // The button exists here too; it is just hidden.
    EXPECT_FALSE(alone->findChild<QToolButton *>("backButton")->isVisible());
    QTest::keyClick(alone, Qt::Key_Escape);
    EXPECT_EQ(nav->routeNames(), QStringList{"/None/None"});
}

TEST_F(ShellTest, HistoryFollowsPushPopAndReplace)
{
    nav->pushNamed("/AuthView");
    nav->pushNamed("/HomePageScreen");
    nav->pushNamed("/Stok/AnaSayfa");
    EXPECT_EQ(app->routeHistory,
              (QStringList{"/", "/ApiUrlView", "/AuthView", "/HomePageScreen", "/Stok/AnaSayfa"}));

    // A pop drops the last history entry: the page left becomes previousRoute and the entry now
    // last becomes currentRoute.
    ASSERT_TRUE(nav->pop());
    EXPECT_EQ(app->routeHistory, (QStringList{"/", "/ApiUrlView", "/AuthView", "/HomePageScreen"}));
    EXPECT_EQ(app->previousRoute, "/Stok/AnaSayfa");
    EXPECT_EQ(app->currentRoute, "/HomePageScreen");

    // A replaced route stays in the history: popping its replacement returns "to" it.
    nav->pushNamed("/Stok/AnaSayfa");
    nav->pushNamed("/Stok/Bilgi");
    // Replaces the top page, so "/Stok/Bilgi" leaves the stack while the history goes on to
    // "/Stok/Bilgi", "/Stok/Barkod".
    KavrentoApplication::toPage(nullptr, "/Stok/Barkod");
    EXPECT_EQ(nav->routeNames(),
              (QStringList{"/ApiUrlView",
                           "/AuthView",
                           "/HomePageScreen",
                           "/Stok/AnaSayfa",
                           "/Stok/Barkod"}));
    EXPECT_EQ(app->currentRoute, "/Stok/Barkod");
    ASSERT_TRUE(nav->pop());
    // Only "/Stok/Barkod" was taken off the history, so its last entry names the replaced route,
    // while the page on top is "/Stok/AnaSayfa".
    EXPECT_EQ(app->currentRoute, "/Stok/Bilgi");
    EXPECT_EQ(app->previousRoute, "/Stok/Barkod");
    EXPECT_EQ(nav->routeNames().last(), "/Stok/AnaSayfa");
}

TEST_F(ShellTest, PopWithOneHistoryEntryOrUnnamedRouteLeavesHistory)
{
    // The root route is never popped; the history keeps its entries (the splash replaced).
    EXPECT_FALSE(nav->pop());
    EXPECT_EQ(app->routeHistory, (QStringList{"/", "/ApiUrlView"}));

    nav->pushNamed("/HomePageScreen");
    // A page pushed as a bare widget has no route name, so neither its push nor its pop touches
    // the history.
    auto *dialogPage = new QWidget;
    QVariant got;
    ASSERT_TRUE(nav->pushPage(dialogPage, [&](const QVariant &r) { got = r; }));
    EXPECT_EQ(app->routeHistory, (QStringList{"/", "/ApiUrlView", "/HomePageScreen"}));
    ASSERT_TRUE(nav->pop(QStringLiteral("ok")));
    EXPECT_EQ(got.toString(), "ok");
    EXPECT_EQ(app->routeHistory, (QStringList{"/", "/ApiUrlView", "/HomePageScreen"}));
    EXPECT_EQ(app->currentRoute, "/HomePageScreen");
    // Still empty, because the pop of an unnamed page does not record where it came from.
    EXPECT_EQ(app->previousRoute, "");
}

TEST_F(ShellTest, ToPageNamedPushesOnceAndPopResultReachesTheCaller)
{
    KavrentoApplication::toPageNamed("/Satinalma/Irsaliye");
    EXPECT_EQ(nav->depth(), 2);
    // The name is already on top, so the second call opens nothing and the depth stays at 2.
    KavrentoApplication::toPageNamed("/Satinalma/Irsaliye");
    EXPECT_EQ(nav->depth(), 2);

    QVariant result;
    nav->pushNamed("/Stok/Bilgi", {}, [&](const QVariant &r) { result = r; });
    // The stack is now "/ApiUrlView", "/Satinalma/Irsaliye", "/Stok/Bilgi", so index 1 is the page
    // just covered.
    auto *covered = nav->routeAt(1)->page();
    // isVisibleTo asks whether the page would be seen if the root were shown; the root is not
    // shown in this test, so isVisible would be false in both checks.
    EXPECT_FALSE(covered->isVisibleTo(root));
    // The callback has run by the time pop returns, so the result can be read at once.
    nav->pop(42);
    EXPECT_EQ(result.toInt(), 42);
    EXPECT_TRUE(covered->isVisibleTo(root));
}

TEST_F(ShellTest, RemoveUntilLeavesOnlyTheNewRoute)
{
    nav->pushNamed("/HomePageScreen");
    nav->pushNamed("/Stok/AnaSayfa");
    // The page may be deleted by the call below; a QPointer then reads null, where a plain pointer
    // would dangle.
    QPointer<QWidget> oldPage = nav->topPage();
    // A route that is removed from the stack without a pop must still finish, and exactly once, or
    // its caller would wait forever.
    int finished = 0;
    nav->pushNamed("/Stok/Bilgi", {}, [&](const QVariant &) { ++finished; });
    ASSERT_TRUE(
            nav->pushNamedAndRemoveUntil("/AuthView", [](const MyPageRoute &) { return false; }));
    EXPECT_EQ(nav->routeNames(), QStringList{"/AuthView"});
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(app->isMounted(oldPage));
    EXPECT_FALSE(nav->canPop());
}

TEST_F(ShellTest, AnErrorInsideAScreenIsLoggedAndTheApplicationGoesOn)
{
    // Qt takes a plain function as message handler, so the lambda cannot capture a local and
    // writes to a static list. The list outlives the test and is therefore emptied first.
    static QStringList captured;
    captured.clear();
    auto previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { captured << text; });
    // Installed after the capturing handler, so the messages it passes on end up in the captured
    // list.
    AppErrorHandler::install();

    // The count belongs to the whole process, so the test compares it with the value at the start
    // and not with 0.
    const int before = AppErrorHandler::reportedCount();
    // The exception stops at the navigator: the push returns false and the stack is unchanged.
    EXPECT_FALSE(nav->pushNamed("/Boom"));
    EXPECT_EQ(AppErrorHandler::reportedCount(), before + 1);
    EXPECT_EQ(nav->routeNames(), QStringList{"/ApiUrlView"});

    // A slot that throws, and a coroutine nobody waits for.
    QObject sender;
    // Qt does not support exceptions leaving a slot, so guarded wraps the function and reports
    // what it throws. Setting the object name emits the signal directly, so the error has been
    // reported when setObjectName returns.
    QObject::connect(&sender,
                     &QObject::objectNameChanged,
                     &sender,
                     AppErrorHandler::guarded<const QString &>("slot", [](const QString &) {
                         throw std::logic_error("slot failed");
                     }));
    sender.setObjectName("x");
    // The co_return is never reached, but it is what makes the lambda a coroutine. Without it the
    // exception would be thrown at the call, before detach receives a task.
    AppErrorHandler::detach([]() -> QCoro::Task<> {
        throw std::runtime_error("task failed");
        co_return;
    }());
    // One report each for the screen, the slot and the task.
    EXPECT_EQ(AppErrorHandler::reportedCount(), before + 3);

    // Qt's complaint about an already pressed key is dropped; other messages pass.
    qWarning("A KeyDownEvent is dispatched, but the state shows ... "
             "!_pressedKeys.containsKey(event.physicalKey)");
    qWarning("another warning");

    EXPECT_TRUE(nav->pushNamed("/HomePageScreen"));
    // Puts the earlier handler back, so messages of later tests do not go into this test's list.
    qInstallMessageHandler(previous);

    const QString all = captured.join('\n');
    EXPECT_TRUE(all.contains("screen failed"));
    EXPECT_TRUE(all.contains("slot failed"));
    EXPECT_TRUE(all.contains("task failed"));
    EXPECT_TRUE(all.contains("another warning"));
    EXPECT_FALSE(all.contains("_pressedKeys"));
}

TEST_F(ShellTest, ThemeChangeRebuildsTheRootAndKeepsThePages)
{
    nav->pushNamed("/HomePageScreen");
    nav->pushNamed("/Stok/AnaSayfa");
    // The same widget must still be on top after the rebuild: a page made anew would lose what the
    // user had entered.
    QWidget *top = nav->topPage();
    const int builds = qobject_cast<ApplicationRoot *>(root)->buildCount();

    app->applicationCubit.toggleTheme();
    EXPECT_EQ(app->applicationCubit.getThemeTemplate(), "dark");
    EXPECT_EQ(qobject_cast<ApplicationRoot *>(root)->buildCount(), builds + 1);
    EXPECT_EQ(root->palette().color(QPalette::Window), QColor(0xFF303030));
    EXPECT_EQ(nav->topPage(), top);
    EXPECT_EQ(nav->depth(), 3);
    // The root was built last, so it is the context now, although a page lies on top.
    EXPECT_EQ(app->lastPageContext.data(), root);

    // The same template publishes nothing.
    app->applicationCubit.setThemeTemplate("dark");
    EXPECT_EQ(qobject_cast<ApplicationRoot *>(root)->buildCount(), builds + 1);
    app->applicationCubit.toggleTheme();
    EXPECT_EQ(app->applicationCubit.getThemeTemplate(), "std");
    EXPECT_EQ(root->palette().color(QPalette::Window), QColor(0xFFFAFAFA));
    EXPECT_EQ(nav->topPage(), top);
}

// The template "dark" gives the dark scheme; the empty name and "std" both give the light one.
TEST(LupradinTheme, SchemesCarryTheirColours)
{
    const MyAppTheme dark = LupradinTheme::forTemplate("dark");
    const MyAppTheme light = LupradinTheme::forTemplate("");
    EXPECT_TRUE(dark.dark);
    EXPECT_FALSE(light.dark);
    EXPECT_EQ(dark.colorScheme.primary, QColor(0xFF2196F3));
    EXPECT_EQ(dark.colorScheme.surface, QColor(0xFF212121));
    // fromRgba is needed because QColor's constructor for a plain number ignores the alpha part.
    // 0x96 is 150 of 255, so this is a partly transparent black.
    EXPECT_EQ(dark.colorScheme.onSurface, QColor::fromRgba(0x96000000));
    EXPECT_EQ(dark.colorScheme.tertiary, QColor(0xFF757575));
    EXPECT_EQ(dark.colorScheme.onTertiaryContainer, QColor(0xFFF5F5F5));
    EXPECT_EQ(dark.focusColor, QColor(0xFFF44336));
    EXPECT_EQ(light.colorScheme.surface, QColor(Qt::white));
    EXPECT_EQ(light.colorScheme.onSurface, QColor(Qt::black));
    EXPECT_EQ(light.colorScheme.tertiary, QColor(0xFF616161));
    EXPECT_EQ(light.colorScheme.onTertiary, QColor(0xFF757575));
    EXPECT_EQ(light.colorScheme.tertiaryContainer, QColor(0xFFEEEEEE));
    EXPECT_EQ(light.colorScheme.secondary, QColor(0xFF03DAC6));
    EXPECT_EQ(light.checkboxFill, QColor(0xFF4CAF50));
    EXPECT_EQ(light.progressTrack, QColor::fromRgba(0x1F000000));
    // Checks by one colour that "std" leads to the same scheme as the empty name.
    EXPECT_EQ(LupradinTheme::forTemplate("std").colorScheme.tertiary, light.colorScheme.tertiary);
}

} // namespace

namespace {

// Draws real controls under each theme, saves the pictures and checks single pixels in them.
TEST_F(ShellTest, ThemesDrawControlsInTheirColours)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *box = new QCheckBox("Giriş bilgilerimi sakla", page);
    box->setChecked(true);
    layout->addWidget(box);
    layout->addWidget(new QCheckBox("Kullanıcı adını hatırla", page));
    auto *field = new QLineEdit(page);
    field->setPlaceholderText("Kullanıcı Adı");
    layout->addWidget(field);
    auto *progress = new QProgressBar(page);
    progress->setRange(0, 100);
    progress->setValue(60);
    progress->setTextVisible(false);
    layout->addWidget(progress);
    // The stretch pushes the controls to the top, so the point (5, 300) read below lies on bare
    // background.
    layout->addStretch();
    nav->pushPage(page);
    QDir().mkpath(LUPRADIN_BUILD_DIR "/screens");
    for (const QString themeName : {"std", "dark"}) {
        app->applicationCubit.setThemeTemplate(themeName);
        // grab renders the widget into a picture even when it is not shown on the screen.
        const QImage shot = root->grab().toImage();
        shot.save(LUPRADIN_BUILD_DIR "/screens/theme_" + themeName + ".png");
        EXPECT_EQ(shot.pixelColor(5, 300), app->getTheme().windowColor());
        // The checked box is filled green in the light theme only.
        const QRect area(box->mapTo(root, QPoint(0, 0)), box->size());
        bool green = false;
        // Searches the left 30 columns of the box, where the check mark's square is drawn, and
        // stops at the first pixel of exactly the fill colour.
        for (int x = area.left(); x < area.left() + 30 && !green; ++x)
            for (int y = area.top(); y <= area.bottom() && !green; ++y)
                green = shot.pixelColor(x, y) == QColor(0xFF4CAF50);
        EXPECT_EQ(green, themeName == "std");
    }
}

} // namespace

namespace {

TEST_F(ShellTest, APushRestsTheCoveredPagesScannerHandlerUntilItShowsAgain)
{
    EXPECT_TRUE(app->keyboardListener.isActive());
    KavrentoApplication::toPageNamed("/HomePageScreen");
    const auto always = [](const RawKeyboardHandler &, const QString &) {
        return true;
    };
    // One handler is registered under the route's own name and one under a name that is no route,
    // to show which of them a page change affects.
    app->keyboardListener.registerSubmitAction("/HomePageScreen", always, nullptr, always);
    app->keyboardListener.registerSubmitAction("other", always, nullptr, always);

    KavrentoApplication::toPageNamed("/Stok/AnaSayfa");
    // The push rests the handler named like the covered route; "other" matches no covered page and
    // stays on.
    EXPECT_FALSE(app->keyboardListener.handler("/HomePageScreen")->enabled);
    EXPECT_TRUE(app->keyboardListener.handler("other")->enabled);

    ASSERT_TRUE(nav->pop());
    EXPECT_EQ(app->currentRoute, "/HomePageScreen");
    EXPECT_TRUE(app->keyboardListener.handler("/HomePageScreen")->enabled);
    // Showing a page again leaves only its own handler (and the main one) on.
    EXPECT_FALSE(app->keyboardListener.handler("other")->enabled);
}

} // namespace

namespace {

TEST_F(ShellTest, TheStatusIsSetBeforeTheScreenIsMadeAndArgumentsReachIt)
{
    QString statusSeen;
    QVariant argumentSeen;
    QList<QWidget *> made;
    // Notes the status and the argument at the moment the screen is made. Reading them after the
    // push could not show that the status was set first.
    const auto picking = [&](const MyRouteSettings &settings) {
        statusSeen = app->currentStatus;
        argumentSeen = settings.arguments;
        made << new QWidget;
        return made.last();
    };
    // Replaces the screen of a route in the table; for a name the table does not have, such as
    // "/yok", it returns false.
    ASSERT_TRUE(LupradinRouteTable::setScreenFor("/Satis/SiparisTopla", picking));
    ASSERT_TRUE(LupradinRouteTable::setScreenFor("/Debug", picking));
    EXPECT_FALSE(LupradinRouteTable::setScreenFor("/yok", {}));
    ASSERT_TRUE(nav->pushNamed("/Satis/SiparisTopla", QStringLiteral("42")));
    EXPECT_EQ(statusSeen, "Sipariş Toplama");
    EXPECT_EQ(argumentSeen.toString(), "42");
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(nav->topPage(), made.last());
    // "/Debug" opens the same screen, without a status of its own.
    app->currentStatus = "önce";
    ASSERT_TRUE(nav->pushNamed("/Debug"));
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(nav->topPage(), made.last());
    EXPECT_EQ(app->currentStatus, "önce");
    // An empty function takes the lambda out again. The table is reached through static calls and
    // outlives the test, while the lambda refers to local variables of this one.
    LupradinRouteTable::setScreenFor("/Satis/SiparisTopla", {});
    LupradinRouteTable::setScreenFor("/Debug", {});

    // Gives the argument when it is a text; a missing argument or a map gives an empty text.
    EXPECT_EQ(LupradinRouteTable::textArgument({QStringLiteral("/Chat"), QStringLiteral("42")}),
              "42");
    EXPECT_EQ(LupradinRouteTable::textArgument({QStringLiteral("/Chat"), QVariant()}), "");
    EXPECT_EQ(LupradinRouteTable::textArgument({QStringLiteral("/Chat"), QVariantMap{{"a", "b"}}}),
              "");
}

TEST_F(ShellTest, APushedRouteGivesItsPopResultToTheWaitingCoroutine)
{
    // The optional tells "no result yet" apart from a result that is an empty QVariant.
    std::optional<QVariant> got;
    // The returned task is kept in a variable so that it lives until the result has arrived.
    auto waiting = nav->pushNamedForResult("/Stok/Bilgi").then([&](QVariant r) { got = r; });
    EXPECT_FALSE(got.has_value());
    nav->pop(QStringLiteral("seçildi"));
    // The coroutine may go on only when events run, so the result is waited for, up to two
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 2000));
    EXPECT_EQ(got->toString(), "seçildi");
}

} // namespace
