// The sales waybill through the application against the fake ERP server: the sales menu's tile,
// the header with its picks, scans into lines, the line editor and its shelf field, the check,
// the save and what may follow it.
#include "app/core/lupradin_menusu.h"
#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/view/flow_bottom_bar.h"
#include "app/features/common/view/raf_bilgisi_ekleme_sayfasi.h"
#include "app/features/satis/create_irsaliye_screen.h"
#include "app/features/satis/cubit_for_satis_irsaliye.h"
#include "app/features/satis/sayfa_satis_irsaliye_urun_arama.h"
#include "app/features/satis/sayfa_siparis_irsaliye_kontrol_and_save.h"
#include "app/features/sys/module_menu_page.h"
#include "shared/ui/controls/custom_button_colored.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/lists/listable_item_list_model.h"
#include "shared/ui/lists/object_selection_list_page.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/save/temel_fis_save_container.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>

namespace {

using Docs = FakeErpDocuments;
using namespace FlowScreenFinders;
using ::testing::Contains;

// Must stay equal to the name under which the screen registers with keyboardListener.
// ScanCheckAndSaveOnce looks for its absence after the route has closed, and an absence check
// would pass for any other string as well.
const QString kRoute = QStringLiteral("/Satis/Irsaliye");

// The tests run on two kinds of time. Delays inside the application, such as the second after a
// scan or the half second before a post, pass when advance() moves the fixture's clock, while
// requests travel through the real event loop and are awaited with QTest::qWaitFor. openFromMenu()
// fills menu and screen, so page(), bar(), back() and scan() are of use after it. The request
// counts run on until a test calls flow.erp.clearRequests().
class SalesWaybillTest : public ::testing::Test
{
protected:
    // The permission is granted before a test opens the sales menu. With this single grant,
    // openFromMenu() can take the first CustomButtonColored it finds as the waybill's tile; a
    // second grant here would make that choice depend on the order of the tiles.
    SalesWaybillTest()
    {
        flow.grant({"satis.irsaliye"});
        // The menu object is one instance for the whole process, so what it cached under an
        // earlier test's permissions would otherwise carry over into this one.
        LupradinMenusu::getInstance().clearCache();
        // Check and save go to the same endpoint and differ in the "dosave" field. The handler
        // captures the fixture, so refuseCheck is read at the time of each request and a test may
        // set it at any point before the check is posted.
        flow.erp.setHandler("FisKayit/irsaliye_satis", [this](const FakeErpRequest &r) {
            const bool save = r.field("dosave") == "true";
            // The refusal covers the check alone: a post with "dosave" true gets the saved answer
            // below even while refuseCheck is set.
            if (!save && refuseCheck)
                return FakeErpAnswer::envelope(
                        {{"isok", false}, {"value", {{"html", "<p>Cari riski aşıldı</p>"}}}});
            if (!save)
                return FakeErpAnswer::envelope({{"value", {{"html", "<p>Kontrol tamam</p>"}}}});
            // Built while answering, from the server's own base URL, so the print address points
            // back at this fake server on whatever port it got.
            const std::string print
                    = QString(flow.erp.baseUrl() + QStringLiteral("Yazdir/901")).toStdString();
            // The one entry of "yazdirma" together with "show_btn_print" is what gives the saved
            // page its "İrsaliye Yazdır" button, which ScanCheckAndSaveOnce looks for.
            return FakeErpAnswer::envelope(
                    {{"value", {{"html", "<p>İrsaliye kaydedildi: 901</p>"}}},
                     {"attributes",
                      {{"reference", 901},
                       {"show_btn_print", true},
                       {"yazdirma",
                        boost::json::array{{{"baslik", "İrsaliye Yazdır"}, {"url", print}}}}}}});
        });
    }

    // From the sales menu's tile, past nothing: the header is the first page.
    CubitForSatisIrsaliye *openFromMenu()
    {
        // The method returns a value, so gtest's ASSERT macros cannot be used in it. It records
        // failures with EXPECT and returns null, which is why callers follow it with ASSERT_NE
        // before they use the result.
        EXPECT_TRUE(flow.openRoute("/Satis/AnaSayfa"));
        menu = qobject_cast<ModuleMenuPage *>(flow.top());
        EXPECT_NE(menu, nullptr);
        CustomButtonColored *tile = menu ? menu->findChild<CustomButtonColored *>() : nullptr;
        EXPECT_NE(tile, nullptr);
        if (!tile)
            return nullptr;
        QTest::mouseClick(tile, Qt::LeftButton);
        settleWidgets();
        screen = qobject_cast<CreateIrsaliyeScreen *>(flow.top());
        EXPECT_NE(screen, nullptr);
        // The cast itself is unchecked. It rests on the qobject_cast above having proved the
        // screen's type, because this screen's holder is taken to be a CubitForSatisIrsaliye.
        return screen ? static_cast<CubitForSatisIrsaliye *>(screen->holder()) : nullptr;
    }
    // Asked anew at each use, because a change of page gives another widget; a pointer kept from
    // before setPage() or a pick would still mean the old page. Null once the screen is gone.
    QWidget *page() const { return screen ? screen->currentPage() : nullptr; }
    FlowBottomBar *bar() const { return visibleBottomBar(screen); }
    void back()
    {
        // The arrow is looked up on the current page, so calling back() twice presses the arrows
        // of two different pages if the first press changed the page. A failed ASSERT here ends
        // the helper, not the test that called it.
        QToolButton *arrow = visibleBackArrow(page());
        ASSERT_NE(arrow, nullptr);
        QTest::mouseClick(arrow, Qt::LeftButton);
        settleWidgets();
    }
    void pickRow(ObjectSelectionListPage *list, int row)
    {
        // Rows come with the server's answer, so the click must wait until the wanted one exists:
        // row 0 needs a count above 0, row 1 a count above 1.
        ASSERT_TRUE(QTest::qWaitFor([list, row] { return list->model()->rowCount() > row; }, 5000));
        QListView *view = list->listView();
        // The click goes to the viewport, not to the view, because item views take mouse events
        // there and visualRect() is given in viewport coordinates.
        QTest::mouseClick(view->viewport(),
                          Qt::LeftButton,
                          {},
                          view->visualRect(list->model()->index(row, 0)).center());
        settleWidgets();
    }
    // A customer chosen on the pick page.
    void chooseCustomer(CubitForSatisIrsaliye *waybill)
    {
        // Opens the pick page directly, without the header's button. The submitted text stands for
        // a typed search, and pickRow() then waits for its rows; picking one leads back to the
        // header.
        waybill->setPage("cari_secim", 0);
        settleWidgets();
        auto *list = qobject_cast<ObjectSelectionListPage *>(page());
        ASSERT_NE(list, nullptr);
        list->barcodeReader()->callOnSubmit("Kuzey");
        pickRow(list, 0);
    }
    // A scan on any page, one second for the move to the product page, and the answers.
    void scan(const QString &text, int lines)
    {
        // The parameter lines is the total expected after the scan, not the number added. If the
        // total is expected to stay as it is, the wait below ends at once, and the caller has to
        // wait for the search result itself, as the test that scans "U-8" does.
        flow.wedge(text);
        flow.clock.advance(1000);
        settleWidgets();
        ASSERT_TRUE(
                QTest::qWaitFor([&] { return screen->holder()->getSatirSayisi() == lines; }, 5000));
        settleWidgets();
    }
    // The posts of the check and the save so far, once `count` have come.
    bool posts(int count)
    {
        // Waiting for "at least" and then comparing for "exactly" catches a surplus post. With
        // count 1, the wait ends at the first post, settleRequests() lets any others arrive, and a
        // second one makes the final comparison 2 == 1, which is false.
        return QTest::qWaitFor([&] { return flow.erp.countOf("FisKayit/irsaliye_satis") >= count; },
                               5000)
               && settleRequests() && flow.erp.countOf("FisKayit/irsaliye_satis") == count;
    }
    // The cards shown until now: a card that follows another waits its turn.
    QStringList cards()
    {
        // Ten steps of 500 ms move the clock by 5 seconds in all, enough for waiting cards to take
        // their turn one by one. That time also passes for the document's own delays. The list
        // holds what was shown since the last flow.cards.clear(), so callers clear it first.
        for (int i = 0; i < 10; ++i)
            advance(500);
        return flow.cards;
    }
    // Runs the delays that fall due and then lets the widgets settle. It does not wait for an
    // answer of the server; that still needs a QTest::qWaitFor afterwards.
    void advance(qint64 ms)
    {
        flow.clock.advance(ms);
        settleWidgets();
    }

    FlowFixture flow;
    // Both pages are deleted when their routes close. QPointer turns null at that moment, which
    // lets tests check the deletion itself with isNull() and keeps page() from using a dead
    // screen.
    QPointer<ModuleMenuPage> menu;
    QPointer<CreateIrsaliyeScreen> screen;
    bool refuseCheck = false;
};

// The warehouse's answer is held on the test's clock, so the header can be looked at while the
// read is under way: title and hints are there, loading is flagged and the warehouse is still
// missing.
TEST_F(SalesWaybillTest, TheHeaderComesAtOnceWithTheSignedInWarehouse)
{
    // The signed-in warehouse's read takes its time; the pick page's search does not.
    flow.erp.setHandler("Listele/Ambar", [](const FakeErpRequest &request) {
        const boost::json::array all{{{"reference", Docs::ambar4},
                                      {"code", "D-04"},
                                      {"desc", "Raflı Depo"},
                                      {"attributes", {{"force_location", true}}}},
                                     {{"reference", Docs::ambar6},
                                      {"code", "D-06"},
                                      {"desc", "Sevkiyat Deposu"},
                                      {"attributes", {{"force_location", false}}}}};
        // The two kinds of request are told apart by the "reference" field. The header's read of
        // one warehouse carries it and gets D-04 after 400 ms; the pick page's search does not and
        // gets D-06 at once.
        if (request.hasField("reference"))
            return FakeErpAnswer::envelope({{"lines", {all.at(0)}}}).after(400);
        return FakeErpAnswer::envelope({{"lines", {all.at(1)}}});
    });
    CubitForSatisIrsaliye *waybill = openFromMenu();
    ASSERT_NE(waybill, nullptr);
    EXPECT_EQ(waybill->getCurrentPageName(), "cari");
    for (const char *text :
         {"SATIŞ İRSALİYESİ", "Lütfen cari seçimi yapınız.", "CARİ SEÇİMİ", "AMBAR  SEÇİMİ"})
        EXPECT_TRUE(shows(page(), QString::fromUtf8(text))) << text;
    EXPECT_EQ(flow.app().currentStatus, "Satış Siparişi İrsaliyesi");
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->selectedIndex(), 0);
    // This waits for the request to arrive, not for its answer. The answer stays held until the
    // clock moves, so the checks for loading and for the missing "D-04" below do not race against
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf("Listele/Ambar") == 1; }, 5000));
    EXPECT_EQ(flow.erp.requestsTo("Listele/Ambar").front().field("reference"), "4");
    EXPECT_TRUE(waybill->isPageLoading());
    EXPECT_FALSE(shows(page(), "D-04"));
    advance(400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows(page(), "D-04"); }, 5000));
    EXPECT_FALSE(waybill->isPageLoading());
    ASSERT_TRUE(settleRequests());
    // Counted after the requests have settled, so a second read of the same warehouse would show
    // up here.
    EXPECT_EQ(flow.erp.countOf("Listele/Ambar"), 1);

    // The customer's pick searches for this document and stands under the title.
    chooseCustomer(waybill);
    // Must be an ASSERT: back() on an empty list in the next line would be undefined behaviour.
    ASSERT_FALSE(flow.erp.requestsTo("Listele/Cari").empty());
    EXPECT_EQ(flow.erp.requestsTo("Listele/Cari").back().field("source"), "irsaliye_satis");
    EXPECT_EQ(waybill->getCurrentPageName(), "cari");
    EXPECT_EQ(waybill->getCariRef(), 21);
    EXPECT_TRUE(shows(page(), "C-21"));
    EXPECT_FALSE(shows(page(), "Lütfen cari seçimi yapınız."));
    saveScreenshot(flow.root(), "sales_waybill_header");

    // The warehouse's pick sets the source and its shelf requirement.
    waybill->setPage("ambar_secim", 0);
    settleWidgets();
    auto *list = qobject_cast<ObjectSelectionListPage *>(page());
    ASSERT_NE(list, nullptr);
    list->barcodeReader()->callOnSubmit("D-06");
    pickRow(list, 0);
    // The last request is the one to look at, because the header's own read of the signed-in
    // warehouse stands before it in the same list.
    EXPECT_EQ(flow.erp.requestsTo("Listele/Ambar").back().field("source"), "irsaliye_satis");
    EXPECT_EQ(waybill->getAmbar()->code, "D-06");
    // Compared with an optional holding false, not just with a falsy value: an empty optional,
    // meaning that nothing is known about shelves, would fail here.
    EXPECT_EQ(waybill->getAmbar()->requiredRafYeriSelection, std::optional<bool>(false));
    EXPECT_EQ(waybill->getCurrentPageName(), "cari");
}

TEST_F(SalesWaybillTest, AFailedWarehouseReadLeavesTheHeaderUsable)
{
    // Replaced before the route opens, because the header starts its warehouse read on opening.
    flow.erp.setHandler("Listele/Ambar", [](const FakeErpRequest &) {
        return FakeErpAnswer::failure(500, "Depo okunamadı");
    });
    CubitForSatisIrsaliye *waybill = openFromMenu();
    ASSERT_NE(waybill, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf("Listele/Ambar") == 1; }, 5000));
    // Loading has to end on a failed read too, or the header would stay blocked. What remains is
    // reference 0, which stands for no warehouse.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !waybill->isPageLoading(); }, 5000));
    EXPECT_EQ(waybill->getAmbarRef(), 0);
    EXPECT_TRUE(buttonWith(page(), "Ambar Seçimi") || shows(page(), "Ambar Seçimi"));
    // Without a customer the menu refuses; "Kontrol" with one opens the check, which posts.
    flow.cards.clear();
    ASSERT_TRUE(flow.tapBottomEntry(2));
    EXPECT_EQ(cards(), QStringList{"Önce cari seçimi yapılmalıdır."});
    chooseCustomer(waybill);
    // Gives earlier cards time to finish, so that the list cleared next receives nothing but the
    // refusal of the following tap.
    advance(2000);
    flow.cards.clear();
    ASSERT_TRUE(flow.tapBottomEntry(3));
    EXPECT_EQ(cards(), QStringList{"Bu sayfaya sadece kontrol sayfasından geçiş yapılabilir"});
    // A customer is enough to open the check: no product has been scanned and the warehouse
    // reference is still 0 at this point.
    ASSERT_TRUE(flow.tapBottomEntry(2));
    EXPECT_EQ(waybill->getCurrentPageName(), "kontrol");
    advance(500);
    EXPECT_TRUE(posts(1));
}

TEST_F(SalesWaybillTest, ASlowServerShowsTheProgressSignWhileTheUserWaits)
{
    CubitForSatisIrsaliye *waybill = openFromMenu();
    ASSERT_NE(waybill, nullptr);
    // The header's own warehouse read must be over before the endpoint is slowed down and its
    // requests are counted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->getAmbarRef() == Docs::ambar4; }, 5000));
    chooseCustomer(waybill);
    // Several layers of this name may exist under a page, so finding one says nothing; a visible
    // one does. page() is asked at each call, which keeps the lambda usable after a change of
    // page.
    const auto busy = [this] {
        for (QWidget *layer : page()->findChildren<QWidget *>("busyLayer"))
            if (layer->isVisible())
                return true;
        return false;
    };
    const auto slow = [this](const QString &endpoint) {
        // The present handler is copied before it is replaced, and the new one wraps the copy. The
        // content of the answers thus stays the same and only their arrival moves to 3000 ms later
        // on the test's clock.
        FakeErpServer::Handler plain = flow.erp.handlerOf(endpoint);
        flow.erp.setHandler(endpoint, [plain](const FakeErpRequest &request) {
            return plain(request).after(3000);
        });
    };

    // The warehouse choice's search.
    slow("Listele/Ambar");
    waybill->setPage("ambar_secim", 0);
    settleWidgets();
    auto *list = qobject_cast<ObjectSelectionListPage *>(page());
    ASSERT_NE(list, nullptr);
    // Earlier reads of this endpoint are already counted, so the search is recognised by the count
    // rising above this value.
    const int asked = flow.erp.countOf("Listele/Ambar");
    list->barcodeReader()->callOnSubmit("D-06");
    ASSERT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf("Listele/Ambar") > asked; }, 5000));
    settleWidgets();
    EXPECT_TRUE(busy());
    // While the search is under way the page must not invite the user to search, as it would with
    // a list that is simply empty.
    EXPECT_FALSE(shows(page(), "ARAMA YAPINIZ"));
    advance(3000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount() > 0; }, 5000));
    settleWidgets();
    EXPECT_FALSE(busy());
    waybill->setPage("cari", 0);
    settleWidgets();

    // A scan: the product's read after the search.
    slow("Oku/Urun/7");
    // Only the product's read was slowed, not the search before it, so the busy sign expected
    // below belongs to the second of the two requests.
    flow.wedge(QString::fromUtf8(Docs::urun7Barcode));
    advance(1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf("Oku/Urun/7") == 1; }, 5000));
    settleWidgets();
    EXPECT_TRUE(busy());
    saveScreenshot(flow.root(), "sales_waybill_waiting_for_the_product");
    advance(3000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->getSatirSayisi() == 1; }, 5000));
    settleWidgets();
    EXPECT_FALSE(busy());
}

TEST_F(SalesWaybillTest, ScanCheckAndSaveOnce)
{
    CubitForSatisIrsaliye *waybill = openFromMenu();
    ASSERT_NE(waybill, nullptr);
    // The source warehouse must be in place before the scan, because the line's shelf page further
    // down is expected to search in warehouse 4.
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->getAmbarRef() == Docs::ambar4; }, 5000));
    chooseCustomer(waybill);

    // A scan on the header: the product page, and a second later the search.
    flow.erp.clearRequests();
    flow.wedge(QString::fromUtf8(Docs::urun7Barcode));
    // The page changes as soon as the scan comes, while the search follows a second later. Until
    // the clock has moved, no "Listele/Urun" request may exist.
    EXPECT_EQ(waybill->getCurrentPageName(), "urun");
    EXPECT_TRUE(shows(page(), "SATIŞ iRSALİYESİ"));
    EXPECT_TRUE(shows(page(), "Ürün okutunuz"));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);
    advance(1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->getSatirSayisi() == 1; }, 5000));
    ASSERT_TRUE(settleRequests());
    ASSERT_EQ(flow.erp.countOf("Listele/Urun"), 1);
    const FakeErpRequest search = flow.erp.requestsTo("Listele/Urun").front();
    EXPECT_EQ(search.field("smart"), "true");
    EXPECT_EQ(search.field("searchtext"), QString::fromUtf8(Docs::urun7Barcode));
    // The product may be read more than once, so just a lower bound is checked; the document type
    // is taken from the first read.
    ASSERT_GE(flow.erp.countOf("Oku/Urun/7"), 1);
    EXPECT_EQ(flow.erp.requestsTo("Oku/Urun/7").front().field("kaynak_fis_turu"), "irsaliye_satis");

    // The editor of the line under edit, with the source warehouse's shelf field.
    auto *products = qobject_cast<SayfaSatisIrsaliyeUrunArama *>(page());
    ASSERT_NE(products, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return products->editor() != nullptr; }, 2000));
    // The editor can be replaced while the test waits. Each pass therefore looks up the editor and
    // its field again, and the QPointer turns null instead of dangling if the field goes away.
    QPointer<QLineEdit> shelf;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                shelf = products->editor()
                                ? products->editor()->findChild<QLineEdit *>("rafYeriField")
                                : nullptr;
                return shelf && shelf->isVisible();
            },
            5000));
    saveScreenshot(flow.root(), "sales_waybill_editor");
    QTest::mouseClick(shelf, Qt::LeftButton);
    settleWidgets();
    auto *places = qobject_cast<RafBilgisiEklemeSayfasi *>(flow.top());
    ASSERT_NE(places, nullptr);
    EXPECT_EQ(places->searchWarehouse()->reference, Docs::ambar4);
    QPushButton *a01 = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                a01 = qobject_cast<QPushButton *>(buttonWith(places, "A-01"));
                return a01 != nullptr;
            },
            5000));
    QTest::mouseClick(a01, Qt::LeftButton);
    settleWidgets();
    // Choosing a place closes the place page by itself, so the waybill's screen is on top again
    // without a press on back.
    EXPECT_EQ(flow.top(), screen.data());
    std::shared_ptr<FisSatiri> line = waybill->getSatirForEdit();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->karsilananStokYeri->reference, Docs::stokYeri55);
    // The editor shows the place.
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return products->editor() && products->editor()->rafYeriHint() == "A-01"; },
            2000));

    // Placed, the line may be left; several rows are listed and a pick adds one in its base
    // unit.
    back();
    EXPECT_FALSE(waybill->isSatirDuzenleniyor());
    // The product page is already open, so this search starts without the second that a scan from
    // the header waits; the clock is not moved here.
    flow.wedge("URUN");
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->urunSearchResult->hasItems(); }, 5000));
    settleWidgets();
    saveScreenshot(flow.root(), "sales_waybill_found_products");
    auto *found = page()->findChild<ArananUrunListesi *>();
    ASSERT_NE(found, nullptr);
    // Rows count from 0, so this picks the second product found, which the check on urun8 below
    // confirms.
    found->select(1);
    settleWidgets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->getSatirSayisi() == 2; }, 5000));
    settleWidgets();
    line = waybill->getSatirForEdit();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getUrunRef(), Docs::urun8);
    // Unplaced, it holds the menu.
    advance(2000); // no card waits before the next one
    flow.cards.clear();
    ASSERT_TRUE(flow.tapBottomEntry(2));
    // The second line has a quantity but no shelf place, so the tap on the check entry is refused
    // and the page stays "urun". Once the place A-02 is set, the same tap goes through.
    EXPECT_EQ(cards(), QStringList{"Miktar Dolu İken Raf Yeri Boş Olamaz"});
    EXPECT_EQ(waybill->getCurrentPageName(), "urun");
    waybill->setStokYeri(line, StokYeri(56, "A-02"));

    // The check: the document's lines, then the post half a second after it shows.
    flow.erp.clearRequests();
    ASSERT_TRUE(flow.tapBottomEntry(2));
    EXPECT_EQ(waybill->getCurrentPageName(), "kontrol");
    EXPECT_TRUE(shows(page(), "Satır Sayısı : 2"));
    // Checks the delay at its edge: at 499 ms nothing may have been posted, and the one further
    // millisecond makes 500 and releases the post. Settling in between gives a post that came too
    // early the time to arrive and be counted.
    advance(499);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("FisKayit/irsaliye_satis"), 0);
    advance(1);
    ASSERT_TRUE(posts(1));
    const FakeErpRequest check = flow.erp.requestsTo("FisKayit/irsaliye_satis").front();
    EXPECT_EQ(check.field("dosave"), "false");
    EXPECT_EQ(check.field("reference"), "0");
    EXPECT_EQ(check.field("template"), "lupradin");
    // The document travels as JSON text inside one form field, so a part of the text is compared,
    // which does not depend on the other keys or their order.
    EXPECT_THAT(check.field("fis").toStdString(),
                testing::HasSubstr("\"fis_turu\":\"irsaliye_satis\""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonWith(page(), "Fiş Kaydet") != nullptr; }, 5000));
    saveScreenshot(flow.root(), "sales_waybill_check");

    // The save: "Kayıt" marked, exactly one post with the print buttons.
    tapWidget(buttonWith(page(), "Fiş Kaydet"), "Fiş Kaydet");
    settleWidgets();
    EXPECT_EQ(waybill->getCurrentPageName(), "kayit");
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->selectedIndex(), 3);
    advance(500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf("FisKayit/irsaliye_satis") == 2; },
                                5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonWith(page(), "Menüye Geri Dön"); }, 5000));
    EXPECT_EQ(flow.erp.requestsTo("FisKayit/irsaliye_satis").back().field("dosave"), "true");
    EXPECT_NE(buttonWith(page(), "İrsaliye Yazdır"), nullptr);
    EXPECT_TRUE(waybill->savedRule.isSaved());
    // On the check page a refresh posts again, as ARefusedCheckOffersNoSave shows. Once saved it
    // must not: after 1000 ms, twice the usual delay, the count is still 2, one check and one
    // save.
    waybill->refreshScreen();
    advance(1000);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("FisKayit/irsaliye_satis"), 2);
    saveScreenshot(flow.root(), "sales_waybill_saved");

    // "Menüye Geri Dön" closes the route; the menu reports itself again.
    advance(1000);
    tapWidget(buttonWith(page(), "Menüye Geri Dön"), "Menüye Geri Dön");
    settleWidgets();
    EXPECT_EQ(flow.top(), menu.data());
    EXPECT_EQ(flow.app().currentStatus, "Satış Menüsü");
    // Widgets given to deleteLater() live until their DeferredDelete event is handled. It is sent
    // by hand here, so that the next line can tell a deleted screen from one that is merely
    // closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    EXPECT_FALSE(flow.app().keyboardListener.handlerNames().contains(kRoute));
    flow.erp.clearRequests();
    flow.wedge(QString::fromUtf8(Docs::urun7Barcode));
    // By now a handler that was still registered would have started its search, as it did on the
    // header above.
    advance(1000);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);
}

TEST_F(SalesWaybillTest, AfterTheSaveBackAndTheMenuOnlyLeave)
{
    // -1 stands for the back arrow and 2 for the bottom bar's check entry. Each pass goes through
    // a whole document of its own, from the menu to the save.
    for (const int how : {-1, 2}) {
        SCOPED_TRACE(how);
        CubitForSatisIrsaliye *waybill = openFromMenu();
        ASSERT_NE(waybill, nullptr);
        chooseCustomer(waybill);
        ASSERT_TRUE(flow.tapBottomEntry(2));
        advance(500);
        ASSERT_TRUE(QTest::qWaitFor([&] { return buttonWith(page(), "Fiş Kaydet"); }, 5000));
        tapWidget(buttonWith(page(), "Fiş Kaydet"), "Fiş Kaydet");
        settleWidgets();
        advance(500);
        ASSERT_TRUE(QTest::qWaitFor([&] { return buttonWith(page(), "Menüye Geri Dön"); }, 5000));
        // This count hides the helper posts() within the loop. Requests are not cleared between
        // passes, so the number is compared with itself from before leaving: with one check and
        // one save a pass it is 2 and then 4.
        const int posts = flow.erp.countOf("FisKayit/irsaliye_satis");
        if (how < 0)
            back();
        else
            ASSERT_TRUE(flow.tapBottomEntry(how));
        EXPECT_EQ(flow.top(), menu.data());
        advance(1000);
        ASSERT_TRUE(settleRequests());
        EXPECT_EQ(flow.erp.countOf("FisKayit/irsaliye_satis"), posts);
        // Closes the menu too, so that the next pass opens it again from the same starting point.
        flow.navigator()->pop();
        settleWidgets();
    }
}

TEST_F(SalesWaybillTest, ARefusedCheckOffersNoSave)
{
    refuseCheck = true;
    CubitForSatisIrsaliye *waybill = openFromMenu();
    ASSERT_NE(waybill, nullptr);
    chooseCustomer(waybill);
    ASSERT_TRUE(flow.tapBottomEntry(2));
    advance(500);
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return shownHtml(page()).contains("Cari riski aşıldı"); }, 5000));
    EXPECT_EQ(buttonWith(page(), "Fiş Kaydet"), nullptr);
    // A publish on the check posts it again.
    waybill->refreshScreen();
    // The refresh starts a new wait of half a second, so the second post comes after the clock has
    // moved by another 500 ms.
    settleWidgets();
    advance(500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf("FisKayit/irsaliye_satis") == 2; },
                                5000));
    // Back from the header asks, and "Tamam" closes the route.
    back();
    // Two presses lead from the check to the header without a question. The third, pressed on the
    // header, asks because the document's changes would be lost.
    back();
    EXPECT_EQ(waybill->getCurrentPageName(), "cari");
    back();
    KitDialog *question = nullptr;
    // The question need not be a child of the current page, so all widgets of the application are
    // searched; hidden dialogs left over from elsewhere are passed over.
    for (QWidget *w : QApplication::allWidgets())
        if (auto *d = qobject_cast<KitDialog *>(w); d && d->isVisible())
            question = d;
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(shows(question, "Yapılan Değişiklikler Kaybolacak!"));
    QAbstractButton *ok = buttonWith(question, "Tamam");
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    settleWidgets();
    EXPECT_EQ(flow.top(), menu.data());
}

TEST_F(SalesWaybillTest, LinesOfTheListOpenInTheEditorWhoseArrowsStopAtTheEnds)
{
    CubitForSatisIrsaliye *waybill = openFromMenu();
    ASSERT_NE(waybill, nullptr);
    chooseCustomer(waybill);
    // The map has no "force_location" attribute. The lines below are never given a shelf place,
    // and they can still be added, stepped through and left.
    waybill->setAmbarFromListableItem(
            SimpleListableItem::fromMap({{"reference", 6}, {"code", "D-06"}}));
    scan(QString::fromUtf8(Docs::urun7Barcode), 1);
    // This search lists products to choose from instead of adding a line, so the total stays 1 and
    // the wait for the found items has to follow separately.
    scan("U-8", 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->urunSearchResult->hasItems(); }, 5000));
    settleWidgets();
    auto *found = page()->findChild<ArananUrunListesi *>();
    ASSERT_NE(found, nullptr);
    found->select(0);
    settleWidgets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->getSatirSayisi() == 2; }, 5000));
    settleWidgets();
    auto *products = qobject_cast<SayfaSatisIrsaliyeUrunArama *>(page());
    ASSERT_NE(products, nullptr);
    flow.cards.clear();
    // With two lines and the second under edit, next has nowhere to go and tells "son satırdasın".
    // The first previous moves to index 0, which is checked, and another previous tells "ilk
    // satırdasın". The editor is fetched again for each step instead of being kept.
    products->editor()->onNextArrow();
    settleWidgets();
    products->editor()->onPrevArrow();
    settleWidgets();
    EXPECT_EQ(waybill->getSatirForEdit(), waybill->fis().satirlar.at(0));
    products->editor()->onPrevArrow();
    settleWidgets();
    advance(2000);
    const QStringList shown = cards();
    // Checked by content and not as an exact list, so other cards shown in the meantime do not
    // matter.
    EXPECT_THAT(shown, Contains(QString("son satırdasın")));
    EXPECT_THAT(shown, Contains(QString("ilk satırdasın")));

    // Back ends the editing: the list, whose delete removes a line.
    back();
    ASSERT_NE(products->lineList(), nullptr);
    EXPECT_EQ(waybill->getCurrentPageName(), "urun");
    // The list's own callbacks are called directly, without imitating the gestures. After the
    // delete the remaining line has index 0, and the double tap opens that one in the editor.
    products->lineList()->params().onDelete(waybill->fis().satirlar.at(1));
    settleWidgets();
    EXPECT_EQ(waybill->getSatirSayisi(), 1);
    products->lineList()->params().onSatirDoubleTap(waybill->fis().satirlar.at(0));
    settleWidgets();
    EXPECT_EQ(waybill->getSatirForEdit(), waybill->fis().satirlar.at(0));
}

TEST_F(SalesWaybillTest, AScanThatOutlivesItsFlowSearchesNothing)
{
    CubitForSatisIrsaliye *waybill = openFromMenu();
    ASSERT_NE(waybill, nullptr);
    flow.erp.clearRequests();
    flow.wedge("URUN");
    EXPECT_EQ(waybill->getCurrentPageName(), "urun");
    // The route closes while the scan's second is still running. The pending search must end with
    // its flow: if it ran later, it would reach for a deleted screen.
    flow.navigator()->pop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settleWidgets();
    EXPECT_TRUE(screen.isNull());
    advance(1000);
    // Real time for the event loop, on top of the clock's second, so that a search that was
    // started after all could reach the server before the count.
    QTest::qWait(50);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);
}

TEST_F(SalesWaybillTest, ScannedShelfPlacesGoOnTheLineUnderEditOrAreRefused)
{
    std::vector<MessageTypes> sounds;
    WidgetUtilForSnackBar::setSoundPlayer(
            [&sounds](MessageTypes type, int) { sounds.push_back(type); });
    CubitForSatisIrsaliye *waybill = openFromMenu();
    ASSERT_NE(waybill, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->getAmbarRef() == Docs::ambar4; }, 5000));
    // No customer has been chosen in this test; a scan makes a line without one.
    scan(QString::fromUtf8(Docs::urun7Barcode), 1);
    std::shared_ptr<FisSatiri> line = waybill->getSatirForEdit();
    ASSERT_NE(line, nullptr);

    // Under edit in a warehouse that requires places: the line takes it.
    flow.wedge(QString::fromUtf8(Docs::stokYeri55Code));
    // The place is written into the line object that the test already holds, so the shared pointer
    // taken before the scan shows the change.
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return line->karsilananStokYeri->reference == Docs::stokYeri55; }, 5000));

    // Neither product nor place: told with the error sound.
    advance(2000);
    flow.cards.clear();
    flow.wedge("XYZ-404");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !waybill->urunSearchResult->isLoading; }, 5000));
    settleWidgets();
    EXPECT_EQ(cards(), QStringList{"Ürün Bulunamadı !."});
    // The vector has collected since the start of the test, so equality with a single error also
    // shows that the product scan and the accepted place made no sound through this player.
    EXPECT_EQ(sounds, std::vector<MessageTypes>{MessageTypes::error});

    // No line under edit: the place is refused.
    back();
    // The line may be left because the scan above gave it its place. With no line under edit, the
    // same place code is now refused.
    EXPECT_FALSE(waybill->isSatirDuzenleniyor());
    advance(2000);
    flow.cards.clear();
    flow.wedge(QString::fromUtf8(Docs::stokYeri55Code));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !waybill->urunSearchResult->isLoading; }, 5000));
    settleWidgets();
    EXPECT_EQ(cards(), QStringList{"Raf Eklemek İçin Satır Seçili Olmalıdır!"});
    // The player is shared by the whole process and refers to this test's local vector, so it is
    // taken out before that vector goes out of scope.
    WidgetUtilForSnackBar::setSoundPlayer({});
}

} // namespace
