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
    ASSERT_NO_FATAL_FAILURE(walkToTheEntry("satis",
                                           "Satış İşlemleri",
                                           "satis.siparis_topla",
                                           "Sipariş Topla",
                                           "SayfaSiparisToplama"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orderCard() != nullptr; }, 8000));
    EXPECT_EQ(server.countOf("Listele/siparis_satis"), 1);

    tapWidget(orderCard(), QStringLiteral("orderCard"), QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("SİPARİŞ NO : S-101"); }, 8000));
    EXPECT_EQ(server.countOf("Siparis/Toplaniyor"), 1);

    // The scanning page's own field reads the product against its order line.
    ASSERT_NO_FATAL_FAILURE(
            readOnTheScanningPage(QString::fromUtf8(FakeErpDocuments::urun7Barcode)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Kaydet"); }, 8000));

    tapEntry("Kontrol");
    ASSERT_NO_FATAL_FAILURE(saveWith("Fiş Kaydet"));
    const auto posts = server.requestsTo("FisKayit/siparis_toplama");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts.back().field("dosave"), "true");
    EXPECT_TRUE(posts.back().field("fis").contains("S-101"));
}

} // namespace
