// The warehouse transfer's main path in the real program (app.so through the engine, offscreen)
// against the fake ERP server: home menu, transfer menu, both warehouses picked on the header,
// a product typed into the scanning field, the check, one save and back to the transfer menu.
#include "shared/ui/lists/listable_item_list_model.h"
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

#include <QListView>
#include <QPointer>

namespace {

class AmbarTransferiProgramTest : public ProgramRoadTest
{
protected:
    int saves(bool dosave) const
    {
        int n = 0;
        for (const auto &r : server.requestsTo("FisKayit/ambar_transferi"))
            n += r.field("dosave") == (dosave ? "true" : "false");
        return n;
    }
    // The first warehouse still to choose on the header, tapped, and `code` picked from its list.
    void pickWarehouse(const QString &code)
    {
        QWidget *choose = rowWithText("chooseObjectButton", "Ambar Seçimi");
        ASSERT_NE(choose, nullptr);
        ASSERT_NE(choose->findChild<QPushButton *>(), nullptr);
        choose->findChild<QPushButton *>()->click();
        ASSERT_TRUE(
                QTest::qWaitFor([&] { return top()->findChild<QListView *>() != nullptr; }, 3000));
        typeAndEnter(visibleEdit(), code);
        // The one row of the typed code's answer: until it comes, the page may still show the
        // rows of an earlier search, in a list it replaces.
        const auto answered = [&]() -> QListView * {
            for (QListView *shown : top()->findChildren<QListView *>())
                if (shown->isVisible() && shown->model() && shown->model()->rowCount() == 1
                    && shown->model()->index(0, 0).data(ListableItemListModel::CodeRole).toString()
                               == code)
                    return shown;
            return nullptr;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered() != nullptr; }, 8000));
        QTest::qWait(500); // the rows slide in
        QPointer<QListView> list = answered();
        ASSERT_NE(list, nullptr);
        QTest::mouseClick(list->viewport(),
                          Qt::LeftButton,
                          {},
                          list->visualRect(list->model()->index(0, 0)).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains(code); }, 3000))
                << qPrintable(texts().join("|")) << qPrintable(topName());
    }

    FakeErpDocuments documents{server};
};

TEST_F(AmbarTransferiProgramTest, ATransferIsScannedCheckedAndSaved)
{
    session.setPermissions(
            {{{"code", "transfer"}, {"cap", "Transfer İşlemleri"}, {"level", 1}},
             {{"code", "transfer.ambar"}, {"cap", "Ambar Transferi"}, {"level", 1}}});
    server.setHandler("FisKayit/ambar_transferi", [](const FakeErpRequest &r) {
        if (r.field("dosave") != "true")
            return FakeErpAnswer::envelope({{"value", {{"html", "<p>Kontrol tamam</p>"}}}});
        return FakeErpAnswer::envelope({{"value", {{"html", "<p>Transfer kaydedildi</p>"}}},
                                        {"attributes", {{"reference", 77}}}});
    });
    startApp();
    walkToTheHomeMenu();

    ASSERT_TRUE(QTest::qWaitFor([&] { return tile("transfer") != nullptr; }, 3000));
    tapWidget(tile("transfer"), "transfer");
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile("transfer.ambar") != nullptr; }, 3000));
    QTest::qWait(800); // the tiles slide in
    tapWidget(tile("transfer.ambar"), "transfer.ambar");
    ASSERT_TRUE(waitForTop("flowRootScreen"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("AMBAR TRANSFERI"); }, 3000));
    EXPECT_TRUE(texts().contains("Lütfen ambar seçimi yapın."));

    pickWarehouse("D-04");
    pickWarehouse("D-06");
    EXPECT_TRUE(texts().contains("D-06 Sevkiyat Deposu"));

    // A product typed into the scanning page's field becomes a line.
    ASSERT_NE(bottomEntry("Ürün Seçimi"), nullptr);
    tapEntry("Ürün Seçimi");
    ASSERT_TRUE(QTest::qWaitFor([&] { return visibleEdit() != nullptr; }, 3000));
    typeAndEnter(visibleEdit(), QString::fromUtf8(FakeErpDocuments::urun7Barcode));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.countOf("Oku/Urun/7") >= 1; }, 8000));
    EXPECT_EQ(server.requestsTo("Listele/Urun").back().field("ambar_ref"), "4");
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
    const QString fis = server.requestsTo("FisKayit/ambar_transferi").back().field("fis");
    EXPECT_TRUE(fis.contains("\"fis_turu\":\"ambar_sevkiyati\"")) << qPrintable(fis);
    EXPECT_TRUE(fis.contains("\"yapilan_islem\":\"okuma\"")) << qPrintable(fis);

    tapButton("Menüye Geri Dön");
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    QTest::qWait(300);
    EXPECT_EQ(saves(true), 1);
}

} // namespace
