// The purchase waybill: the purchasing menu's tile, the header with the supplier's papers, smart
// barcodes of those papers, scans into lines with their put-away places, the line editor, the
// check and the one save.
#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/view/raf_bilgisi_ekleme_sayfasi.h"
#include "app/features/satin_alma/sayfa_satin_alma_irsaliyesi_cari.h"
#include "app/features/satin_alma/sayfa_satin_alma_irsaliyesi_urun_arama.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/page/custom_page.h"
#include "tests/e2e/purchasing_test_base.h"
#include "tests/support/request_settle.h"
#include "tests/support/tap.h"

#include <QCalendarWidget>
#include <QPushButton>

namespace {

using ::testing::Contains;

const QString kWaybill = QStringLiteral("satinalma.irsaliye");
const QString kCheck = QStringLiteral("FisKayit/irsaliye_satinalma");

class PurchaseWaybillTest : public PurchasingTest
{
protected:
    PurchaseWaybillTest() { flow.grant({kWaybill}); }

    SayfaSatinAlmaIrsaliyesiCari *header() const
    {
        return qobject_cast<SayfaSatinAlmaIrsaliyesiCari *>(page());
    }
    SayfaSatinAlmaIrsaliyesiUrunArama *products() const
    {
        return qobject_cast<SayfaSatinAlmaIrsaliyesiUrunArama *>(page());
    }
    // The date picked in the header's chooser; none: closed without a choice.
    void chooseDate(std::optional<QDate> date)
    {
        auto *icon = page()->findChild<QLabel *>("dateIcon");
        ASSERT_NE(icon, nullptr);
        QTest::mouseClick(icon, Qt::LeftButton);
        settleWidgets();
        KitDialog *chooser = openDialog("dateChooserDialog");
        ASSERT_NE(chooser, nullptr);
        if (date)
            chooser->findChild<QCalendarWidget *>()->setSelectedDate(*date);
        chooser->button(date ? QStringLiteral("Tamam") : QStringLiteral("İptal"))->click();
        settleWidgets();
    }
    // The header's check, once its answer is on screen.
    FakeErpRequest check(CubitForSatinAlmaIrsaliyesi *waybill, int n)
    {
        waybill->setPage("kontrol", 2);
        settleWidgets();
        advance(500);
        const FakeErpRequest request = post(kCheck, n);
        EXPECT_TRUE(QTest::qWaitFor([&] { return buttonWith(page(), "Fiş Kaydet"); }, 5000));
        return request;
    }
};

TEST_F(PurchaseWaybillTest, TheHeaderWritesThePapersIntoTheCheckedDocument)
{
    CubitForSatinAlmaIrsaliyesi *waybill = openFromMenu(kWaybill);
    ASSERT_NE(waybill, nullptr);
    EXPECT_EQ(page()->objectName(), "SayfaSatinAlmaIrsaliyesiCari");
    // The signed-in warehouse is the target.
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->getAmbarRef(false) == Docs::ambar4; }, 5000));
    EXPECT_EQ(flow.erp.requestsTo("Listele/Ambar").front().field("reference"), "4");
    EXPECT_EQ(waybill->getAmbarRef(true), 0);
    settleWidgets();
    for (const char *text : {"SATIN ALMA IRSALIYE",
                             "Lütfen cari seçimi yapınız.",
                             "CARİ SEÇİMİ",
                             "AMBAR  SEÇİMİ",
                             "İRSALİYE TARİHİ",
                             "İRSALİYE NO",
                             "İRSALİYE AÇIKLAMASI",
                             "PLAKA NO",
                             "TAŞIYICI FİRMA SEÇİMİ",
                             "ETTN",
                             "D-04",
                             "-"})
        EXPECT_TRUE(shows(page(), QString::fromUtf8(text))) << text;
    EXPECT_EQ(flow.app().currentStatus, "Satın Alma İrsaliyesi");
    EXPECT_EQ(barIndex(), 0);
    chooseAccount(waybill);
    EXPECT_EQ(flow.erp.requestsTo("Listele/Cari").back().field("source"), "irsaliye_satinalma");
    EXPECT_TRUE(shows(page(), "C-21"));

    // The carrier's pick lists carriers and leaves the supplier.
    chooseAccount(waybill, "tasiyici_secim", "K-3");
    const FakeErpRequest carriers = flow.erp.requestsTo("Listele/Cari").back();
    EXPECT_EQ(carriers.field("tip"), "kargo");
    EXPECT_EQ(carriers.field("source"), "irsaliye_satinalma");
    EXPECT_EQ(waybill->getCurrentPageName(), "cari");
    EXPECT_EQ(waybill->fis().tasiyici->code, "K-31");
    EXPECT_EQ(waybill->getCari()->code, "C-21");

    typeInto(header()->numberField(), "IRS-77");
    typeInto(header()->descriptionField(), "Sabah teslimi");
    typeInto(header()->plateField(), "06 AB 123");
    typeInto(header()->ettnField(), "E-1");
    // A date never chosen goes out empty and is not told after the check.
    boost::json::object fis = fisOf(check(waybill, 1));
    EXPECT_EQ(textOf(fis, "voucherNo"), "IRS-77");
    EXPECT_EQ(textOf(fis, "description"), "Sabah teslimi");
    EXPECT_EQ(textOf(fis, "plakaNo"), "06 AB 123");
    EXPECT_EQ(textOf(fis, "ettn"), "E-1");
    EXPECT_EQ(textOf(fis, "voucherTime"), "");
    EXPECT_EQ(textOf(fis, "fis_turu"), "irsaliye_satinalma");
    EXPECT_EQ(textOf(fis, "fis_turu_alt"), "");
    EXPECT_EQ(fis.at("nereye").at("ambar").at("reference").to_number<qint64>(), Docs::ambar4);
    EXPECT_EQ(fis.at("nereden").at("ambar").at("reference").to_number<qint64>(), 0);
    EXPECT_FALSE(post(kCheck, 1).hasField("otomatik_siparis_esleme"));
    EXPECT_EQ(page()->findChild<QWidget *>("fisTarihi"), nullptr);

    // 7 May 2024 goes out and is told above "Fiş Kaydet"; a closed chooser clears it again.
    waybill->setPage("cari", 0);
    settleWidgets();
    EXPECT_EQ(header()->numberField()->lineEdit()->text(), "IRS-77");
    chooseDate(QDate(2024, 5, 7));
    EXPECT_TRUE(shows(page(), "7.5.2024"));
    saveScreenshot(flow.root(), "purchase_waybill_header_typed");
    fis = fisOf(check(waybill, 2));
    EXPECT_EQ(textOf(fis, "voucherTime"), "2024-05-07");
    EXPECT_TRUE(shows(page(), "Tarih: 2024-05-07"));
    waybill->setPage("cari", 0);
    settleWidgets();
    chooseDate(std::nullopt);
    EXPECT_TRUE(shows(page(), "-"));
    EXPECT_FALSE(waybill->fis().voucherTime.has_value());
}

TEST_F(PurchaseWaybillTest, ANumberOfMoreThanTenCharactersOfJsonIsAScan)
{
    CubitForSatinAlmaIrsaliyesi *waybill = openFromMenu(kWaybill);
    ASSERT_NE(waybill, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->getAmbarRef(false) == Docs::ambar4; }, 5000));
    flow.erp.clearRequests();
    typeInto(header()->numberField(), R"({"a":"bc"})");
    EXPECT_EQ(waybill->fis().voucherNo, R"({"a":"bc"})");
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("SmartSearch"), 0);

    // Emptied as a user does, so that the document's number goes too: a redraw writes the
    // document's number back into its field.
    QLineEdit *number = header()->numberField()->lineEdit();
    QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(number, Qt::Key_Backspace);
    waybill->refreshScreen();
    settleWidgets();
    EXPECT_EQ(number->text(), "");
    typeInto(header()->numberField(), R"({"a":"bcd"})");
    EXPECT_EQ(waybill->fis().voucherNo, "");
    const FakeErpRequest lookup = post("SmartSearch", 1);
    EXPECT_EQ(lookup.field("search"), R"({"a":"bcd"})");
    EXPECT_EQ(lookup.field("currentpage"), "Satın Alma İrsaliyesi");
    // Not the supplier's papers: a product scan, on the product page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->getCurrentPageName() == "urun"; }, 5000));
}

TEST_F(PurchaseWaybillTest, APapersCodeOnTheHomeMenuOpensTheWaybillFilledOnce)
{
    flow.wedge(QString::fromUtf8(Docs::satinalmaKodu));
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return qobject_cast<SayfaSatinAlmaIrsaliye *>(flow.top()) != nullptr; }, 5000));
    settleWidgets();
    CubitForSatinAlmaIrsaliyesi *waybill = attach();
    ASSERT_NE(waybill, nullptr);
    EXPECT_FALSE(flow.app().pendingSmartResult.has_value());
    EXPECT_EQ(waybill->getCurrentPageName(), "cari");
    EXPECT_EQ(barIndex(), 0);
    const TemelLojistikFisi &fis = waybill->fis();
    EXPECT_EQ(fis.cari->reference, 5);
    EXPECT_EQ(fis.cari->code, "C5");
    EXPECT_EQ(fis.voucherNo, "IRS1");
    EXPECT_EQ(fis.plakaNo, Docs::satinalmaPlaka);
    EXPECT_EQ(fis.ettn, Docs::satinalmaEttn);
    EXPECT_EQ(fis.tasiyici->code, "K8");
    ASSERT_TRUE(fis.voucherTime.has_value());
    EXPECT_EQ(fis.voucherTime->date(), QDate(2024, 5, 7));
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->getAmbarRef(false) == Docs::ambar4; }, 5000));
    settleWidgets();
    for (const char *text : {"C5", "Doğu Tedarik", "K8", "7.5.2024"})
        EXPECT_TRUE(shows(page(), QString::fromUtf8(text))) << text;
    EXPECT_EQ(header()->numberField()->lineEdit()->text(), "IRS1");
    EXPECT_EQ(header()->plateField()->lineEdit()->text(), Docs::satinalmaPlaka);
    EXPECT_EQ(header()->ettnField()->lineEdit()->text(), Docs::satinalmaEttn);
    saveScreenshot(flow.root(), "purchase_waybill_header_from_papers");

    // The result was used up: the next purchase flow starts empty.
    flow.navigator()->pop();
    settleWidgets();
    waybill = openFromMenu(kWaybill);
    ASSERT_NE(waybill, nullptr);
    EXPECT_EQ(waybill->getCariRef(), 0);
    EXPECT_EQ(waybill->fis().voucherNo, "");
}

TEST_F(PurchaseWaybillTest, APapersCodeOnTheProductPageFillsTheHeaderAndStaysThere)
{
    CubitForSatinAlmaIrsaliyesi *waybill = openFromMenu(kWaybill);
    ASSERT_NE(waybill, nullptr);
    chooseAccount(waybill);
    typeInto(header()->ettnField(), "YAZILAN");
    ASSERT_TRUE(flow.tapBottomEntry(1));
    ASSERT_EQ(waybill->getCurrentPageName(), "urun");
    flow.erp.clearRequests();

    // Looked up by the main handler and again by the flow; no second flow, nothing pending.
    flow.wedge(QString::fromUtf8(Docs::satinalmaKoduEttnsiz));
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->fis().voucherNo == "IRS2"; }, 5000));
    settleWidgets();
    EXPECT_EQ(flow.erp.countOf("SmartSearch"), 2);
    EXPECT_EQ(flow.top(), screen.data());
    EXPECT_FALSE(flow.app().pendingSmartResult.has_value());
    EXPECT_EQ(waybill->getCurrentPageName(), "urun");
    EXPECT_EQ(barIndex(), 0);
    EXPECT_EQ(waybill->getCari()->code, "C5");
    // A code without an e-document number empties the typed one.
    EXPECT_EQ(waybill->fis().ettn, "");
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);

    // The next product: the product entry again, searched a second later.
    flow.wedge(QString::fromUtf8(Docs::urun7Barcode));
    EXPECT_EQ(barIndex(), 1);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);
    advance(1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->getSatirSayisi() == 1; }, 5000));

    // A refused lookup, or one of another kind, is a product search; the header stays.
    for (const char *code : {Docs::reddedilenKod, Docs::dogrulamaKodu}) {
        SCOPED_TRACE(code);
        flow.erp.clearRequests();
        flow.wedge(QString::fromUtf8(code));
        ASSERT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf("Listele/Urun") == 1; }, 5000));
        EXPECT_EQ(flow.erp.requestsTo("Listele/Urun").front().field("searchtext"),
                  QString::fromUtf8(code));
        EXPECT_EQ(flow.top(), screen.data());
        EXPECT_EQ(waybill->fis().voucherNo, "IRS2");
        EXPECT_EQ(waybill->fis().reference, 0);
        EXPECT_EQ(waybill->getCari()->code, "C5");
    }
}

TEST_F(PurchaseWaybillTest, ScansBeforeTheSupplierAndThePlacesOfTheTarget)
{
    std::vector<MessageTypes> sounds;
    WidgetUtilForSnackBar::setSoundPlayer(
            [&sounds](MessageTypes type, int) { sounds.push_back(type); });
    CubitForSatinAlmaIrsaliyesi *waybill = openFromMenu(kWaybill);
    ASSERT_NE(waybill, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->getAmbarRef(false) == Docs::ambar4; }, 5000));

    // Without a supplier the menu's product entry is refused, a scan still adds its line.
    clearCards();
    ASSERT_TRUE(flow.tapBottomEntry(1));
    EXPECT_EQ(cards(), QStringList{"Önce cari seçimi yapılmalıdır."});
    EXPECT_EQ(waybill->getCurrentPageName(), "cari");
    scan(QString::fromUtf8(Docs::urun7Barcode), 1);
    EXPECT_EQ(waybill->getCurrentPageName(), "urun");
    EXPECT_EQ(flow.erp.requestsTo("Oku/Urun/7").front().field("kaynak_fis_turu"),
              "irsaliye_satinalma");

    // A place scanned with the line under edit is where its goods go.
    const std::shared_ptr<FisSatiri> line = waybill->getSatirForEdit();
    ASSERT_NE(line, nullptr);
    flow.wedge(QString::fromUtf8(Docs::stokYeri55Code));
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return line->yerlestirmeStokYeri->reference == Docs::stokYeri55; }, 5000));
    EXPECT_EQ(line->yerlestirmeStokYeri->code, "A-01");
    EXPECT_EQ(line->karsilananStokYeri->reference, 0);

    // Neither product nor place: told with the error sound.
    clearCards();
    flow.wedge("XYZ-404");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !waybill->urunSearchResult->isLoading; }, 5000));
    EXPECT_EQ(cards(), QStringList{"Ürün Bulunamadı !."});
    EXPECT_EQ(sounds, std::vector<MessageTypes>{MessageTypes::error});
    WidgetUtilForSnackBar::setSoundPlayer({});

    // No line under edit: the place is refused. Lines never merge: the same product again is a
    // line of its own.
    back();
    EXPECT_FALSE(waybill->isSatirDuzenleniyor());
    clearCards();
    flow.wedge(QString::fromUtf8(Docs::stokYeri55Code));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !waybill->urunSearchResult->isLoading; }, 5000));
    EXPECT_EQ(cards(), QStringList{"Raf Eklemek İçin Satır Seçili Olmalıdır!"});
    scan(QString::fromUtf8(Docs::urun7Barcode), 2);
    EXPECT_EQ(waybill->fis().satirlar.at(1)->getUrunRef(), Docs::urun7);

    // In a target without places a scanned place is only told, also with a line under edit.
    waybill->setAmbarFromListableItem(
            SimpleListableItem::fromMap({{"reference", Docs::ambar6}, {"code", "D-06"}}), false);
    waybill->setPage("urun", 1);
    settleWidgets();
    clearCards();
    flow.wedge(QString::fromUtf8(Docs::stokYeri55Code));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !waybill->urunSearchResult->isLoading; }, 5000));
    EXPECT_EQ(cards(), QStringList{"Stok yerı ok "});
}

TEST_F(PurchaseWaybillTest, TheEditorKeepsAnUnplacedLineAndPlacesIt)
{
    CubitForSatinAlmaIrsaliyesi *waybill = openFromMenu(kWaybill);
    ASSERT_NE(waybill, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->getAmbarRef(false) == Docs::ambar4; }, 5000));
    chooseAccount(waybill);
    scan(QString::fromUtf8(Docs::urun7Barcode), 1);
    SayfaSatinAlmaIrsaliyesiUrunArama *productPage = products();
    ASSERT_NE(productPage, nullptr);
    EXPECT_TRUE(shows(page(), "SATIN ALMA IRSALIYE"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return productPage->editor() != nullptr; }, 2000));
    FisSatiriGuncellemeEkrani *editor = productPage->editor();
    EXPECT_FALSE(editor->editMode());
    const std::shared_ptr<FisSatiri> line = waybill->getSatirForEdit();
    ASSERT_NE(line, nullptr);

    // Unplaced, "Kaydet" and the back arrow keep the line; another found product is refused.
    editor->onEditButtonPress();
    settleWidgets();
    clearCards();
    ASSERT_TRUE(clickWhenShown(editor, "Kaydet"));
    EXPECT_EQ(cards(), QStringList{"Miktar Dolu İken Raf Yeri Boş Olamaz"});
    EXPECT_EQ(waybill->getSatirForEdit(), line);
    clearCards();
    back();
    EXPECT_EQ(cards(), QStringList{"Miktar Dolu İken Raf Yeri Boş Olamaz"});
    EXPECT_EQ(waybill->getSatirForEdit(), line);

    // The shelf field opens the target's places; the chosen one is where the line's goods go.
    QPointer<QLineEdit> shelf;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                shelf = editor->findChild<QLineEdit *>("rafYeriField");
                return shelf && shelf->isVisible();
            },
            5000));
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
    EXPECT_EQ(flow.top(), screen.data());
    EXPECT_EQ(line->yerlestirmeStokYeri->reference, Docs::stokYeri55);
    EXPECT_EQ(line->karsilananStokYeri->reference, 0);
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return productPage->editor() && productPage->editor()->rafYeriHint() == "A-01"; },
            2000));
    saveScreenshot(flow.root(), "purchase_waybill_editor_placed");

    // Placed or not, another found product is refused while the line has a quantity.
    flow.wedge("URUN");
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->urunSearchResult->hasItems(); }, 5000));
    settleWidgets();
    auto *found = page()->findChild<ArananUrunListesi *>();
    ASSERT_NE(found, nullptr);
    clearCards();
    found->select(1);
    settleWidgets();
    EXPECT_EQ(cards(), QStringList{"Miktar Dolu İken Raf Yeri Boş Olamaz!"});
    EXPECT_EQ(waybill->getSatirSayisi(), 1);

    // Placed, "Kaydet" ends the editing: the list; then back to the header, then the question.
    ASSERT_TRUE(QTest::qWaitFor([&] { return productPage->editor() != nullptr; }, 2000));
    productPage->editor()->onEditButtonPress();
    settleWidgets();
    ASSERT_TRUE(clickWhenShown(productPage->editor(), "Kaydet"));
    EXPECT_FALSE(waybill->isSatirDuzenleniyor());
    EXPECT_NE(productPage->lineList(), nullptr);
    back();
    EXPECT_EQ(waybill->getCurrentPageName(), "cari");
    back();
    KitDialog *question = openDialog();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(shows(question, "Yapılan Değişiklikler Kaybolacak!"));
    ASSERT_TRUE(clickWhenShown(question, "Tamam"));
    EXPECT_EQ(flow.top(), menu.data());
}

TEST_F(PurchaseWaybillTest, TheLineUnderEditStaysWhenTheShelfRuleRefusesAnother)
{
    CubitForSatinAlmaIrsaliyesi *waybill = openFromMenu(kWaybill);
    ASSERT_NE(waybill, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waybill->getAmbarRef(false) == Docs::ambar4; }, 5000));
    chooseAccount(waybill);
    scan(QString::fromUtf8(Docs::urun7Barcode), 1);
    const std::shared_ptr<FisSatiri> first = waybill->getSatirForEdit();
    ASSERT_NE(first, nullptr);
    first->yerlestirmeStokYeri = std::make_shared<StokYeri>(56, "A-02");
    back();
    scan(QString::fromUtf8(Docs::urun7Barcode), 2);
    const std::shared_ptr<FisSatiri> second = waybill->getSatirForEdit();
    ASSERT_NE(second, first);
    // The unplaced second line holds: opening the first one is refused and changes nothing.
    clearCards();
    AppErrorHandler::detach(waybill->callSatirGuncelleme(page(), first), "test");
    settleWidgets();
    EXPECT_EQ(cards(), QStringList{"Miktar Dolu İken Raf Yeri Boş Olamaz"});
    EXPECT_EQ(waybill->getSatirForEdit(), second);
}

TEST_F(PurchaseWaybillTest, ChecksAgainOnEachBuildAndSavesOnce)
{
    CubitForSatinAlmaIrsaliyesi *waybill = openFromMenu(kWaybill);
    ASSERT_NE(waybill, nullptr);
    chooseAccount(waybill);
    clearCards();
    ASSERT_TRUE(flow.tapBottomEntry(3));
    EXPECT_EQ(cards(), QStringList{"Bu sayfaya sadece kontrol sayfasından geçiş yapılabilir"});
    EXPECT_EQ(waybill->getCurrentPageName(), "cari");
    flow.documents.satinalmaKontrolRed = true;
    ASSERT_TRUE(flow.tapBottomEntry(2));
    advance(500);
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return FlowScreenFinders::shownHtml(page()).contains("Tedarikçi kapalı"); },
            5000));
    EXPECT_EQ(buttonWith(page(), "Fiş Kaydet"), nullptr);
    EXPECT_EQ(post(kCheck, 1).field("dosave"), "false");

    // A publish on the check posts it again.
    flow.documents.satinalmaKontrolRed = false;
    waybill->refreshScreen();
    settleWidgets();
    advance(500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonWith(page(), "Fiş Kaydet"); }, 5000));
    EXPECT_EQ(flow.erp.countOf(kCheck), 2);
    EXPECT_TRUE(shows(page(), "Satır Sayısı : 0"));
    EXPECT_TRUE(shows(page(), "Kontrol"));
    EXPECT_EQ(buttonWith(page(), "Fiş Yazdır"), nullptr);

    tapWidget(buttonWith(page(), "Fiş Kaydet"), "Fiş Kaydet");
    settleWidgets();
    EXPECT_EQ(waybill->getCurrentPageName(), "kayit");
    EXPECT_EQ(barIndex(), 3);
    advance(500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonWith(page(), "Menüye Geri Dön"); }, 5000));
    EXPECT_EQ(post(kCheck, 3).field("dosave"), "true");
    EXPECT_NE(buttonWith(page(), "Fiş Yazdır"), nullptr);
    waybill->refreshScreen();
    advance(1000);
    EXPECT_EQ(flow.erp.countOf(kCheck), 3);

    // Saved: back leaves the flow instead of checking the same new document again, and a scan
    // reaches nothing.
    back();
    EXPECT_EQ(flow.top(), menu.data());
    advance(1000);
    EXPECT_EQ(flow.erp.countOf(kCheck), 3);
}

} // namespace
