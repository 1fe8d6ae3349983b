// Order control end to end against the fake server: the saved pickings and their search, the
// opening of a picking by card and by smart barcode, scanning against the order, the line
// actions, the carrier, the server's check and save, the reloads and the back rules.
#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/satis/siparis_kontrol/state/cubit_for_siparis_kontrol.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_arama.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_liste.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_urun_okutma.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/objects/erp/temel_fis_satir_karsilama.h"
#include "shared/ui/lists/listable_item_list_model.h"
#include "shared/ui/lists/object_selection_list_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/order_flow_test.h"
#include "tests/support/screenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the order control screen through its widgets, its callbacks and its state holder against
// a fake server, moving a clock by hand where the screen waits. A test usually opens the route,
// loads picking 900 of order 101 from its card, acts by taps, scans or links, and then compares
// the page, the messages and the recorded requests. The request log, the message sink and the
// clock are shared within a test, so request counts add up until they are cleared. Checks that
// nothing was sent let the pending requests settle first, because a late request would otherwise
// go unnoticed.
const QString kRoute = QStringLiteral("/Satis/SiparisKontrol");
const QString kList = QStringLiteral("Listele/siparis_toplama");
// The path ends in the picking's reference, 900, while the views and the save carry the order's
// reference, 101.
const QString kRead = QStringLiteral("Oku/SiparisToplama/900");
// The summary and the line list come from this one endpoint and differ only in the template, so
// one opening of a picking adds two requests to its count.
const QString kHtml = QStringLiteral("BilgiHtml/siparis");
// The check and the save post to the same endpoint. The field "dosave" tells them apart, so a
// count of these posts includes both.
const QString kSave = QStringLiteral("FisKayit/siparis_dogrulama");
using H = CubitForSiparisKontrol;

// The base class is given the page type and the state holder type, and supplies the screen, the
// holder and the waiting helpers used below.
class OrderControlTest : public OrderFlowTest<SayfaSiparisKontrol, H>
{
protected:
    // Opens the route, lets the loading page lead on and waits for the saved pickings.
    H *open()
    {
        // A screen that does not open gives null, which is why the tests assert on the result
        // before going on.
        if (!showScreen(kRoute))
            return nullptr;
        // Recording starts before the loading page leads on, so messages that appear during
        // loading are caught too.
        recordMessages();
        leadOn();
        // These are EXPECT checks because the function returns a value, and GoogleTest's fatal
        // assertions need a void function.
        EXPECT_TRUE(waitFor(kList, 1));
        EXPECT_TRUE(idle());
        return holder();
    }
    // value() gives a null pointer for an index without a card instead of reading out of range.
    QWidget *pickingCard(int index) const { return cards("toplamaRef").value(index); }
    // Opens picking 900 from its card and waits for the summary and both views.
    void openPicking()
    {
        // The same status goes out at most once a second.
        flow.clock.advance(1000);
        // The count is taken before the tap so that the wait is relative: with no earlier view
        // requests it waits for 2, with two earlier ones it waits for 4.
        const int views = flow.erp.countOf(kHtml);
        tap(pickingCard(0));
        ASSERT_TRUE(waitForPage(H::kSiparisInfo));
        ASSERT_TRUE(waitFor(kHtml, views + 2));
    }
};

TEST_F(OrderControlTest, TheSavedPickingsAreListedOnceWithTheirLineCounts)
{
    // The rows are added before the screen opens, because the saved pickings are asked for on
    // opening and the test expects that single request to bring them.
    flow.documents.kayitliToplamalar.push_back(
            FakeErpDocuments::listRow(901,
                                      "S-102",
                                      {{"siparis_reference", 102},
                                       {"cari_kod", "C-22"},
                                       {"cari_unvan", "Güney Gıda"},
                                       {"karsilama_satir_sayisi", 12},
                                       {"karsilanan_satir_sayisi", 7}}));
    flow.documents.kayitliToplamalar.push_back(
            FakeErpDocuments::listRow(902,
                                      "S-103",
                                      {{"siparis_reference", 103},
                                       {"karsilama_satir_sayisi", 12},
                                       {"karsilanan_satir_sayisi", 12}}));
    H *h = open();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(flow.app().currentStatus, "Satış Siparişi Kontrolü");
    EXPECT_EQ(h->fis().fisTuru, TemelFisTurleri::bilinmiyor);
    // Pending requests are let through before counting, so a second list request would show up
    // here.
    ASSERT_TRUE(settleRequests());
    ASSERT_EQ(flow.erp.countOf(kList), 1);
    const FakeErpRequest simple = flow.erp.requestsTo(kList).front();
    EXPECT_EQ(simple.field("filter_template"), "kayitli");
    EXPECT_EQ(simple.field("template"), "lupradin");
    EXPECT_EQ(simple.field("limit"), "100");
    EXPECT_EQ(simple.field("user_reference"), "-1");
    // These keys must be missing altogether from the simple list. The detailed search below does
    // send its two date fields, but with empty values.
    for (const char *absent : {"fisno", "cari", "date_start", "date_end", "searchtext"})
        EXPECT_FALSE(simple.hasField(QString::fromLatin1(absent))) << absent;

    const QStringList shown = texts();
    // The texts are matched whole, so "12 SATIR" is not met by the longer caption. An order with 7
    // of 12 lines fulfilled shows both numbers, and one with 12 of 12 shows the number once.
    for (const char *text : {"SİPARİŞ KONTROL",
                             "Kontrol Etmek İstediğiniz Siparişi Seçiniz",
                             "Sipariş Arama",
                             "1. Sipariş No : S-101",
                             "C-21",
                             "Kuzey Market",
                             "2 SATIR",
                             "2. Sipariş No : S-102",
                             "7 SATIR / 12 SATIR",
                             "12 SATIR"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
    // A row without counts gives the bare suffix, with its leading space, and no zero.
    EXPECT_EQ(SayfaSiparisKontrolArama::satirSayisiText({}), " SATIR");
    shootTheCards("order_control_search");

    // The detailed tab keeps the field: no search until a submit, which sends the filter.
    ASSERT_TRUE(flow.tapBottomEntry(1));
    EXPECT_TRUE(texts().contains("Detaylı Sipariş Arama"));
    // Two seconds pass on the clock so that a delayed search, if the tab change had started one,
    // would be sent before the count is compared.
    flow.clock.advance(2000);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf(kList), 1);
    auto *search = page<SayfaSiparisKontrolArama>();
    ASSERT_NE(search, nullptr);
    // The filters are written straight into the page's state. The Return key in the search field
    // then submits them together, although nothing was typed into that field.
    search->pageState().fisnoFilter = "S-1";
    search->pageState().cariFilter = "Kuzey";
    QTest::keyClick(search->searchField()->findChild<QLineEdit *>(), Qt::Key_Return);
    ASSERT_TRUE(waitFor(kList, 2));
    const FakeErpRequest detailed = flow.erp.requestsTo(kList).back();
    EXPECT_EQ(detailed.field("user_reference"), "0");
    EXPECT_EQ(detailed.field("limit"), "100");
    EXPECT_EQ(detailed.field("fisno"), "S-1");
    EXPECT_EQ(detailed.field("cari"), "Kuzey");
    EXPECT_TRUE(detailed.hasField("date_start"));
    EXPECT_TRUE(detailed.hasField("date_end"));
    EXPECT_EQ(detailed.field("date_start"), "");
    EXPECT_EQ(detailed.field("date_end"), "");
    ASSERT_TRUE(flow.tapBottomEntry(0));
    ASSERT_TRUE(settleRequests());
    // Going back to the first tab sends no list request, so the count stays at the 2 reached by
    // the detailed search.
    EXPECT_EQ(flow.erp.countOf(kList), 2);
}

TEST_F(OrderControlTest, ACardReadsThePickingThenTheOrdersViews)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    // The list request from opening is removed, so the log holds only what the card causes and can
    // be compared from its first entry.
    flow.erp.clearRequests();
    openPicking();
    ASSERT_TRUE(settleRequests());
    // Endpoint and template are joined into one text because the two views share an endpoint and
    // only the template shows which of them was asked first.
    QStringList order;
    for (const FakeErpRequest &r : flow.erp.requests())
        order << r.endpoint + QLatin1Char(' ') + r.field("template");
    ASSERT_EQ(order.size(), 3);
    EXPECT_EQ(order.at(0), "Oku/SiparisToplama/900 lupradin");
    EXPECT_EQ(order.at(1), "BilgiHtml/siparis lupradin_bilgi");
    EXPECT_EQ(order.at(2), "BilgiHtml/siparis lupradin_list");
    const std::vector<FakeErpRequest> &all = flow.erp.requests();
    EXPECT_EQ(all.at(0).field("fisToplanacak"), "false");
    for (const char *absent : {"toplamaRef", "fis_ref", "default_stokyeri_ref"})
        EXPECT_FALSE(all.at(0).hasField(QString::fromLatin1(absent))) << absent;
    EXPECT_EQ(all.at(1).field("reference"), "101");
    // The guid sent is that of the document the holder now keeps, which ties the view request to
    // the picking just read.
    EXPECT_EQ(all.at(1).field("guid"), h->fis().guid);
    EXPECT_EQ(all.at(2).field("reference"), "101");
    for (const char *key : {"sortColumn", "sortType", "pageWidth", "pageHeight"})
        EXPECT_TRUE(all.at(2).hasField(QString::fromLatin1(key))) << key;

    EXPECT_EQ(h->getMenuIndex(), 0);
    EXPECT_EQ(h->fis().fisTuru, TemelFisTurleri::bilinmiyor);
    EXPECT_EQ(h->getCachedHtmlForInfo(), FakeErpDocuments::kontrolBilgiHtml);
    // The list's text is polled, because a request that has gone out does not mean that its answer
    // is already stored.
    EXPECT_TRUE(QTest::qWaitFor(
            [h] { return h->getCachedHtmlForList() == FakeErpDocuments::kontrolListHtml; }, 3000));
    const QStringList shown = texts();
    for (const char *text : {"SİPARİŞ NO : S-101",
                             "Satır Sayısı : 2",
                             "SİPARİŞ KONTROL",
                             "Sipariş Özeti",
                             "TAŞIYICI FİRMA SEÇİMİ"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
    EXPECT_NE(buttonNamed("Taşıyıcı Firma"), nullptr);
    EXPECT_EQ(flow.app().currentStatus, "Satış Siparişi Kontrolü");
    // The application-wide sub page and object reference follow the opened order. They are emptied
    // again when the user goes back to the search.
    EXPECT_EQ(flow.app().subPage, "S-101");
    EXPECT_EQ(flow.app().objectReference, 101);
}

TEST_F(OrderControlTest, AReadWithoutAReferenceKeepsTheSearchPage)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    // The server answers successfully but with an empty object. A document without a reference
    // counts as not read, even though the request itself did not fail.
    flow.erp.script(kRead, FakeErpAnswer::envelope({{"value", boost::json::object()}}));
    flow.erp.clearRequests();
    tap(pickingCard(0));
    ASSERT_TRUE(waitFor(kRead, 1));
    // The loading state has to end on this path as well, otherwise the search page would stay
    // covered after the message.
    ASSERT_TRUE(QTest::qWaitFor([h] { return !h->isPageLoading(); }, 5000));
    EXPECT_TRUE(said().contains("Fiş okunamadı.\n"));
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf(kHtml), 0);
}

// Where a card leads to the summary on entry 0, a smart barcode leads on to the scanning page on
// entry 2. It still reads the picking once and asks for both views.
TEST_F(OrderControlTest, TheSmartBarcodeOfAPickingOpensItsScanningPage)
{
    ASSERT_TRUE(openByScan("satis.siparis_kontrol",
                           FakeErpDocuments::toplama900Smart(),
                           R"({"tip":"toplama","ref":900})"));
    EXPECT_EQ(flow.erp.requests().front().endpoint, "SmartSearch");
    // The result handed over by the scan is consumed on opening, so it cannot open the picking a
    // second time.
    EXPECT_FALSE(flow.app().pendingSmartResult.has_value());
    ASSERT_TRUE(waitFor(kHtml, 2));
    flow.clock.advance(200);
    ASSERT_TRUE(waitForPage(H::kUrunOkutma));
    ASSERT_TRUE(QTest::qWaitFor([&] { return holder()->getMenuIndex() == 2; }, 3000));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.requestsTo(kRead).size(), 1u);
    // The barcode names picking 900, yet the views must ask for order 101, which belongs to the
    // picking.
    for (const FakeErpRequest &view : flow.erp.requestsTo(kHtml))
        EXPECT_EQ(view.field("reference"), "101");
    EXPECT_EQ(selectedEntry(), 2);
    EXPECT_EQ(holder()->getSatirSayisi(), 2);
    ASSERT_NE(page<SayfaSiparisKontrolUrunOkutma>(), nullptr);
    EXPECT_NE(page<SayfaSiparisKontrolUrunOkutma>()->lineList(), nullptr);
}

TEST_F(OrderControlTest, ASmartResultOfAnotherKindStaysPending)
{
    MyFunctionResult other;
    other.isOk = true;
    // The result is valid and carries a reference of 900, but its kind is not one this screen
    // takes. It is left pending and no picking is read.
    other.attributes = {{"tip", "siparis_dogrulama"}, {"reference", 900}};
    flow.app().pendingSmartResult = other;
    H *h = open();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(flow.app().pendingSmartResult.has_value());
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
    EXPECT_EQ(h->getFisReference(), 0);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf(kRead), 0);
}

TEST_F(OrderControlTest, ASmartResultWithoutAPickingOpensTheUnreadOrder)
{
    // This result names the order but no picking. The holder takes over reference 101 and moves to
    // the scanning page, but has no lines because there is nothing to read them by.
    ASSERT_TRUE(openByScan(
            "satis.siparis_kontrol",
            FakeErpDocuments::toplama900Smart({{"tip", "siparis_toplama"}, {"siparisRef", 101}}),
            R"({"tip":"toplama","siparis":101})"));
    flow.clock.advance(200);
    ASSERT_TRUE(waitForPage(H::kUrunOkutma));
    // The clock moves on by two seconds before the checks, so that the message card has come up
    // and a delayed read would have been sent.
    flow.clock.advance(2000);
    settleWidgets();
    EXPECT_TRUE(flow.cards.contains("Fiş kayıt numarası bulunamadı."));
    EXPECT_EQ(holder()->getFisReference(), 101);
    EXPECT_EQ(holder()->getSatirSayisi(), 0);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf(kRead), 0);
}

// A line without a fulfilment object counts as having no readings, so the helper can be used on
// untouched and on emptied lines.
int readingCount(const std::shared_ptr<FisSatiri> &line)
{
    return line->karsilama ? int(line->karsilama->satirlar.size()) : 0;
}

// Adds up the amounts over the whole order, so a test sees that a scan was taken without knowing
// which line took it. The readings are whole numbers, which makes comparing the sums with ==
// exact.
double readTotal(const H &h)
{
    double total = 0;
    for (const auto &line : h.fis().satirlar)
        total += line->getKarsilananMiktar();
    return total;
}

TEST_F(OrderControlTest, ScansReadAgainstTheOrderWithoutTheFulfilledCheckOrAShelfRule)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    // On the search page a scan only writes its log line.
    flow.wedge(FakeErpDocuments::urun7Barcode);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);
    openPicking();
    // The order's warehouse asks shelf places; the control asks none.
    h->fis().nereden->ambar->requiredRafYeriSelection = true;
    const auto line12 = h->fis().getSatirFromReference(FakeErpDocuments::satir12);
    const auto line13 = h->fis().getSatirFromReference(FakeErpDocuments::satir13);
    line12->addKarsilamaSatiri({.miktar = 2});
    line13->addKarsilamaSatiri({.miktar = 3});
    // The base value is taken after both lines have been filled, so one more read must give
    // exactly full + 1, and the repeated scan full + 2.
    const double full = readTotal(*h);

    // A scan on the summary moves to the scanning page and is read a second later.
    ASSERT_NO_FATAL_FAILURE(scanIsSearchedASecondLater(FakeErpDocuments::urun7Barcode));
    // Every line is full, and still the read is taken.
    ASSERT_TRUE(QTest::qWaitFor([&] { return readTotal(*h) == full + 1; }, 5000));
    settleWidgets();
    // An empty message list shows that reading beyond the ordered amount brings no warning.
    EXPECT_TRUE(said().isEmpty()) << said().join(" | ").toStdString();
    ASSERT_TRUE(h->isSatirDuzenleniyor());
    auto *scan = page<SayfaSiparisKontrolUrunOkutma>();
    ASSERT_NE(scan, nullptr);
    ASSERT_NE(scan->editor(), nullptr);
    // The editor hides the shelf place although the order's warehouse has just been set to require
    // one.
    EXPECT_FALSE(scan->editor()->params().showRafYeri);
    // The editor's product view, then the picture.
    waitFor("Oku/urun/7", 1);
    QTest::qWait(200);
    settleWidgets();
    shoot("order_control_scanning");

    // The same code again counts on the reading under edit, without the server.
    flow.wedge(FakeErpDocuments::urun7Barcode);
    ASSERT_TRUE(settleRequests());
    // The amount rises while the product search stays at one request, so the second scan was
    // matched locally with the reading under edit.
    EXPECT_EQ(readTotal(*h), full + 2);
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 1);

    // A counted reading without a shelf place does not hold the page.
    ASSERT_TRUE(flow.tapBottomEntry(0));
    EXPECT_TRUE(h->isPageNamed(H::kSiparisInfo));
    // The page is fetched again after the change of entry, since the earlier pointer may belong to
    // a page that has been replaced.
    scan = scanningPage<SayfaSiparisKontrolUrunOkutma>();
    ASSERT_NE(scan, nullptr);
    endTheEdit();

    struct Scan
    {
        const char *text;
        const char *card;
    };
    // "-" is no command here: it is searched like any text.
    const Scan scans[] = {{FakeErpDocuments::stokYeri55Code, "Stok yeri okundu "},
                          {"XYZ", "Ürün Bulunamadı !."},
                          {"-", "Ürün Bulunamadı !."}};
    // The count starts at 1 for the search already made by the first scan. The three codes below
    // bring it to 2, 3 and 4, and the search for "URUN" to 5.
    int count = 1;
    for (const Scan &sc : scans) {
        SCOPED_TRACE(sc.text);
        // Clearing the messages on each pass allows an exact comparison with a single expected
        // card.
        sink->clear();
        // The submit runs on its own and is not waited for here, so the request and the message
        // are polled afterwards.
        AppErrorHandler::detach(h->onBarcodeReaderSubmit(QString::fromUtf8(sc.text)), "test");
        ASSERT_TRUE(waitFor("Listele/Urun", ++count));
        EXPECT_EQ(flow.erp.requestsTo("Listele/Urun").back().field("searchtext"),
                  QString::fromUtf8(sc.text));
        EXPECT_TRUE(QTest::qWaitFor(
                [&] { return said() == QStringList{QString::fromUtf8(sc.card)}; }, 5000))
                << said().join(" | ").toStdString();
        EXPECT_TRUE(h->productSearchResult->isDisabled);
    }
    // A shelf code was among the searched texts. It produced its message but was not taken over as
    // the document's default shelf place.
    EXPECT_EQ(h->fis().getDefaultStokyeriRef(), 0);

    // Several products: the one chosen is read and the field keeps its text.
    flow.wedge("URUN");
    ASSERT_TRUE(waitFor("Listele/Urun", ++count));
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->productSearchResult->hasItems(); }, 5000));
    settleWidgets();
    auto *found = screen->currentPage()->findChild<ArananUrunListesi *>();
    ASSERT_NE(found, nullptr);
    const QString before = scan->myBarcodeReader()->lastToken();
    EXPECT_EQ(before, "URUN");
    // A new base value is needed here, because the amounts have grown since the order was filled.
    const double total = readTotal(*h);
    found->select(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return readTotal(*h) == total + 1; }, 5000));
    settleWidgets();
    EXPECT_EQ(scan->myBarcodeReader()->lastToken(), before);

    // Too deep a re-submission does nothing.
    AppErrorHandler::detach(h->onBarcodeReaderSubmit("URUN", 11), "test");
    ASSERT_TRUE(settleRequests());
    // The count is still 5, so the submission at depth 11 ended before it reached the server.
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), count);
}

// Closing the editor asks no shelf place and leaves the other lines' remembered readings.
TEST_F(OrderControlTest, TheEditorsDoneAsksNoShelfAndKeepsTheRememberedReadings)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openPicking();
    h->fis().nereden->ambar->requiredRafYeriSelection = true;
    const auto line12 = h->fis().getSatirFromReference(FakeErpDocuments::satir12);
    const auto line13 = h->fis().getSatirFromReference(FakeErpDocuments::satir13);
    const QString remembered = line13->addKarsilamaSatiri({.miktar = 3})->getGuid();
    line13->duzenlenenKarsilamaGuid = remembered;
    auto *scan = scanningPage<SayfaSiparisKontrolUrunOkutma>();
    ASSERT_NE(scan, nullptr);
    ASSERT_NE(scan->lineList(), nullptr);
    scan->lineList()->params().onSatirDoubleTap(line12);
    settleWidgets();
    ASSERT_EQ(h->getSatirForEdit(), line12);
    // Counted, without a shelf place.
    line12->getKarsilamaSatiriForEdit(true)->miktar = 2;
    ASSERT_NE(scan->editor(), nullptr);
    // Messages from opening the line are dropped, so the check below covers only what the editor's
    // done action reports.
    sink->clear();
    scan->editor()->params().onEditDone();
    settleWidgets();
    EXPECT_FALSE(h->isSatirDuzenleniyor());
    EXPECT_TRUE(said().isEmpty()) << said().join(" | ").toStdString();
    EXPECT_EQ(line13->duzenlenenKarsilamaGuid, remembered);
}

TEST_F(OrderControlTest, LinksDoubleTapsAndSlideActionsOpenOrEmptyTheirLines)
{
    // This right is what lets a line link open its line. The end of the test takes it away and
    // shows that the same link then does nothing.
    flow.grant({"pref.tiklama_ile_secim"});
    H *h = open();
    ASSERT_NE(h, nullptr);
    openPicking();
    ASSERT_TRUE(flow.tapBottomEntry(1));
    const auto line12 = h->fis().getSatirFromReference(FakeErpDocuments::satir12);
    const auto line13 = h->fis().getSatirFromReference(FakeErpDocuments::satir13);

    // Links that do nothing.
    for (const char *url : {"satir_select://1x", "baska://12"}) {
        SCOPED_TRACE(url);
        SayfaSiparisKontrolListe::onHtmlLinkClick(h, screen, QString::fromLatin1(url));
        settleWidgets();
        EXPECT_FALSE(h->isSatirDuzenleniyor());
        EXPECT_TRUE(h->isPageNamed(H::kSiparisListe));
    }
    // The link is well formed but names a line the order does not have. Unlike "1x", which is
    // ignored silently, it brings a message.
    SayfaSiparisKontrolListe::onHtmlLinkClick(h, screen, "satir_select://99");
    settleWidgets();
    EXPECT_TRUE(said().contains("Satır bulunamadı."));

    // A line link opens the line with a reading of 1.
    SayfaSiparisKontrolListe::onHtmlLinkClick(h, screen, "satir_select://12");
    settleWidgets();
    EXPECT_TRUE(h->isPageNamed(H::kUrunOkutma));
    EXPECT_EQ(h->getMenuIndex(), 2);
    ASSERT_EQ(h->getSatirForEdit(), line12);
    EXPECT_EQ(line12->getKarsilamaSatiriForEdit(true)->miktar, 1);
    auto *scan = page<SayfaSiparisKontrolUrunOkutma>();
    ASSERT_NE(scan, nullptr);

    // The editor's arrows stop at the ends of the order.
    ASSERT_NE(scan->editor(), nullptr);
    scan->editor()->onPrevArrow();
    settleWidgets();
    EXPECT_TRUE(said().contains("ilk satırdasınız"));
    scan->editor()->onNextArrow();
    settleWidgets();
    ASSERT_EQ(h->getSatirForEdit(), line13);
    ASSERT_NE(scan->editor(), nullptr);
    scan->editor()->onNextArrow();
    settleWidgets();
    EXPECT_TRUE(said().contains("son satırdasınız"));

    // Back with a line under edit only ends the editing.
    AppErrorHandler::detach(h->onGoBack(screen), "test");
    settleWidgets();
    EXPECT_FALSE(h->isSatirDuzenleniyor());
    EXPECT_TRUE(h->isPageNamed(H::kUrunOkutma));
    // The line list takes the editor's place once editing ends. The callbacks used below belong to
    // that list.
    ASSERT_NE(scan->lineList(), nullptr);

    // A double tap opens a line without readings on a reading of 0.
    line13->clearKarsilama();
    scan->lineList()->params().onSatirDoubleTap(line13);
    settleWidgets();
    ASSERT_EQ(h->getSatirForEdit(), line13);
    // The flag separates the two ways into the editor: a double tap leaves it false, while the
    // "list" action below sets it and shows the list of readings.
    EXPECT_FALSE(h->openedFromList);
    EXPECT_EQ(readingCount(line13), 1);
    EXPECT_EQ(line13->getKarsilamaSatiriForEdit(true)->miktar, 0);
    endTheEdit();

    // "Düzenle" lists the readings and adds none; "Sil" takes them and keeps the line.
    const int readings = readingCount(line12);
    scan->lineList()->params().onEdit(line12, "list");
    settleWidgets();
    EXPECT_TRUE(h->openedFromList);
    EXPECT_TRUE(texts().contains("Okuma Listesi"));
    EXPECT_EQ(readingCount(line12), readings);
    endTheEdit();
    scan->lineList()->params().onDelete(line12);
    settleWidgets();
    EXPECT_EQ(line12->getKarsilananMiktar(), 0);
    EXPECT_EQ(readingCount(line12), 0);
    // Comparing the pointers shows that the very same line is still in the order, with its
    // readings gone, and was not removed and added anew.
    EXPECT_EQ(h->fis().getSatirFromReference(FakeErpDocuments::satir12), line12);

    // Without the right a line link does nothing.
    flow.grant({});
    SayfaSiparisKontrolListe::onHtmlLinkClick(h, screen, "satir_select://12");
    settleWidgets();
    EXPECT_FALSE(h->isSatirDuzenleniyor());
}

TEST_F(OrderControlTest, TheChosenCarrierShowsAsACardAndTravelsInTheCheck)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openPicking();
    tap(buttonNamed("Taşıyıcı Firma"));
    EXPECT_TRUE(h->isPageNamed(H::kTasiyiciSecim));
    // Choosing a carrier counts as part of the summary, so the selected entry stays 0 while
    // another page is shown.
    EXPECT_EQ(h->getMenuIndex(), 0);
    auto *picker = qobject_cast<ObjectSelectionListPage *>(screen->currentPage());
    ASSERT_NE(picker, nullptr);
    flow.erp.clearRequests();
    // Typed into the carrier search, not read as a scan.
    QLineEdit *edit = picker->barcodeReader()->barcodeFocusNode();
    edit->setFocus();
    QTest::keyClicks(edit, "Kargo");
    QTest::keyClick(edit, Qt::Key_Return);
    // A scan would be read about a second later, so this is the time in which the typed text could
    // wrongly start a product search.
    flow.clock.advance(1000);
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(h->isPageNamed(H::kTasiyiciSecim));
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);
    ASSERT_TRUE(waitFor("Listele/Cari", 1));
    EXPECT_EQ(flow.erp.requestsTo("Listele/Cari").front().field("tip"), "kargo");
    // The row has to be in the model before the click, because the click position is worked out
    // from the rectangle of that row.
    ASSERT_TRUE(QTest::qWaitFor([picker] { return picker->model()->rowCount() == 1; }, 5000));
    // The click goes to the viewport because a list view paints its rows there and has no widget
    // for each of them.
    QTest::mouseClick(picker->listView()->viewport(),
                      Qt::LeftButton,
                      {},
                      picker->listView()->visualRect(picker->model()->index(0, 0)).center());
    settleWidgets();
    ASSERT_TRUE(h->isPageNamed(H::kSiparisInfo));
    EXPECT_EQ(h->fis().tasiyici->reference, 31);
    // The button gives way to the carrier's card, so its absence together with the code on the
    // page shows that the choice was taken.
    EXPECT_EQ(buttonNamed("Taşıyıcı Firma"), nullptr);
    EXPECT_TRUE(texts().contains("K-31"));
    shoot("order_control_summary_carrier");

    ASSERT_NO_FATAL_FAILURE(openTheFirstCheck(kSave));
    // The whole document travels as JSON text in one form field, so it is parsed before the
    // carrier inside it can be compared.
    const JsonMap fis = UtilForString::getAsMap(flow.erp.requestsTo(kSave).front().field("fis"));
    const JsonMap carrier = UtilForMap::getAsDynamicMap(fis, "tasiyici");
    EXPECT_EQ(UtilForMap::getAsInt(carrier, "reference", 0), 31);
    EXPECT_EQ(UtilForMap::getAsString(carrier, "code", {}), "K-31");
}

// The post count is carried through the test: 1 first check, 2 after the resize, 3 invoice save, 4
// check after going back, 5 after the refresh, 6 control document save, 7 check after leaving. A
// step added in between shifts the numbers that follow.
TEST_F(OrderControlTest, TheCheckOffersTheServersTargetsAndEachSavePostsOnce)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openPicking();
    // The last entry cannot be reached before a check has been made, and the attempt leaves the
    // summary in place.
    ASSERT_NO_FATAL_FAILURE(expectEntryRefused(4, H::kSiparisInfo));

    ASSERT_NO_FATAL_FAILURE(openTheFirstCheck(kSave));
    const FakeErpRequest check = flow.erp.requestsTo(kSave).front();
    EXPECT_EQ(check.field("hedef_belge"), "irsaliye");
    EXPECT_EQ(check.field("dosave"), "false");
    EXPECT_EQ(check.field("reference"), "101");
    EXPECT_EQ(check.field("template"), "lupradin");
    EXPECT_TRUE(check.field("fis").contains("S-101"));
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return buttonNamed("Doğrulama Fişi Olarak Kaydet") != nullptr; }, 5000));
    EXPECT_NE(buttonNamed("İrsaliye Olarak Kaydet"), nullptr);
    EXPECT_NE(buttonNamed("Fatura Olarak Kaydet"), nullptr);
    // The button back to the menu belongs to a finished save, so it must be missing while the
    // targets are still on offer.
    EXPECT_EQ(buttonNamed("Menüye Geri Dön"), nullptr);
    shoot("order_control_check");

    // A new size is a new build of the check.
    flow.fixture->root->resize(460, 690);
    settleWidgets();
    // The check is sent after a delay on the clock, so the clock has to move before the second
    // post can be awaited.
    flow.clock.advance(500);
    ASSERT_TRUE(waitFor(kSave, 2));

    // Saved as an invoice, then back: the new check names the invoice.
    ASSERT_NO_FATAL_FAILURE(saveWith("Fatura Olarak Kaydet", kSave, 3));
    EXPECT_EQ(flow.erp.requestsTo(kSave).back().field("dosave"), "true");
    EXPECT_EQ(flow.erp.requestsTo(kSave).back().field("hedef_belge"), "fatura");
    // After a save the way back to the menu replaces the three save buttons, so the same document
    // cannot be saved again from this page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonNamed("Menüye Geri Dön") != nullptr; }, 5000));
    for (const char *none :
         {"İrsaliye Olarak Kaydet", "Fatura Olarak Kaydet", "Doğrulama Fişi Olarak Kaydet"})
        EXPECT_EQ(buttonNamed(QString::fromUtf8(none)), nullptr) << none;
    // A resize and a refresh each made the check page post, but on the saved page they must not.
    // The count stays at 3, so the document is not saved twice by redrawing.
    flow.fixture->root->resize(450, 700);
    h->refreshScreen();
    settleWidgets();
    ASSERT_NO_FATAL_FAILURE(expectPostsAfterASecond(kSave, 3));
    AppErrorHandler::detach(h->onGoBack(screen), "test");
    settleWidgets();
    EXPECT_TRUE(h->isPageNamed(H::kKontrol));
    flow.clock.advance(500);
    ASSERT_TRUE(waitFor(kSave, 4));
    // The target of the last save is kept for the next check, which is only a check again because
    // "dosave" is back to false.
    EXPECT_EQ(flow.erp.requestsTo(kSave).back().field("hedef_belge"), "fatura");
    EXPECT_EQ(flow.erp.requestsTo(kSave).back().field("dosave"), "false");

    // Only the targets the answer names; the control document is saved once.
    flow.documents.dogrulamaFaturaButonu = false;
    h->refreshScreen();
    settleWidgets();
    flow.clock.advance(500);
    ASSERT_TRUE(waitFor(kSave, 5));
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return buttonNamed("Doğrulama Fişi Olarak Kaydet") != nullptr; }, 5000));
    EXPECT_NE(buttonNamed("İrsaliye Olarak Kaydet"), nullptr);
    EXPECT_EQ(buttonNamed("Fatura Olarak Kaydet"), nullptr);
    ASSERT_NO_FATAL_FAILURE(saveWith("Doğrulama Fişi Olarak Kaydet", kSave, 6));
    // A further second passes without another post, so one tap on the save button makes one
    // document.
    ASSERT_NO_FATAL_FAILURE(expectPostsAfterASecond(kSave, 6));
    EXPECT_EQ(flow.erp.requestsTo(kSave).back().field("hedef_belge"), "fis");
    EXPECT_EQ(flow.erp.requestsTo(kSave).back().field("dosave"), "true");

    // Leaving the pair starts the next check with the waybill again.
    ASSERT_TRUE(flow.tapBottomEntry(0));
    ASSERT_TRUE(flow.tapBottomEntry(3));
    flow.clock.advance(500);
    ASSERT_TRUE(waitFor(kSave, 7));
    // The last save was a control document, yet the new check names the waybill, so the kept
    // target does not survive leaving these pages.
    EXPECT_EQ(flow.erp.requestsTo(kSave).back().field("hedef_belge"), "irsaliye");
}

TEST_F(OrderControlTest, ReloadsShowThePlaceholderUntilTheOrdersViewAnswers)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openPicking();
    flow.erp.clearRequests();
    // The answer is held back for 300 ms of the clock, which gives the test a stretch of time in
    // which the placeholder can be seen.
    flow.erp.enqueue(kHtml, FakeErpAnswer::envelope({{"value", "<p>Yeni özet</p>"}}).after(300));
    auto *reload = screen->currentPage()->findChild<QWidget *>("reloadIcon");
    ASSERT_NE(reload, nullptr);
    tap(reload);
    // The placeholder is expected right after the tap, before the request has been answered, so
    // the old summary is not left standing.
    EXPECT_EQ(h->getCachedHtmlForInfo(), H::kLoadingHtml);
    ASSERT_TRUE(waitFor(kHtml, 1));
    const FakeErpRequest info = flow.erp.requestsTo(kHtml).front();
    EXPECT_EQ(info.field("reference"), "101");
    EXPECT_EQ(info.field("template"), "lupradin_bilgi");
    settleWidgets();
    // The request has gone out by now, but the clock has not moved, so the placeholder must still
    // be there.
    EXPECT_EQ(h->getCachedHtmlForInfo(), H::kLoadingHtml);
    flow.clock.advance(300);
    EXPECT_TRUE(QTest::qWaitFor(
            [h] { return h->getCachedHtmlForInfo() == QString::fromUtf8("<p>Yeni özet</p>"); },
            5000));

    ASSERT_TRUE(flow.tapBottomEntry(1));
    flow.erp.enqueue(kHtml, FakeErpAnswer::envelope({{"value", "<p>Sıralı</p>"}}).after(300));
    SayfaSiparisKontrolListe::onHtmlLinkClick(h, screen, "sort://code/desc");
    EXPECT_EQ(h->getCachedHtmlForList(), H::kLoadingHtml);
    ASSERT_TRUE(waitFor(kHtml, 2));
    const FakeErpRequest sorted = flow.erp.requestsTo(kHtml).back();
    EXPECT_EQ(sorted.field("reference"), "101");
    EXPECT_EQ(sorted.field("template"), "lupradin_list");
    EXPECT_EQ(sorted.field("sortColumn"), "code");
    EXPECT_EQ(sorted.field("sortType"), "desc");
    flow.clock.advance(300);
    EXPECT_TRUE(QTest::qWaitFor(
            [h] { return h->getCachedHtmlForList() == QString::fromUtf8("<p>Sıralı</p>"); }, 5000));
}

TEST_F(OrderControlTest, BackGoesFromTheSummaryToTheSearchAndFromTheFirstTabOut)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openPicking();
    AppErrorHandler::detach(h->onGoBack(screen), "test");
    settleWidgets();
    // Leaving an opened order asks first. Cancelling keeps the summary, and only a confirmed
    // second attempt leads to the search.
    ASSERT_NE(question(), nullptr);
    EXPECT_TRUE(texts().contains("Geriye gitmek istiyor musunuz?"));
    tap(buttonNamed("İptal"));
    EXPECT_TRUE(h->isPageNamed(H::kSiparisInfo));
    flow.clock.advance(1500);
    AppErrorHandler::detach(h->onGoBack(screen), "test");
    settleWidgets();
    tap(buttonNamed("Tamam"));
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
    EXPECT_EQ(h->getMenuIndex(), 0);
    EXPECT_EQ(flow.app().currentStatus, "Satış Siparişi Kontrolü");
    // The application forgets the order's number and reference, but the holder keeps its document:
    // its reference is still that of the order after the return.
    EXPECT_TRUE(flow.app().subPage.isEmpty());
    EXPECT_EQ(flow.app().objectReference, 0);
    EXPECT_EQ(h->getFisReference(), FakeErpDocuments::siparisRef);

    // From the detailed search, back leads to the first tab and not out of the screen. Only the
    // next back closes it.
    ASSERT_TRUE(flow.tapBottomEntry(1));
    AppErrorHandler::detach(h->onGoBack(screen), "test");
    settleWidgets();
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
    EXPECT_EQ(h->getMenuIndex(), 0);

    // The screen registers its keyboard handler under its route. The entry has to be gone after
    // closing, otherwise keys would still be sent to a screen that no longer exists.
    EXPECT_TRUE(flow.app().keyboardListener.handlerNames().contains(kRoute));
    AppErrorHandler::detach(h->onGoBack(screen), "test");
    // The guarded pointer turns null when the screen is destroyed, so this waits for the real end
    // of the object and not just for the page change.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }, 5000));
    EXPECT_EQ(question(), nullptr);
    EXPECT_FALSE(flow.app().keyboardListener.handlerNames().contains(kRoute));
}

TEST_F(OrderControlTest, ABarTapBeforeAnyLoadFindsNoOrder)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    // The summary is put up directly, without a picking having been read, so the holder has no
    // order when the entry is tapped.
    h->setPage(H::kSiparisInfo, 0);
    settleWidgets();
    sink->clear();
    AppErrorHandler::detach(h->onMenuSelectForIndex(screen, 2), "test");
    settleWidgets();
    // Comparing the whole list shows that the refused tap gives exactly one message, and the page
    // below stays where it was.
    EXPECT_EQ(said(), QStringList{"Sipariş bulunamadı."});
    EXPECT_TRUE(h->isPageNamed(H::kSiparisInfo));
}

} // namespace
