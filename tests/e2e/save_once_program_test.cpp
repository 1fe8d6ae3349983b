// A double tap on "Fiş Kaydet" in the real program (app.so through the engine, offscreen)
// against the fake ERP server: the sales waybill is saved once.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"
#include "tests/support/request_settle.h"

#include <QListView>
#include <QPointer>

namespace {

class SaveOnceProgramTest : public ProgramRoadTest
{
protected:
    int saves() const
    {
        int n = 0;
        for (const auto &r : server.requestsTo("FisKayit/irsaliye_satis"))
            n += r.field("dosave") == "true";
        return n;
    }

    FakeErpDocuments documents{server};
};

TEST_F(SaveOnceProgramTest, ADoubleTapOnTheSaveSavesTheWaybillOnce)
{
    session.setPermissions(
            {{{"code", "satis"}, {"cap", "Satış İşlemleri"}, {"level", 1}},
             {{"code", "satis.irsaliye"}, {"cap", "Satış İrsaliyesi"}, {"level", 1}}});
    server.setHandler("FisKayit/irsaliye_satis", [](const FakeErpRequest &r) {
        if (r.field("dosave") != "true")
            return FakeErpAnswer::envelope({{"value", {{"html", "<p>Kontrol tamam</p>"}}}});
        return FakeErpAnswer::envelope({{"value", {{"html", "<p>İrsaliye kaydedildi</p>"}}},
                                        {"attributes", {{"reference", 901}}}});
    });
    startApp();
    walkToTheHomeMenu();

    ASSERT_TRUE(QTest::qWaitFor([&] { return tile("satis") != nullptr; }, 3000));
    QTest::mouseClick(tile("satis"), Qt::LeftButton);
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile("satis.irsaliye") != nullptr; }, 3000));
    QTest::qWait(800); // the tiles slide in
    QTest::mouseClick(tile("satis.irsaliye"), Qt::LeftButton);
    ASSERT_TRUE(waitForTop("CreateIrsaliyeScreen"));
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return texts().contains("Lütfen cari seçimi yapınız."); }, 3000));

    chooseTheCustomer();
    ASSERT_FALSE(HasFatalFailure());

    QTest::mouseClick(bottomEntry("Kontrol"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned("Fiş Kaydet") != nullptr; }, 8000));
    // Two taps 60 ms apart: the second lands on what the first left on the screen.
    QPointer<QWidget> save = buttonCaptioned("Fiş Kaydet");
    QTest::mouseClick(save, Qt::LeftButton);
    QTest::qWait(60);
    if (save)
        QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return buttonCaptioned("Menüye Geri Dön") != nullptr; }, 8000));

    // Back to the menu and into a new waybill: its first read is the mark that every request
    // of the first one has come in.
    QTest::mouseClick(buttonCaptioned("Menüye Geri Dön"), Qt::LeftButton);
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));
    const int reads = server.countOf("Listele/Ambar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile("satis.irsaliye") != nullptr; }, 3000));
    QTest::mouseClick(tile("satis.irsaliye"), Qt::LeftButton);
    ASSERT_TRUE(waitForTop("CreateIrsaliyeScreen"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.countOf("Listele/Ambar") > reads; }, 8000));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(saves(), 1);
}

} // namespace
