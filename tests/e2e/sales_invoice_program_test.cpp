// The sales invoice's main path in the real program (app.so through the engine, offscreen)
// against the fake ERP server: the sales menu's tile, the customer, a typed product, the check,
// the save and back to the sales menu. The offer runs the same screens; the test program walks
// both.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

#include <QListView>

namespace {

class SalesInvoiceProgramTest : public ProgramRoadTest
{
protected:
    static QString path() { return QStringLiteral("FisKayit/fatura_satis"); }
    int saves(bool dosave) const
    {
        int n = 0;
        for (const auto &r : server.requestsTo(path()))
            n += r.field("dosave") == (dosave ? "true" : "false");
        return n;
    }

    FakeErpDocuments documents{server};
};

TEST_F(SalesInvoiceProgramTest, AnInvoiceIsTypedCheckedAndSavedOnce)
{
    session.setPermissions({{{"code", "satis"}, {"cap", "Satış İşlemleri"}, {"level", 1}},
                            {{"code", "satis.fatura"}, {"cap", "Satış Faturası"}, {"level", 1}}});
    startApp();
    walkToTheHomeMenu();

    ASSERT_TRUE(QTest::qWaitFor([&] { return tile("satis") != nullptr; }, 3000));
    tapWidget(tile("satis"), "satis");
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile("satis.fatura") != nullptr; }, 3000));
    QTest::qWait(800); // the tiles slide in
    tapWidget(tile("satis.fatura"), "satis.fatura");
    ASSERT_TRUE(waitForTop("CreateFaturaScreen"));
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return texts().contains("Lütfen cari seçimi yapınız."); }, 3000));
    EXPECT_TRUE(texts().contains("SATIŞ FATURASI"));

    chooseTheCustomer();
    ASSERT_FALSE(HasFatalFailure());

    // Product 10 typed into the scanning page's field.
    tapEntry("Ürün Seçimi");
    ASSERT_TRUE(QTest::qWaitFor([&] { return visibleEdit() != nullptr; }, 3000));
    typeAndEnter(visibleEdit(), QString::fromUtf8(FakeErpDocuments::urun10Barcode));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("U-10"); }, 8000));

    tapEntry("Kontrol");
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Satır Sayısı : 1"); }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned("Fiş Kaydet") != nullptr; }, 8000));
    EXPECT_EQ(saves(false), 1);
    tapButton("Fiş Kaydet");
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return buttonCaptioned("Menüye Geri Dön") != nullptr; }, 8000));
    EXPECT_EQ(saves(true), 1);
    const QString fis = server.requestsTo(path()).back().field("fis");
    EXPECT_TRUE(fis.contains("\"fis_turu\":\"fatura_satis\"")) << qPrintable(fis);
    EXPECT_TRUE(fis.contains("U-10")) << qPrintable(fis);

    tapButton("Menüye Geri Dön");
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    QTest::qWait(300);
    EXPECT_EQ(saves(true), 1);
}

} // namespace
