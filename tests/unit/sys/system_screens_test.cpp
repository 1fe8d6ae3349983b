// The exit, authorisation-error, printer choice and reader test screens.
#include "app/core/kavrento_lupradin.h"
#include "app/features/gorev_yonetimi/drawer_model.h"
#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "app/features/sys/app_exit_screen.h"
#include "app/features/sys/sayfa_yetki_hatasi.h"
#include "app/features/sys/select_printer.h"
#include "app/features/sys/try_barcode_reader.h"
#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"
#include "shared/login/bussiness_logic_for_login.h"
#include "shared/ui/controls/custom_check_box.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/app_fixture.h"
#include "tests/support/run_task.h"
#include "tests/support/screenshot.h"
#include "tests/unit/sys/screen_probe.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Starts the whole app for each test, opened past the splash, with the process exit replaced by a
// recorder and the task service filled with sample values. Tests open a screen by route through
// the navigator, press buttons by caption and then check the routes, the login data and the
// recorded exit codes.
class SystemScreensTest : public ::testing::Test
{
protected:
    // The settings file is a parameter so that a derived fixture can start the app on a store of
    // its own choice.
    explicit SystemScreensTest(QString settingsFile = QString())
    {
        useAppTheme();
        fixture.emplace(settingsFile);
        fixture->root->show();
        // The splash replaces itself once it has decided; screens are opened above that.
        EXPECT_TRUE(QTest::qWaitFor([this] { return app().currentRoute != "/"; }));
        exitCodes.clear();
        // A real exit would stop the test run, so the code is only noted and the app goes on
        // running. The function is shared by all screens and captures this fixture, which is why
        // the destructor has to replace it.
        AppExitScreen::exitProcess() = [this](int code) {
            exitCodes.append(code);
        };
        // The task service is a single shared instance. It gets a session and one person here so
        // that a later reset can be told from a service that was never filled.
        KavrentoSoapClient &tasks = KavrentoSoapClient::getInstance();
        tasks.sessionId = QStringLiteral("oturum-1");
        tasks.accessFlag = false;
        DrawerModel::personnels = {TaskPersonnel{4, QStringLiteral("Ayşe"), QString()}};
    }
    ~SystemScreensTest() override
    {
        // The recorder points into this fixture, so the usual exit is put back before the app is
        // torn down.
        AppExitScreen::exitProcess() = [](int code) {
            QCoreApplication::exit(code);
        };
        fixture.reset();
    }

    LupradinApplication &app() { return *fixture->app; }
    MyNavigator *nav() { return fixture->navigator(); }
    // The page is looked up on each call, so after a push this gives the new page.
    QWidget *top() { return nav()->topPage(); }

    // Writes the login straight into memory, without a sign-in request and without storing
    // anything. Tests that check a reset pass non-zero references, such as 3 and 5, so that a
    // later 0 means something.
    void signedIn(qint64 period, qint64 warehouse)
    {
        MyApplicationLoginData &data = app().loginData;
        data.userName = QStringLiteral("ali");
        data.userRef = 7;
        data.displayName = QStringLiteral("Ali Veli");
        data.periodRef = period;
        data.warehouseRef = warehouse;
        data.baseUrl = QStringLiteral("https://erp.example.com/api/");
        data.companyShortName = QStringLiteral("ACME");
    }

    // True only when the session, the access flag and the list of people have all been cleared. A
    // reset that forgets one of them fails.
    static bool taskServiceReset()
    {
        const KavrentoSoapClient &tasks = KavrentoSoapClient::getInstance();
        return !tasks.sessionId && !tasks.accessFlag && DrawerModel::personnels.isEmpty();
    }

    std::optional<AppFixture<>> fixture;
    QList<int> exitCodes;
};

TEST_F(SystemScreensTest, TheExitScreenShowsTheSessionItWouldEnd)
{
    // References of 0 must still be shown as "0" and not left out.
    signedIn(0, 0);
    nav()->pushNamed(QStringLiteral("/Cikis"));
    settleWidgets();
    const QStringList texts = visibleTexts(top());
    // Each text must equal a whole label, including the spaces around the colon; part of a label
    // is not enough.
    for (const char *expected : {"ÇIKIŞ",
                                 "Kullanıcı Adı : ali",
                                 "Kullanıcı Kayıt No : 7",
                                 "Ad Soyad : Ali Veli",
                                 "Dönem : 0",
                                 "Ambar : 0",
                                 "URL : https://erp.example.com/api/",
                                 "Yasal Kurum : ACME"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    // Captions are compared exactly, so the space at the end of the first one is part of it.
    for (const char *caption :
         {"Hesaptan Çıkış Yap ", "Programı Kapat", "Programı Kapat ve Verilerimi Sil"})
        EXPECT_NE(buttonCaptioned(top(), QString::fromUtf8(caption)), nullptr) << caption;
    QTest::qWait(1600); // the list slides in
    saveScreenshot(fixture->root, QStringLiteral("exit_screen"));
}

TEST_F(SystemScreensTest, SigningOutLeavesOnlyTheSignInScreenAndResetsTheTaskService)
{
    signedIn(3, 5);
    // A home page is opened below the exit screen so that signing out has more than one page to
    // remove.
    nav()->pushNamed(QStringLiteral("/HomePageScreen"));
    nav()->pushNamed(QStringLiteral("/Cikis"));
    buttonCaptioned(top(), QStringLiteral("Hesaptan Çıkış Yap "))->click();
    // Signing out finishes some time after the click. Comparing the whole list of routes shows
    // that the earlier pages are gone from the stack and not just covered.
    ASSERT_TRUE(
            QTest::qWaitFor([this] { return nav()->routeNames() == QStringList{"/AuthView"}; }));
    EXPECT_TRUE(taskServiceReset());
    EXPECT_EQ(app().loginData.periodRef, 0);
    // Signing out must not end the program.
    EXPECT_TRUE(exitCodes.isEmpty());
}

TEST_F(SystemScreensTest, DeletingTheDataAlsoDeletesTheSecretsThenEnds)
{
    signedIn(3, 5);
    ASSERT_TRUE(runTask(app().localData.setValue(BussinessLogicForLogin::passwordKey,
                                                 QStringLiteral("gizli"))));
    ASSERT_TRUE(runTask(
            app().localData.setValue(BussinessLogicForLogin::tokenKey, QStringLiteral("tok"))));
    // Both values must have landed in the protected store; otherwise finding it empty later would
    // prove nothing.
    ASSERT_EQ(fixture->secrets->values.size(), 2u);
    nav()->pushNamed(QStringLiteral("/Cikis"));
    buttonCaptioned(top(), QStringLiteral("Programı Kapat ve Verilerimi Sil"))->click();
    // The exit follows the deletion, so the wait is for the recorded code. Once it is there, the
    // secrets must already be gone.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !exitCodes.isEmpty(); }));
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_TRUE(fixture->secrets->values.empty());
    EXPECT_TRUE(taskServiceReset());

    // "Programı Kapat" ends at once and signs nobody out.
    exitCodes.clear();
    // The recorder kept the app alive, so the same test can go on. The login is filled in again to
    // give the check of the user name below something to find.
    signedIn(3, 5);
    nav()->pushNamed(QStringLiteral("/Cikis"));
    buttonCaptioned(top(), QStringLiteral("Programı Kapat"))->click();
    // There is no wait here: the code must be recorded by the time the click returns.
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_EQ(app().loginData.userName, QStringLiteral("ali"));
}

// A settings "file" that is a folder: nothing can be stored.
class UnwritableStoreTest : public SystemScreensTest
{
protected:
    // The folder comes from a static function because the base class, which starts the app, is
    // built before any member of this class.
    UnwritableStoreTest()
        : SystemScreensTest(folder())
    {}
    static QString folder()
    {
        // Being static, the folder outlives each fixture, so its path stays valid while the base
        // class shuts the app down.
        static QTemporaryDir dir;
        return dir.path();
    }
};

TEST_F(UnwritableStoreTest, AFailedSignOutStaysAndCloseAndDeleteStillEnds)
{
    signedIn(3, 5);
    nav()->pushNamed(QStringLiteral("/Cikis"));
    QList<std::pair<QString, MessageTypes>> shown;
    // The messages come from an object shared by the whole app. This context ends the connection
    // when the test returns, and it is declared after the list so that it goes first and the
    // handler never writes to a dead list.
    QObject context;
    QObject::connect(WidgetUtilForSnackBar::events(),
                     &SnackBarEvents::messageShown,
                     &context,
                     [&shown](const QString &text, MessageTypes type, int) {
                         shown.append({text, type});
                     });
    buttonCaptioned(top(), QStringLiteral("Hesaptan Çıkış Yap "))->click();
    // The user is told why and stays.
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }));
    // Only the first message is compared; later ones would not matter.
    EXPECT_EQ(shown.first(),
              std::make_pair(KavrentoLupradin::logoutFailedMessage(), MessageTypes::error));
    EXPECT_EQ(app().currentRoute, "/Cikis");
    // The session is still there, so the task service is not reset when signing out fails.
    EXPECT_EQ(KavrentoSoapClient::getInstance().sessionId, QStringLiteral("oturum-1"));

    // The same screen is still open and the store still cannot be written, yet this button must
    // end the program with code 0 and reset the task service.
    buttonCaptioned(top(), QStringLiteral("Programı Kapat ve Verilerimi Sil"))->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !exitCodes.isEmpty(); }));
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_TRUE(taskServiceReset());
}

TEST_F(SystemScreensTest, TheAuthorisationErrorPageOffersNothingToPress)
{
    nav()->pushNamed(QStringLiteral("/Ik/AnaSayfa"));
    // The route has another name than the page it opens, so the cast is the real check: any other
    // page gives null and stops the test.
    auto *page = qobject_cast<SayfaYetkiHatasi *>(top());
    ASSERT_NE(page, nullptr);
    settleWidgets();
    const QStringList texts = visibleTexts(page);
    EXPECT_TRUE(texts.contains("YETKİ HATASI"));
    EXPECT_TRUE(texts.contains("Bu sayfaya erişiminiz kısıtlanmıştır."));
    EXPECT_TRUE(texts.contains("Lütfen sistem yöneticisi ile irtibata geçiniz."));
    // The search goes through all nested widgets and also finds hidden buttons.
    EXPECT_TRUE(page->findChildren<QPushButton *>().isEmpty());
    QTest::qWait(500);
    saveScreenshot(fixture->root, QStringLiteral("authorisation_error"));
}

// Answers the printing channel from a fixed list, so the screen shows the same printers on any
// machine. A test stores its choice first, then opens the screen and compares the rows.
class SelectPrinterTest : public SystemScreensTest
{
protected:
    SelectPrinterTest()
    {
        engine::Messenger::instance()->setMethodCallHandler(
                engine::channels::printing,
                &context,
                [this](const engine::MethodCall &call, engine::MethodResult result) {
                    // The question about capabilities gets a yes; any other method gets the list.
                    // The early return keeps each call to one answer.
                    if (call.method == "capabilities") {
                        result(engine::MethodResponse::success(
                                QJsonObject{{"canListPrinters", true}}));
                        return;
                    }
                    QJsonArray list;
                    // Address and name are the same text, so one string serves to check both the
                    // label of a row and the stored choice.
                    for (const QString &p : printers)
                        list.append(QJsonObject{{"url", p}, {"name", p}});
                    result(engine::MethodResponse::success(list));
                });
    }
    ~SelectPrinterTest() override
    {
        // The handler captures this fixture and is held by a shared messenger, so it must be
        // removed before the fixture is gone.
        engine::Messenger::instance()->removeMethodCallHandler(engine::channels::printing);
    }

    // Call this after storing a choice. It waits for the printers to arrive, so an empty list
    // would fail the wait.
    SelectPrinter *open()
    {
        nav()->pushNamed(QStringLiteral("/SelectPrinter"));
        auto *screen = qobject_cast<SelectPrinter *>(top());
        EXPECT_NE(screen, nullptr);
        // A failed EXPECT does not stop the function, so the pointer is tested again before use.
        EXPECT_TRUE(QTest::qWaitFor([screen] { return screen && !screen->printers().isEmpty(); }));
        settleWidgets();
        return screen;
    }

    // Gives each visible row as its label and whether it is checked. Hidden boxes are skipped so
    // that only rows the user can see are compared.
    QList<std::pair<QString, bool>> rows(SelectPrinter *screen)
    {
        QList<std::pair<QString, bool>> out;
        for (CustomCheckBox *box : screen->findChildren<CustomCheckBox *>()) {
            if (box->isVisibleTo(screen))
                out.append({box->findChild<QLabel *>()->text(), box->box()->isChecked()});
        }
        return out;
    }

    QString stored()
    {
        return runTask(app().localData.getValueAsString(SelectPrinter::printerKey)).value_or("?");
    }

    QObject context;
    QStringList printers{"ipp://depo-1/yazici", "Etiket_Zebra", "Ofis HP LaserJet"};
};

TEST_F(SelectPrinterTest, ListsThePrintersTheChannelReportsAndStoresTheChosenOne)
{
    ASSERT_TRUE(runTask(
            app().localData.setValue(SelectPrinter::printerKey, QStringLiteral("Etiket_Zebra"))));
    SelectPrinter *screen = open();
    using Rows = QList<std::pair<QString, bool>>;
    EXPECT_EQ(rows(screen),
              (Rows{{"ipp://depo-1/yazici", false},
                    {"Etiket_Zebra", true},
                    {"Ofis HP LaserJet", false}}));
    saveScreenshot(fixture->root, QStringLiteral("select_printer"));

    for (int tap = 0; tap < 2; ++tap) { // tapping the checked one keeps it chosen
        SCOPED_TRACE(tap);
        // A new spy for each tap starts at zero, so the redraw of the first tap cannot satisfy the
        // wait of the second.
        QSignalSpy redrawn(screen, &SelectPrinter::redrawn);
        CustomCheckBox *first = nullptr;
        // The box is looked up again for each tap, so no pointer is kept across a redraw.
        for (CustomCheckBox *box : screen->findChildren<CustomCheckBox *>()) {
            if (!first && box->isVisibleTo(screen))
                first = box;
        }
        ASSERT_NE(first, nullptr);
        QTest::mouseClick(first, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&redrawn] { return redrawn.count() > 0; }, 2000));
        settleWidgets();
        EXPECT_EQ(rows(screen),
                  (Rows{{"ipp://depo-1/yazici", true},
                        {"Etiket_Zebra", false},
                        {"Ofis HP LaserJet", false}}));
        // Checked after both taps: the second must neither clear nor change the stored choice.
        EXPECT_EQ(stored(), "ipp://depo-1/yazici");
    }
}

TEST_F(SelectPrinterTest, AStoredPrinterThatIsGoneChecksNoRow)
{
    // This name is not among the three that the channel reports.
    ASSERT_TRUE(runTask(
            app().localData.setValue(SelectPrinter::printerKey, QStringLiteral("Eski Yazıcı"))));
    SelectPrinter *screen = open();
    for (const auto &[label, checked] : rows(screen))
        EXPECT_FALSE(checked) << label.toStdString();
    // Opening the screen leaves the stored choice as it was, even though no row matches it.
    EXPECT_EQ(stored(), "Eski Yazıcı");
}

TEST_F(SystemScreensTest, TheReaderTestShowsTheTokenAndTheRawKeystrokes)
{
    // The second visit shows that leaving the screen released its key handler: the count must be 1
    // again, not 2.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        auto *screen = new TryBarcodeReader;
        nav()->pushPage(screen);
        settleWidgets();
        auto *raw = screen->findChild<QPlainTextEdit *>();
        ASSERT_NE(raw, nullptr);
        raw->setFocus();
        EXPECT_EQ(app().keyboardListener.handlerNames().count(TryBarcodeReader::handlerName), 1);

        QSignalSpy redrawn(screen, &TryBarcodeReader::redrawn);
        QTest::keyClicks(raw, QStringLiteral("ABC123"));
        // Six keys without Return complete no token, so nothing is redrawn yet.
        EXPECT_EQ(redrawn.count(), 0) << "typing alone does not redraw";
        QTest::keyClick(raw, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&redrawn] { return redrawn.count() > 0; }, 3000));
        settleWidgets();
        // The token comes without the line break, while the raw text below keeps the one that
        // Return added.
        EXPECT_EQ(screen->barcodeReader()->lastToken(), "ABC123");
        const QStringList texts = visibleTexts(screen);
        EXPECT_TRUE(texts.contains("Ham veri:"));
        EXPECT_TRUE(texts.contains("ABC123\n"));
        if (visit == 0)
            saveScreenshot(fixture->root, QStringLiteral("reader_test"));
        nav()->pop();
        // Gives the popped page time to go before the handlers are counted again.
        QTest::qWait(50);
    }
    EXPECT_EQ(app().keyboardListener.handlerNames().count(TryBarcodeReader::handlerName), 0);
}

} // namespace
