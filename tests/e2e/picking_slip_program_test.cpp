// Picking slips' main path in the real program (app.so through the engine, offscreen) against
// the fake ERP server: home menu, sales menu, the slip list, the claimed slip's summary, a
// product and its shelf read on the scanning page and written, the check and the save.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

namespace {

class PickingSlipProgramTest : public ProgramRoadTest
{
protected:
    QWidget *slipCard() const { return cardOnTop("fisRef", FakeErpDocuments::toplamaFisi345); }
    FakeErpDocuments documents{server};
};

TEST_F(PickingSlipProgramTest, ASlipIsClaimedReadWrittenCheckedAndSaved)
{
    ASSERT_NO_FATAL_FAILURE(walkToTheEntry(
            "satis", "Satış İşlemleri", "satis.toplama_fisi", "Toplama Fişi", "SayfaToplamaFisi"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return slipCard() != nullptr; }, 8000));
    EXPECT_EQ(server.countOf("Listele/toplama_fisi"), 1);

    tapWidget(slipCard(), QStringLiteral("slipCard"), QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("FİŞ NO : TF-345"); }, 8000));
    EXPECT_EQ(server.countOf("ToplamaFisi/Toplaniyor"), 1);

    // The scanning page's own field reads the product against its line, then its shelf place.
    ASSERT_NE(bottomEntry("Ürün Okuma"), nullptr);
    tapEntry("Ürün Okuma");
    ASSERT_TRUE(QTest::qWaitFor([&] { return visibleEdit() != nullptr; }, 3000));
    typeAndEnter(visibleEdit(), QString::fromUtf8(FakeErpDocuments::urun7Barcode));
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned("Kaydet") != nullptr; }, 8000));
    typeAndEnter(visibleEdit(), QString::fromUtf8(FakeErpDocuments::stokYeri55Code));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.countOf("Listele/Urun") >= 2; }, 8000));
    QTest::qWait(200);
    tapButton("Kaydet");
    const auto writes = [&] {
        return server.countOf("ToplamaFisi/SatirYaz/12/345")
               + server.countOf("ToplamaFisi/SatirYaz/13/345");
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return writes() == 1; }, 8000));
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return server.countOf("Oku/kavrento_toplama_fisi/345") == 1; }, 8000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned("Kaydet") == nullptr; }, 8000));

    tapEntry("Kontrol");
    ASSERT_NO_FATAL_FAILURE(saveWith("Kontrol Ettim  / Kaydet"));
    const auto posts = server.requestsTo("ToplamaFisi/FisKayit");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts.back().field("dosave"), "true");
    EXPECT_TRUE(posts.back().field("fis").contains("TF-345"));
}

} // namespace
