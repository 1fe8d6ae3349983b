// The check-in screen "/KonumBildir" against the fake ERP server: the question whether the visit
// is reported, its two bodies, the customer pick, the two actions that send nothing, and a
// failed question.
#include "app/features/check_in_check_out/konum_bildir.h"
#include "app/features/check_in_check_out/select_cari_for_konum_bildir.h"
#include "engine/messenger.h"
#include "shared/ui/feedback/ask_permission.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/lists/listable_item_list_model.h"
#include "shared/ui/lists/object_selection_list_page.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/web_view/app_webview.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Opens the check-in screen by its route and judges it by what the fake server was asked, which
// widgets are visible and which cards came up. The screen holds an answer back for 700 ms, and the
// clock in the shared `flow` fixture is moved by hand, so a test waits for the request, then for
// the answer, and moves the clock last. Answers are set on `flow.documents` or queued on
// `flow.erp` before the question goes out, and the helpers look at the page on top of the
// navigator.
const QString kRoute = QStringLiteral("/KonumBildir");
const QString kSoru = QStringLiteral("LocationReported");
const QString kUyari = QStringLiteral("Lokasyon Verisi Alınamadı İzinlerinizi Kontrol Ediniz");

using FlowScreenFinders::labelTexts;

// Each test gets its own fixture object, so the request log and the cards start new. Helpers with
// ASSERT_ macros return void, as those macros leave the function they stand in with a bare return.
class KonumBildirTest : public ::testing::Test
{
protected:
    // Null while another page is on top, so tests also use it to tell that the customer pick has
    // closed.
    KonumBildir *screen() const { return qobject_cast<KonumBildir *>(flow.top()); }

    // Opens the screen and lets the answer and the 700 ms after it pass.
    void open()
    {
        // Counted from the present total, because a test may open the screen twice without
        // clearing the log; the second open then waits for 2 questions.
        const int before = flow.erp.countOf(kSoru);
        ASSERT_TRUE(flow.openRoute(kRoute));
        ASSERT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf(kSoru) == before + 1; }));
        settleWidgets();
        answered();
    }
    void answered()
    {
        // The 700 ms start with the answer, so the clock may move only once the answer is waiting.
        // Moved earlier, the time would be spent before the hold began.
        ASSERT_TRUE(QTest::qWaitFor([this] { return screen() && screen()->isAnswerWaiting(); }));
        flow.clock.advance(700);
        // A failed question ends in "loaded" as well, which lets the error test come through here
        // too.
        ASSERT_TRUE(QTest::qWaitFor(
                [this] { return screen() && screen()->checkResult().loadingState == "loaded"; }));
        settleWidgets();
    }
    template<typename T>
    T *shown(const QString &name) const
    {
        QWidget *root = flow.top();
        if (!root)
            return nullptr;
        // Hidden widgets are passed over, so null means absent or hidden alike.
        for (T *w : root->findChildren<T *>(name))
            if (w->isVisibleTo(root))
                return w;
        return nullptr;
    }
    // A tap on the shown button with this caption.
    void click(const QString &caption)
    {
        QPushButton *shownButton = button(caption);
        ASSERT_NE(shownButton, nullptr) << qPrintable(caption);
        shownButton->click();
    }
    QPushButton *button(const QString &caption) const
    {
        QWidget *root = flow.top();
        for (QPushButton *b : root->findChildren<QPushButton *>()) {
            if (!b->isVisibleTo(root))
                continue;
            if (b->text() == caption)
                return b;
            // A caption may sit in a QLabel inside the button instead of in the button's own text.
            for (QLabel *label : b->findChildren<QLabel *>())
                if (label->text() == caption)
                    return b;
        }
        return nullptr;
    }
    bool showsText(const QString &text) const
    {
        // Polls, because a text may come with a later redraw; one that never comes costs the whole
        // 2 s before false is returned.
        return QTest::qWaitFor([&] { return labelTexts(flow.top()).contains(text); }, 2000);
    }
    // The top cards, each after the spacing of the one before.
    QStringList cardsAfter(std::function<void()> action)
    {
        // Time moves before the list is cleared, so a card still held back by the spacing comes
        // out first and is not counted for this action.
        flow.clock.advance(2000);
        flow.cards.clear();
        action();
        settleWidgets();
        flow.clock.advance(2000);
        (void)QTest::qWaitFor([this] { return !flow.cards.isEmpty(); }, 2000);
        return flow.cards;
    }
    KitDialog *openDialog() const
    {
        // Goes over the widgets of the whole application, not just those under the top page. A
        // dialog that is closing is skipped even if it is still visible.
        for (QWidget *w : QApplication::allWidgets()) {
            auto *d = qobject_cast<KitDialog *>(w);
            if (d && d->isVisible() && !d->isClosing())
                return d;
        }
        return nullptr;
    }

    FlowFixture flow;
};

// Probes both sides of the hold: at 699 ms the overlay is up and the form absent, 1 ms later it is
// the other way round. open() cannot serve here because it runs the full 700 ms.
TEST_F(KonumBildirTest, TheBodyWaitsUnderTheOverlayUntil700msAfterTheAnswer)
{
    ASSERT_TRUE(flow.openRoute(kRoute));
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf(kSoru) == 1; }));
    const FakeErpRequest asked = flow.erp.requestsTo(kSoru).at(0);
    EXPECT_EQ(asked.fieldNames(), QStringList{"bearer"});
    EXPECT_EQ(asked.field("bearer"), FakeErpSession::token);
    EXPECT_TRUE(showsText("Konum Takibi"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return screen()->isAnswerWaiting(); }));
    settleWidgets();
    flow.clock.advance(699);
    settleWidgets();
    EXPECT_TRUE(screen()->frame()->isBusyOverlayShown());
    EXPECT_EQ(shown<QWidget>("konumFormu"), nullptr) << "still empty";
    flow.clock.advance(1);
    settleWidgets();
    EXPECT_FALSE(screen()->frame()->isBusyOverlayShown());
    ASSERT_NE(shown<QWidget>("konumFormu"), nullptr);
    for (const char *text : {"CARİ SEÇİMİ"})
        EXPECT_TRUE(showsText(text)) << text;
    for (const char *caption : {"Cari Seçimi Yapınız", "Resim Ekle", "Konum Bildirimi Yap"})
        EXPECT_NE(button(caption), nullptr) << caption;
    EXPECT_EQ(screen()->notController()->placeholderText(), "Not Ekle");
    EXPECT_EQ(screen()->kisiController()->placeholderText(), "Görüşülen Kişi");
    EXPECT_TRUE(screen()->notController()->isVisibleTo(screen()));
    EXPECT_EQ(flow.erp.countOf(kSoru), 1) << "asked once";
    saveScreenshot(flow.root(), "konum_bildir_form");
}

// Only an explicit "not reported" leads to the form, and its address is then ignored. "Reported"
// opens the given address, or the fallback if that is empty; an answer without attributes is
// treated as reported.
TEST_F(KonumBildirTest, TheAnswerPicksTheBody)
{
    const QString page = flow.erp.baseUrl() + "ziyaret/7";
    const QString fallback = flow.erp.baseUrl() + "varsayilan";
    qputenv("LUPRADIN_CHECK_IN_URL", fallback.toUtf8());
    struct BodyCase
    {
        const char *name;
        boost::json::object attributes;
        QString web; // empty: the form
    } cases[] = {
            {"not reported, with an address", {{"bildirildi", false}, {"url", "http://x/"}}, ""},
            {"reported", {{"bildirildi", true}, {"url", page.toStdString()}}, page},
            {"reported, no address", {{"bildirildi", true}, {"url", ""}}, fallback},
            {"nothing said", {}, fallback},
    };
    for (const BodyCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be in place before open(), which sends the question.
        flow.documents.konumAttributes = c.attributes;
        flow.erp.clearRequests();
        open();
        if (c.web.isEmpty()) {
            EXPECT_NE(shown<QWidget>("konumFormu"), nullptr);
            EXPECT_EQ(shown<AppWebview>("konumWebView"), nullptr);
        } else {
            auto *web = shown<AppWebview>("konumWebView");
            ASSERT_NE(web, nullptr);
            EXPECT_EQ(web->url(), QUrl(c.web));
            EXPECT_NE(button("Görüşmeyi Bitir"), nullptr);
            EXPECT_EQ(shown<QWidget>("konumFormu"), nullptr);
        }
        flow.navigator()->pop();
        settleWidgets();
    }
    // Unset before the last check, which reads the built-in address, and so that later tests in
    // this process do not inherit the value.
    qunsetenv("LUPRADIN_CHECK_IN_URL");
    EXPECT_EQ(KonumBildir::defaultCheckInUrl(), "https://erp.kavrento.example/konum/");
}

// After a failure neither body is shown, just the message and the reload. Reloading goes through
// the same overlay and 700 ms as the first question.
TEST_F(KonumBildirTest, AFailedQuestionIsToldWithAReload)
{
    flow.documents.konumHatasi = true;
    open();
    EXPECT_TRUE(showsText("Konum sorgulanamadı."));
    EXPECT_EQ(shown<QWidget>("konumFormu"), nullptr);
    EXPECT_EQ(shown<AppWebview>("konumWebView"), nullptr);
    EXPECT_EQ(button("Görüşmeyi Bitir"), nullptr);
    QWidget *reload = shown<QWidget>("konumYenile");
    ASSERT_NE(reload, nullptr);

    flow.documents.konumHatasi = false;
    // The named widget may be the button itself or a container around it; both are accepted.
    auto *tap = qobject_cast<QAbstractButton *>(reload);
    if (!tap)
        tap = reload->findChild<QAbstractButton *>();
    ASSERT_NE(tap, nullptr);
    tap->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf(kSoru) == 2; }));
    settleWidgets();
    // The overlay is up even if the answer is already in, because the clock has not moved since
    // the tap.
    EXPECT_TRUE(screen()->frame()->isBusyOverlayShown());
    answered();
    EXPECT_NE(shown<QWidget>("konumFormu"), nullptr);
}

// The report button raises exactly one warning card with the note empty or filled, and the finish
// button of the web body does the same.
TEST_F(KonumBildirTest, BothActionsWarnAndSendNothing)
{
    open();
    // The total over all endpoints is compared later, so a request to an unexpected one would show
    // up too.
    const int sent = int(flow.erp.requests().size());
    EXPECT_EQ(cardsAfter([this] { click("Konum Bildirimi Yap"); }), QStringList{kUyari});
    QTest::keyClicks(screen()->notController(), "Kapida gorusuldu");
    EXPECT_EQ(cardsAfter([this] { click("Konum Bildirimi Yap"); }), QStringList{kUyari});
    EXPECT_EQ(screen()->notController()->text(), "Kapida gorusuldu") << "the texts stay";
    EXPECT_EQ(int(flow.erp.requests().size()), sent);

    flow.navigator()->pop();
    settleWidgets();
    flow.documents.konumAttributes = {{"bildirildi", true}, {"url", ""}};
    qputenv("LUPRADIN_CHECK_IN_URL", QByteArray(flow.erp.baseUrl().toUtf8() + "ziyaret"));
    open();
    qunsetenv("LUPRADIN_CHECK_IN_URL");
    const int asked = int(flow.erp.requests().size());
    EXPECT_EQ(cardsAfter([this] { click("Görüşmeyi Bitir"); }), QStringList{kUyari});
    // The web view may still be loading by itself, so the total may grow; what counts is that
    // requests go only to the question or the visit page.
    for (const FakeErpRequest &r : flow.erp.requests())
        EXPECT_TRUE(r.endpoint == kSoru || r.endpoint.startsWith("ziyaret")) << qPrintable(r.path);
    EXPECT_GE(int(flow.erp.requests().size()), asked);
}

// Follows the pick through a search, a choice and a second visit left by the back button. The
// screen's customer changes only when a row is chosen.
TEST_F(KonumBildirTest, TheCustomerPickSearchesAndAChoiceShowsOnTheControl)
{
    open();
    click("Cari Seçimi Yapınız");
    settleWidgets();
    auto *pick = qobject_cast<SelectCariForKonumBildir *>(flow.top());
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf("Listele/Cari") == 1; }));
    EXPECT_FALSE(flow.erp.requestsTo("Listele/Cari").at(0).hasField("searchtext"));
    ObjectSelectionListPage *list = pick->page();
    // Both rows must be in before typing, so the later drop to 1 is known to come from the search.
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 2; }));
    QTest::keyClicks(list->barcodeReader()->barcodeFocusNode(), "Ku");
    // Each key asks at once: 1 unfiltered request plus "K" and "Ku" makes 3.
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf("Listele/Cari") == 3; }));
    EXPECT_EQ(flow.erp.requestsTo("Listele/Cari").at(1).field("searchtext"), "K");
    EXPECT_EQ(flow.erp.requestsTo("Listele/Cari").at(2).field("searchtext"), "Ku");
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 1; }));
    QListView *view = list->listView();
    // An item view takes mouse events on its viewport, so the click goes there, at the middle of
    // the first row.
    QTest::mouseClick(view->viewport(),
                      Qt::LeftButton,
                      {},
                      view->visualRect(list->model()->index(0, 0)).center());
    settleWidgets();
    ASSERT_NE(screen(), nullptr) << "the pick page closed";
    EXPECT_EQ(screen()->cari()->reference, 21);
    EXPECT_TRUE(showsText("C-21"));
    EXPECT_TRUE(showsText("Kuzey Market"));

    // Closing the pick without a choice leaves the customer.
    QWidget *card = shown<QWidget>("chosenObjectCard");
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card, Qt::LeftButton);
    settleWidgets();
    pick = qobject_cast<SelectCariForKonumBildir *>(flow.top());
    ASSERT_NE(pick, nullptr);
    pick->findChild<QAbstractButton *>("objectSelectionBack")->click();
    settleWidgets();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->cari()->reference, 21);
    EXPECT_TRUE(showsText("C-21"));
    EXPECT_EQ(cardsAfter([this] { click("Konum Bildirimi Yap"); }), QStringList{kUyari});
}

// Refusal is simulated by answering the permission channel with "denied". Once the dialog is
// cancelled, the question runs its normal course and the form appears.
TEST_F(KonumBildirTest, ARefusedLocationIsToldAndTheScreenCarriesOn)
{
    QObject owner;
    // The messenger is one instance for the process, so the handler is taken off at the end; left
    // in place, it could answer later tests.
    engine::Messenger::instance()->setMethodCallHandler(
            AskPermission::channel,
            &owner,
            [](const engine::MethodCall &, engine::MethodResult reply) {
                reply(engine::MethodResponse::success(QJsonValue(QStringLiteral("denied"))));
            });
    ASSERT_TRUE(flow.openRoute(kRoute));
    KitDialog *dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = openDialog()) != nullptr; }));
    EXPECT_EQ(dialog->title(), "İzin Reddedildi");
    EXPECT_EQ(dialog->message(), "Konuma İzin Verin");
    dialog->button(QStringLiteral("Cancel"))->click();
    settleWidgets();
    answered();
    EXPECT_NE(shown<QWidget>("konumFormu"), nullptr);
    engine::Messenger::instance()->removeMethodCallHandler(AskPermission::channel);
}

// Closes the screen while its question is unanswered, then lets the 300 ms delay and a further 700
// ms pass, so that a late callback would have its chance to act.
TEST_F(KonumBildirTest, AnAnswerAfterTheScreenClosedChangesNothing)
{
    flow.erp.enqueue(kSoru,
                     FakeErpAnswer::envelope({{"attributes", {{"bildirildi", false}}}}).after(300));
    ASSERT_TRUE(flow.openRoute(kRoute));
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf(kSoru) == 1; }));
    // QPointer turns null when the widget is destroyed, so the check below tells a deleted page
    // from a hidden one.
    QPointer<QWidget> gone(flow.top());
    flow.navigator()->pop();
    settleWidgets();
    flow.clock.advance(300);
    // Real time, not clock time: the released answer still has to travel through the event loop.
    QTest::qWait(50);
    flow.clock.advance(700);
    settleWidgets();
    EXPECT_TRUE(gone.isNull());
    EXPECT_NE(flow.top()->objectName(), "konumBildir");
}

} // namespace
