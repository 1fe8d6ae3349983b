// The record lists ("/KayitListesi/...") against the fake ERP server on 10 March 2025: the
// search with its detailed filter, the cards, the operations page of one record and its
// server-defined buttons, and the way back.
#include "app/features/common/view/filter_widget.h"
#include "app/features/common/view/flow_bottom_bar.h"
#include "app/features/common/view/flow_root_screen.h"
#include "app/features/liste/cubit_for_liste.h"
#include "app/features/liste/islem_button.h"
#include "app/features/liste/sayfa_liste_arama.h"
#include "app/features/liste/sayfa_liste_islemler.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/top_card.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <source_location>

namespace {

// Drives the record-list flow from its loading page to the search, on to the operations of one
// record and back, and compares the screens with the requests the fake server recorded. The
// fixture opens the route and finds widgets on whichever page is current, so its helpers keep
// working after the flow changes page. Time comes from the fixture's clock: loading delays and
// scripted answer delays pass when a test advances it, while waits on conditions run in real time.
// A request counted by the server is not yet an answer drawn, so tests wait for the count first
// and for the page afterwards.
const QString kToplama = QStringLiteral("/KayitListesi/Toplama");
const QString kListe = QStringLiteral("KayitListesi/SiparisToplama");
const QString kIslem = QStringLiteral("KayitListesi/SiparisToplama/IslemListesi");

using FlowScreenFinders::labelTexts;

qint64 onTenthOfMarch()
{
    // Each test a little later than the one before, on the same day.
    static int run = 0;
    // The first fixture in a process gets 08:00, the second 08:10, the third 08:20. The 96th still
    // gets 23:50; one more would fall on 11 March, and the tests that expect "2025-03-10" would
    // fail.
    return QDateTime(QDate(2025, 3, 10), QTime(8, 0)).addSecs(600 * run++).toMSecsSinceEpoch();
}

// GoogleTest builds a new fixture for each test, so request counts, scripted documents and open
// routes do not carry over from one test to the next. Only the run counter behind the clock does.
class RecordListTest : public ::testing::Test
{
protected:
    // The clock is set before any route is opened, because the first search takes its dates from
    // it.
    RecordListTest() { flow.clock.setNow(onTenthOfMarch()); }

    // Opens the route and leads past the loading page to the first list.
    void open(const QString &route = kToplama, const QString &list = kListe)
    {
        // The count must be exactly 1, so this helper fits once per test and list. A failed ASSERT
        // here returns from the helper only; the calling test runs on unless it checks for fatal
        // failures itself.
        ASSERT_TRUE(flow.openRoute(route));
        settleWidgets();
        // The loading page holds the first search back for 200 ms of the fake clock; without this
        // step no request would be sent and the wait below would time out.
        flow.clock.advance(200);
        settleWidgets();
        ASSERT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf(list) == 1; }));
        // The server counts the request before its answer has been handled, so the page is ready
        // only once the holder stops loading.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !holder()->isPageLoading(); }));
        settleWidgets();
    }

    FlowRootScreen *screen() const { return qobject_cast<FlowRootScreen *>(flow.top()); }
    // Null when the top route is not a flow screen or its holder is of another type. It is looked
    // up anew at each call, because routes close during the tests.
    CubitForListe *holder() const
    {
        return screen() ? qobject_cast<CubitForListe *>(screen()->holder()) : nullptr;
    }
    QWidget *page() const { return screen() ? screen()->currentPage() : nullptr; }
    // The casts also tell which page is current: on the operations page arama() is null, on the
    // search page islemler() is. Waits use this to notice the change of page.
    SayfaListeArama *arama() const { return qobject_cast<SayfaListeArama *>(page()); }
    SayfaListeIslemler *islemler() const { return qobject_cast<SayfaListeIslemler *>(page()); }

    template<typename T>
    QList<T *> shownAll(const QString &name) const
    {
        QList<T *> list;
        if (page()) {
            // isVisibleTo asks whether the widget would show within the page, so it does not
            // depend on the window itself being shown. A null QString as the name matches by type
            // alone.
            for (T *w : page()->findChildren<T *>(name))
                if (w->isVisibleTo(page()))
                    list << w;
        }
        return list;
    }
    // Waits up to two seconds and then gives null, so callers check the pointer before use. To
    // show that something is absent, shownAll is the better choice, as it answers at once.
    template<typename T>
    T *shown(const QString &name) const
    {
        (void)QTest::qWaitFor([&] { return !shownAll<T>(name).isEmpty(); }, 2000);
        const QList<T *> all = shownAll<T>(name);
        return all.isEmpty() ? nullptr : all.first();
    }
    bool showsText(const QString &text) const
    {
        // The text must equal a whole label, not a part of one. A text that never comes costs the
        // full two seconds, so checks for absence read labelTexts directly.
        return QTest::qWaitFor([&] { return labelTexts(page()).contains(text); }, 2000);
    }
    QList<QFrame *> cards() const { return shownAll<QFrame>("listeKarti"); }
    // The default argument is evaluated at the call, so a failure can be reported at the test's
    // own line. For a card 400 wide the point is (200, 10); a null widget is passed on with a null
    // point.
    void tap(QWidget *widget, std::source_location where = std::source_location::current())
    {
        flow.tap(widget, widget ? QPoint(widget->width() / 2, 10) : QPoint(), where);
    }
    void pressBackArrow()
    {
        QToolButton *arrow = shown<QToolButton>("flowBackButton");
        ASSERT_NE(arrow, nullptr);
        arrow->click();
        settleWidgets();
    }
    // Opens the operations of the first card and waits for the answer.
    void openFirstRecord()
    {
        // Counting from the present value lets one test open records repeatedly: in the third
        // round before is 2 and the wait is for 3.
        const int before = flow.erp.countOf(kIslem);
        // value(0) yields null on an empty list, where at(0) would stop the whole program in a
        // debug build.
        tap(cards().value(0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf(kIslem) == before + 1; }));
        // islemler() is tested first because the operations page may not be current yet while this
        // polls.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            return islemler() && islemler()->pageState().apiResult->loadingState == "loaded";
        }));
        settleWidgets();
    }
    // An absent label gives an empty string, which is what a button shows while its spinner
    // replaces the caption.
    static QString caption(IslemButton *button)
    {
        auto *label = button->face()->findChild<QLabel *>("buttonCaption");
        return label ? label->text() : QString();
    }
    QList<IslemButton *> buttons() const { return shownAll<IslemButton>("islemButton"); }
    KitDialog *openDialog() const
    {
        // Searches all widgets of the application, so a dialog need not be a child of the page.
        // One that is closing may still be visible and is passed over, so a dismissed question
        // does not count as open.
        for (QWidget *w : QApplication::allWidgets()) {
            auto *d = qobject_cast<KitDialog *>(w);
            if (d && d->isVisible() && !d->isClosing())
                return d;
        }
        return nullptr;
    }

    FlowFixture flow;
};

// key is the last part of the request's address and extraFields tells whether the two template
// fields go with it. firstCard lists texts that must be among the first card's labels; further
// labels do no harm.
struct ListCase
{
    const char *route;
    const char *key;
    const char *title;
    bool extraFields;
    QStringList firstCard;
};

TEST_F(RecordListTest, EachListOpensOnTodaysRecords)
{
    const QString time = QStringLiteral("Toplama Zamanı: 10.03.2025 09:15");
    const QStringList full{"1. Sipariş No : S1", "Kuzey Market", time, "3 SATIR"};
    const QStringList brief{"1. Sipariş No : F-11", "Kuzey Market", "Teslim: Depo 4"};
    const ListCase cases[] = {
            {"/KayitListesi/Toplama", "SiparisToplama", "TOPLAMA LİSTESİ", false, full},
            {"/KayitListesi/Dogrulama", "SiparisDogrulama", "DOĞRULAMA LİSTESİ", true, full},
            {"/KayitListesi/SatisSiparisi", "SatisSiparisleri", "SATIŞ SİPARİŞLERİ", true, brief},
            {"/KayitListesi/SatisIrsaliyesi", "SatisIrsaliyeleri", "SATIŞ İRSALİYESİ", true, brief},
            {"/KayitListesi/SatisFaturasi", "SatisFaturalari", "SATIŞ FATURASI", true, brief},
    };
    for (const ListCase &c : cases) {
        SCOPED_TRACE(c.route);
        const QString list = QStringLiteral("KayitListesi/") + c.key;
        ASSERT_TRUE(flow.openRoute(c.route));
        settleWidgets();
        EXPECT_TRUE(labelTexts(flow.top()).contains("Bilgiler Yükleniyor"));
        // 199 ms leave the loading page standing and one more sends the search, which pins the
        // delay at exactly 200 ms.
        flow.clock.advance(199);
        settleWidgets();
        EXPECT_TRUE(holder()->isInitPage());
        flow.clock.advance(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf(list) == 1; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return cards().size() >= 2; }));
        EXPECT_TRUE(showsText(c.title));
        EXPECT_TRUE(showsText("Sipariş Arama"));
        EXPECT_TRUE(showsText("Arama sonuçları bugüne aittir!!"));
        // Each list has its own address, so its count starts at zero although all five cases share
        // one server.
        const FakeErpRequest sent = flow.erp.requestsTo(list).at(0);
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.field("bearer"), FakeErpSession::token);
        // The field has to be present even when nothing was typed; comparing its value alone would
        // not state that.
        EXPECT_TRUE(sent.hasField("searchText"));
        EXPECT_EQ(sent.field("searchText"), "");
        EXPECT_EQ(sent.field("date_start"), "2025-03-10");
        EXPECT_EQ(sent.field("date_end"), "2025-03-10");
        EXPECT_EQ(sent.hasField("filter_template"), c.extraFields);
        EXPECT_EQ(sent.hasField("template"), c.extraFields);
        if (c.extraFields) {
            EXPECT_EQ(sent.field("filter_template"), "acik_siparisler");
            EXPECT_EQ(sent.field("template"), "lupradin");
        }
        // The lower-case "searchtext" stands here although "searchText" is sent: field names are
        // told apart by case.
        for (const char *absent : {"fisno", "cari", "donem", "ambar", "searchtext"})
            EXPECT_FALSE(sent.hasField(absent)) << absent;
        const QStringList first = labelTexts(cards().at(0));
        for (const QString &text : c.firstCard)
            EXPECT_TRUE(first.contains(text)) << qPrintable(text);
        // The open flow must leave the scanner alone, both on its screen and under its route's
        // name in the application's listener.
        EXPECT_FALSE(screen()->hasScannerHandler());
        EXPECT_FALSE(flow.app().keyboardListener.handlerNames().contains(c.route));
        // Closing the route lets the next case start from the same place, with cards() and
        // holder() finding the new screen.
        flow.navigator()->pop();
        settleWidgets();
    }
}

TEST_F(RecordListTest, FullRowsShowCountsAndCollector)
{
    open();
    const QList<QFrame *> shown = cards();
    ASSERT_EQ(shown.size(), 4);
    // The texts in has must equal a label, while those in hasNot are beginnings no label may have.
    // With 2 of 3 lines met the card reads "2 SATIR / 3 SATIR"; with all met it reads just "3
    // SATIR".
    struct RowCase
    {
        const char *name;
        QStringList has;
        QStringList hasNot;
    } rows[] = {
            {"all met", {"1. Sipariş No : S1", "3 SATIR", "Toplayan: Ayşe Kaya @ 09:15"}, {}},
            {"part met, blank name", {"2 SATIR / 3 SATIR", "Toplayan: depo51 @ 10:40"}, {}},
            {"no counts, collector 0", {" SATIR", "Toplama Zamanı: "}, {"Toplayan: "}},
            {"no reference, odd name key", {"4. Sipariş No : S4", "Batı Pazarlama"}, {}},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].name);
        const QStringList texts = labelTexts(shown.at(i));
        for (const QString &text : rows[i].has)
            EXPECT_TRUE(texts.contains(text)) << qPrintable(texts.join(" | "));
        for (const QString &text : rows[i].hasNot)
            for (const QString &t : texts)
                EXPECT_FALSE(t.startsWith(text)) << qPrintable(t);
    }
    saveScreenshot(flow.root(), "kayit_listesi_toplama");
}

TEST_F(RecordListTest, AFailedListIsToldAndOnlyAnEmptyOneIsNotFound)
{
    open();
    // An empty shows marks the case where the list is validly empty, and the checks below turn on
    // it. That case stands last because the rows it removes are not put back.
    struct FailCase
    {
        const char *name;
        std::function<void()> script;
        QString shows;
    } cases[] = {
            {"refused",
             [this] { flow.documents.kayitListesiRed = "Yetkiniz yok."; },
             "Yetkiniz yok."},
            {"no envelope",
             [this] {
                 flow.erp.enqueue(kListe, FakeErpAnswer::raw(502, "<html>Bad Gateway</html>"));
             },
             "Sunucudan cevap okunamadı."},
            {"refused without a message",
             [this] {
                 flow.erp.enqueue(kListe, FakeErpAnswer::envelope({{"isok", false}}));
             },
             "Sunucudan cevap okunamadı."},
            {"empty", [this] { flow.documents.kayitSatirlari["SiparisToplama"] = {}; }, ""},
    };
    for (const FailCase &c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        // The list was already asked for on opening, so the wait is for one more request than
        // before: 2 in the first case, 5 in the last.
        const int before = flow.erp.countOf(kListe);
        arama()->reader()->searchButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf(kListe) == before + 1; }));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !holder()->isPageLoading(); }));
        settleWidgets();
        EXPECT_TRUE(cards().isEmpty());
        const bool empty = c.shows.isEmpty();
        // A refusal or an unreadable answer must not look like a search without results, so the
        // "not found" box and its picture are counted in all four cases.
        EXPECT_EQ(shownAll<QWidget>("siparisBulunamadi").size(), empty ? 1 : 0);
        EXPECT_EQ(shownAll<QLabel>("warnPicture").size(), empty ? 1 : 0);
        if (!empty) {
            EXPECT_TRUE(showsText(c.shows));
        }
        // The scripted refusal stays in force until cleared and would otherwise answer the next
        // case too; the enqueued answers are used up by their own request.
        flow.documents.kayitListesiRed.clear();
    }
}

TEST_F(RecordListTest, DetailedSearchSendsTheFilterThenEmptiesIt)
{
    open();
    ASSERT_TRUE(flow.tapBottomEntry(1));
    EXPECT_EQ(holder()->getMenuIndex(), 1);
    EXPECT_TRUE(showsText("Detaylı Sipariş Arama"));
    auto *filter = shown<FilterWidget>("siparisFilter");
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(flow.erp.countOf(kListe), 1) << "changing the tab loads nothing";

    // Without a range both dates are today; the search icon keeps the filter.
    QTest::keyClicks(filter->siparisNoController(), "S12");
    QTest::keyClicks(filter->cariController(), "ABC");
    QTest::keyClicks(arama()->reader()->barcodeFocusNode(), "kuzey");
    arama()->reader()->searchButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf(kListe) == 2; }));
    FakeErpRequest sent = flow.erp.requestsTo(kListe).back();
    EXPECT_EQ(sent.field("fisno"), "S12");
    EXPECT_EQ(sent.field("cari"), "ABC");
    EXPECT_EQ(sent.field("searchText"), "kuzey");
    EXPECT_EQ(sent.field("date_start"), "2025-03-10");
    EXPECT_EQ(sent.field("date_end"), "2025-03-10");
    settleWidgets();
    // The widget is looked up again, since the page may have been rebuilt when the answer came.
    EXPECT_EQ(shown<FilterWidget>("siparisFilter")->cariController()->text(), "ABC");

    // A range: Enter sends it, then the filter is empty.
    SayfaSiparisAramaState &state = arama()->pageState();
    // The times of day are dropped on the way to the server: 5 March 23:59 is sent as
    // "2025-03-05".
    state.dateRangeFilter = DateTimeRange{QDateTime(QDate(2025, 3, 1), QTime(0, 0)),
                                          QDateTime(QDate(2025, 3, 5), QTime(23, 59))};
    // The range was written straight into the state rather than chosen on the screen, so the page
    // has to be told to draw itself again.
    holder()->refreshScreen();
    settleWidgets();
    EXPECT_TRUE(shownAll<QWidget>("bugunNotu").isEmpty()) << "a range is not today";
    saveScreenshot(flow.root(), "kayit_listesi_detayli_arama");
    QTest::keyClick(arama()->reader()->barcodeFocusNode(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf(kListe) == 3; }));
    sent = flow.erp.requestsTo(kListe).back();
    EXPECT_EQ(sent.field("fisno"), "S12");
    EXPECT_EQ(sent.field("cari"), "ABC");
    EXPECT_EQ(sent.field("date_start"), "2025-03-01");
    EXPECT_EQ(sent.field("date_end"), "2025-03-05");
    EXPECT_EQ(sent.field("searchText"), "kuzey");
    settleWidgets();
    // State and fields are checked apart: text left in either one could return to the screen or to
    // the next request.
    EXPECT_EQ(state.fisnoFilter, "");
    EXPECT_EQ(state.cariFilter, "");
    EXPECT_FALSE(state.dateRangeFilter.has_value());
    filter = shown<FilterWidget>("siparisFilter");
    EXPECT_EQ(filter->siparisNoController()->text(), "");
    EXPECT_EQ(filter->cariController()->text(), "");
    EXPECT_EQ(arama()->reader()->getCurrentTextValue(), "");
    EXPECT_TRUE(showsText("Arama sonuçları bugüne aittir!!"));

    // The plain search sends today whatever range is chosen.
    state.dateRangeFilter = DateTimeRange{QDateTime(QDate(2025, 3, 1), QTime(0, 0)),
                                          QDateTime(QDate(2025, 3, 5), QTime(23, 59))};
    // The range of 1 to 5 March is still in the state when the plain tab searches, so two dates of
    // 10 March show that this tab ignores it.
    ASSERT_TRUE(flow.tapBottomEntry(0));
    arama()->reader()->searchButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf(kListe) == 4; }));
    sent = flow.erp.requestsTo(kListe).back();
    EXPECT_EQ(sent.field("date_start"), "2025-03-10");
    EXPECT_EQ(sent.field("date_end"), "2025-03-10");
    for (const char *absent : {"fisno", "cari"})
        EXPECT_FALSE(sent.hasField(absent)) << absent;
}

TEST_F(RecordListTest, ARecordShowsItsViewButtonsAndMessages)
{
    open();
    openFirstRecord();
    const FakeErpRequest asked = flow.erp.requestsTo(kIslem).at(0);
    EXPECT_EQ(asked.field("reference"), "1");
    EXPECT_EQ(asked.field("bearer"), FakeErpSession::token);
    EXPECT_TRUE(showsText("SIPARIŞ TOPLAMA")) << "a plain I, not a dotted one";
    EXPECT_TRUE(showsText("S1"));
    // The number comes with the operations answer, which is why a cancelled request leaves it
    // empty in a later test.
    EXPECT_EQ(holder()->getFisNo(), "S1");
    EXPECT_EQ(holder()->getFisReference(), 1);
    auto *html = shown<MyHtmlRenderWidget>(QString());
    ASSERT_NE(html, nullptr);
    EXPECT_TRUE(html->renderedHtml().contains("3 satır toplandı"));
    const QList<IslemButton *> all = buttons();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all.at(0)->state().button.baslik, "Onayla");
    EXPECT_EQ(all.at(1)->state().button.baslik, "İptal Et");
    EXPECT_EQ(all.at(2)->state().button.baslik, "Yazdır");
    // The face keeps its colour in a dynamic property, so the check needs no pixels and does not
    // depend on the style.
    const auto face = [&](int i) {
        return all.at(i)->face()->property("faceColor").value<QColor>();
    };
    EXPECT_EQ(face(0), IslemButton::faceColor("success"));
    EXPECT_EQ(face(1), IslemButton::faceColor("danger"));
    EXPECT_EQ(face(2), IslemButton::faceColor("warning"));
    const QList<QFrame *> boxes = shownAll<QFrame>("myMessage");
    ASSERT_EQ(boxes.size(), 2);
    // QColor takes the number as a QRgb and ignores its alpha byte: 0xFF4CAF50 is an opaque 4C AF
    // 50, a green. The second box is an orange, and the order of the boxes counts.
    EXPECT_EQ(boxes.at(0)->property("border").value<QColor>(), QColor(0xFF4CAF50));
    EXPECT_EQ(boxes.at(1)->property("border").value<QColor>(), QColor(0xFFFF9800));
    EXPECT_TRUE(shownAll<FlowBottomBar>(QString()).isEmpty()) << "one entry draws no bar";
}

TEST_F(RecordListTest, AnswersWithoutAViewShowWhatTheyHave)
{
    open();
    // boxes counts the messages drawn and failed tells whether the "could not be loaded" notice
    // appears. Messages alone are enough for a valid page, but the message of a refused answer is
    // not drawn as a box, so that case expects 0.
    struct AnswerCase
    {
        const char *name;
        boost::json::object answer;
        int boxes;
        bool failed;
    } cases[] = {
            {"only messages",
             {{"messages", {{"0", {{"text", "Kayıt kapalı."}, {"type", "info"}}}}}},
             1,
             false},
            {"nothing", {}, 0, true},
            {"refused with a message",
             {{"isok", false}, {"messages", {{"0", {{"text", "Hata"}, {"type", "error"}}}}}},
             0,
             true},
    };
    for (const AnswerCase &c : cases) {
        SCOPED_TRACE(c.name);
        flow.documents.islemListesi = c.answer;
        openFirstRecord();
        EXPECT_EQ(shownAll<QFrame>("myMessage").size(), c.boxes);
        EXPECT_TRUE(buttons().isEmpty());
        EXPECT_EQ(shownAll<MyHtmlRenderWidget>(QString()).size(), 0);
        EXPECT_EQ(shownAll<QWidget>("siparisYuklenemedi").size(), c.failed ? 1 : 0);
        if (c.failed) {
            EXPECT_TRUE(showsText("Sipariş Yüklenemedi!!\nLütfen Sistem Yöneticinizle Görüşün"));
        }
        pressBackArrow();
        // Going back loads the list anew. The next round taps its first card, so all four cards
        // must be there before the loop goes on.
        ASSERT_TRUE(QTest::qWaitFor([this] { return arama() && cards().size() == 4; }));
    }
}

TEST_F(RecordListTest, ACancelKeepsTheLateAnswerOut)
{
    open();
    // The delay runs on the fake clock, so the answer stays pending until the test advances it by
    // 1000 ms, however long the steps in between take.
    flow.documents.islemListesiDelayMs = 1000;
    tap(cards().at(0));
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf(kIslem) == 1; }));
    settleWidgets();
    QWidget *progress = shown<QWidget>("islemlerProgress");
    ASSERT_NE(progress, nullptr);
    auto *cancel = progress->findChild<QToolButton *>("progressCancel");
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    settleWidgets();
    EXPECT_TRUE(showsText("Arama iptal edildi!!"));
    flow.clock.advance(1000);
    // Nothing visible is expected to happen, so there is no condition to wait for. The short real
    // wait gives the late answer time to arrive and do its harm, if it can.
    QTest::qWait(100);
    settleWidgets();
    EXPECT_TRUE(labelTexts(page()).contains("Arama iptal edildi!!"));
    EXPECT_TRUE(buttons().isEmpty());
    EXPECT_EQ(holder()->getFisNo(), "") << "the late answer set no number";
}

TEST_F(RecordListTest, ARowWithoutReferenceAsksForReferenceZero)
{
    open();
    // The fourth card is the row the fake documents give no reference; the request still carries
    // the field, as "0".
    tap(cards().at(3));
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf(kIslem) == 1; }));
    EXPECT_EQ(flow.erp.requestsTo(kIslem).at(0).field("reference"), "0");
}

TEST_F(RecordListTest, ButtonFacesFollowTheirType)
{
    // Colours compare with their alpha, so the warning orange must be built with 200 and would not
    // equal the opaque one.
    const QColor orange = [] {
        QColor c(0xFF, 0x98, 0x00);
        c.setAlpha(200);
        return c;
    }();
    const ColorScheme &scheme = ThemeData::current().colorScheme;
    const std::pair<const char *, QColor> cases[] = {{"warning", orange},
                                                     {"success", QColor(0x4C, 0xAF, 0x50)},
                                                     {"danger", scheme.error},
                                                     {"info", scheme.primary},
                                                     {"", scheme.primary}};
    for (const auto &[type, colour] : cases)
        EXPECT_EQ(IslemButton::faceColor(type), colour) << type;
    // If the theme used one colour for both, the danger and info cases above could not be told
    // apart.
    EXPECT_NE(scheme.error, scheme.primary);
}

TEST_F(RecordListTest, EachButtonCallsItsAddressAndKeepsItsOwnAnswer)
{
    // A second server on its own address stands for a foreign service; its record of requests
    // shows whether the token travelled there.
    FakeErpServer other;
    ASSERT_TRUE(other.start());
    other.setHandler("Dis/Onay", [](const FakeErpRequest &) {
        return FakeErpAnswer::envelope(
                {{"messages", {{"0", {{"text", "Dış servis yanıtladı."}, {"type", "info"}}}}}});
    });
    // The default answer has three buttons. The two added here become indexes 3 and 4: one with a
    // full address on the other server, one whose address lacks the scheme.
    boost::json::object answer = FakeErpDocuments::islemListesiVarsayilan();
    answer["lines"].as_array().push_back(boost::json::object{
            {"baslik", "Dış Onay"}, {"url", QString(other.baseUrl() + "Dis/Onay").toStdString()}});
    answer["lines"].as_array().push_back(boost::json::object{
            {"baslik", "Eksik Adres"},
            {"url", QString(flow.erp.hostAndPath() + "Islem/Onayla").toStdString()}});
    flow.documents.islemListesi = answer;
    open();
    openFirstRecord();
    ASSERT_EQ(buttons().size(), 5);

    // A tap shows the spinner in place of the caption; a second tap sends nothing more.
    flow.documents.islemDelayMs = 1000;
    IslemButton *onayla = buttons().at(0);
    qobject_cast<QPushButton *>(onayla->face())->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf("Islem/Onayla") == 1; }));
    settleWidgets();
    EXPECT_TRUE(onayla->face()->property("loading").toBool());
    EXPECT_EQ(caption(onayla), "");
    EXPECT_NE(onayla->face()->findChild<QWidget *>("islemButtonSpinner"), nullptr);
    // Pointer identity serves as the proof: a new request would put another result object into the
    // state.
    const MyApiResult *running = onayla->state().result.get();
    qobject_cast<QPushButton *>(onayla->face())->click();
    settleWidgets();
    EXPECT_EQ(onayla->state().result.get(), running) << "no second request";
    // A second request might still be on its way, so what is pending must settle before the count
    // means anything.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Islem/Onayla"), 1);

    // The second button runs beside it with its own spinner.
    IslemButton *iptal = buttons().at(1);
    qobject_cast<QPushButton *>(iptal->face())->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf("Islem/Iptal") == 1; }));
    settleWidgets();
    EXPECT_TRUE(iptal->face()->property("loading").toBool());
    // One advance makes both answers due. The wait asks for both buttons, since their answers may
    // come in either order.
    flow.clock.advance(1000);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !onayla->face()->property("loading").toBool()
               && !iptal->face()->property("loading").toBool();
    }));
    settleWidgets();
    EXPECT_EQ(flow.erp.countOf("Islem/Onayla"), 1) << "a tap during the request is ignored";
    EXPECT_EQ(caption(onayla), "Onayla");
    EXPECT_TRUE(labelTexts(onayla).contains("Kayıt onaylandı."));
    EXPECT_TRUE(labelTexts(iptal).contains("Kayıt iptal edilemez: faturalanmış."));
    EXPECT_FALSE(labelTexts(onayla).contains("Kayıt iptal edilemez: faturalanmış."));
    EXPECT_EQ(flow.erp.requestsTo("Islem/Onayla").at(0).field("bearer"), FakeErpSession::token);
    saveScreenshot(flow.root(), "kayit_islemleri");

    // Closing the messages clears them; the other button keeps its own.
    auto *close = onayla->findChild<QToolButton *>("closeResult");
    ASSERT_NE(close, nullptr);
    close->click();
    settleWidgets();
    // The first button's message must be gone while the second's stays, which shows that results
    // are held per button and not for the page.
    EXPECT_FALSE(labelTexts(onayla).contains("Kayıt onaylandı."));
    EXPECT_TRUE(labelTexts(iptal).contains("Kayıt iptal edilemez: faturalanmış."));

    // Another server's address is called without the sign-in token.
    qobject_cast<QPushButton *>(buttons().at(3)->face())->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.countOf("Dis/Onay") == 1; }));
    // The token belongs to the signed-in server, so its absence is checked on the request the
    // other server really received.
    EXPECT_FALSE(other.requestsTo("Dis/Onay").at(0).hasField("bearer"));
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return labelTexts(page()).contains("Dış servis yanıtladı."); }));

    // An address without a scheme is no address.
    IslemButton *eksik = buttons().at(4);
    qobject_cast<QPushButton *>(eksik->face())->click();
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return labelTexts(eksik).contains("Sunucudan cevap okunamadı."); }, 5000));
    // The last button's address also names Islem/Onayla on this server, so a call made in spite of
    // the missing scheme would have raised the count to 2.
    EXPECT_EQ(flow.erp.countOf("Islem/Onayla"), 1) << "one call for the double tap";
    EXPECT_EQ(flow.erp.countOf(kIslem), 1) << "the page is not reloaded";
}

// An operation that fails (the print service is down) is told on top as well as under its
// button, which may lie out of sight; an answered one is not.
TEST_F(RecordListTest, AFailedOperationIsToldAsATopCard)
{
    open();
    openFirstRecord();
    ASSERT_EQ(buttons().size(), 3);
    flow.clock.advance(600'000); // no card of the page holds this one back
    // The spy listens from before the first click and through both, so its count is a running
    // total. Within this test its name hides the fixture's shown helper.
    QSignalSpy shown(WidgetUtilForSnackBar::events(), &SnackBarEvents::messageShown);
    qobject_cast<QPushButton *>(buttons().at(2)->face())->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf("Islem/Yazdir") == 1; }));
    ASSERT_TRUE(QTest::qWaitFor(
            [this] { return labelTexts(page()).contains("Yazıcıya gönderildi."); }));
    settleWidgets();
    EXPECT_EQ(shown.count(), 0) << "an answered operation tells only under its button";

    flow.clock.advance(600'000);
    // The failure is enqueued only after the successful print, so it meets the second click and
    // not the first.
    flow.erp.enqueue("Islem/Yazdir", FakeErpAnswer::failure(503, "Yazıcı kapalı."));
    qobject_cast<QPushButton *>(buttons().at(2)->face())->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.count() == 1; }));
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("Yazıcı kapalı."));
    EXPECT_EQ(shown.at(0).at(1).value<MessageTypes>(), MessageTypes::error);
    // Ending the entrance animation puts the card in its final place for the screenshot.
    if (TopCard *card = WidgetUtilForSnackBar::visibleCard())
        card->finishEntrance();
    saveScreenshot(flow.root(), "kayit_islemleri_failed_print");
}

TEST_F(RecordListTest, BackLeadsToTheSameSearchThenToThePlainOneThenOut)
{
    open();
    ASSERT_TRUE(flow.tapBottomEntry(1));
    openFirstRecord();
    EXPECT_EQ(holder()->getMenuIndex(), 1);
    pressBackArrow();
    EXPECT_TRUE(holder()->isPageNamed(CubitForListe::kAramaPage));
    // The search page is built anew on the way back, yet the tab survives, because the index is
    // kept by the holder.
    EXPECT_EQ(holder()->getMenuIndex(), 1) << "the same kind of search";
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf(kListe) == 2; }));
    ASSERT_TRUE(QTest::qWaitFor([this] { return cards().size() == 4; }));
    const FakeErpRequest again = flow.erp.requestsTo(kListe).back();
    EXPECT_EQ(again.field("date_start"), "2025-03-10");
    EXPECT_EQ(again.field("fisno"), "") << "a fresh page has an empty filter";
    EXPECT_TRUE(showsText("Detaylı Sipariş Arama"));

    // From the detailed tab the arrow goes to the plain tab and not out of the route, without a
    // question.
    pressBackArrow();
    EXPECT_EQ(holder()->getMenuIndex(), 0);
    EXPECT_EQ(openDialog(), nullptr);

    // The system's back asks; "İptal" keeps the route.
    QTest::keyClick(screen()->findChild<CustomPage *>(), Qt::Key_Escape);
    settleWidgets();
    KitDialog *question = openDialog();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(labelTexts(question).contains("Yapılan Değişiklikler Kaybolacak!"));
    // The button is found by its caption, as the question has more than one way to answer.
    for (QPushButton *b : question->findChildren<QPushButton *>())
        if (b->text() == "İptal")
            b->click();
    settleWidgets();
    EXPECT_EQ(flow.navigator()->topRoute()->name(), kToplama);

    // The arrow on the plain search leaves at once.
    pressBackArrow();
    ASSERT_TRUE(
            QTest::qWaitFor([this] { return flow.navigator()->topRoute()->name() != kToplama; }));
    EXPECT_EQ(openDialog(), nullptr);
}

TEST_F(RecordListTest, OffTheSearchTheMenuRefuses)
{
    open();
    openFirstRecord();
    // Cards recorded while the record was opened are dropped, so the exact comparison below sees
    // the refusal alone.
    flow.cards.clear();
    QWidget *context = page();
    holder()->onMenuSelectForIndex(context, 0);
    // A card may have to wait for the one before it; four seconds on the fake clock let the
    // refusal through.
    flow.clock.advance(4000);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !flow.cards.isEmpty(); }, 2000));
    EXPECT_EQ(flow.cards, QStringList{"Sipariş bulunamadı."});
    EXPECT_TRUE(holder()->isPageNamed(CubitForListe::kIslemlerPage));
}

TEST_F(RecordListTest, AnswersAfterTheRouteClosedChangeNothing)
{
    open();
    // Set after open(), so the first list arrives at once and only the second search is still
    // unanswered when the route closes.
    flow.documents.kayitListesiDelayMs = 500;
    arama()->reader()->searchButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf(kListe) == 2; }));
    pressBackArrow();
    ASSERT_TRUE(
            QTest::qWaitFor([this] { return flow.navigator()->topRoute()->name() != kToplama; }));
    // The answer falls due when its page is gone. Getting past this and finding the route still
    // closed is what the test asks for.
    flow.clock.advance(500);
    QTest::qWait(100);
    settleWidgets();
    EXPECT_NE(flow.navigator()->topRoute()->name(), kToplama);
}

} // namespace
