// The sales order's main path in the real program (app.so through the engine, offscreen)
// against the fake ERP server: the sales menu's tile, the loading page, a product typed into the
// page's own field, the check and the save from the menu, and back to the sales menu.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

namespace {

class SalesOrderCreateProgramTest : public ProgramRoadTest
{
protected:
    int saves(bool dosave) const
    {
        int n = 0;
        for (const auto &r : server.requestsTo("FisKayit/siparis_satis"))
            n += r.field("dosave") == (dosave ? "true" : "false");
        return n;
    }

    FakeErpDocuments documents{server};
};

TEST_F(SalesOrderCreateProgramTest, AnOrderIsTypedCheckedAndSavedOnce)
{
    session.setPermissions({{{"code", "satis"}, {"cap", "Satış İşlemleri"}, {"level", 1}},
                            {{"code", "satis.siparis"}, {"cap", "Sipariş Oluştur"}, {"level", 1}}});
    startApp();
    walkToTheHomeMenu();

    ASSERT_TRUE(QTest::qWaitFor([&] { return tile("satis") != nullptr; }, 3000));
    tapWidget(tile("satis"), "satis");
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile("satis.siparis") != nullptr; }, 3000));
    QTest::qWait(800); // the tiles slide in
    tapWidget(tile("satis.siparis"), "satis.siparis");
    ASSERT_TRUE(waitForTop("SayfaSiparisOlustur"));

    // The page's own field has the focus: what is typed there is searched.
    QLineEdit *field = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                field = visibleEdit();
                return field && field->hasFocus();
            },
            3000));
    EXPECT_EQ(field->placeholderText(), "Ürün Barkodu / Raf");
    QTest::keyClicks(field, QString::fromUtf8(FakeErpDocuments::urun10Barcode));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.countOf("Oku/Urun/10") >= 1; }, 8000));
    ASSERT_EQ(server.requestsTo("Listele/Urun").size(), 1u);
    EXPECT_EQ(server.requestsTo("Listele/Urun").front().field("searchtext"),
              QString::fromUtf8(FakeErpDocuments::urun10Barcode));

    tapEntry("Kontrol");
    ASSERT_TRUE(QTest::qWaitFor([&] { return saves(false) == 1; }, 8000));
    tapEntry("Kayıt");
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return buttonCaptioned("Menüye Geri Dön") != nullptr; }, 8000));
    EXPECT_EQ(saves(true), 1);
    const QString fis = server.requestsTo("FisKayit/siparis_satis").back().field("fis");
    EXPECT_TRUE(fis.contains("\"fis_turu\":\"siparis_satis\"")) << qPrintable(fis);
    EXPECT_TRUE(fis.contains("U-10")) << qPrintable(fis);
    shoot("sales_order_saved_program");

    tapButton("Menüye Geri Dön");
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    QTest::qWait(300);
    EXPECT_EQ(saves(true), 1);
}

} // namespace
