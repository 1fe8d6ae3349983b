// The purchasing flows' main path in the real program (app.so through the engine, offscreen)
// against the fake ERP server: home menu, purchasing menu, header with supplier and number, a
// typed product, the check, the save and back to the purchasing menu.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

#include <QListView>

namespace {

struct PurchaseFlow
{
    const char *right;
    const char *screen;
    const char *title;
    const char *path;
};

const PurchaseFlow kFlows[] = {
        {"satinalma.irsaliye",
         "SayfaSatinAlmaIrsaliye",
         "SATIN ALMA IRSALIYE",
         "FisKayit/irsaliye_satinalma"},
        {"satinalma.topla",
         "SayfaSatinAlmaSiparisTopla",
         "MAL KABUL",
         "FisKayit/irsaliye_satinalma"},
        {"satinalma.fatura",
         "SayfaSatinAlmaFaturasi",
         "SATIN ALMA FATURASI",
         "FisKayit/satinalma_faturasi"},
};

class PurchaseWaybillProgramTest : public ProgramRoadTest
{
protected:
    int posts(const PurchaseFlow &flow, bool dosave) const
    {
        int n = 0;
        for (const auto &r : server.requestsTo(QString::fromUtf8(flow.path)))
            n += r.field("dosave") == (dosave ? "true" : "false");
        return n;
    }

    // From the purchasing menu through one flow and back to the menu.
    void walk(const PurchaseFlow &flow);

    FakeErpDocuments documents{server};
};

void PurchaseWaybillProgramTest::walk(const PurchaseFlow &flow)
{
    const QString right = QString::fromUtf8(flow.right);
    server.clearRequests();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile(right) != nullptr; }, 3000));
    QTest::qWait(800); // the tiles slide in
    tapWidget(tile(right), right);
    ASSERT_TRUE(waitForTop(QString::fromUtf8(flow.screen)));
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return texts().contains("Lütfen cari seçimi yapınız."); }, 3000));
    EXPECT_TRUE(texts().contains(QString::fromUtf8(flow.title)));

    // The supplier from its pick page, then the number typed on the header.
    chooseTheCustomer();
    ASSERT_FALSE(HasFatalFailure());
    auto *number = top()->findChild<QWidget *>("fisNo");
    ASSERT_NE(number, nullptr);
    QLineEdit *numberEdit = number->findChild<QLineEdit *>();
    ASSERT_NE(numberEdit, nullptr);
    numberEdit->setFocus();
    QTest::keyClicks(numberEdit, "IRS-5");

    // A product typed into the scanning page's field becomes a line.
    tapEntry("Ürün Seçimi");
    ASSERT_TRUE(QTest::qWaitFor([&] { return visibleEdit() != nullptr; }, 3000));
    typeAndEnter(visibleEdit(), QString::fromUtf8(FakeErpDocuments::urun7Barcode));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("U-7"); }, 8000));

    // The check, then the save from "Fiş Kaydet": one of each.
    tapEntry("Kontrol");
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Satır Sayısı : 1"); }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned("Fiş Kaydet") != nullptr; }, 8000));
    EXPECT_EQ(posts(flow, false), 1);
    shoot(QStringLiteral("program_check_") + flow.screen);
    tapButton("Fiş Kaydet");
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return buttonCaptioned("Menüye Geri Dön") != nullptr; }, 8000));
    EXPECT_EQ(posts(flow, true), 1);
    const QString fis = server.requestsTo(QString::fromUtf8(flow.path)).back().field("fis");
    EXPECT_TRUE(fis.contains("\"voucherNo\":\"IRS-5\"")) << qPrintable(fis);
    EXPECT_TRUE(fis.contains("U-7")) << qPrintable(fis);

    tapButton("Menüye Geri Dön");
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    QTest::qWait(300);
    EXPECT_EQ(posts(flow, true), 1);
}

TEST_F(PurchaseWaybillProgramTest, GoodsAreReceivedCheckedAndSavedInEachFlow)
{
    session.setPermissions({{{"code", "satinalma"}, {"cap", "Satınalma İşlemleri"}, {"level", 1}},
                            {{"code", "satinalma.irsaliye"}, {"level", 1}},
                            {{"code", "satinalma.topla"}, {"level", 1}},
                            {{"code", "satinalma.fatura"}, {"level", 1}}});
    startApp();
    walkToTheHomeMenu();

    ASSERT_TRUE(QTest::qWaitFor([&] { return tile("satinalma") != nullptr; }, 3000));
    tapWidget(tile("satinalma"), "satinalma");
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    for (const PurchaseFlow &flow : kFlows) {
        SCOPED_TRACE(flow.right);
        walk(flow);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
