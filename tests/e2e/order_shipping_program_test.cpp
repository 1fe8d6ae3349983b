// Order shipping's direct road in the real program (app.so through the engine, offscreen)
// against the fake ERP server: home menu, sales menu, the open orders, the order's summary, the
// server's check and the save as a waybill.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

namespace {

class OrderShippingProgramTest : public ProgramRoadTest
{
protected:
    QWidget *orderCard() const { return cardOnTop("siparisRef", FakeErpDocuments::siparisRef); }
    FakeErpDocuments documents{server};
};

TEST_F(OrderShippingProgramTest, AnOrderIsCheckedAndSavedAsAWaybill)
{
    ASSERT_NO_FATAL_FAILURE(walkToTheEntry(
            "satis", "Satış İşlemleri", "satis.siparis_sevk", "Sipariş Sevk", "SayfaSiparisSevk"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderCard() != nullptr; }, 8000));
    EXPECT_EQ(server.countOf("Listele/siparis_satis"), 1);
    EXPECT_EQ(server.requestsTo("Listele/siparis_satis").front().field("source"), "siparis_sevk");

    tapWidget(orderCard(), QStringLiteral("orderCard"), QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("SİPARİŞ NO : S-101"); }, 8000));
    EXPECT_EQ(server.requestsTo("Oku/siparis_satis/101").front().field("fisToplanacak"), "true");

    tapEntry("Kontrol");
    ASSERT_NO_FATAL_FAILURE(saveWith("İrsaliye Olarak Kaydet"));
    const auto posts = server.requestsTo("FisKayit/siparis_sevk");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts.front().field("dosave"), "false");
    EXPECT_EQ(posts.back().field("dosave"), "true");
    EXPECT_EQ(posts.back().field("hedef_belge"), "irsaliye");
    EXPECT_TRUE(posts.back().field("fis").contains("S-101"));

    tapButton("Menüye Geri Dön");
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    EXPECT_EQ(server.countOf("Listele/siparis_toplama"), 0);
}

} // namespace
