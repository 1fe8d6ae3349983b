// Transfer-request fulfilment end to end against the fake server: the request search, the
// collector test, the read and the claim that opens a request only when the server grants it,
// the carrier, the line list, scanning against the request lines with their picking shelves,
// the server's check and save, and the release on the way back to the list.
#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/fis_satir_karti.h"
#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/view/raf_bilgisi_ekleme_sayfasi.h"
#include "app/features/transfer_islemleri/cubit_for_transfer_talep.h"
#include "app/features/transfer_islemleri/sayfa_talep_arama.h"
#include "app/features/transfer_islemleri/sayfa_talep_kontrol_and_save.h"
#include "app/features/transfer_islemleri/sayfa_talep_liste.h"
#include "app/features/transfer_islemleri/sayfa_talep_toplama.h"
#include "app/features/transfer_islemleri/sayfa_talep_urun_okutma.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/ui/controls/gradient_tile.h"
#include "shared/ui/lists/listable_item_list_model.h"
#include "shared/ui/lists/object_selection_list_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/log_capture.h"
#include "tests/support/order_flow_test.h"
#include "tests/support/screenshot.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kRoute = QStringLiteral("/Transfer/Talep");
using H = CubitForTransferTalep;
using D = FakeErpDocuments;

class TransferRequestTest : public OrderFlowTest<SayfaTalepToplama, H>
{
protected:
    // Opens the route, leads past the loading page and waits for the requests.
    H *open() { return openOn(kRoute, "TalepAmbar/Liste"); }
    QList<QWidget *> cards() const { return OrderFlowTest::cards("talepRef"); }
    void submitSearch(const QString &text)
    {
        auto *search = page<SayfaTalepArama>();
        ASSERT_NE(search, nullptr);
        auto *edit = search->searchField()->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
        settleWidgets();
    }
    // Opens request 9 from its card and waits for the info page and its two views.
    void openRequest()
    {
        // The same status goes out at most once a second.
        flow.clock.advance(1000);
        ASSERT_FALSE(cards().isEmpty());
        tap(cards().first());
        ASSERT_TRUE(waitForPage(H::kSiparisInfo));
        ASSERT_TRUE(waitFor("TalepAmbar/Html/Satir", 1));
        // Both warehouse reads in: the source warehouse then tells whether it wants shelves.
        ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return holder()->getAmbarRef(false) == D::ambar3
                           && holder()->getAmbarRef(true) == D::ambar4
                           && !holder()->isPageLoading();
                },
                5000));
        settleWidgets();
    }
};

TEST_F(TransferRequestTest, SearchListsAllRequestsOnceThenByDateAndText)
{
    flow.erp.enqueue("TalepAmbar/Liste",
                     FakeErpAnswer::envelope({{"lines", flow.documents.talepListesi}}).after(300));
    ASSERT_TRUE(showScreen(kRoute));
    EXPECT_TRUE(texts().contains("Bilgiler Yükleniyor"));
    EXPECT_EQ(page<SayfaTalepArama>(), nullptr);
    flow.clock.advance(200);
    ASSERT_TRUE(waitFor("TalepAmbar/Liste", 1));
    ASSERT_NE(page<SayfaTalepArama>(), nullptr);
    EXPECT_TRUE(holder()->isPageLoading());
    EXPECT_FALSE(texts().contains("Sipariş Bulunamadı"));
    flow.clock.advance(300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !holder()->isPageLoading(); }, 5000));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("TalepAmbar/Liste"), 1);
    const FakeErpRequest first = flow.erp.requestsTo("TalepAmbar/Liste").front();
    EXPECT_TRUE(first.hasField("donem"));
    EXPECT_TRUE(first.hasField("ambar"));
    EXPECT_EQ(first.field("source"), "siparis_toplama");
    for (const char *absent : {"searchtext", "date_start", "date_end"})
        EXPECT_FALSE(first.hasField(absent)) << absent;
    EXPECT_TRUE(texts().contains("Talep Karşılama"));
    EXPECT_TRUE(texts().contains("Lütfen Karşılamak İstediğiniz Siparişi Seçiniz"));
    EXPECT_EQ(cards().size(), 1);

    ASSERT_TRUE(flow.tapBottomEntry(1));
    EXPECT_TRUE(texts().contains("Detaylı Sipariş Arama"));
    submitSearch(QString());
    ASSERT_TRUE(waitFor("TalepAmbar/Liste", 2));
    const FakeErpRequest open = flow.erp.requestsTo("TalepAmbar/Liste").back();
    ASSERT_TRUE(open.hasField("date_start"));
    ASSERT_TRUE(open.hasField("date_end"));
    EXPECT_EQ(open.field("date_start"), "");
    EXPECT_EQ(open.field("date_end"), "");

    page<SayfaTalepArama>()->pageState().dateRangeFilter = DateTimeRange{
            QDateTime(QDate(2024, 1, 5), QTime(0, 0)), QDateTime(QDate(2024, 1, 9), QTime(23, 59))};
    submitSearch("TL9");
    ASSERT_TRUE(waitFor("TalepAmbar/Liste", 3));
    const FakeErpRequest dated = flow.erp.requestsTo("TalepAmbar/Liste").back();
    EXPECT_EQ(dated.field("date_start"), "2024-01-05");
    EXPECT_EQ(dated.field("date_end"), "2024-01-09");
    EXPECT_EQ(dated.field("searchtext"), "TL9");

    // The first tab sends no dates.
    ASSERT_TRUE(flow.tapBottomEntry(0));
    submitSearch(QString());
    ASSERT_TRUE(waitFor("TalepAmbar/Liste", 4));
    EXPECT_FALSE(flow.erp.requestsTo("TalepAmbar/Liste").back().hasField("date_start"));
}

TEST_F(TransferRequestTest, CardsShowTheRequestAndItsCollectorInPaletteColours)
{
    flow.documents.talepListesi.clear();
    for (int i = 1; i <= 11; ++i) {
        boost::json::object row = D::talepRow(100 + i, ("TL" + std::to_string(100 + i)).c_str());
        if (i == 2) {
            row["toplayan"] = 60;
            row["toplayan_kisi"] = "Ayşe Kaya";
        }
        flow.documents.talepListesi.push_back(row);
    }
    H *h = open();
    ASSERT_NE(h, nullptr);
    const QList<QWidget *> shown = cards();
    ASSERT_EQ(shown.size(), 11);
    const QStringList all = texts();
    EXPECT_TRUE(all.contains("1. Sipariş No : TL101"));
    EXPECT_TRUE(all.contains("11. Sipariş No : TL111"));
    EXPECT_TRUE(all.contains("Haftalık şube ihtiyacı"));
    EXPECT_TRUE(all.contains("Şube 2 - Şube Deposu"));
    EXPECT_EQ(all.count("Toplayan: "), 1);
    EXPECT_TRUE(all.contains("Ayşe Kaya"));
    const auto colour = [&](int i) {
        return qobject_cast<GradientTile *>(shown.at(i))->topColor();
    };
    EXPECT_EQ(colour(5), colour(0));
    EXPECT_EQ(colour(10), colour(0));
    EXPECT_NE(colour(1), colour(0));
    shootTheCards("transfer_request_search");

    // An empty answer says so once the page is no longer busy.
    flow.documents.talepListesi.clear();
    flow.erp.enqueue("TalepAmbar/Liste",
                     FakeErpAnswer::envelope({{"lines", boost::json::array()}}).after(300));
    submitSearch(QString());
    ASSERT_TRUE(waitFor("TalepAmbar/Liste", 2));
    EXPECT_TRUE(h->isPageLoading());
    EXPECT_FALSE(texts().contains("Sipariş Bulunamadı"));
    flow.clock.advance(300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !h->isPageLoading(); }, 5000));
    settleWidgets();
    EXPECT_TRUE(texts().contains("Sipariş Bulunamadı"));
    EXPECT_TRUE(cards().isEmpty());
}

TEST_F(TransferRequestTest, ServerTextsThatLookLikeMarkupShowAsTheyCame)
{
    boost::json::object row = D::talepRow(D::talepRef, D::talepNo);
    row["desc"] = "<b>Acil</b> ihtiyaç";
    row["talepeden_isyeri"] = "<i>Şube</i> 2";
    row["toplayan"] = FakeErpSession::userRef; // the signed-in user: the request still opens
    row["toplayan_kisi"] = "<u>Ali</u>";
    flow.documents.talepListesi = {row};
    flow.erp.setHandler("TalepAmbar/Oku/9", [](const FakeErpRequest &) {
        boost::json::object talep = D::talep9();
        talep["description"] = "<h1>Büyük</h1> talep";
        return FakeErpAnswer::envelope({{"value", talep}});
    });
    const auto label = [this](const QString &text) -> QLabel * {
        for (QLabel *l : screen->window()->findChildren<QLabel *>())
            if (l->isVisible() && l->text() == text)
                return l;
        return nullptr;
    };
    H *h = open();
    ASSERT_NE(h, nullptr);
    for (const QString &text : {QStringLiteral("<b>Acil</b> ihtiyaç"),
                                QStringLiteral("<i>Şube</i> 2 - Şube Deposu"),
                                QStringLiteral("<u>Ali</u>")}) {
        QLabel *shown = label(text);
        ASSERT_NE(shown, nullptr) << text.toStdString();
        EXPECT_EQ(shown->textFormat(), Qt::PlainText) << text.toStdString();
    }
    openRequest();
    QLabel *title = label(QStringLiteral("<h1>Büyük</h1> talep"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
}

TEST_F(TransferRequestTest, AScanOnTheSearchPageChangesNothing)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    LogCapture log;
    flow.erp.clearRequests();
    flow.wedge(D::urun10Barcode);
    settleWidgets();
    flow.clock.advance(1500);
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);
    EXPECT_TRUE(log.lines().join('\n').contains(
            "onBarcodeReaderSubmit exit since page is siparis_arama"));
}

TEST_F(TransferRequestTest, CollectorTestOpensFreeAndOwnRequestsOnly)
{
    struct Case
    {
        const char *name;
        qint64 collector;
        bool opens;
    };
    const Case cases[] = {
            {"free", 0, true}, {"own", FakeErpSession::userRef, true}, {"another user", 60, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        boost::json::object row = D::talepRow(D::talepRef, D::talepNo);
        row["toplayan"] = c.collector;
        row["toplayan_kisi"] = "Ayşe Kaya";
        flow.documents.talepListesi = {row};
        H *h = open();
        ASSERT_NE(h, nullptr);
        flow.erp.clearRequests();
        tap(cards().first());
        if (c.opens) {
            EXPECT_TRUE(waitForPage(H::kSiparisInfo));
        } else {
            EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
            ASSERT_TRUE(settleRequests());
            EXPECT_TRUE(flow.erp.requests().empty());
            EXPECT_TRUE(said().contains("Bu Sipariş Ayşe Kaya tarafından toplanıyor!! "));
        }
        screen->closeRoute();
        settleWidgets();
    }
}

TEST_F(TransferRequestTest, OpeningReadsClaimsAndLoadsTheViewsInOrder)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    flow.erp.clearRequests();
    openRequest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf("Listele/Ambar") == 2; }, 5000));
    const QStringList order = endpoints();
    ASSERT_EQ(order.size(), 6) << order.join(", ").toStdString();
    EXPECT_EQ(order.at(0), "TalepAmbar/Oku/9");
    EXPECT_EQ(order.at(1), "TalepAmbar/Islem/Toplaniyor");
    // The warehouse reads are not awaited: they run beside the info view.
    QStringList middle = order.mid(2, 3);
    middle.sort();
    EXPECT_EQ(middle, QStringList({"Listele/Ambar", "Listele/Ambar", "TalepAmbar/Html/Baslik"}));
    EXPECT_EQ(order.at(5), "TalepAmbar/Html/Satir");

    const FakeErpRequest read = flow.erp.requestsTo("TalepAmbar/Oku/9").front();
    EXPECT_EQ(read.fieldNames(),
              QStringList({"template", "fisToplanacak", "toplamaRef", "bearer"}));
    EXPECT_EQ(read.field("template"), "");
    EXPECT_EQ(read.field("fisToplanacak"), "true");
    EXPECT_EQ(read.field("toplamaRef"), "0");
    EXPECT_EQ(flow.erp.requestsTo("TalepAmbar/Islem/Toplaniyor").front().field("reference"), "9");
    QStringList warehouses;
    for (const FakeErpRequest &r : flow.erp.requestsTo("Listele/Ambar"))
        warehouses << r.field("reference");
    warehouses.sort();
    EXPECT_EQ(warehouses, QStringList({"3", QString::number(D::ambar4)}));
    const FakeErpRequest info = flow.erp.requestsTo("TalepAmbar/Html/Baslik").front();
    EXPECT_EQ(info.field("template"), "lupradin_bilgi");
    EXPECT_TRUE(info.hasField("guid"));
    const FakeErpRequest list = flow.erp.requestsTo("TalepAmbar/Html/Satir").front();
    EXPECT_EQ(list.field("template"), "lupradin_list");
    for (const char *key : {"sortColumn", "sortType", "pageWidth", "pageHeight"})
        EXPECT_TRUE(list.hasField(key)) << key;

    // All of the page at one moment: a view's answer may still rebuild the title meanwhile.
    const QStringList summary{QStringLiteral("SİPARİŞ NO : TL9"),
                              QStringLiteral("Satır Sayısı : 1"),
                              QStringLiteral("Haftalık şube ihtiyacı"),
                              QStringLiteral("Sipariş Özeti")};
    QStringList shown;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                shown = texts();
                for (const QString &text : summary)
                    if (!shown.contains(text))
                        return false;
                return true;
            },
            3000))
            << qPrintable(shown.join("|"));
    EXPECT_EQ(h->getCachedHtmlForInfo(), D::talepBilgiHtml);
    EXPECT_EQ(flow.app().currentStatus, "Talep Toplama");
    EXPECT_EQ(flow.app().subPage, "TL9");
    EXPECT_EQ(flow.app().objectReference, 9);
    EXPECT_EQ(h->getAmbarRef(false), D::ambar3);
    EXPECT_EQ(h->getAmbarRef(true), D::ambar4);
    EXPECT_EQ(h->fis().getFisTuruAsString(), "talep");
    EXPECT_EQ(UtilForMap::getAsInt(h->fis().attributes, "toplamaRef", -1), 0);
    shoot("transfer_request_info");
}

TEST_F(TransferRequestTest, AReadWithoutAReferenceKeepsTheSearchPage)
{
    struct Case
    {
        const char *name;
        FakeErpAnswer answer;
        const char *message;
    };
    const Case cases[] = {
            {"with messages",
             FakeErpAnswer::failure(404, QString::fromUtf8("Talep bulunamadı.")),
             "Talep bulunamadı."},
            {"without messages",
             FakeErpAnswer::envelope({{"value", {{"voucherNo", "TL9"}}}}),
             "Fiş okunamadı.\n"},
    };
    H *h = open();
    ASSERT_NE(h, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        flow.erp.clearRequests();
        sink->shown.clear();
        sink->lists.clear();
        flow.erp.enqueue("TalepAmbar/Oku/9", c.answer);
        tap(cards().first());
        ASSERT_TRUE(waitFor("TalepAmbar/Oku/9", 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !h->isPageLoading(); }, 5000));
        settleWidgets();
        EXPECT_TRUE(said().contains(QString::fromUtf8(c.message)));
        EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
        EXPECT_EQ(endpoints(), QStringList({"TalepAmbar/Oku/9"}));
    }
}

TEST_F(TransferRequestTest, ARefusedClaimLeavesAnEmptyRequestOnTheSearchPage)
{
    struct Case
    {
        const char *name;
        std::function<void()> script;
        const char *message;
    };
    const std::vector<Case> cases = {
            {"refused",
             [this] {
                 flow.erp.enqueue("TalepAmbar/Islem/Toplaniyor",
                                  FakeErpAnswer::failure(
                                          200, QString::fromUtf8("Talep başka kullanıcıda.")));
             },
             "Talep başka kullanıcıda."},
            {"refused without messages",
             [this] {
                 flow.erp.enqueue("TalepAmbar/Islem/Toplaniyor",
                                  FakeErpAnswer::envelope({{"isok", false}}));
             },
             "Talep toplamaya alınamadı."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        H *h = open();
        ASSERT_NE(h, nullptr);
        flow.erp.clearRequests();
        c.script();
        flow.clock.advance(1000);
        tap(cards().first());
        ASSERT_TRUE(waitFor("TalepAmbar/Oku/9", 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return said().contains(c.message); }, 5000))
                << said().join(" | ").toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !h->isPageLoading(); }, 5000));
        settleWidgets();
        EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
        EXPECT_NE(page<SayfaTalepArama>(), nullptr);
        ASSERT_TRUE(settleRequests());
        EXPECT_EQ(flow.erp.countOf("TalepAmbar/Html/Baslik"), 0);
        EXPECT_EQ(flow.erp.countOf("TalepAmbar/Html/Satir"), 0);
        EXPECT_EQ(flow.erp.countOf("Listele/Ambar"), 0);
        // No request in the flow: an empty one of its kind in fulfilment mode.
        EXPECT_EQ(h->getFisReference(), 0);
        EXPECT_TRUE(h->getFisNo().isEmpty());
        EXPECT_EQ(h->getSatirSayisi(), 0);
        EXPECT_EQ(h->fis().getFisTuruAsString(), "talep");
        EXPECT_TRUE(h->fis().fisKarsilama);
        EXPECT_NE(flow.app().currentStatus, "Talep Toplama");
        sink->shown.clear();
        ASSERT_TRUE(flow.tapBottomEntry(0));
        EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
        screen->closeRoute();
        settleWidgets();
        flow.app().apiClient.setApiUrl(flow.erp.baseUrl());
        flow.erp.setHandler("TalepAmbar/Oku/9", [](const FakeErpRequest &) {
            return FakeErpAnswer::envelope({{"value", D::talep9()}});
        });
    }
}

TEST_F(TransferRequestTest, AHeldClaimKeepsTheSearchPageBusy)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    flow.erp.enqueue("TalepAmbar/Islem/Toplaniyor", FakeErpAnswer::envelope().after(5000));
    tap(cards().first());
    ASSERT_TRUE(waitFor("TalepAmbar/Islem/Toplaniyor", 1));
    EXPECT_TRUE(h->isPageLoading());
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
    // A second tap while the claim is out reads nothing more.
    AppErrorHandler::detach(h->talepSec(page<SayfaTalepArama>(),
                                        SimpleListableItem::fromMap(D::talepRow(9, "TL9"))),
                            "test");
    settleWidgets();
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("TalepAmbar/Oku/9"), 1);
    EXPECT_EQ(flow.erp.countOf("TalepAmbar/Html/Baslik"), 0);
    flow.clock.advance(5000);
    EXPECT_TRUE(waitForPage(H::kSiparisInfo));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("TalepAmbar/Oku/9"), 1);
    EXPECT_EQ(flow.erp.countOf("TalepAmbar/Islem/Toplaniyor"), 1);
}

TEST_F(TransferRequestTest, ReleaseAsksThenPostsAndReturnsToAFreshList)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openRequest();
    flow.erp.clearRequests();
    AppErrorHandler::detach(h->onGoBack(screen->currentPage()), "test");
    settleWidgets();
    ASSERT_NE(question(), nullptr);
    EXPECT_TRUE(texts().contains("Yapılan Değişiklikler Kaybolacak!"));
    EXPECT_TRUE(texts().contains("Talep listesine dönmek istiyor musunuz?"));
    tap(buttonNamed("İptal"));
    EXPECT_EQ(question(), nullptr);
    EXPECT_TRUE(h->isPageNamed(H::kSiparisInfo));
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(flow.erp.requests().empty());

    // A failed release also leads back.
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails);
        if (!h->isPageNamed(H::kSiparisInfo)) {
            openRequest();
            ASSERT_TRUE(flow.tapBottomEntry(0));
        }
        flow.erp.clearRequests();
        flow.clock.advance(1000);
        if (fails)
            flow.erp.enqueue("TalepAmbar/Islem/ToplaniyorIptal",
                             FakeErpAnswer::failure(500, "Sunucu hatası").after(400));
        ASSERT_TRUE(QMetaObject::invokeMethod(
                screen->currentPage()->findChild<QWidget *>("flowBackButton"), "click"));
        settleWidgets();
        ASSERT_NE(question(), nullptr);
        tap(buttonNamed("Tamam"));
        ASSERT_TRUE(waitFor("TalepAmbar/Islem/ToplaniyorIptal", 1));
        EXPECT_EQ(
                flow.erp.requestsTo("TalepAmbar/Islem/ToplaniyorIptal").front().field("reference"),
                "9");
        if (fails) {
            // Nothing moves before the answer.
            EXPECT_TRUE(h->isPageNamed(H::kSiparisInfo));
            flow.clock.advance(400);
        }
        ASSERT_TRUE(waitForPage(H::kSiparisArama));
        EXPECT_EQ(h->getMenuIndex(), 0);
        EXPECT_EQ(question(), nullptr);
        EXPECT_EQ(flow.app().currentStatus, "Talep Karşılama");
        EXPECT_TRUE(waitFor("TalepAmbar/Liste", 1));
        EXPECT_EQ(cards().size(), 1);
    }
}

} // namespace

namespace {

TEST_F(TransferRequestTest, CheckThenOneSaveAfterWhichTheRouteOnlyCloses)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openRequest();
    sink->shown.clear();
    ASSERT_NO_FATAL_FAILURE(expectEntryRefused(4, H::kSiparisInfo));

    ASSERT_NO_FATAL_FAILURE(openTheFirstCheck("TalepAmbar/Kontrol"));
    const FakeErpRequest check = flow.erp.requestsTo("TalepAmbar/Kontrol").front();
    EXPECT_EQ(check.field("reference"), "9");
    EXPECT_EQ(check.field("template"), "lupradin");
    EXPECT_EQ(check.field("dosave"), "false");
    const QJsonObject fis = QJsonDocument::fromJson(check.field("fis").toUtf8()).object();
    EXPECT_EQ(fis.value("fis_turu").toString(), "talep");
    EXPECT_EQ(fis.value("reference").toInt(), 9);
    EXPECT_TRUE(check.field("fis").contains("TL9"));
    EXPECT_EQ(fis.value("nereye").toObject().value("ambar").toObject().value("reference").toInt(),
              D::ambar3);
    EXPECT_EQ(fis.value("nereden").toObject().value("ambar").toObject().value("reference").toInt(),
              D::ambar4);
    EXPECT_EQ(fis.value("attributes").toObject().value("toplamaRef").toInt(-1), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonNamed("Fiş Kaydet") != nullptr; }, 5000));
    // The server did not offer printing; the request's pages print all the same.
    EXPECT_NE(page<SayfaTalepKontrolAndSave>()->container()->findChild<QWidget *>("printPanel"),
              nullptr);
    shoot("transfer_request_check");

    // Every build of the check asks again.
    h->refreshScreen();
    settleWidgets();
    flow.clock.advance(500);
    ASSERT_TRUE(waitFor("TalepAmbar/Kontrol", 2));

    ASSERT_NO_FATAL_FAILURE(saveWith("Fiş Kaydet", "TalepAmbar/Kontrol", 3));
    EXPECT_EQ(flow.erp.requestsTo("TalepAmbar/Kontrol").back().field("dosave"), "true");
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonNamed("Menüye Geri Dön") != nullptr; }, 5000));
    h->refreshScreen();
    settleWidgets();
    ASSERT_NO_FATAL_FAILURE(expectPostsAfterASecond("TalepAmbar/Kontrol", 3));

    // Saved: back leaves the route without a second save or a release.
    AppErrorHandler::detach(h->onGoBack(screen->currentPage()), "test");
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.isNull() || flow.top() != screen; }, 5000));
    ASSERT_NO_FATAL_FAILURE(expectPostsAfterASecond("TalepAmbar/Kontrol", 3));
    EXPECT_EQ(flow.erp.countOf("TalepAmbar/Islem/ToplaniyorIptal"), 0);
}

TEST_F(TransferRequestTest, ASavedRequestClosesOnAMenuTapOrItsButtonAndDropsScans)
{
    for (const char *way : {"menu", "button"}) {
        SCOPED_TRACE(way);
        H *h = open();
        ASSERT_NE(h, nullptr);
        openRequest();
        ASSERT_NO_FATAL_FAILURE(openTheFirstCheck("TalepAmbar/Kontrol"));
        ASSERT_TRUE(waitForButton("Fiş Kaydet"));
        tap(buttonNamed("Fiş Kaydet"));
        flow.clock.advance(500);
        ASSERT_TRUE(
                QTest::qWaitFor([&] { return buttonNamed("Menüye Geri Dön") != nullptr; }, 5000));
        flow.erp.clearRequests();
        flow.wedge(D::urun10Barcode);
        flow.clock.advance(1000);
        ASSERT_TRUE(settleRequests());
        EXPECT_TRUE(h->isPageNamed(H::kKayit));
        EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);
        if (QString::fromLatin1(way) == "menu")
            ASSERT_TRUE(flow.tapBottomEntry(3));
        else
            tap(buttonNamed("Menüye Geri Dön"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen.isNull() || flow.top() != screen; }, 5000));
        ASSERT_NO_FATAL_FAILURE(expectPostsAfterASecond("TalepAmbar/Kontrol", 0));
        EXPECT_EQ(flow.erp.countOf("TalepAmbar/Islem/ToplaniyorIptal"), 0);
    }
}

} // namespace

namespace {

TEST_F(TransferRequestTest, TheChosenCarrierShowsOnTheInfoPage)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openRequest();
    EXPECT_TRUE(texts().contains("TAŞIYICI FİRMA SEÇİMİ"));
    QAbstractButton *card = buttonNamed("Taşıyıcı Firma");
    ASSERT_NE(card, nullptr);
    card->click();
    settleWidgets();
    EXPECT_TRUE(h->isPageNamed(H::kTasiyiciSecim));
    auto *choice = page<ObjectSelectionListPage>();
    ASSERT_NE(choice, nullptr);
    choice->barcodeReader()->callOnSubmit("Kargo");
    ASSERT_TRUE(waitFor("Listele/Cari", 1));
    EXPECT_EQ(flow.erp.requestsTo("Listele/Cari").back().field("tip"), "kargo");
    ASSERT_TRUE(QTest::qWaitFor([choice] { return choice->model()->rowCount() == 1; }, 5000));
    QListView *list = choice->listView();
    QTest::mouseClick(list->viewport(),
                      Qt::LeftButton,
                      {},
                      list->visualRect(choice->model()->index(0, 0)).center());
    settleWidgets();
    EXPECT_TRUE(h->isPageNamed(H::kSiparisInfo));
    EXPECT_EQ(h->getMenuIndex(), 0);
    EXPECT_EQ(h->fis().tasiyici->reference, 31);
    EXPECT_TRUE(QTest::qWaitFor([&] { return texts().join('|').contains("Hızlı Kargo"); }, 3000));
    shoot("transfer_request_info_carrier");
}

TEST_F(TransferRequestTest, LineListLinksSortAndOpenLines)
{
    flow.grant({"pref.tiklama_ile_secim"});
    H *h = open();
    ASSERT_NE(h, nullptr);
    openRequest();
    ASSERT_TRUE(flow.tapBottomEntry(1));
    EXPECT_TRUE(h->isPageNamed(H::kSiparisListe));
    // The new page's labels show one event-loop turn after the redraw, later under load.
    EXPECT_TRUE(QTest::qWaitFor([&] { return texts().contains("Sipariş Satır Listesi"); }, 3000));
    EXPECT_NE(screen->currentPage()->findChild<QWidget *>("talepSatirListesi"), nullptr);
    shoot("transfer_request_lines_html");

    flow.erp.clearRequests();
    SayfaTalepListe::onHtmlLinkClick(h, screen->currentPage(), "sort://kod/asc");
    ASSERT_TRUE(waitFor("TalepAmbar/Html/Satir", 1));
    const FakeErpRequest sorted = flow.erp.requestsTo("TalepAmbar/Html/Satir").front();
    EXPECT_EQ(sorted.field("sortColumn"), "kod");
    EXPECT_EQ(sorted.field("sortType"), "asc");

    struct Link
    {
        const char *url;
        bool right;
        bool opens;
        bool unknown;
    };
    const Link links[] = {{"satir_select://21", true, true, false},
                          {"satir_select://2x", true, false, false},
                          {"satir_select://99", true, false, true},
                          {"satir_select://21", false, false, false},
                          {"other://21", true, false, false}};
    for (const Link &l : links) {
        SCOPED_TRACE(std::string(l.url) + (l.right ? " with right" : " without right"));
        flow.grant(l.right ? QStringList{"pref.tiklama_ile_secim"} : QStringList{});
        h->clearSatirDuzenleme();
        h->setPage(H::kSiparisListe, 1);
        settleWidgets();
        sink->shown.clear();
        SayfaTalepListe::onHtmlLinkClick(h, screen->currentPage(), QString::fromLatin1(l.url));
        settleWidgets();
        EXPECT_EQ(h->isSatirDuzenleniyor(), l.opens);
        EXPECT_EQ(h->isPageNamed(H::kUrunOkutma), l.opens);
        EXPECT_EQ(said().contains("Satır bulunamadı."), l.unknown);
        if (l.opens) {
            // A fresh reading of nothing yet, remembered as the one under edit.
            const auto line = h->getSatirForEdit();
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->reference, D::talepSatir21);
            const auto reading = line->getKarsilamaSatiriFromGuid(line->duzenlenenKarsilamaGuid);
            ASSERT_NE(reading, nullptr);
            EXPECT_EQ(reading->miktar, 0);
        }
    }
}

TEST_F(TransferRequestTest, ScansReadAgainstTheRequestLines)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openRequest();
    flow.erp.clearRequests();
    ASSERT_NO_FATAL_FAILURE(scanIsSearchedASecondLater(D::urun10Barcode));
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->isSatirDuzenleniyor(); }, 5000));
    settleWidgets();
    const auto line = h->getSatirForEdit();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->reference, D::talepSatir21);
    const auto reading = line->getKarsilamaSatiriForEdit(true);
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->miktar, 1);
    EXPECT_EQ(reading->code, D::urun10Barcode);
    EXPECT_NE(page<SayfaTalepUrunOkutma>()->editor(), nullptr);
    shoot("transfer_request_editor");

    // The same barcode counts up without the server, up to the requested 5.
    for (int i = 2; i <= 5; ++i) {
        flow.wedge(D::urun10Barcode);
        settleWidgets();
        EXPECT_EQ(reading->miktar, i);
    }
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 1);

    // With a line under edit a shelf address becomes its remembered reading's picking shelf.
    flow.wedge(D::stokYeri55Code);
    ASSERT_TRUE(waitFor("Listele/Urun", 2));
    EXPECT_TRUE(QTest::qWaitFor(
            [&] { return reading->karsilananStokYeri->reference == D::stokYeri55; }, 5000));
    EXPECT_EQ(line->getKarsilamaSatiriFromGuid(line->duzenlenenKarsilamaGuid), reading);

    // A search-path read of a fully read line is refused.
    h->clearSatirDuzenleme();
    h->clearAllSatirKarsilamaSatirGuid();
    h->refreshScreen();
    sink->shown.clear();
    flow.wedge(D::urun10Barcode);
    ASSERT_TRUE(waitFor("Listele/Urun", 3));
    EXPECT_TRUE(QTest::qWaitFor(
            [&] { return said().contains("Bu ürüne ihtiyacınız yok. Sipariş tamamlandı"); }, 5000));
    EXPECT_EQ(line->getKarsilananMiktar(), 5);

    struct Scan
    {
        const char *text;
        const char *card;
        bool sound;
    };
    const Scan scans[] = {{D::urun7Barcode, "Siparişte okuttuğunuz ürün bulunamadı.", true},
                          {D::stokYeri55Code, "Stok Yeri Eklemek İçin Satır Seçiniz!!", false},
                          {"XYZ", "Ürün Bulunamadı !.", true}};
    int count = 3;
    for (const Scan &s : scans) {
        SCOPED_TRACE(s.text);
        sink->shown.clear();
        flow.wedge(s.text);
        ASSERT_TRUE(waitFor("Listele/Urun", ++count));
        ASSERT_TRUE(
                QTest::qWaitFor([&] { return said().contains(QString::fromUtf8(s.card)); }, 5000));
        for (const auto &shown : sink->shown) {
            if (shown.text == QString::fromUtf8(s.card)) {
                EXPECT_EQ(shown.options.playSound, s.sound);
            }
        }
    }
}

TEST_F(TransferRequestTest, ShelfRuleOfTheSourceWarehouseHoldsTheEditedReading)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openRequest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->getAmbar(true)->requiredRafYeriSelection == true; },
                                5000));
    ASSERT_NO_FATAL_FAILURE(scanIsSearchedASecondLater(D::urun10Barcode));
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->isSatirDuzenleniyor(); }, 5000));
    settleWidgets();
    const auto line = h->getSatirForEdit();
    const auto reading = line->getKarsilamaSatiriForEdit(true);
    ASSERT_EQ(reading->miktar, 1);

    const QString rule = QStringLiteral("Miktar Dolu İken Raf Yeri Boş Olamaz");
    for (int entry = 0; entry < 5; ++entry) {
        SCOPED_TRACE(entry);
        sink->shown.clear();
        ASSERT_TRUE(flow.tapBottomEntry(entry));
        EXPECT_TRUE(said().contains(rule));
        EXPECT_TRUE(h->isPageNamed(H::kUrunOkutma));
        EXPECT_TRUE(h->isSatirDuzenleniyor());
    }
    sink->shown.clear();
    AppErrorHandler::detach(h->onGoBack(screen->currentPage()), "test");
    settleWidgets();
    EXPECT_TRUE(said().contains(rule));
    EXPECT_TRUE(h->isSatirDuzenleniyor());
    auto *editor = page<SayfaTalepUrunOkutma>()->editor();
    ASSERT_NE(editor, nullptr);
    sink->shown.clear();
    const auto done = editor->params().onEditDone;
    done();
    settleWidgets();
    EXPECT_TRUE(said().contains(rule));
    EXPECT_TRUE(h->isSatirDuzenleniyor());

    // The arrows ask the login data's warehouse, which asks nothing: they answer at the ends.
    sink->shown.clear();
    editor->params().onAtFirstSatir();
    editor->params().onAtLastSatir();
    EXPECT_TRUE(said().contains("ilk satirdasın"));
    EXPECT_TRUE(said().contains("son satırdasın"));
    // They go on to the line unless the login data's warehouse itself wants shelves.
    for (const bool loginWants : {true, false}) {
        SCOPED_TRACE(loginWants);
        flow.app().loginData.warehouse
                = loginWants ? std::make_shared<Ambar>(
                          Ambar::Params{.reference = D::ambar4, .requiredRafYeriSelection = true})
                             : nullptr;
        const int before = h->state().refreshCounter;
        sink->shown.clear();
        const auto next = editor->params().onNextSatir;
        next(line);
        settleWidgets();
        EXPECT_TRUE(said().contains(rule));
        EXPECT_EQ(h->state().refreshCounter > before, !loginWants);
        EXPECT_EQ(h->getSatirForEdit(), line);
        editor = page<SayfaTalepUrunOkutma>()->editor();
        ASSERT_NE(editor, nullptr);
    }

    // Another found product is refused, with or without the reading's shelf.
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed);
        if (placed)
            reading->setRafYeriForKarsilama(D::stokYeri55, D::stokYeri55Code);
        flow.wedge("URUN");
        ASSERT_TRUE(QTest::qWaitFor([&] { return h->productSearchResult->hasItems(); }, 5000));
        settleWidgets();
        auto *found = screen->currentPage()->findChild<ArananUrunListesi *>();
        ASSERT_NE(found, nullptr);
        sink->shown.clear();
        found->select(0);
        settleWidgets();
        EXPECT_TRUE(said().contains(rule + "!"));
        EXPECT_FALSE(h->productSearchResult->hasItems());
        EXPECT_EQ(h->getSatirForEdit(), line);
    }

    // The shelf field lists the source warehouse's places and sets the picking shelf.
    reading->setRafYeriForKarsilama(0, QString());
    editor = page<SayfaTalepUrunOkutma>()->editor();
    ASSERT_NE(editor, nullptr);
    editor->params().onTapRafAdresi();
    settleWidgets();
    auto *shelves = qobject_cast<RafBilgisiEklemeSayfasi *>(flow.top());
    ASSERT_NE(shelves, nullptr);
    ASSERT_NE(shelves->searchWarehouse(), nullptr);
    EXPECT_EQ(shelves->searchWarehouse()->reference, D::ambar4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shelves->searchResult().hasItems(); }, 5000));
    EXPECT_EQ(flow.erp.requestsTo("Listele/RafAdresleri").back().field("filter_ambar"),
              QString::number(D::ambar4));
    settleWidgets();
    QAbstractButton *place = buttonNamed("A-03");
    ASSERT_NE(place, nullptr);
    place->click();
    settleWidgets();
    EXPECT_TRUE(QTest::qWaitFor([&] { return flow.top() == screen; }, 5000));
    EXPECT_EQ(reading->karsilananStokYeri->reference, 3);
    EXPECT_EQ(reading->karsilananStokYeri->code, "A-03");
}

TEST_F(TransferRequestTest, TheLineListEmptiesOpensAndTurnsItsLines)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openRequest();
    auto *scan = scanningPage<SayfaTalepUrunOkutma>();
    ASSERT_NE(scan, nullptr);
    ASSERT_NE(scan->lineList(), nullptr);
    const auto line = h->fis().getSatirFromReference(D::talepSatir21);
    line->addKarsilamaSatiri({.miktar = 2});
    h->refreshScreen();
    settleWidgets();
    shoot("transfer_request_reading_list");

    scan->lineList()->params().onDelete(line);
    settleWidgets();
    EXPECT_EQ(line->getKarsilananMiktar(), 0);
    EXPECT_EQ(h->fis().getSatirFromReference(D::talepSatir21), line);

    line->addKarsilamaSatiri({.miktar = 2});
    scan->lineList()->params().onEdit(line, "list");
    settleWidgets();
    EXPECT_TRUE(h->isSatirDuzenleniyor());
    EXPECT_TRUE(line->duzenlenenKarsilamaGuid.isEmpty() || h->getSatirForEdit() == line);
    endTheEdit();

    const bool before = h->linesReversed;
    scan->lineList()->params().onReverse();
    EXPECT_NE(h->linesReversed, before);
}

// A tap on a line card of the reading page opens that line, for users with the right; the
// second tap of a double tap opens nothing more.
TEST_F(TransferRequestTest, ATapOnALineCardOpensTheLineWithTheRight)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openRequest();
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "with the right" : "without the right");
        flow.grant(right ? QStringList{"pref.tiklama_ile_secim"} : QStringList{});
        h->clearSatirDuzenleme();
        auto *scan = scanningPage<SayfaTalepUrunOkutma>();
        ASSERT_NE(scan, nullptr);
        ASSERT_NE(scan->lineList(), nullptr);
        ASSERT_FALSE(scan->lineList()->cards().isEmpty());
        FisSatirKarti *card = scan->lineList()->cards().first();
        QWidget *face = card->findChild<QWidget *>("fisSatirKartiYuzu");
        ASSERT_NE(face, nullptr);
        const qint64 reference = card->satir()->reference;
        QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
        settleWidgets();
        EXPECT_EQ(h->isSatirDuzenleniyor(), right);
        if (right) {
            ASSERT_NE(h->getSatirForEdit(), nullptr);
            EXPECT_EQ(h->getSatirForEdit()->reference, reference);
        }
    }
}

TEST_F(TransferRequestTest, WithTheWedgeOffNoHandlerIsRegistered)
{
    flow.app().rawKeboardListener = false;
    ASSERT_TRUE(showScreen(kRoute));
    EXPECT_FALSE(screen->hasScannerHandler());
    screen->closeRoute();
    settleWidgets();
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }, 5000));

    flow.app().rawKeboardListener = true;
    H *h = open();
    ASSERT_NE(h, nullptr);
    expectCloseFreesTheScanner();
}

} // namespace

namespace {

TEST_F(TransferRequestTest, BackWalksThePagesDownToTheFirstTabThenCloses)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openRequest();
    ASSERT_NO_FATAL_FAILURE(openTheFirstCheck("TalepAmbar/Kontrol"));
    ASSERT_TRUE(waitForButton("Fiş Kaydet"));
    // The save is held: back from "kayit" before the answer is no save yet.
    flow.erp.enqueue("TalepAmbar/Kontrol", FakeErpAnswer::envelope().after(60'000));
    tap(buttonNamed("Fiş Kaydet"));
    ASSERT_TRUE(h->isPageNamed(H::kKayit));
    flow.clock.advance(500);
    ASSERT_TRUE(waitFor("TalepAmbar/Kontrol", 2));
    const QStringList chain{H::kKontrol, H::kUrunOkutma, H::kSiparisListe, H::kSiparisInfo};
    for (const QString &expected : chain) {
        SCOPED_TRACE(expected.toStdString());
        AppErrorHandler::detach(h->onGoBack(screen->currentPage()), "test");
        settleWidgets();
        EXPECT_TRUE(h->isPageNamed(expected)) << h->getCurrentPageName().toStdString();
    }
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("TalepAmbar/Islem/ToplaniyorIptal"), 0);

    // The detailed tab goes back to the first one, which closes the route.
    flow.erp.clearRequests();
    AppErrorHandler::detach(h->releaseTalep(), "test");
    ASSERT_TRUE(waitForPage(H::kSiparisArama));
    ASSERT_TRUE(flow.tapBottomEntry(1));
    AppErrorHandler::detach(h->onGoBack(screen->currentPage()), "test");
    settleWidgets();
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
    EXPECT_EQ(h->getMenuIndex(), 0);
    AppErrorHandler::detach(h->onGoBack(screen->currentPage()), "test");
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.isNull() || flow.top() != screen; }, 5000));
}

TEST_F(TransferRequestTest, UnknownPagesAndPagesWithoutARequest)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    // Without a request the document's pages stay shut.
    h->setPage(H::kSiparisInfo, 0);
    settleWidgets();
    sink->shown.clear();
    ASSERT_NO_FATAL_FAILURE(
            expectEntryRefused(1, H::kSiparisInfo, QStringLiteral("Sipariş bulunamadı.")));

    h->setPage("bilinmeyen", 7);
    settleWidgets();
    EXPECT_TRUE(texts().contains("Bir şeyler ters gitti!"));
    EXPECT_TRUE(texts().contains("Sayfa Durumu : bilinmeyen"));
    EXPECT_TRUE(texts().contains("Menu Index : 7"));
}

TEST_F(TransferRequestTest, ClearingTheFieldOnTheDetailedTabEmptiesTheFilter)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    auto *search = page<SayfaTalepArama>();
    ASSERT_NE(search, nullptr);
    const DateTimeRange range{QDateTime(QDate(2024, 1, 5), QTime(0, 0)),
                              QDateTime(QDate(2024, 1, 9), QTime(23, 59))};
    // On the first tab a clear keeps the range.
    search->pageState().dateRangeFilter = range;
    search->searchField()->clearTextField();
    settleWidgets();
    EXPECT_TRUE(search->pageState().dateRangeFilter.has_value());

    ASSERT_TRUE(flow.tapBottomEntry(1));
    auto *filter = screen->currentPage()->findChild<FilterWidget *>();
    ASSERT_NE(filter, nullptr);
    filter->selectedDateRange = range;
    search->searchField()->clearTextField();
    settleWidgets();
    EXPECT_FALSE(search->pageState().dateRangeFilter.has_value());
    EXPECT_FALSE(filter->selectedDateRange.has_value());
    EXPECT_EQ(h->getMenuIndex(), 1);
}

} // namespace
