// Control-dispatch's main path in the real program (app.so through the engine, offscreen)
// against the fake ERP server: home menu, sales menu, the checked pickings, the picking's check
// and the save as an invoice.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

namespace {

class ControlDispatchProgramTest : public ProgramRoadTest
{
protected:
    ControlDispatchProgramTest()
    {
        // One picking, 9, of order 55, with 2 of 2 lines collected. The two numbers differ, so the
        // test can tell which one a request carries. `documents` is a member built on the base's
        // `server`, so it is ready when this body runs.
        documents.dogrulamalar = {FakeErpDocuments::listRow(9,
                                                            "S-55",
                                                            {{"siparis_reference", 55},
                                                             {"cari_kod", "C-55"},
                                                             {"karsilama_satir_sayisi", 2},
                                                             {"karsilanan_satir_sayisi", 2}})};
    }
    // Null while no such card is on top, which lets the test poll it.
    QWidget *card() const { return cardOnTop("toplamaRef", 9); }
    FakeErpDocuments documents{server};
};

TEST_F(ControlDispatchProgramTest, ACheckedPickingIsCheckedAndSavedAsAnInvoice)
{
    // A fatal failure inside a helper leaves only that helper; the macro makes the test stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(walkToTheEntry("satis",
                                           "Satış İşlemleri",
                                           "satis.kontrol_sevk",
                                           "Kontrol Sevk",
                                           "SayfaSiparisKontrolSevk"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return card() != nullptr; }, 8000));
    EXPECT_EQ(server.countOf("Listele/siparis_dogrulama"), 1);

    QTest::mouseClick(card(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned("Fatura Olarak Kaydet") != nullptr; },
                                8000));
    EXPECT_TRUE(texts().contains("SİPARİŞ NO : S-55"));
    // The order's number is in the path and the picking's in the field.
    EXPECT_EQ(server.requestsTo("Oku/siparis_satis/55").front().field("toplamaRef"), "9");
    ASSERT_NO_FATAL_FAILURE(saveWith("Fatura Olarak Kaydet"));
    const auto posts = server.requestsTo("FisKayit/siparis_kontrol_aktarim");
    // The check posts first and the save second to the same endpoint, so back() is the save.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts.back().field("dosave"), "true");
    EXPECT_EQ(posts.back().field("hedef_belge"), "fatura");
    EXPECT_EQ(posts.back().field("toplama_reference"), "9");
}

} // namespace
