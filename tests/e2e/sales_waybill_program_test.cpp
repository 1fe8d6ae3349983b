// The sales waybill's main path in the real program (app.so through the engine, offscreen)
// against the fake ERP server: home menu, sales menu, header and customer, a scanned product,
// the check, the save and back to the sales menu.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

#include <QListView>
#include <QToolButton>

namespace {

class SalesWaybillProgramTest : public ProgramRoadTest
{
protected:
    int saves(bool dosave) const
    {
        int n = 0;
        for (const auto &r : server.requestsTo("FisKayit/irsaliye_satis"))
            n += r.field("dosave") == (dosave ? "true" : "false");
        return n;
    }

    FakeErpDocuments documents{server};
};

TEST_F(SalesWaybillProgramTest, AWaybillIsScannedCheckedAndSaved)
{
    session.setPermissions({{{"code", "satis"}, {"cap", "Satış İşlemleri"}, {"level", 1}},
                            {{"code", "satis.irsaliye"}, {"cap", "Satış İrsaliyesi"}, {"level", 1}},
                            {{"code", "satis.fatura"}, {"cap", "Satış Faturası"}, {"level", 0}}});
    server.setHandler("FisKayit/irsaliye_satis", [](const FakeErpRequest &r) {
        if (r.field("dosave") != "true")
            return FakeErpAnswer::envelope({{"value", {{"html", "<p>Kontrol tamam</p>"}}}});
        return FakeErpAnswer::envelope({{"value", {{"html", "<p>İrsaliye kaydedildi</p>"}}},
                                        {"attributes", {{"reference", 901}}}});
    });
    startApp();
    walkToTheHomeMenu();

    ASSERT_TRUE(QTest::qWaitFor([&] { return tile("satis") != nullptr; }, 3000));
    tapWidget(tile("satis"), "satis");
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    EXPECT_TRUE(texts("moduleTitle").contains("SATIŞ İŞLEMLERİ"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile("satis.irsaliye") != nullptr; }, 3000));
    EXPECT_EQ(tile("satis.fatura"), nullptr);
    QTest::qWait(800); // the tiles slide in
    shoot("sales_menu");
    tapWidget(tile("satis.irsaliye"), "satis.irsaliye");
    ASSERT_TRUE(waitForTop("CreateIrsaliyeScreen"));
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return texts().contains("Lütfen cari seçimi yapınız."); }, 3000));
    EXPECT_TRUE(texts().contains("SATIŞ İRSALİYESİ"));

    // The customer from its pick page.
    chooseTheCustomer();
    ASSERT_FALSE(HasFatalFailure());

    // A product typed into the scanning page's field becomes a line.
    ASSERT_NE(bottomEntry("Ürün Seçimi"), nullptr);
    tapEntry("Ürün Seçimi");
    ASSERT_TRUE(QTest::qWaitFor([&] { return visibleEdit() != nullptr; }, 3000));
    typeAndEnter(visibleEdit(), QString::fromUtf8(FakeErpDocuments::urun7Barcode));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.countOf("Oku/Urun/7") >= 1; }, 8000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("U-7"); }, 8000));

    // The check, then the save from "Fiş Kaydet": one of each.
    tapEntry("Kontrol");
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Satır Sayısı : 1"); }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned("Fiş Kaydet") != nullptr; }, 8000));
    EXPECT_EQ(saves(false), 1);
    tapButton("Fiş Kaydet");
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return buttonCaptioned("Menüye Geri Dön") != nullptr; }, 8000));
    EXPECT_EQ(saves(true), 1);
    const QString fis = server.requestsTo("FisKayit/irsaliye_satis").back().field("fis");
    EXPECT_TRUE(fis.contains("\"fis_turu\":\"irsaliye_satis\"")) << qPrintable(fis);
    EXPECT_TRUE(fis.contains("U-7")) << qPrintable(fis);

    tapButton("Menüye Geri Dön");
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    QTest::qWait(300);
    EXPECT_EQ(saves(true), 1);
}

} // namespace
