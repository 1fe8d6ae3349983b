// The purchase waybill's main path in the real program (app.so through the engine, offscreen)
// against the fake ERP server: home menu, purchasing menu, header with supplier and number, a
// typed product, the check, the save and back to the purchasing menu.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

#include <QListView>

namespace {

class PurchaseWaybillProgramTest : public ProgramRoadTest
{
protected:
    int posts(bool dosave) const
    {
        int n = 0;
        for (const auto &r : server.requestsTo("FisKayit/irsaliye_satinalma"))
            n += r.field("dosave") == (dosave ? "true" : "false");
        return n;
    }

    FakeErpDocuments documents{server};
};

TEST_F(PurchaseWaybillProgramTest, AWaybillIsReceivedCheckedAndSaved)
{
    session.setPermissions(
            {{{"code", "satinalma"}, {"cap", "Satınalma İşlemleri"}, {"level", 1}},
             {{"code", "satinalma.irsaliye"}, {"cap", "Satınalma İrsaliyesi"}, {"level", 1}}});
    startApp();
    walkToTheHomeMenu();

    ASSERT_TRUE(QTest::qWaitFor([&] { return tile("satinalma") != nullptr; }, 3000));
    QTest::mouseClick(tile("satinalma"), Qt::LeftButton);
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile("satinalma.irsaliye") != nullptr; }, 3000));
    QTest::qWait(800); // the tiles slide in
    QTest::mouseClick(tile("satinalma.irsaliye"), Qt::LeftButton);
    ASSERT_TRUE(waitForTop("SayfaSatinAlmaIrsaliye"));
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return texts().contains("Lütfen cari seçimi yapınız."); }, 3000));
    EXPECT_TRUE(texts().contains("SATIN ALMA IRSALIYE"));

    // The supplier from its pick page, then the number typed on the header.
    QWidget *cari = rowWithText("chooseObjectButton", "Cari Seçimi");
    ASSERT_NE(cari, nullptr);
    ASSERT_NE(cari->findChild<QPushButton *>(), nullptr);
    cari->findChild<QPushButton *>()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return top()->findChild<QListView *>() != nullptr; }, 3000));
    typeAndEnter(visibleEdit(), "Kuzey");
    QListView *list = top()->findChild<QListView *>();
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return list->model() && list->model()->rowCount() == 1; }, 8000));
    QTest::mouseClick(list->viewport(),
                      Qt::LeftButton,
                      {},
                      list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("C-21"); }, 3000));
    auto *number = top()->findChild<QWidget *>("fisNo");
    ASSERT_NE(number, nullptr);
    QLineEdit *numberEdit = number->findChild<QLineEdit *>();
    ASSERT_NE(numberEdit, nullptr);
    numberEdit->setFocus();
    QTest::keyClicks(numberEdit, "IRS-5");

    // A product typed into the scanning page's field becomes a line.
    QTest::mouseClick(bottomEntry("Ürün Seçimi"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return visibleEdit() != nullptr; }, 3000));
    typeAndEnter(visibleEdit(), QString::fromUtf8(FakeErpDocuments::urun7Barcode));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("U-7"); }, 8000));

    // The check, then the save from "Fiş Kaydet": one of each.
    QTest::mouseClick(bottomEntry("Kontrol"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Satır Sayısı : 1"); }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned("Fiş Kaydet") != nullptr; }, 8000));
    EXPECT_EQ(posts(false), 1);
    shoot("purchase_waybill_program_check");
    QTest::mouseClick(buttonCaptioned("Fiş Kaydet"), Qt::LeftButton);
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return buttonCaptioned("Menüye Geri Dön") != nullptr; }, 8000));
    EXPECT_EQ(posts(true), 1);
    const QString fis = server.requestsTo("FisKayit/irsaliye_satinalma").back().field("fis");
    EXPECT_TRUE(fis.contains("\"voucherNo\":\"IRS-5\"")) << qPrintable(fis);
    EXPECT_TRUE(fis.contains("U-7")) << qPrintable(fis);

    QTest::mouseClick(buttonCaptioned("Menüye Geri Dön"), Qt::LeftButton);
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    QTest::qWait(300);
    EXPECT_EQ(posts(true), 1);
}

} // namespace
