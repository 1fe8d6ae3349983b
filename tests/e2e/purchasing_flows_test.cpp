// The goods receipt against orders and the purchase invoice beside the purchase waybill: what
// each shows, posts and does differently on the same steps.
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/satin_alma/sayfa_satin_alma_faturasi.h"
#include "app/features/satin_alma/sayfa_satin_alma_irsaliyesi_cari.h"
#include "app/features/satin_alma/sayfa_satin_alma_irsaliyesi_urun_arama.h"
#include "app/features/satin_alma/sayfa_satin_alma_siparis_topla.h"
#include "shared/base/app_error_handler.h"
#include "tests/e2e/purchasing_test_base.h"
#include "tests/support/tap.h"

namespace {

using ::testing::Contains;

// One row of expectations per purchasing flow. The tests drive the same steps for a row and
// compare what the screen shows and what the fake server receives with its fields. Rows are told
// apart by address, as in f == &kReceipt, so loops must hold pointers to the constants below and
// never copies.
struct Flow
{
    // Serves twice: as the right granted before the menu opens and as the itemCode by which the
    // menu tile is found.
    const char *right;
    const char *status;
    const char *headerTitle;
    // An empty text turns the check round: the product page must then not show headerTitle.
    const char *productHeading; // "": none
    const char *checkHeading;
    // The waybill and the goods receipt post to the same endpoint, so only subKind and autoMatch
    // tell their documents apart.
    const char *path;
    const char *subKind;
    // False means the field otomatik_siparis_esleme must be absent from the post, not that it is
    // sent as "false".
    bool autoMatch;
    // Whether the check page shows the voucher date once the server has answered the check.
    bool dateAfterCheck;
    // Compared with the whole objectName of the flow's screen; the inner pages are checked by the
    // end of their names.
    const char *pagePrefix;
};

const Flow kWaybill{"satinalma.irsaliye",
                    "Satın Alma İrsaliyesi",
                    "SATIN ALMA IRSALIYE",
                    "SATIN ALMA IRSALIYE",
                    "SATIN ALMA IRSALIYE",
                    "FisKayit/irsaliye_satinalma",
                    "",
                    false,
                    true,
                    "SayfaSatinAlmaIrsaliye"};
const Flow kReceipt{"satinalma.topla",
                    "Mal Kabul",
                    "MAL KABUL",
                    "",
                    "MAL KABUL",
                    "FisKayit/irsaliye_satinalma",
                    "siparis_bazli",
                    true,
                    true,
                    "SayfaSatinAlmaSiparisTopla"};
const Flow kInvoice{"satinalma.fatura",
                    "Satın Alma Faturası",
                    "SATIN ALMA FATURASI",
                    "SATIN ALMA FATURA",
                    "SATIN ALMA FATURA",
                    "FisKayit/satinalma_faturasi",
                    "",
                    false,
                    false,
                    "SayfaSatinAlmaFaturasi"};

class PurchasingFlowsTest : public PurchasingTest
{
protected:
    // Returns null when the tile or the screen is not found, so each caller asserts on the result
    // before using it.
    CubitForSatinAlmaIrsaliyesi *open(const Flow &f)
    {
        flow.grant({f.right});
        return openFromMenu(QString::fromUtf8(f.right));
    }
    // Looks at the current page on each call and gives null while another page is shown, so ask
    // again after a page change instead of keeping the pointer.
    SayfaSatinAlmaIrsaliyesiCari *header() const
    {
        return qobject_cast<SayfaSatinAlmaIrsaliyesiCari *>(page());
    }
    SayfaSatinAlmaIrsaliyesiUrunArama *products() const
    {
        return qobject_cast<SayfaSatinAlmaIrsaliyesiUrunArama *>(page());
    }
    // Two lines of product 7 in a target without shelf places, the first under edit and in
    // the editor's edit mode.
    FisSatiriGuncellemeEkrani *twoLinesEditingTheFirst(CubitForSatinAlmaIrsaliyesi *holder)
    {
        chooseAccount(holder);
        holder->setAmbarFromListableItem(
                SimpleListableItem::fromMap({{"reference", Docs::ambar6}, {"code", "D-06"}}),
                false);
        // The second argument of scan is the number of lines to wait for, not a quantity: the same
        // barcode twice has to end in one line, then two.
        scan(QString::fromUtf8(Docs::urun7Barcode), 1);
        back();
        scan(QString::fromUtf8(Docs::urun7Barcode), 2);
        // The call is handed to the error handler rather than awaited, so the widgets have to
        // settle before the editor is looked up.
        AppErrorHandler::detach(holder->callSatirGuncelleme(page(), holder->fis().satirlar.at(0)),
                                "test");
        settleWidgets();
        FisSatiriGuncellemeEkrani *editor = products() ? products()->editor() : nullptr;
        // The ASSERT macros need a function that returns void; this one returns a pointer, so it
        // records the failure and leaves it to the caller to stop on null.
        EXPECT_NE(editor, nullptr);
        if (editor) {
            editor->onEditButtonPress();
            settleWidgets();
        }
        return editor;
    }
};

TEST_F(PurchasingFlowsTest, EachFlowShowsAndPostsItsOwnRow)
{
    for (const Flow *f : {&kWaybill, &kReceipt, &kInvoice}) {
        SCOPED_TRACE(f->right);
        // post() counts from the last clearing. Without this, the receipt's post number 1 would be
        // the check that the waybill sent to the same endpoint in the round before.
        flow.erp.clearRequests();
        CubitForSatinAlmaIrsaliyesi *holder = open(*f);
        ASSERT_NE(holder, nullptr);
        const QString prefix = QString::fromUtf8(f->pagePrefix);
        EXPECT_EQ(screen->objectName(), prefix);
        EXPECT_EQ(flow.app().currentStatus, QString::fromUtf8(f->status));
        // The warehouse arrives some time after the page opens, so the header is judged only once
        // it is set.
        ASSERT_TRUE(
                QTest::qWaitFor([&] { return holder->getAmbarRef(false) == Docs::ambar4; }, 5000));
        settleWidgets();
        EXPECT_TRUE(shows(page(), QString::fromUtf8(f->headerTitle)));
        EXPECT_TRUE(page()->objectName().endsWith("Cari")) << qPrintable(page()->objectName());

        chooseAccount(holder);
        // A fixed date gives the check page a known text to look for, "Tarih: 2024-05-07".
        holder->fis().voucherTime = QDateTime(QDate(2024, 5, 7), QTime(0, 0));
        ASSERT_TRUE(flow.tapBottomEntry(1));
        EXPECT_TRUE(page()->objectName().endsWith("UrunArama"));
        // Tests the first character: for the receipt's "" it is the terminating zero, so the else
        // branch runs.
        if (*f->productHeading) {
            EXPECT_TRUE(shows(page(), QString::fromUtf8(f->productHeading)));
        } else {
            EXPECT_FALSE(shows(page(), QString::fromUtf8(f->headerTitle)));
        }

        // Opening the check page is enough to send the first post; no button is pressed for it.
        // The later press on "Fiş Kaydet" sends the second.
        ASSERT_TRUE(flow.tapBottomEntry(2));
        EXPECT_TRUE(page()->objectName().endsWith("KontrolAndSave"));
        EXPECT_TRUE(shows(page(), QString::fromUtf8(f->checkHeading)));
        advance(500);
        const FakeErpRequest check = post(QString::fromUtf8(f->path), 1);
        // The save button is waited for because it follows the server's answer to the check, and
        // the date line is judged only after that.
        ASSERT_TRUE(QTest::qWaitFor([&] { return buttonWith(page(), "Fiş Kaydet"); }, 5000));
        EXPECT_EQ(shows(page(), "Tarih: 2024-05-07"), f->dateAfterCheck);
        if (f == &kReceipt)
            saveScreenshot(flow.root(), "goods_receipt_check");
        tapWidget(buttonWith(page(), "Fiş Kaydet"), "Fiş Kaydet");
        settleWidgets();
        advance(500);
        const FakeErpRequest save = post(QString::fromUtf8(f->path), 2);
        EXPECT_EQ(save.field("dosave"), "true");
        // The check and the save must both carry the sub-kind and the matching flag.
        for (const FakeErpRequest &request : {check, save}) {
            const boost::json::object fis = fisOf(request);
            // textOf gives "" for a missing key too, so for the waybill and the invoice a missing
            // fis_turu_alt and an empty one both pass.
            EXPECT_EQ(textOf(fis, "fis_turu_alt"), f->subKind);
            EXPECT_EQ(request.hasField("otomatik_siparis_esleme"), f->autoMatch);
            if (f->autoMatch) {
                EXPECT_EQ(request.field("otomatik_siparis_esleme"), "true");
            }
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return buttonWith(page(), "Menüye Geri Dön"); }, 5000));
        tapWidget(buttonWith(page(), "Menüye Geri Dön"), "Menüye Geri Dön");
        settleWidgets();
        flow.navigator()->pop();
        settleWidgets();
    }
}

TEST_F(PurchasingFlowsTest, OnlyTheGoodsReceiptReadsEachProductAnew)
{
    for (const Flow *f : {&kWaybill, &kReceipt}) {
        SCOPED_TRACE(f->right);
        CubitForSatinAlmaIrsaliyesi *holder = open(*f);
        ASSERT_NE(holder, nullptr);
        chooseAccount(holder);
        holder->setAmbarFromListableItem(
                SimpleListableItem::fromMap({{"reference", Docs::ambar6}, {"code", "D-06"}}),
                false);
        // Drops the requests made while opening the flow and choosing the account, so that only
        // the two scans are counted.
        flow.erp.clearRequests();
        scan(QString::fromUtf8(Docs::urun10Barcode), 1);
        back();
        scan(QString::fromUtf8(Docs::urun10Barcode), 2);
        // The line reads, not the editor's own look at the product.
        std::vector<FakeErpRequest> reads;
        // Requests for the product without kaynak_fis_turu are left out of the count.
        for (const FakeErpRequest &read : flow.erp.requestsTo("Oku/Urun/10"))
            if (read.hasField("kaynak_fis_turu"))
                reads.push_back(read);
        // Two scans of one product give two reads in the receipt and one in the waybill. The
        // assertion also guards front() below against an empty list.
        ASSERT_EQ(reads.size(), f == &kReceipt ? 2u : 1u);
        EXPECT_EQ(reads.front().field("kaynak_fis_turu"), "irsaliye_satinalma");
        EXPECT_EQ(reads.front().field("kaynak_fis_alt"), f->subKind);
        flow.navigator()->pop();
        settleWidgets();
    }
}

TEST_F(PurchasingFlowsTest, TheGoodsReceiptNumberTakesOnlyThePapersOfAPurchase)
{
    CubitForSatinAlmaIrsaliyesi *receipt = open(kReceipt);
    ASSERT_NE(receipt, nullptr);
    // A marker value: if a lookup wrongly filled the header, this text would be replaced.
    typeInto(header()->ettnField(), "YAZILAN");

    // A refused lookup and one of another kind leave the header; the JSON stays the number.
    for (const char *code : {Docs::reddedilenKod, Docs::dogrulamaKodu}) {
        SCOPED_TRACE(code);
        // Taken anew for each code, so the wait below is for exactly one more lookup than before.
        const int before = flow.erp.countOf("SmartSearch");
        // typeInto adds to what the field already holds, so the previous code has to go first.
        header()->numberField()->lineEdit()->clear();
        typeInto(header()->numberField(), QString::fromUtf8(code));
        ASSERT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf("SmartSearch") == before + 1; },
                                    5000));
        // The count only proves that the server got the request. The extra time lets the answer be
        // handled, otherwise the checks for an unchanged header could pass too early.
        advance(100);
        QTest::qWait(50);
        settleWidgets();
        EXPECT_EQ(receipt->fis().voucherNo, QString::fromUtf8(code));
        EXPECT_EQ(receipt->fis().ettn, "YAZILAN");
        EXPECT_EQ(receipt->fis().reference, 0);
        EXPECT_EQ(receipt->getCariRef(), 0);
    }

    // The papers fill the header, their number in place of the typed text.
    header()->numberField()->lineEdit()->clear();
    typeInto(header()->numberField(), QString::fromUtf8(Docs::satinalmaKodu));
    // The account reference goes from 0 to 5 when the papers are applied, which marks the moment
    // the other fields can be read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return receipt->getCariRef() == 5; }, 5000));
    settleWidgets();
    EXPECT_EQ(receipt->fis().voucherNo, "IRS1");
    EXPECT_EQ(header()->numberField()->lineEdit()->text(), "IRS1");
    EXPECT_EQ(receipt->fis().ettn, Docs::satinalmaEttn);
    // Filling the header does not move the user on to another page.
    EXPECT_EQ(receipt->getCurrentPageName(), "cari");
}

TEST_F(PurchasingFlowsTest, TheInvoiceHeaderIsShortAndItsPapersStillGoOut)
{
    CubitForSatinAlmaIrsaliyesi *invoice = open(kInvoice);
    ASSERT_NE(invoice, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return invoice->getAmbarRef(false) == Docs::ambar4; }, 5000));
    settleWidgets();
    for (const char *text : {"CARİ SEÇİMİ", "AMBAR  SEÇİMİ", "FATURA NO", "FATURA AÇIKLAMASI"})
        EXPECT_TRUE(shows(page(), QString::fromUtf8(text))) << text;
    for (const char *text : {"İRSALİYE TARİHİ", "İRSALİYE NO", "PLAKA NO", "ETTN"})
        EXPECT_FALSE(shows(page(), QString::fromUtf8(text))) << text;
    EXPECT_EQ(header()->plateField(), nullptr);
    // No control leads to the carrier's page; the name alone shows the error page.
    invoice->setPage("tasiyici_secim", 0);
    settleWidgets();
    EXPECT_TRUE(shows(screen, "Sayfa Durumu : tasiyici_secim"));
    invoice->setPage("cari", 0);
    settleWidgets();
    // JSON typed as a number is expected back character for character, braces and quotes included.
    typeInto(header()->numberField(), R"({"a":"bcd"})");
    EXPECT_EQ(invoice->fis().voucherNo, R"({"a":"bcd"})");
    saveScreenshot(flow.root(), "purchase_invoice_header");

    // The papers typed into the product field: supplier and number on the header, carrier,
    // plate and e-document number in the posted document.
    chooseAccount(invoice);
    ASSERT_TRUE(flow.tapBottomEntry(1));
    // Submits the text straight to the product field, without key presses or the wedge.
    products()->field()->callOnSubmit(QString::fromUtf8(Docs::satinalmaKodu));
    ASSERT_TRUE(QTest::qWaitFor([&] { return invoice->getCariRef() == 5; }, 5000));
    // The header page has to be current again before header() can return it.
    ASSERT_TRUE(flow.tapBottomEntry(0));
    EXPECT_TRUE(shows(page(), "C5"));
    EXPECT_EQ(header()->numberField()->lineEdit()->text(), "IRS1");
    ASSERT_TRUE(flow.tapBottomEntry(2));
    advance(500);
    // Going to the check page sends this post, so the document can be read without saving.
    const boost::json::object fis = fisOf(post("FisKayit/satinalma_faturasi", 1));
    EXPECT_EQ(textOf(fis, "fis_turu"), "satinalma_faturasi");
    EXPECT_EQ(textOf(fis, "voucherNo"), "IRS1");
    EXPECT_EQ(textOf(fis, "plakaNo"), Docs::satinalmaPlaka);
    EXPECT_EQ(textOf(fis, "ettn"), Docs::satinalmaEttn);
    EXPECT_EQ(textOf(fis.at("tasiyici").as_object(), "code"), "K8");
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonWith(page(), "Fiş Kaydet"); }, 5000));
    EXPECT_EQ(page()->findChild<QWidget *>("fisTarihi"), nullptr);

    // The same papers through the wedge open the goods receipt over the invoice.
    flow.grant({"satinalma.fatura", "satinalma.topla"});
    flow.wedge(QString::fromUtf8(Docs::satinalmaKodu));
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return qobject_cast<SayfaSatinAlmaSiparisTopla *>(flow.top()) != nullptr; },
            5000));
    settleWidgets();
    // page() and scan() work on the stored screen, which is still the invoice; attach() points it
    // at the receipt now on top.
    CubitForSatinAlmaIrsaliyesi *receipt = attach();
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->getCariRef(), 5);
    EXPECT_EQ(receipt->fis().fisTuruAlt, "siparis_bazli");
    EXPECT_FALSE(flow.app().pendingSmartResult.has_value());
}

TEST_F(PurchasingFlowsTest, TheInvoiceEditorSpeaksPolitelyAndALotLineStaysApart)
{
    CubitForSatinAlmaIrsaliyesi *invoice = open(kInvoice);
    ASSERT_NE(invoice, nullptr);
    FisSatiriGuncellemeEkrani *editor = twoLinesEditingTheFirst(invoice);
    ASSERT_NE(editor, nullptr);
    // Cards left from the scans must not count as answers to the arrows.
    clearCards();
    // With two lines and the first under edit, this has no line to go to and gives the first-line
    // message. The next arrow moves to line two, and one more gives the last-line message.
    editor->onPrevArrow();
    settleWidgets();
    editor->onNextArrow();
    settleWidgets();
    ASSERT_TRUE(products()->editor());
    // The editor is fetched again after the move, since the earlier pointer may no longer be the
    // one shown.
    products()->editor()->onNextArrow();
    settleWidgets();
    const QStringList shown = cards();
    EXPECT_THAT(shown, Contains(QString("ilk satırdasınız")));
    EXPECT_THAT(shown, Contains(QString("son satırdasınız")));

    // A line with a lot keeps its own quantity: the same product again is a new line.
    invoice->fis().satirlar.at(1)->setLot(Docs::lot3, Docs::lot3Code);
    back();
    scan(QString::fromUtf8(Docs::urun7Barcode), 3);
    // Index 2 is the new third line, now under edit, while the line with the lot still has
    // quantity 1.
    EXPECT_EQ(invoice->getSatirForEdit(), invoice->fis().satirlar.at(2));
    EXPECT_EQ(invoice->fis().satirlar.at(1)->miktar, 1);
}

TEST_F(PurchasingFlowsTest, OnlyTheGoodsReceiptSaveMovesToTheNextLine)
{
    // Switched on for all three flows, so a difference in the loop comes from the flow and not
    // from the setting.
    flow.app().autoNavigateForProducts = true;
    for (const Flow *f : {&kWaybill, &kReceipt, &kInvoice}) {
        SCOPED_TRACE(f->right);
        CubitForSatinAlmaIrsaliyesi *holder = open(*f);
        ASSERT_NE(holder, nullptr);
        FisSatiriGuncellemeEkrani *editor = twoLinesEditingTheFirst(holder);
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(clickWhenShown(editor, "Kaydet"));
        if (f == &kReceipt) {
            EXPECT_EQ(holder->getSatirForEdit(), holder->fis().satirlar.at(1));
            ASSERT_NE(products()->editor(), nullptr);
            // On the last line it is the save step.
            ASSERT_TRUE(clickWhenShown(products()->editor(), "Kaydet"));
        }
        EXPECT_FALSE(holder->isSatirDuzenleniyor());
        EXPECT_NE(products()->lineList(), nullptr);
        flow.navigator()->pop();
        settleWidgets();
    }
}

} // namespace
