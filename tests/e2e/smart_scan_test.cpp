// The scanner's main handler: smart barcodes go to "SmartSearch" and open their flow with the
// answer left pending; everything else reaches the screen's own handler.
#include "app/lupradin_application.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/request_settle.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kSmart = QStringLiteral(R"({"t":"fis","ref":881})");

class SmartScanTest : public ::testing::Test
{
protected:
    // The server starts first because its base URL is needed for the client. A constructor cannot
    // hold ASSERT macros, which return from the function, so the start is checked with EXPECT.
    SmartScanTest()
    {
        EXPECT_TRUE(erp.start());
        fixture.emplace();
        app().apiClient.setApiUrl(erp.baseUrl());
        app().apiClient.setAuthToken(QStringLiteral("tok-7f3a"));
        app().rawKeboardListener = true;
        app().currentStatus = QStringLiteral("Ana Menü");
        app().initDefaultRawKeyboardListener();
        registerScreenHandler();
    }

    // The open screen's own handler, under its route's name.
    void registerScreenHandler()
    {
        // The handler is stored under the route that is current at the time of the call. After a
        // test moves between routes it has to be registered again, or the tokens would not reach
        // screenTokens.
        app().keyboardListener.registerSubmitAction(
                app().currentRoute,
                [](const RawKeyboardHandler &, const QString &) { return true; },
                nullptr,
                [this](const RawKeyboardHandler &, const QString &token) {
                    // Recording the token is how the tests tell that the main handler passed a
                    // scan on; an empty list means it kept the scan.
                    screenTokens.append(token);
                    return true;
                });
    }

    LupradinApplication &app() { return *fixture->app; }

    void answerTip(const char *tip)
    {
        erp.script("SmartSearch",
                   FakeErpAnswer::envelope({{"attributes", {{"tip", tip}, {"ref", 881}}},
                                            {"value", {{"fis", {{"ref", 881}}}}}}));
    }

    // Loads exactly these rights in place of the earlier ones; the cases with an empty list depend
    // on that.
    void grant(const QStringList &codes)
    {
        JsonMapList list;
        for (const QString &code : codes)
            list.push_back({{"code", code.toStdString()}, {"level", 1}});
        app().permissionManager.loadFromList(list);
    }

    // Feeds one token in and returns when its handling has finished, including the search request.
    // The waiter is destroyed before the flag it guards, so a late finish after a timeout cannot
    // write to a dead variable.
    void scan(const QString &token)
    {
        bool done = false;
        QObject waiter;
        QCoro::connect(
                app().keyboardListener.onTokenComes(token), &waiter, [&done] { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, 10'000));
    }

    FakeErpServer erp;
    // Declared after the server and therefore destroyed before it, so the server outlives the
    // application that talks to it.
    std::optional<AppFixture<>> fixture;
    QStringList screenTokens;
};

TEST_F(SmartScanTest, EachTipOpensItsFlowWhenTheRightHolds)
{
    struct Case
    {
        const char *tip;
        QStringList rights;
        const char *route; // "" when no flow opens
        // True when the main handler keeps the scan, so that the screen's own handler sees
        // nothing.
        bool taken;
        bool pending;
    };
    // The same tip appears with and without its right. "siparis_toplama" opens its route with
    // "satis.siparis_kontrol"; without it the token goes to the screen and nothing is left
    // pending. "ambar_transferi" is taken and left pending without any right, and no route is
    // checked for it.
    const Case cases[] = {
            {"siparis_toplama", {"satis.siparis_kontrol"}, "/Satis/SiparisKontrol", true, true},
            {"siparis_toplama", {}, "", false, false},
            {"siparis_dogrulama", {"satis.kontrol_sevk"}, "/Satis/KontrolSevk", true, true},
            {"siparis_dogrulama", {"satis.siparis_kontrol"}, "", false, false},
            {"satinalma_irsaliyesi", {"satinalma.topla"}, "/Satinalma/SiparisTopla", true, true},
            {"satinalma_irsaliyesi", {"satinalma.irsaliye"}, "/Satinalma/Irsaliye", true, true},
            {"satinalma_irsaliyesi", {}, "", false, false},
            {"ambar_transferi", {}, "", true, true},
            {"bilinmeyen", {"satis.siparis_kontrol"}, "", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tip) + " " + c.rights.join(',').toStdString());
        // The predicate accepts no route, so nothing opened by the previous case stops the
        // popping.
        fixture->navigator()->popUntil([](const MyPageRoute &) { return false; });
        app().pendingSmartResult.reset();
        screenTokens.clear();
        erp.clearRequests();
        grant(c.rights);
        answerTip(c.tip);
        registerScreenHandler();
        // Read before the scan, because an opened flow may set a status of its own, while the
        // request has to carry the one from before.
        const QString status = app().currentStatus;

        scan(kSmart);
        ASSERT_EQ(erp.countOf("SmartSearch"), 1);
        const FakeErpRequest request = erp.requestsTo("SmartSearch").front();
        EXPECT_EQ(request.fieldNames(), (QStringList{"search", "currentpage", "bearer"}));
        EXPECT_EQ(request.field("search"), kSmart);
        EXPECT_EQ(request.field("currentpage"), status);
        EXPECT_EQ(screenTokens, c.taken ? QStringList() : QStringList{kSmart});
        // Tests the first character: an empty route ends at once, and the check is skipped.
        if (*c.route) {
            EXPECT_EQ(app().currentRoute, QString::fromUtf8(c.route));
        }
        // Fatal on a mismatch, because the result is dereferenced below.
        ASSERT_EQ(app().pendingSmartResult.has_value(), c.pending);
        if (c.pending) {
            EXPECT_EQ(app().pendingSmartResult->getAttribute("tip"), c.tip);
            EXPECT_TRUE(app().pendingSmartResult->isOk);
        }
    }
}

TEST_F(SmartScanTest, PlainTokensAndFailedSearchesGoToTheScreen)
{
    struct Case
    {
        const char *token;
        bool searched;
    };
    // Only a JSON object with content is searched: a number, an empty object and broken JSON go
    // straight to the screen. The last token is searched, but the scripted failure sends it on to
    // the screen as well.
    const Case cases[] = {{"12345", false}, {"{}", false}, {"{bozuk", false}, {R"({"a":1})", true}};
    erp.script("SmartSearch", FakeErpAnswer::failure(500, "yok"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.token);
        erp.clearRequests();
        screenTokens.clear();
        scan(QString::fromUtf8(c.token));
        EXPECT_EQ(erp.countOf("SmartSearch"), c.searched ? 1 : 0);
        EXPECT_EQ(screenTokens, QStringList{QString::fromUtf8(c.token)});
        EXPECT_FALSE(app().pendingSmartResult.has_value());
    }
    // An answer without "tip" is no smart result either.
    erp.script("SmartSearch", FakeErpAnswer::envelope({{"attributes", {{"ref", 1}}}}));
    screenTokens.clear();
    scan(kSmart);
    EXPECT_EQ(screenTokens, QStringList{kSmart});
}

TEST_F(SmartScanTest, OnlyWhileTheScannerSwitchIsOn)
{
    // This tip would be taken without any right, so the switch alone decides the outcome here.
    answerTip("ambar_transferi");
    app().rawKeboardListener = false;
    scan(kSmart);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(erp.countOf("SmartSearch"), 0);
    EXPECT_EQ(screenTokens, QStringList{kSmart});
}

TEST_F(SmartScanTest, PurchasingScanOnAnOpenPurchasingScreenStaysThere)
{
    grant({"satinalma.topla", "satinalma.irsaliye"});
    answerTip("satinalma_irsaliyesi");
    KavrentoApplication::toPageNamed(QStringLiteral("/Satinalma/Irsaliye"));
    // Both rights are held, yet no question may come up: scan() would time out while a sheet
    // waited for an answer.
    scan(kSmart);
    EXPECT_EQ(app().currentRoute, "/Satinalma/Irsaliye");
    // The open flow's own handler takes the code; nothing waits for the next flow.
    EXPECT_FALSE(app().pendingSmartResult.has_value());
}

KitDialog *openSheet()
{
    for (QWidget *w : QApplication::allWidgets()) {
        // The test's window is never shown: a sheet counts once it is shown in it.
        if (w->objectName() == "cupertinoSheet" && !w->isHidden() && w->isVisibleTo(w->window()))
            return qobject_cast<KitDialog *>(w);
    }
    return nullptr;
}

TEST_F(SmartScanTest, BothPurchaseRightsAskWhichFlow)
{
    grant({"satinalma.topla", "satinalma.irsaliye"});
    answerTip("satinalma_irsaliyesi");
    // Cancelling goes first because it leaves neither a new route nor a pending result behind for
    // the second round.
    for (const char *choice : {"İptal", "Mal Kabul"}) {
        SCOPED_TRACE(choice);
        fixture->navigator()->popUntil([](const MyPageRoute &) { return false; });
        registerScreenHandler();
        const QString before = app().currentRoute;
        bool done = false;
        QObject waiter;
        // scan() cannot be used here, since it returns only when the handling is finished, and
        // that depends on the button pressed below.
        QCoro::connect(
                app().keyboardListener.onTokenComes(kSmart), &waiter, [&done] { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([] { return openSheet() != nullptr; }, 10'000));
        EXPECT_FALSE(done) << "the scan waits for the choice";
        QPushButton *button = openSheet()->button(QString::fromUtf8(choice));
        ASSERT_NE(button, nullptr);
        button->click();
        ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }));
        // A cancelled choice still counts as taken, so in neither round does the token fall
        // through to the screen.
        EXPECT_TRUE(screenTokens.isEmpty());
        if (QString::fromUtf8(choice) == "İptal") {
            EXPECT_EQ(app().currentRoute, before);
            EXPECT_FALSE(app().pendingSmartResult.has_value());
        } else {
            EXPECT_EQ(app().currentRoute, "/Satinalma/SiparisTopla");
            EXPECT_TRUE(app().pendingSmartResult.has_value());
        }
    }
}

} // namespace
