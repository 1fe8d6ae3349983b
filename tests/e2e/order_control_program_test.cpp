// Order control's main path in the real program (app.so through the engine, offscreen) against
// the fake ERP server: home menu, sales menu, the saved pickings, the order's summary with a
// carrier, a product read on the scanning page, the check and the save as a control document.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

#include <QAbstractButton>
#include <QListView>

namespace {

class OrderControlProgramTest : public ProgramRoadTest
{
protected:
    QWidget *pickingCard() const { return cardOnTop("toplamaRef", FakeErpDocuments::toplama900); }
    FakeErpDocuments documents{server};
};

TEST_F(OrderControlProgramTest, APickingIsReadAgainCheckedAndSavedAsAControlDocument)
{
    ASSERT_NO_FATAL_FAILURE(walkToTheEntry("satis",
                                           "Satış İşlemleri",
                                           "satis.siparis_kontrol",
                                           "Sipariş Kontrol",
                                           "SayfaSiparisKontrol"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pickingCard() != nullptr; }, 8000));
    EXPECT_EQ(server.requestsTo("Listele/siparis_toplama").front().field("filter_template"),
              "kayitli");

    tapWidget(pickingCard(), QStringLiteral("pickingCard"), QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("TAŞIYICI FİRMA SEÇİMİ"); }, 8000));
    EXPECT_EQ(server.countOf("Oku/SiparisToplama/900"), 1);

    // The carrier from its search.
    QWidget *choose = top()->findChild<QWidget *>("chooseObjectButton");
    ASSERT_NE(choose, nullptr);
    auto *inner = choose->findChild<QAbstractButton *>();
    QTest::mouseClick(inner ? static_cast<QWidget *>(inner) : choose, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return visibleEdit() != nullptr; }, 3000));
    typeAndEnter(visibleEdit(), QStringLiteral("K-31"));
    QListView *list = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                list = top() ? top()->findChild<QListView *>("objectSelectionList") : nullptr;
                return list && list->isVisible() && list->model()->rowCount() == 1;
            },
            8000));
    QTest::mouseClick(list->viewport(),
                      Qt::LeftButton,
                      {},
                      list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("K-31"); }, 8000));

    // A product read against the order on the scanning page's own field.
    ASSERT_NO_FATAL_FAILURE(
            readOnTheScanningPage(QString::fromUtf8(FakeErpDocuments::urun7Barcode)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Kaydet"); }, 8000));

    tapEntry("Kontrol");
    ASSERT_NO_FATAL_FAILURE(saveWith("Doğrulama Fişi Olarak Kaydet"));
    const auto posts = server.requestsTo("FisKayit/siparis_dogrulama");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts.front().field("hedef_belge"), "irsaliye");
    EXPECT_EQ(posts.back().field("hedef_belge"), "fis");
    EXPECT_EQ(posts.back().field("dosave"), "true");
    EXPECT_TRUE(posts.back().field("fis").contains("K-31"));
}

} // namespace
