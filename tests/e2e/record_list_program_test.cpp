// The record lists walked through the real program (app.so through the engine, offscreen): from
// the home menu through the record-list menu to today's pickings, one record's operations and a
// button's answer.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

#include <QDate>
#include <QFrame>

namespace {

using RecordListProgramTest = ProgramRoadTest;

// Grants two menu codes, walks from the home menu into the pickings list and follows one card to
// the answer of its "Onayla" button. The steps wait for the widget or text they need before the
// next click, because the program's answers arrive through the event loop. What the screens show
// is compared with what the fake server recorded.
TEST_F(RecordListProgramTest, ARecordFoundInTheRecordListMenuRunsAnOperation)
{
    session.setPermissions(
            {{{"code", "liste"}, {"cap", "Kayıt Listeleri"}, {"color", "#6A1B9A"}, {"level", 1}},
             {{"code", "liste.toplama"}, {"cap", "Toplama Listesi"}, {"level", 1}}});
    FakeErpDocuments documents{server};
    startApp();
    walkToTheHomeMenu();

    ASSERT_NO_FATAL_FAILURE(openMenuEntry("liste", "liste.toplama"));
    ASSERT_TRUE(waitForTop("sayfaListe")) << qPrintable(topName());

    QFrame *card = nullptr;
    // The lambda assigns the pointer while it polls, so after a successful wait card is the widget
    // found and not null.
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return (card = shown<QFrame>("listeKarti")) != nullptr; }, 8000));
    EXPECT_TRUE(texts().contains("TOPLAMA LİSTESİ"));
    EXPECT_TRUE(texts().contains("Toplayan: Ayşe Kaya @ 09:15"));
    const FakeErpRequest search = server.requestsTo("KayitListesi/SiparisToplama").at(0);
    // No fake clock is set here, so the expected day comes from the machine's own date, in the
    // form the request carries.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(search.field("date_start"), today);
    EXPECT_EQ(search.field("date_end"), today);
    EXPECT_EQ(search.field("searchText"), "");
    // For a card 300 wide the click lands at (150, 10), close to its top edge.
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 10));

    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("SIPARIŞ TOPLAMA"); }, 8000));
    QPushButton *onayla = nullptr;
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return (onayla = buttonCaptioned("Onayla")) != nullptr; }, 8000));
    EXPECT_EQ(
            server.requestsTo("KayitListesi/SiparisToplama/IslemListesi").at(0).field("reference"),
            "1");
    onayla->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Kayıt onaylandı."); }, 8000));
    const std::vector<FakeErpRequest> called = server.requestsTo("Islem/Onayla");
    ASSERT_EQ(called.size(), 1u);
    EXPECT_TRUE(called.at(0).hasField("bearer"));
    shoot("kayit_listesi_program_islem");
}

} // namespace
