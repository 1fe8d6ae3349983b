// The warehouse transfer opened as "/Transfer/Ambar" against the fake document world: the header
// with both warehouses and the reading, wedge scans, the product page in each reading, the
// editor's shelf field, the check, one save, and a route that no longer takes scans once closed.
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/view/flow_root_screen.h"
#include "app/features/common/view/raf_bilgisi_ekleme_sayfasi.h"
#include "app/features/transfer_islemleri/cubit_for_ambar_transferi.h"
#include "app/features/transfer_islemleri/sayfa_ambar_ticareti_cari.h"
#include "app/features/transfer_islemleri/sayfa_ambar_transferi_kontrol_and_save.h"
#include "app/features/transfer_islemleri/sayfa_ambar_transferi_urun_arama.h"
#include "app/lupradin_route_table.h"
#include "shared/api/memory_cache.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/lists/listable_item_list_model.h"
#include "shared/ui/lists/object_selection_list_page.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Docs = FakeErpDocuments;
const QString kRoute = QStringLiteral("/Transfer/Ambar");

// Collects labels only, so captions of buttons and combo boxes are missing here and are looked up
// by other means. isVisibleTo() asks whether a label would show if root did, which leaves out
// hidden pages even when root itself is not on screen.
QStringList shownTexts(QWidget *root)
{
    QStringList texts;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root) && !label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

// A visible button of the page whose text is `text`.
QAbstractButton *button(QWidget *root, const QString &text)
{
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        if (b->isVisibleTo(root) && b->text() == text)
            return b;
    }
    return nullptr;
}

// Finds the save button by its dynamic property; a widget without that property yields false.
// Visibility is not looked at, so a caller that needs the button on screen has to test that
// itself.
QWidget *fisKaydet(QWidget *root)
{
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (w->property("fisKaydet").toBool())
            return w;
    }
    return nullptr;
}

// Two kinds of time run here: the flow's own clock moves when a test advances it, while requests
// to the fake server take real time. That is why steps pair clock.advance() with
// QTest::qWaitFor(). open() has to come first, since it sets screen and holder for the other
// helpers.
class AmbarTransferiFlowTest : public ::testing::Test
{
protected:
    AmbarTransferiFlowTest()
    {
        // The check and the save come to the same address and differ in the field dosave: "true"
        // answers with reference 77, anything else with 0.
        flow.erp.setHandler("FisKayit/ambar_transferi", [](const FakeErpRequest &request) {
            const bool save = request.field("dosave") == QLatin1String("true");
            return FakeErpAnswer::envelope({{"value",
                                             {{"html",
                                               save ? "<b>Transfer kaydedildi: AT-77</b>"
                                                    : "<b>Kontrol tamam</b><p>2 satır, 2 AD</p>"}}},
                                            {"attributes", {{"reference", save ? 77 : 0}}}});
        });
        // The same size that the start-up test expects for the application window.
        flow.root()->resize(450, 700);
    }

    // Opens the route and walks past its loading page to the header.
    void open()
    {
        ASSERT_TRUE(flow.openRoute(kRoute));
        screen = qobject_cast<FlowRootScreen *>(flow.top());
        ASSERT_NE(screen, nullptr);
        // The cast is not checked at run time; it holds as long as this route's screen is driven
        // by a CubitForAmbarTransferi.
        holder = static_cast<CubitForAmbarTransferi *>(screen->holder());
        flow.clock.advance(200);
        settleWidgets();
        // The source warehouse is filled in without a choice by the test. getAmbar(true) is the
        // source and getAmbar(false) the target, which stays open until pickTarget().
        ASSERT_TRUE(QTest::qWaitFor(
                [this] { return holder->getAmbar(true)->reference == Docs::ambar4; }, 5000));
        settleWidgets();
    }
    // Returns null when the current page is of another type, so a null check also proves which
    // page is showing. Ask again after a step that may rebuild the page instead of keeping the
    // pointer.
    template<typename Page>
    Page *page()
    {
        settleWidgets();
        return qobject_cast<Page *>(screen->currentPage());
    }
    void pickTarget()
    {
        holder->setPage("ambar_secim_nereye", 0);
        auto *pick = page<ObjectSelectionListPage>();
        ASSERT_NE(pick, nullptr);
        // Forgets earlier requests, so that the wait below and at(0) can only meet the search for
        // "D-06".
        flow.erp.clearRequests();
        pick->barcodeReader()->callOnSubmit("D-06");
        ASSERT_TRUE(flow.erp.waitForRequests(1));
        EXPECT_EQ(flow.erp.requestsTo("Listele/Ambar").at(0).field("source"), "ambar_sevkiyati");
        // The request reaching the server does not mean that its answer is in the list yet; the
        // click on row 0 needs the single row of this search.
        ASSERT_TRUE(QTest::qWaitFor([pick] { return pick->model()->rowCount() == 1; }, 5000));
        QListView *list = pick->listView();
        // visualRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the list itself.
        QTest::mouseClick(list->viewport(),
                          Qt::LeftButton,
                          {},
                          list->visualRect(pick->model()->index(0, 0)).center());
        settleWidgets();
    }
    // The cards that come up within a few seconds: one close behind another is held back.
    QStringList cardsShown()
    {
        // Waits at most 12 * 500 = 6000 ms of clock time and stops at the first card; the result
        // is empty if none came. Clear flow.cards beforehand, or an old card ends the loop at
        // once.
        for (int i = 0; i < 12 && flow.cards.isEmpty(); ++i) {
            flow.clock.advance(500);
            settleWidgets();
        }
        return flow.cards;
    }
    // The cards shown one after the other: each waits for the one before to go.
    void cardsGone()
    {
        flow.clock.advance(6000);
        settleWidgets();
    }
    void scanAndWait(const QString &text)
    {
        // Counted before the scan, so that only a new request ends the wait. Scans of places are
        // awaited on this same product search.
        const int before = flow.erp.countOf("Listele/Urun");
        flow.wedge(text);
        flow.clock.advance(1000);
        ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    // Both conditions are needed: the count rises when the request arrives, while
                    // isLoading falls only once the search has ended.
                    return flow.erp.countOf("Listele/Urun") > before
                           && !holder->urunSearchResult->isLoading;
                },
                5000));
        QTest::qWait(50);
        // Cards come up on the clock's next turn.
        flow.clock.advance(10);
        settleWidgets();
    }

    FlowFixture flow;
    // These become null when their objects are destroyed, which is how a test can see that the
    // route has closed.
    QPointer<FlowRootScreen> screen;
    QPointer<CubitForAmbarTransferi> holder;
};

// Without a target the header refuses both ways forward: the bottom entries and a scan each bring
// up a card, the page stays "cari" and no product search is sent. Choosing the target then leads
// back to the header with the warehouse filled in.
TEST_F(AmbarTransferiFlowTest, HeaderNeedsATargetBeforeItGoesOn)
{
    open();
    EXPECT_EQ(flow.app().currentStatus, "Ambar Transferi");
    ASSERT_NE(page<SayfaAmbarTicaretiCari>(), nullptr);
    const QStringList texts = shownTexts(screen);
    // Whole label texts are compared, so the two spaces in "AMBAR  SEÇİMİ NEREYE" count.
    for (const char *text : {"AMBAR TRANSFERI",
                             "Lütfen ambar seçimi yapın.",
                             "AMBAR SEÇİMİ NEREDEN",
                             "D-04",
                             "AMBAR  SEÇİMİ NEREYE",
                             "FİŞ AÇIKLAMASI",
                             "YAPILAN İŞLEM"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    auto *reading = screen->findChild<QComboBox *>("yapilanIslem");
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->currentText(), "1.Okuma - Malzeme Toplama");
    EXPECT_NE(button(screen, "Ambar Seçimi"), nullptr);

    for (int index : {1, 2}) {
        // Both entries give the same card, so the first one's card has to be forgotten or it would
        // pass for the second's. Comparing with a list of one also rules out a second card.
        flow.cards.clear();
        ASSERT_TRUE(flow.tapBottomEntry(index));
        EXPECT_EQ(cardsShown(), QStringList{CubitForAmbarTransferi::kOnceAmbar});
        cardsGone();
    }
    EXPECT_EQ(holder->getCurrentPageName(), "cari");

    flow.cards.clear();
    flow.wedge(QString::fromUtf8(Docs::urun7Barcode));
    flow.clock.advance(1000);
    settleWidgets();
    EXPECT_EQ(cardsShown(), QStringList{CubitForAmbarTransferi::kAmbarSecili});
    cardsGone();
    // That no request was sent can be judged only after pending ones have settled; a count taken
    // at once could be 0 too early.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);

    pickTarget();
    EXPECT_EQ(holder->getCurrentPageName(), "cari");
    EXPECT_EQ(holder->getAmbar(false)->code, "D-06");
    ASSERT_NE(page<SayfaAmbarTicaretiCari>(), nullptr);
    EXPECT_TRUE(shownTexts(screen).contains("D-06 Sevkiyat Deposu"));
    saveScreenshot(flow.root(), "ambar_transferi_header");
}

TEST_F(AmbarTransferiFlowTest, ALineUnderEditGoesToTheCheckWithoutAFulfilmentContainer)
{
    // A target that wants shelves: the shelf rule looks at the line under edit on every tap.
    const FakeErpServer::Handler warehouses = flow.erp.handlerOf("Listele/Ambar");
    // Wraps the usual handler, fetched beforehand, and changes its answer: the line of ambar6 gets
    // force_location, while other lines, or a body without a "lines" array, pass through
    // unchanged. The old handler is captured by value because the new one is still called after
    // this statement.
    flow.erp.setHandler("Listele/Ambar", [warehouses](const FakeErpRequest &request) {
        FakeErpAnswer answer = warehouses(request);
        boost::json::value body = boost::json::parse(answer.body.toStdString());
        if (boost::json::array *lines = body.as_object().if_contains("lines")
                                                ? body.as_object()["lines"].if_array()
                                                : nullptr) {
            for (boost::json::value &line : *lines)
                if (line.as_object().at("reference") == Docs::ambar6)
                    line.as_object()["attributes"] = {{"force_location", true}};
        }
        answer.body = QByteArray::fromStdString(boost::json::serialize(body));
        return answer;
    });
    open();
    pickTarget();
    // Makes sure that the flag has reached the holder; without it the test could pass with no
    // shelf being required at all.
    ASSERT_TRUE(holder->getAmbar(false)->requiredRafYeriSelection == true);
    scanAndWait(QString::fromUtf8(Docs::urun7Barcode));
    ASSERT_TRUE(QTest::qWaitFor([this] { return holder->getSatirSayisi() == 1; }, 5000));
    flow.cards.clear();
    scanAndWait(QString::fromUtf8(Docs::stokYeri55Code));
    cardsGone();
    // The shelf rule runs on the tap while the line is still under edit.
    ASSERT_TRUE(holder->isSatirDuzenleniyor());
    // From here on the one counted post is the check caused by the tap, and front() reads that
    // one.
    flow.erp.clearRequests();
    ASSERT_TRUE(flow.tapBottomEntry(2));
    flow.clock.advance(500);
    ASSERT_TRUE(QTest::qWaitFor(
            [this] { return flow.erp.countOf("FisKayit/ambar_transferi") == 1; }, 5000));
    const boost::json::object fis
            = boost::json::parse(flow.erp.requestsTo("FisKayit/ambar_transferi")
                                         .front()
                                         .field("fis")
                                         .toStdString())
                      .as_object();
    const boost::json::array &lines = fis.at("satirlar").as_array();
    ASSERT_EQ(lines.size(), 1);
    // at() throws on a missing key, so "karsilama" has to be present and null, not left out and
    // not an empty object.
    EXPECT_TRUE(lines.at(0).as_object().at("karsilama").is_null())
            << boost::json::serialize(lines.at(0).as_object().at("karsilama"));
}

// One long walk in which each stage builds on the one before: a line in the picking reading, a
// second in the put-away reading, then the check, the save and the closed route. The expected
// counts of lines and posts depend on this order.
TEST_F(AmbarTransferiFlowTest, ScansCheckAndOneSave)
{
    open();
    pickTarget();
    auto *description = screen->findChild<QWidget *>("fisAciklamasi");
    ASSERT_NE(description, nullptr);
    // The named widget may hold the line edit or be the line edit itself; both are accepted.
    QLineEdit *edit = description->findChild<QLineEdit *>();
    if (!edit)
        edit = qobject_cast<QLineEdit *>(description);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("Raf A-12"));
    edit->clearFocus();
    // Typed by hand: far slower than a scanner burst.
    flow.clock.advance(1000);
    EXPECT_EQ(holder->fis().description, "Raf A-12");

    // A wedge scan on the header opens the product page and is searched there a second later.
    scanAndWait(QString::fromUtf8(Docs::urun7Barcode));
    ASSERT_TRUE(QTest::qWaitFor([this] { return holder->getSatirSayisi() == 1; }, 5000));
    auto *urun = page<SayfaAmbarTransferiUrunArama>();
    ASSERT_NE(urun, nullptr);
    // The reading decides which warehouse is searched: picking asks the source, "4", and put-away
    // further down asks the target, "6".
    EXPECT_EQ(flow.erp.requestsTo("Listele/Urun").back().field("ambar_ref"), "4");
    EXPECT_TRUE(shownTexts(screen).contains("AMBAR TRANSFERİ"));
    EXPECT_TRUE(shownTexts(screen).contains("Malzeme Toplama"));
    ASSERT_TRUE(QTest::qWaitFor([urun] { return urun->editor() != nullptr; }, 2000));
    EXPECT_EQ(urun->editor()->rafYeriHint(), "Raf Yeri Seçilmedi");

    // A scanned place is the picking shelf in this reading.
    flow.cards.clear();
    scanAndWait(QString::fromUtf8(Docs::stokYeri55Code));
    cardsGone();
    const std::shared_ptr<FisSatiri> first = holder->fis().satirlar.front();
    EXPECT_EQ(first->karsilananStokYeri->code, "A-01");
    settleWidgets();
    // The page is fetched anew after the scan instead of using urun, which may point to a page
    // since replaced.
    ASSERT_NE(page<SayfaAmbarTransferiUrunArama>()->editor(), nullptr);
    EXPECT_EQ(page<SayfaAmbarTransferiUrunArama>()->editor()->rafYeriHint(), "A-01");
    saveScreenshot(flow.root(), "ambar_transferi_editor_toplama");

    // The editor's shelf field opens the target's places; the choice is the put-away shelf.
    page<SayfaAmbarTransferiUrunArama>()->editor()->params().onTapRafAdresi();
    settleWidgets();
    auto *shelves = qobject_cast<RafBilgisiEklemeSayfasi *>(flow.top());
    ASSERT_NE(shelves, nullptr);
    EXPECT_EQ(shelves->searchWarehouse()->reference, Docs::ambar6);
    flow.navigator()->pop();
    settleWidgets();

    // The line list, then the put-away reading.
    ASSERT_TRUE(QTest::qWaitFor([this] { return screen->isVisible(); }, 2000));
    // With no line under edit the page shows its line list in place of the editor.
    holder->clearSatirDuzenleme();
    holder->refreshScreen();
    settleWidgets();
    ASSERT_NE(page<SayfaAmbarTransferiUrunArama>()->lineList(), nullptr);
    saveScreenshot(flow.root(), "ambar_transferi_lines_toplama");
    holder->setYapilanIslem(CubitForAmbarTransferi::kYerlestirme);
    settleWidgets();
    EXPECT_TRUE(shownTexts(screen).contains("Malzeme Yerleştirme"));
    // scanAndWait() counts requests that reach the server, so an answer kept from the first scan
    // of this barcode would leave it waiting until it fails.
    MemoryCache::autoClean();
    scanAndWait(QString::fromUtf8(Docs::urun7Barcode));
    // The same product read in the other reading becomes a line of its own and does not add to the
    // first.
    ASSERT_TRUE(QTest::qWaitFor([this] { return holder->getSatirSayisi() == 2; }, 5000));
    EXPECT_EQ(flow.erp.requestsTo("Listele/Urun").back().field("ambar_ref"), "6");
    holder->clearSatirDuzenleme();
    holder->refreshScreen();
    settleWidgets();
    saveScreenshot(flow.root(), "ambar_transferi_lines_yerlestirme");

    // The check carries the kind, the reading and the description; "Kayıt" only warns.
    flow.erp.clearRequests();
    ASSERT_TRUE(flow.tapBottomEntry(2));
    ASSERT_NE(page<SayfaAmbarTransferiKontrolAndSave>(), nullptr);
    flow.clock.advance(500);
    ASSERT_TRUE(QTest::qWaitFor(
            [this] { return flow.erp.countOf("FisKayit/ambar_transferi") == 1; }, 5000));
    const FakeErpRequest check = flow.erp.requestsTo("FisKayit/ambar_transferi").front();
    EXPECT_EQ(check.field("dosave"), "false");
    EXPECT_EQ(check.field("template"), "lupradin");
    // Reference 0, as nothing has been saved yet.
    EXPECT_EQ(check.field("reference"), "0");
    // The document travels as JSON text inside a form field, so it is parsed before its values are
    // compared; the reading sits one level down, under "attributes".
    const boost::json::object fis
            = boost::json::parse(check.field("fis").toStdString()).as_object();
    EXPECT_EQ(UtilForMap::getAsString(fis, "fis_turu", {}), "ambar_sevkiyati");
    EXPECT_EQ(UtilForMap::getAsString(fis.at("attributes").as_object(), "yapilan_islem", {}),
              "yerlestirme");
    EXPECT_EQ(UtilForMap::getAsString(fis, "description", {}), "Raf A-12");
    ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                QWidget *kaydet = fisKaydet(screen);
                return kaydet && kaydet->isVisible();
            },
            5000));
    // The button's appearance runs on the clock.
    flow.clock.advance(1000);
    settleWidgets();
    saveScreenshot(flow.root(), "ambar_transferi_check");
    // The bottom entry leaves the page at "kontrol"; the save has to come from the button on the
    // page.
    ASSERT_TRUE(flow.tapBottomEntry(3));
    EXPECT_EQ(holder->getCurrentPageName(), "kontrol");

    // "Fiş Kaydet" posts one save; back afterwards closes the route.
    QTest::mouseClick(fisKaydet(screen), Qt::LeftButton);
    settleWidgets();
    EXPECT_EQ(holder->getCurrentPageName(), "kayit");
    flow.clock.advance(500);
    // Two posts since the requests were last cleared: the check and this save.
    ASSERT_TRUE(QTest::qWaitFor(
            [this] { return flow.erp.countOf("FisKayit/ambar_transferi") == 2; }, 5000));
    EXPECT_EQ(flow.erp.requestsTo("FisKayit/ambar_transferi").back().field("dosave"), "true");
    ASSERT_TRUE(QTest::qWaitFor([this] { return holder->savedRule.isSaved(); }, 5000));
    // Redraws the saved page and lets time pass: neither may post the document again, so the count
    // has to stay at 2.
    holder->refreshScreen();
    flow.clock.advance(1000);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("FisKayit/ambar_transferi"), 2);
    saveScreenshot(flow.root(), "ambar_transferi_saved");
    ASSERT_TRUE(flow.tapBottomEntry(0));
    // From here on screen is null and must not be used; the remaining checks go through flow
    // alone.
    ASSERT_TRUE(QTest::qWaitFor([this] { return screen.isNull(); }, 5000));

    // Closed, the route takes no more scans.
    flow.erp.clearRequests();
    flow.wedge(QString::fromUtf8(Docs::urun7Barcode));
    flow.clock.advance(1000);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);
    EXPECT_FALSE(flow.app().keyboardListener.handlerNames().contains(kRoute));
}

} // namespace
