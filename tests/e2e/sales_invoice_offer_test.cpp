// The sales invoice and the sales offer through the application against the fake ERP server:
// the two flows run the waybill's steps, so each behaviour is checked over both, with what the
// two differ in (texts, save path, pick guard, shelf field, the invoice's lot lines).
#include "app/core/lupradin_menusu.h"
#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/view/flow_bottom_bar.h"
#include "app/features/common/view/flow_root_screen.h"
#include "app/features/satis/cubit_for_satis_irsaliye.h"
#include "app/features/satis/sayfa_satis_irsaliye_urun_arama.h"
#include "app/features/sys/module_menu_page.h"
#include "shared/ui/controls/custom_button_colored.h"
#include "shared/ui/lists/listable_item_list_model.h"
#include "shared/ui/lists/object_selection_list_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"

#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>

namespace {

using Docs = FakeErpDocuments;
using namespace FlowScreenFinders;

struct SalesCase
{
    const char *name;
    const char *tileCode;
    const char *route;
    const char *screenName;
    const char *status;
    const char *headerTitle;
    const char *heading;
    const char *fisTuru;
    bool pickGuard;
};

void PrintTo(const SalesCase &salesCase, std::ostream *out)
{
    *out << salesCase.name;
}

const SalesCase kFatura{"Fatura",
                        "satis.fatura",
                        "/Satis/Fatura",
                        "CreateFaturaScreen",
                        "Satış Siparişi Faturası",
                        "SATIŞ FATURASI",
                        "SATIŞ FATURASI",
                        "fatura_satis",
                        true};
const SalesCase kTeklif{"Teklif",
                        "satis.teklif",
                        "/Satis/TeklifOlustur",
                        "SayfaSiparisTeklifOlustur",
                        "Satış Menüsü", // the menu's status stays: the route has none
                        "TEKLIF OLUŞTUR",
                        "SATIŞ TEKLİF OLUŞTUR",
                        "satis_teklifi",
                        false};

class SalesFlowTest : public ::testing::Test
{
protected:
    explicit SalesFlowTest(const SalesCase &salesCase)
        : m_case(salesCase)
    {
        flow.grant({QString::fromLatin1(c().tileCode)});
        LupradinMenusu::getInstance().clearCache();
    }

    const SalesCase &c() const { return m_case; }
    QString path() const { return QStringLiteral("FisKayit/") + QString::fromLatin1(c().fisTuru); }

    // From the sales menu's one tile.
    CubitForSatisIrsaliye *openFromMenu()
    {
        EXPECT_TRUE(flow.openRoute("/Satis/AnaSayfa"));
        menu = qobject_cast<ModuleMenuPage *>(flow.top());
        CustomButtonColored *tile = menu ? menu->findChild<CustomButtonColored *>() : nullptr;
        EXPECT_NE(tile, nullptr);
        if (!tile)
            return nullptr;
        // The menu reports itself a moment before the flow is opened.
        advance(1500);
        QTest::mouseClick(tile, Qt::LeftButton);
        settleWidgets();
        screen = qobject_cast<FlowRootScreen *>(flow.top());
        EXPECT_NE(screen, nullptr);
        EXPECT_EQ(screen ? screen->objectName() : QString(), QString::fromLatin1(c().screenName));
        return screen ? static_cast<CubitForSatisIrsaliye *>(screen->holder()) : nullptr;
    }
    QWidget *page() const { return screen ? screen->currentPage() : nullptr; }
    FlowBottomBar *bar() const { return visibleBottomBar(screen); }
    void back()
    {
        QToolButton *arrow = visibleBackArrow(page());
        ASSERT_NE(arrow, nullptr);
        QTest::mouseClick(arrow, Qt::LeftButton);
        settleWidgets();
    }
    void chooseCustomer(CubitForSatisIrsaliye *holder)
    {
        holder->setPage("cari_secim", 0);
        settleWidgets();
        auto *list = qobject_cast<ObjectSelectionListPage *>(page());
        ASSERT_NE(list, nullptr);
        list->barcodeReader()->callOnSubmit("Kuzey");
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() > 0; }, 5000));
        QListView *view = list->listView();
        QTest::mouseClick(view->viewport(),
                          Qt::LeftButton,
                          {},
                          view->visualRect(list->model()->index(0, 0)).center());
        settleWidgets();
        ASSERT_EQ(holder->getCariRef(), 21);
    }
    // A scan, the second for the move to the product page, and the answers until the
    // document has `lines` lines.
    void scan(const QString &text, int lines)
    {
        flow.wedge(text);
        advance(1000);
        ASSERT_TRUE(
                QTest::qWaitFor([&] { return screen->holder()->getSatirSayisi() == lines; }, 5000));
        settleWidgets();
    }
    // The editor of the line under edit, once it has read its product.
    FisSatiriGuncellemeEkrani *editor()
    {
        auto *products = qobject_cast<SayfaSatisIrsaliyeUrunArama *>(page());
        if (!products)
            return nullptr;
        (void)QTest::qWaitFor([&] { return products->editor() && products->editor()->aktifUrun(); },
                              5000);
        settleWidgets();
        return products->editor();
    }
    // The cards shown from now on, after `steps`.
    template<typename Steps>
    QStringList cardsOf(Steps steps)
    {
        advance(2000); // no card waits for the one before
        flow.cards.clear();
        steps();
        for (int i = 0; i < 10; ++i)
            advance(500);
        return flow.cards;
    }
    void advance(qint64 ms)
    {
        flow.clock.advance(ms);
        settleWidgets();
    }
    int saves(bool dosave) const
    {
        int n = 0;
        for (const FakeErpRequest &r : flow.erp.requestsTo(path()))
            n += r.field("dosave") == (dosave ? "true" : "false");
        return n;
    }

    FlowFixture flow;
    QPointer<ModuleMenuPage> menu;
    QPointer<FlowRootScreen> screen;

private:
    const SalesCase &m_case;
};

class SalesInvoiceOfferTest
    : public SalesFlowTest
    , public ::testing::WithParamInterface<SalesCase>
{
protected:
    SalesInvoiceOfferTest()
        : SalesFlowTest(::testing::WithParamInterface<SalesCase>::GetParam())
    {}
};

TEST_P(SalesInvoiceOfferTest, FromTheMenuThroughTheCheckToOneSave)
{
    CubitForSatisIrsaliye *holder = openFromMenu();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(flow.app().currentStatus, QString::fromUtf8(c().status));
    EXPECT_EQ(holder->fis().getFisTuruAsString(), c().fisTuru);
    EXPECT_EQ(holder->getCurrentPageName(), "cari");
    EXPECT_TRUE(shows(page(), QString::fromUtf8(c().headerTitle)));
    EXPECT_TRUE(shows(page(), "Lütfen cari seçimi yapınız."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows(page(), "D-04"); }, 5000));
    if (c().pickGuard)
        saveScreenshot(flow.root(), "sales_invoice_header");
    chooseCustomer(holder);
    EXPECT_FALSE(shows(page(), "Lütfen cari seçimi yapınız."));
    EXPECT_TRUE(shows(page(), "C-21"));
    EXPECT_TRUE(shows(page(), QString::fromUtf8(c().headerTitle)));

    // "Kayıt" only from the check.
    EXPECT_EQ(cardsOf([&] { ASSERT_TRUE(flow.tapBottomEntry(3)); }),
              QStringList{"Bu sayfaya sadece kontrol sayfasından geçiş yapılabilir"});
    EXPECT_EQ(holder->getCurrentPageName(), "cari");

    // The product page with its heading; a placed line of product 7.
    scan(QString::fromUtf8(Docs::urun7Barcode), 1);
    EXPECT_EQ(holder->getCurrentPageName(), "urun");
    EXPECT_TRUE(shows(page(), QString::fromUtf8(c().heading)));
    EXPECT_EQ(flow.erp.requestsTo("Oku/Urun/7").front().field("kaynak_fis_turu"), c().fisTuru);
    flow.wedge(QString::fromUtf8(Docs::stokYeri55Code));
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return holder->getSatirForEdit()->karsilananStokYeri->reference == 55; }, 5000));

    // The check with the flow's path, kind and heading, then the save from "Fiş Kaydet".
    ASSERT_TRUE(flow.tapBottomEntry(2));
    EXPECT_EQ(holder->getCurrentPageName(), "kontrol");
    EXPECT_TRUE(shows(page(), QString::fromUtf8(c().heading)));
    advance(500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return saves(false) == 1; }, 5000));
    const FakeErpRequest check = flow.erp.requestsTo(path()).front();
    EXPECT_EQ(check.field("template"), "lupradin");
    EXPECT_EQ(check.field("reference"), "0");
    EXPECT_THAT(check.field("fis").toStdString(),
                testing::HasSubstr(std::string("\"fis_turu\":\"") + c().fisTuru + "\""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonWith(page(), "Fiş Kaydet") != nullptr; }, 5000));
    tapWidget(buttonWith(page(), "Fiş Kaydet"), "Fiş Kaydet");
    settleWidgets();
    EXPECT_EQ(holder->getCurrentPageName(), "kayit");
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->selectedIndex(), 3);
    advance(500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonWith(page(), "Menüye Geri Dön"); }, 5000));
    EXPECT_EQ(saves(true), 1);
    EXPECT_EQ(flow.erp.requestsTo(path()).back().field("template"), "lupradin");
    EXPECT_TRUE(holder->savedRule.isSaved());

    // Back after the save leaves for the menu and posts nothing more; a scan there no longer
    // reaches the flow.
    back();
    EXPECT_EQ(flow.top(), menu.data());
    advance(1000);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(saves(true), 1);
    EXPECT_EQ(saves(false), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    EXPECT_FALSE(flow.app().keyboardListener.handlerNames().contains(c().route));
    flow.erp.clearRequests();
    flow.wedge(QString::fromUtf8(Docs::urun7Barcode));
    advance(1000);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);
}

TEST_P(SalesInvoiceOfferTest, TheShelfRuleHoldsTheMenuBackAndOtherLinesThePickGuardOnlyTheInvoice)
{
    CubitForSatisIrsaliye *holder = openFromMenu();
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return holder->getAmbarRef() == Docs::ambar4; }, 5000));
    chooseCustomer(holder);
    scan(QString::fromUtf8(Docs::urun10Barcode), 1);
    back(); // quantity 0: the editor may be left
    scan(QString::fromUtf8(Docs::urun7Barcode), 2);
    const std::shared_ptr<FisSatiri> unplaced = holder->getSatirForEdit();
    ASSERT_NE(unplaced, nullptr);
    ASSERT_EQ(unplaced->getUrunRef(), Docs::urun7);
    ASSERT_EQ(unplaced->miktar, 1);

    // Quantity without a place in a warehouse that requires one: menu, back and the editor's
    // step to the other line are refused, and the line stays under edit.
    const QString refused = CubitForSatisIrsaliye::kRafYeriBos;
    EXPECT_EQ(cardsOf([&] { ASSERT_TRUE(flow.tapBottomEntry(2)); }), QStringList{refused});
    EXPECT_EQ(cardsOf([&] { back(); }), QStringList{refused});
    EXPECT_EQ(cardsOf([&] { editor()->onPrevArrow(); }), QStringList{refused});
    EXPECT_EQ(holder->getCurrentPageName(), "urun");
    EXPECT_EQ(holder->getSatirForEdit(), unplaced);

    // Another found product: refused by the invoice's guard, taken by the offer.
    flow.wedge("URUN");
    ASSERT_TRUE(QTest::qWaitFor([&] { return holder->urunSearchResult->hasItems(); }, 5000));
    settleWidgets();
    auto *found = page()->findChild<ArananUrunListesi *>();
    ASSERT_NE(found, nullptr);
    const QStringList shown = cardsOf([&] { found->select(1); });
    if (c().pickGuard) {
        EXPECT_EQ(shown, QStringList{"Miktar Dolu İken Raf Yeri Boş Olamaz!"});
        EXPECT_EQ(holder->getSatirSayisi(), 2);
        EXPECT_EQ(holder->getSatirForEdit(), unplaced);
    } else {
        EXPECT_TRUE(shown.isEmpty()) << shown.join(" | ").toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return holder->getSatirSayisi() == 3; }, 5000));
        EXPECT_EQ(holder->getSatirForEdit()->getUrunRef(), Docs::urun8);
    }
}

TEST_P(SalesInvoiceOfferTest, TheEditorShowsTheShelfFieldOnlyInTheInvoiceAndStopsAtTheEnds)
{
    CubitForSatisIrsaliye *holder = openFromMenu();
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return holder->getAmbarRef() == Docs::ambar4; }, 5000));
    chooseCustomer(holder);
    scan(QString::fromUtf8(Docs::urun10Barcode), 1);
    FisSatiriGuncellemeEkrani *lineEditor = editor();
    ASSERT_NE(lineEditor, nullptr);
    const auto *shelf = lineEditor->findChild<QLineEdit *>("rafYeriField");
    EXPECT_EQ(shelf && shelf->isVisibleTo(lineEditor), c().pickGuard);
    EXPECT_EQ(lineEditor->params().showRafYeri, c().pickGuard);
    EXPECT_EQ(static_cast<bool>(lineEditor->params().onTapRafAdresi), c().pickGuard);
    if (!c().pickGuard)
        saveScreenshot(flow.root(), "sales_offer_editor");
    const QStringList shown = cardsOf([&] {
        lineEditor->onPrevArrow();
        settleWidgets();
        advance(1500);
        lineEditor->onNextArrow();
    });
    EXPECT_EQ(shown, (QStringList{"ilk satırdasın", "son satırdasın"}));

    // A shelf place scanned while the line is under edit is its picked-from place.
    flow.wedge(QString::fromUtf8(Docs::stokYeri55Code));
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return holder->getSatirForEdit()->karsilananStokYeri->reference == 55; }, 5000));
    EXPECT_EQ(holder->getSatirForEdit()->karsilananStokYeri->code, Docs::stokYeri55Code);
}

INSTANTIATE_TEST_SUITE_P(SalesDocuments,
                         SalesInvoiceOfferTest,
                         ::testing::Values(kFatura, kTeklif),
                         [](const ::testing::TestParamInfo<SalesCase> &row) {
                             return std::string(row.param.name);
                         });

// The invoice's own line rule: a product already on a lot line gets a line of its own, while a
// plain line takes the same product again.
class SalesInvoiceLinesTest : public SalesFlowTest
{
protected:
    SalesInvoiceLinesTest()
        : SalesFlowTest(kFatura)
    {}
};

TEST_F(SalesInvoiceLinesTest, AProductOnALotLineGetsASeparateLineAPlainLineAddsUp)
{
    flow.documents.urun7LotTakipli = true;
    CubitForSatisIrsaliye *holder = openFromMenu();
    ASSERT_NE(holder, nullptr);
    chooseCustomer(holder);
    holder->setAmbarFromListableItem(
            SimpleListableItem::fromMap({{"reference", Docs::ambar6}, {"code", "D-06"}}));

    // Product 7 with its lot from the editor's lot field.
    scan(QString::fromUtf8(Docs::urun7Barcode), 1);
    FisSatiriGuncellemeEkrani *lineEditor = editor();
    ASSERT_NE(lineEditor, nullptr);
    ASSERT_NE(lineEditor->lotReader(), nullptr);
    lineEditor->lotReader()->callOnSubmit("L-2026");
    ASSERT_TRUE(QTest::qWaitFor([&] { return lineEditor->lotSearchResult().hasItems(); }, 5000));
    EXPECT_EQ(flow.erp.requestsTo("Listele/UrunLot").back().field("item_reference"), "7");
    lineEditor->chooseLot(lineEditor->lotSearchResult().getItemWithIndex(0));
    settleWidgets();
    const std::shared_ptr<FisSatiri> lotLine = holder->fis().satirlar.at(0);
    ASSERT_EQ(lotLine->getUrunLotRef(), Docs::lot3);
    ASSERT_EQ(lotLine->miktar, 1);

    // With the editor closed, the same product is a new line of 1 under edit.
    back();
    ASSERT_FALSE(holder->isSatirDuzenleniyor());
    scan(QString::fromUtf8(Docs::urun7Barcode), 2);
    const std::shared_ptr<FisSatiri> second = holder->getSatirForEdit();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, lotLine);
    EXPECT_EQ(second->getUrunRef(), Docs::urun7);
    EXPECT_EQ(second->miktar, 1);
    EXPECT_EQ(second->getUrunLotRef(), 0);
    EXPECT_EQ(lotLine->miktar, 1);

    // A plain line of product 10 takes it again.
    back();
    scan(QString::fromUtf8(Docs::urun10Barcode), 3);
    back();
    flow.wedge(QString::fromUtf8(Docs::urun10Barcode));
    ASSERT_TRUE(QTest::qWaitFor([&] { return holder->fis().satirlar.at(2)->miktar == 2; }, 5000));
    EXPECT_EQ(holder->getSatirSayisi(), 3);
}

} // namespace
