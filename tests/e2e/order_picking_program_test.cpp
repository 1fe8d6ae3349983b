// Order picking's main path in the real program (app.so through the engine, offscreen) against
// the fake ERP server: home menu, sales menu, the open orders, the claimed order's summary, a
// product read on the scanning page, the check and the save.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

namespace {

class OrderPickingProgramTest : public ProgramRoadTest
{
protected:
    QWidget *orderCard() const { return cardOnTop("siparisRef", FakeErpDocuments::siparisRef); }
    FakeErpDocuments documents{server};
};

TEST_F(OrderPickingProgramTest, AnOrderIsClaimedReadCheckedAndSaved)
{
    session.setPermissions(
            {{{"code", "satis"}, {"cap", "Satış İşlemleri"}, {"level", 1}},
             {{"code", "satis.siparis_topla"}, {"cap", "Sipariş Topla"}, {"level", 1}}});
    startApp();
    walkToTheHomeMenu();

    ASSERT_NO_FATAL_FAILURE(openMenuEntry("satis", "satis.siparis_topla"));
    ASSERT_TRUE(waitForTop("SayfaSiparisToplama"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderCard() != nullptr; }, 8000));
    EXPECT_EQ(server.countOf("Listele/siparis_satis"), 1);

    tapWidget(orderCard(), QStringLiteral("orderCard"), QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("SİPARİŞ NO : S-101"); }, 8000));
    EXPECT_EQ(server.countOf("Siparis/Toplaniyor"), 1);

    // The scanning page's own field reads the product against its order line.
    ASSERT_NE(bottomEntry("Ürün Okuma"), nullptr);
    tapEntry("Ürün Okuma");
    ASSERT_TRUE(QTest::qWaitFor([&] { return visibleEdit() != nullptr; }, 3000));
    typeAndEnter(visibleEdit(), QString::fromUtf8(FakeErpDocuments::urun7Barcode));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.countOf("Listele/Urun") >= 1; }, 8000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Kaydet"); }, 8000));

    tapEntry("Kontrol");
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned("Fiş Kaydet") != nullptr; }, 8000));
    tapButton("Fiş Kaydet");
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return buttonCaptioned("Menüye Geri Dön") != nullptr; }, 8000));
    const auto posts = server.requestsTo("FisKayit/siparis_toplama");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts.back().field("dosave"), "true");
    EXPECT_TRUE(posts.back().field("fis").contains("S-101"));
}

} // namespace
