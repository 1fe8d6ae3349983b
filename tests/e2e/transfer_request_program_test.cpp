// Transfer-request fulfilment's main path in the real program (app.so through the engine,
// offscreen) against the fake ERP server: home menu, transfer menu, the request list, the
// claimed request's summary, a product read on the reading page, the check, one save and back.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

namespace {

class TransferRequestProgramTest : public ProgramRoadTest
{
protected:
    QWidget *requestCard() const { return cardOnTop("talepRef", FakeErpDocuments::talepRef); }
    int kontrol(bool dosave) const
    {
        int n = 0;
        for (const auto &r : server.requestsTo("TalepAmbar/Kontrol"))
            n += r.field("dosave") == (dosave ? "true" : "false");
        return n;
    }
    FakeErpDocuments documents{server};
};

TEST_F(TransferRequestProgramTest, ARequestIsClaimedReadCheckedAndSaved)
{
    ASSERT_NO_FATAL_FAILURE(walkToTheEntry("transfer",
                                           "Transfer İşlemleri",
                                           "transfer.talep",
                                           "Talep Karşılama",
                                           "SayfaTalepToplama"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestCard() != nullptr; }, 8000));
    EXPECT_EQ(server.countOf("TalepAmbar/Liste"), 1);
    EXPECT_TRUE(texts().contains("Talep Karşılama"));

    QTest::qWait(500); // the cards slide in
    tapWidget(requestCard(), QStringLiteral("requestCard"), QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("SİPARİŞ NO : TL9"); }, 8000));
    EXPECT_EQ(server.countOf("TalepAmbar/Islem/Toplaniyor"), 1);
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return server.countOf("TalepAmbar/Html/Satir") == 1; }, 8000));

    // The reading page's own field reads the product against its request line.
    ASSERT_NO_FATAL_FAILURE(
            readOnTheScanningPage(QString::fromUtf8(FakeErpDocuments::urun10Barcode)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("1/5"); }, 8000))
            << qPrintable(texts().join("|"));
    shoot("transfer_request_program_reading");

    // The check, then one save from "Fiş Kaydet".
    tapEntry("Kontrol");
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned("Fiş Kaydet") != nullptr; }, 8000));
    EXPECT_EQ(kontrol(false), 1);
    ASSERT_NO_FATAL_FAILURE(saveWith("Fiş Kaydet"));
    EXPECT_EQ(kontrol(true), 1);
    const QString fis = server.requestsTo("TalepAmbar/Kontrol").back().field("fis");
    EXPECT_TRUE(fis.contains("\"fis_turu\":\"talep\"")) << qPrintable(fis);

    tapButton("Menüye Geri Dön");
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    QTest::qWait(300);
    EXPECT_EQ(kontrol(true), 1);
    EXPECT_EQ(server.countOf("TalepAmbar/Islem/ToplaniyorIptal"), 0);
}

} // namespace
