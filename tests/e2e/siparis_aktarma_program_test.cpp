// The order transfer walked through the real program (app.so through the engine, offscreen):
// from the home menu through the sales menu to the order's summary, the target warehouse and
// the transfer's answer.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

#include <QAbstractItemModel>
#include <QFrame>
#include <QListView>
#include <QToolButton>

namespace {

using SiparisAktarmaProgramTest = ProgramRoadTest;

TEST_F(SiparisAktarmaProgramTest, AnOrderFoundInTheSalesMenuMovesToTheChosenWarehouse)
{
    // The second code extends the first with a dot, matching the menu and entry opened below. The
    // rights and the search answer are set before the program starts, so its first request already
    // meets them.
    session.setPermissions(
            {{{"code", "satis"}, {"cap", "Satış İşlemleri"}, {"color", "#2E7D32"}, {"level", 1}},
             {{"code", "satis.siparis_aktar"}, {"cap", "Sipariş Aktarım"}, {"level", 1}}});
    FakeErpDocuments documents{server};
    server.setHandler(QStringLiteral("Listele/siparis_satis"), [](const FakeErpRequest &) {
        return FakeErpAnswer::envelope({{"lines",
                                         {{{"reference", FakeErpDocuments::siparisRef},
                                           {"voucherNo", FakeErpDocuments::siparisNo},
                                           {"party_code", "C-21"},
                                           {"party_desc", "Kuzey Market"},
                                           {"line_awaiting", 2},
                                           {"line_count", 2}}}}});
    });
    startApp();
    walkToTheHomeMenu();

    ASSERT_NO_FATAL_FAILURE(openMenuEntry("satis", "satis.siparis_aktar"));
    ASSERT_TRUE(waitForTop("sayfaSiparisAktarma")) << qPrintable(topName());

    QFrame *card = nullptr;
    // The lambda assigns the pointer on each try, so the card found by the last try is the one
    // clicked later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (card = shown<QFrame>("siparisKarti")) != nullptr; },
                                8000));
    EXPECT_TRUE(texts().contains("2 SATIR"));
    const FakeErpRequest search = server.requestsTo("Listele/siparis_satis").at(0);
    EXPECT_EQ(search.field("filter_template"), "acik_siparisler");
    EXPECT_EQ(search.field("ambar"), "12");
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("SİPARİŞ NO : S-101"); }, 8000));
    // The summary text alone isn't enough to go on: both "BilgiHtml" requests must have arrived
    // and the program must no longer be busy before the bottom bar is used.
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return server.countOf("BilgiHtml/siparis_satis") == 2 && !busy(); }, 8000));

    QWidget *bar = shown<QWidget>("flowBottomBar");
    ASSERT_NE(bar, nullptr);
    const QList<QToolButton *> entries = bar->findChildren<QToolButton *>("flowBottomEntry");
    // Guards the index below; the third entry leads to the choice of warehouse.
    ASSERT_EQ(entries.size(), 3);
    entries.at(2)->click();
    QPushButton *choose = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Cleared on every pass, so a button found earlier but since hidden or deleted
                // isn't kept. The caption is read from a child label because the button's text
                // isn't what carries it.
                choose = nullptr;
                for (QPushButton *b : top()->findChildren<QPushButton *>()) {
                    auto *caption = b->findChild<QLabel *>("customButtonCaption");
                    if (b->isVisibleTo(top()) && caption && caption->text() == "Ambar Seçimi")
                        choose = b;
                }
                return choose != nullptr;
            },
            5000));
    choose->click();

    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("ARAMA YAPINIZ"); }, 5000));
    QLineEdit *field = nullptr;
    for (QLineEdit *edit : top()->findChildren<QLineEdit *>())
        if (edit->isVisibleTo(top()))
            field = edit;
    ASSERT_NE(field, nullptr);
    typeAndEnter(field, "D-0");
    QListView *list = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                list = shown<QListView>("objectSelectionList");
                // Waits for the filtered result, two rows for "D-0", and not just for the list to
                // appear.
                return list && list->model()->rowCount() == 2;
            },
            5000));
    // Takes the last request, since the list may have been asked for before the search text was
    // entered.
    EXPECT_EQ(server.requestsTo("Listele/Ambar").back().field("islem"), "siparis_aktarim");
    // visualRect() gives viewport coordinates, and an item view receives its mouse events there,
    // so the click goes to the viewport and not to the list itself.
    QTest::mouseClick(list->viewport(),
                      Qt::LeftButton,
                      {},
                      list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Raflı Depo"); }, 5000));

    QPushButton *aktar = nullptr;
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return (aktar = buttonCaptioned("Aktar")) != nullptr; }, 3000));
    aktar->click();
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return texts().contains("Sipariş D-04 ambarına aktarıldı."); }, 8000));
    const std::vector<FakeErpRequest> sent = server.requestsTo("FisKayit/siparis_aktarim");
    // One click must post one transfer. The order goes by its reference, 101 for "S-101", and the
    // target by the warehouse reference 4, not by its code "D-04"; the 12 in the earlier search
    // was the filter's warehouse.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.at(0).field("siparis_reference"), "101");
    EXPECT_EQ(sent.at(0).field("yeni_ambar"), "4");
    shoot("siparis_aktar_program_ambar");
}

} // namespace
