// The stock count's main path in the real program (app.so through the engine, offscreen) against
// the fake ERP server: home menu, a current count chosen, its information, a shelf place and two
// products typed into the scanning field with the automatic save between them, a save by the
// button, and back out to the home menu.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

namespace {

using Docs = FakeErpDocuments;

class SayimProgramTest : public ProgramRoadTest
{
protected:
    void typeCode(const char *code)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return visibleEdit() != nullptr; }, 3000));
        typeAndEnter(visibleEdit(), QString::fromUtf8(code));
    }

    FakeErpDocuments documents{server};
};

TEST_F(SayimProgramTest, ACountedLineIsSavedBeforeTheNextProductAndByTheButton)
{
    session.setPermissions({{{"code", "sayim"}, {"cap", "Sayım İşlemleri"}, {"level", 1}},
                            {{"code", "sayim.otomatik_kaydet"},
                             {"cap", "Sayımda Otomatik Kaydet"},
                             {"level", 1}}});
    startApp();
    walkToTheHomeMenu();

    ASSERT_TRUE(QTest::qWaitFor([&] { return tile("sayim") != nullptr; }, 3000));
    QTest::qWait(800); // the tiles slide in
    tapWidget(tile("sayim"), "sayim");
    ASSERT_TRUE(waitForTop("flowRootScreen"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Güncel Sayımlar"); }, 5000));
    const QString row = "SY-4\n07.05.2024\nAmbar : A1\nM";
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned(row) != nullptr; }, 8000));
    QTest::qWait(800); // the rows slide in
    tapButton(row);

    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Sayım Ambarı : A1"); }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.countOf("BilgiHtml/sayim") == 1; }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned("SAYIMA BAŞLA") != nullptr; }, 5000));
    tapButton("SAYIMA BAŞLA");
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Lütfen raf bilgisi okutunuz."); },
                                3000));

    typeCode(Docs::rafR01Code);
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("SEÇİLEN RAF : R-01"); }, 8000))
            << qPrintable(texts().join("|"));
    typeCode(Docs::urunPBarcode);
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned("SAYIM FİŞİNE KAYDET") != nullptr; },
                                8000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("1 AD"); }, 8000))
            << qPrintable(texts().join("|"));

    // Another product: the counted one is saved first.
    typeCode(Docs::urunQBarcode);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.countOf("Oku/Urun/42") == 1; }, 8000));
    ASSERT_EQ(server.countOf("Sayim/SatirKaydet"), 1);
    const FakeErpRequest automatic = server.requestsTo("Sayim/SatirKaydet").front();
    EXPECT_EQ(automatic.field("urun_degisimi"), "true");
    EXPECT_TRUE(automatic.field("fis").contains("U-41")) << qPrintable(automatic.field("fis"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("U-42"); }, 8000));

    tapButton("SAYIM FİŞİNE KAYDET");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.countOf("Sayim/SatirKaydet") == 2; }, 8000));
    const FakeErpRequest manual = server.requestsTo("Sayim/SatirKaydet").back();
    EXPECT_EQ(manual.field("urun_degisimi"), "false");
    EXPECT_TRUE(manual.field("fis").contains("U-42"));
    // The server's answer stands above the editor.
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget *w : top()->findChildren<QWidget *>("satirKayitCevabi"))
                    if (w->isVisibleTo(top()))
                        return true;
                return false;
            },
            8000));
    shoot("sayim_program_kayit");

    // Back: the information, the search, then the home menu.
    const auto back = [&] {
        QToolButton *arrow = nullptr;
        for (QToolButton *b : top()->findChildren<QToolButton *>("flowBackButton"))
            if (b->isVisibleTo(top()))
                arrow = b;
        ASSERT_NE(arrow, nullptr);
        QTest::mouseClick(arrow, Qt::LeftButton);
    };
    back();
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned("SAYIMA BAŞLA") != nullptr; }, 5000));
    back();
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Güncel Sayımlar"); }, 5000));
    back();
    ASSERT_TRUE(waitForTop("HomePageScreen"));
    EXPECT_EQ(server.countOf("Sayim/SatirKaydet"), 2);
}

} // namespace
