// The five module menus on the application's menu tree: which entries the rights show, their
// captions, colours and sizes, what a tap opens, and the status reported when a function closes.
#include "app/core/lupradin_menusu.h"
#include "app/features/sys/module_menu_page.h"
#include "app/features/sys/sayfa_route_error.h"
#include "app/features/sys/sayfa_yetki_hatasi.h"
#include "shared/application/kavrento_menu_item.h"
#include "shared/extensions/color_scheme.h"
#include "shared/extensions/context_extension.h"
#include "shared/ui/controls/custom_button_colored.h"
#include "shared/ui/feedback/snack_bar_card.h"
#include "shared/ui/lists/animation_for_list_view.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/screenshot.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds lists of rights, loads them into the running application and checks the module menu pages
// that come out of them. A test grants its rights first, then pushes a module's route on the
// navigator, inspects the ModuleMenuPage that lands on top and pops it again. The application, its
// permission manager, its status text and the navigator live in the fixture and are shared by the
// passes of one test, so a pass has to leave the navigator as it found it. The page's items and
// its child widgets are compared separately, which ties the menu data to what is drawn.
JsonMap right(const char *code, const char *cap, int level, const char *color = "#cccccc")
{
    JsonMap map;
    map["code"] = code;
    // A null caption leaves the key out of the map, which is not the same as sending an empty
    // string. The "satinalma.irsaliye" case depends on the key being absent.
    if (cap)
        map["cap"] = cap;
    map["level"] = level;
    map["color"] = color;
    return map;
}

class ModuleMenuTest : public ::testing::Test
{
protected:
    // The menu is a singleton with a cache, so the cache is dropped after new rights are loaded.
    // Without that, a later pass could still see entries worked out from the rights of the pass
    // before.
    void grant(const JsonMapList &rights)
    {
        fixture.app->permissionManager.loadFromList(rights);
        LupradinMenusu::getInstance().clearCache();
    }
    MyNavigator *nav() { return fixture.navigator(); }
    // Gives null when the page on top is of another type. A refused push is only recorded as a
    // failure and does not stop the test, so callers check the pointer before using it.
    template<typename Screen = QWidget>
    Screen *open(const QString &route)
    {
        EXPECT_TRUE(nav()->pushNamed(route));
        QCoreApplication::processEvents();
        return qobject_cast<Screen *>(nav()->topPage());
    }
    // Collects the labels by object name through the whole widget tree and keeps the order in
    // which they are found, so a comparison with a list checks the order as well as the texts.
    static QStringList visibleTexts(QWidget *page, const QString &name)
    {
        QStringList texts;
        for (const QLabel *label : page->findChildren<QLabel *>(name))
            texts << label->text();
        return texts;
    }
    static QStringList codes(const ModuleMenuPage &page)
    {
        QStringList list;
        for (const auto &item : page.items())
            list << item->code;
        return list;
    }

    AppFixture<> fixture;
};

TEST_F(ModuleMenuTest, EachModuleShowsItsTitleAndOnlyItsGrantedEntriesInTreeOrder)
{
    // Codes and captions run in parallel: the entry at one index of both lists describes the same
    // tile. Two empty lists stand for a menu without tiles.
    struct Case
    {
        QString route;
        QString title;
        JsonMapList rights;
        QStringList codes;
        QStringList captions;
    };
    // In the first case four rights go in and two tiles come out: "satis" is the parent and
    // "satis.fatura" has level 0, which does not count as granted. Level 2 shows an entry just as
    // level 1 does.
    const std::vector<Case> cases = {
            // The parent right alone shows nothing; the tree's order wins over the rights'.
            {"/Satis/AnaSayfa",
             "SATIŞ İŞLEMLERİ",
             {right("satis", "Satış", 1),
              right("satis.irsaliye", "İrsaliye", 1),
              right("satis.toplama_fisi", "Toplama", 1),
              right("satis.fatura", "Fatura", 0)},
             {"satis.toplama_fisi", "satis.irsaliye"},
             {"Toplama", "İrsaliye"}},
            {"/Satis/AnaSayfa", "SATIŞ İŞLEMLERİ", {right("satis", "Satış", 1)}, {}, {}},
            // A right without "cap" gives an empty caption, not the tree's.
            {"/Satinalma/AnaSayfa",
             "SATIN ALMA İŞLEMLERİ",
             {right("satinalma.irsaliye", nullptr, 1)},
             {"satinalma.irsaliye"},
             {""}},
            {"/KayitListesi/AnaSayfa",
             "KAYIT LİSTELERİ",
             {right("liste.satisfaturasi", "Faturalar", 2), right("liste.toplama", "Toplama", 1)},
             {"liste.toplama", "liste.satisfaturasi"},
             {"Toplama", "Faturalar"}},
            {"/Stok/AnaSayfa",
             "STOK İŞLEMLERİ",
             {right("stok.agirlik", "Ağırlık", 1)},
             {"stok.agirlik"},
             {"Ağırlık"}},
            {"/Transfer/AnaSayfa", "TRANSFER İŞLEMLERİ", {}, {}, {}},
    };
    for (const Case &c : cases) {
        // The sales route occurs twice, so the number of expected codes is added to tell the
        // passes apart: the trace ends in 2 for the first and in 0 for the second.
        SCOPED_TRACE(c.route.toStdString() + " " + std::to_string(c.codes.size()));
        grant(c.rights);
        auto *page = open<ModuleMenuPage>(c.route);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->row().route, c.route);
        // Comparing with a list of one element also proves that the page has exactly one title
        // label.
        EXPECT_EQ(visibleTexts(page, "moduleTitle"), QStringList{c.title});
        EXPECT_EQ(codes(*page), c.codes);
        EXPECT_EQ(visibleTexts(page, "coloredCaption"), c.captions);
        EXPECT_EQ(page->findChildren<CustomButtonColored *>().size(), c.codes.size());
        EXPECT_NE(page->findChild<QToolButton *>("backButton"), nullptr);
        // A module without entries still builds its panel and puts up no message card, so an empty
        // menu is a normal state and not a reported error.
        if (c.codes.isEmpty()) {
            EXPECT_NE(page->findChild<QWidget *>("menuPanel"), nullptr);
            EXPECT_TRUE(page->window()->findChildren<SnackBarCard *>().isEmpty());
        }
        nav()->pop();
    }
}

TEST_F(ModuleMenuTest, TilesTakeTheRightsColourAndTheScreensSize)
{
    // The first colour can be parsed and the second is a word that QColor does not know, so the
    // two tiles cover the right's own colour and the fallback.
    grant({right("stok.urun", "Ürün", 1, "#ff0000"), right("stok.raf", "Raf", 1, "kırmızı")});
    // The window is resized before the page is opened, so the page is built for that height: 700
    // gives tiles of 50, 1200 gives tiles of 70.
    for (const auto &[height, tileHeight] : {std::pair{700, 50}, {1200, 70}}) {
        SCOPED_TRACE(height);
        fixture.root->resize(450, height);
        auto *page = open<ModuleMenuPage>("/Stok/AnaSayfa");
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->items().size(), 2);
        // The surface colour is read from the page itself, so the fallback check holds whichever
        // colour scheme is active.
        const QColor surface = ContextExtension::colorScheme(page).surface;
        EXPECT_EQ(ModuleMenuPage::tileColor(*page->items().at(0), surface), QColor(0xFFFF0000));
        EXPECT_EQ(ModuleMenuPage::tileColor(*page->items().at(1), surface), surface);
        // The width of 405 is nine tenths of the window's 450. It is the same in both passes
        // because only the height changes.
        for (auto *slide : page->findChildren<AnimationForListView *>())
            EXPECT_EQ(slide->size(), QSize(405, tileHeight));
        if (height == 700) {
            fixture.root->show();
            QTest::qWait(800); // the tiles slide in
            saveScreenshot(fixture.root, QStringLiteral("module_menu_stok"));
        }
        nav()->pop();
    }
}

TEST_F(ModuleMenuTest, TapsOpenTheirRoutesAndTheModuleStatusComesBackAfterwards)
{
    grant({right("satis.teslimat", "Teslimat", 1),
           right("satinalma.topla2", "Toplu", 1),
           right("satinalma.teklif", "Teklif", 1),
           right("satinalma.siparis", "Sipariş", 1),
           right("transfer.uretim", "Üretim", 1),
           right("liste.toplama", "Toplama", 1)});
    // The expected outcome is chosen in order: a named screen wins, then an empty routeError means
    // the authorisation-error page, and otherwise the route-error page must carry that title.
    // Cases with four values leave the screen empty.
    struct Case
    {
        QString menu;
        QString code;
        QString routeError; // empty: the authorisation-error page
        QString status;
        QString screen; // the object name of a built screen instead
    };
    const std::vector<Case> cases = {
            {"/Satis/AnaSayfa", "satis.teslimat", "SAYFA: /Satis/Teslimat", "Satış Menüsü"},
            {"/Satinalma/AnaSayfa",
             "satinalma.topla2",
             "SAYFA: /Satinalma/TopluMalKabul",
             "Satın Alma Menüsü"},
            {"/Satinalma/AnaSayfa", "satinalma.teklif", "", "Satın Alma Menüsü"},
            {"/Satinalma/AnaSayfa", "satinalma.siparis", "", "Satın Alma Menüsü"},
            {"/Transfer/AnaSayfa",
             "transfer.uretim",
             "SAYFA: /Transfer/UretimTalep",
             "Transfer İşlemleri Menüsü"},
            {"/KayitListesi/AnaSayfa", "liste.toplama", "", "Kayıt Listeleri Menüsü", "sayfaListe"},
    };
    fixture.root->show();
    // The same status goes out at most once a second.
    FakeClock clock;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // A known value is planted so that a menu which reports nothing on opening can be told
        // from one that does.
        fixture.app->currentStatus = QStringLiteral("önce");
        auto *page = open<ModuleMenuPage>(c.menu);
        ASSERT_NE(page, nullptr);
        // The record lists report nothing when they open.
        if (c.menu == "/KayitListesi/AnaSayfa") {
            EXPECT_EQ(fixture.app->currentStatus, "önce");
        }
        CustomButtonColored *tile = nullptr;
        // The tile is looked up by its item code and not by its caption, because the caption comes
        // from the rights and may be any text.
        for (auto *t : page->findChildren<CustomButtonColored *>())
            if (t->property("itemCode").toString() == c.code)
                tile = t;
        ASSERT_NE(tile, nullptr);
        QTest::mouseClick(tile, Qt::LeftButton);
        QCoreApplication::processEvents();
        QWidget *opened = nav()->topPage();
        if (!c.screen.isEmpty()) {
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(opened->objectName(), c.screen);
        } else if (c.routeError.isEmpty()) {
            EXPECT_NE(qobject_cast<SayfaYetkiHatasi *>(opened), nullptr);
        } else {
            auto *error = qobject_cast<SayfaRouteError *>(opened);
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->title(), c.routeError);
        }
        // The function reports a status of its own; coming back reports the module's.
        LupradinApplication::setCurrentStatus(QStringLiteral("başka"));
        // Three purchasing cases in a row report the same status. Moving the clock 1001 ms, just
        // past the one-second limit, keeps the later reports from being held back as repeats.
        clock.advance(1001);
        nav()->pop();
        // The menu that comes back is the same object and not a rebuilt one, so the pointer may
        // still be used for the back button.
        EXPECT_EQ(nav()->topPage(), page);
        EXPECT_EQ(fixture.app->currentStatus, c.status);
        // After this click the pointer is only compared and no longer dereferenced, since the
        // closed page may already be gone.
        page->findChild<QToolButton *>("backButton")->click();
        EXPECT_NE(nav()->topPage(), page);
    }
}

} // namespace
