// The application's menu tree under the user's rights, and the application object's registry.
#include "app/core/lupradin_menusu.h"
#include "tests/support/app_fixture.h"

#include <gtest/gtest.h>

namespace {

// Reduces items to their codes in list order, so one comparison checks both content and order.
QStringList codes(const QList<std::shared_ptr<KavrentoMenuItem>> &items)
{
    QStringList list;
    for (const auto &item : items)
        list << item->code;
    return list;
}

// The menu is one shared instance for the whole process, so its cache is cleared before and after
// each test to keep one test's rights out of the next. The fixture member exists before SetUp and
// outlives TearDown, so the application is there for both calls.
class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override { LupradinMenusu::getInstance().clearCache(); }
    void TearDown() override { LupradinMenusu::getInstance().clearCache(); }
    AppFixture<> fixture;
};

TEST_F(MenuTest, TreeHoldsTheSectionsInOrder)
{
    auto &menu = LupradinMenusu::getInstance();
    // items() gives the whole tree whatever the user's rights; the filtering is done by
    // getPermissionList.
    EXPECT_EQ(codes(menu.items()),
              (QStringList{"satis",
                           "satinalma",
                           "stok",
                           "transfer",
                           "liste",
                           "chat",
                           "sayim",
                           "ik",
                           "gorev",
                           "ayarlar",
                           "exit"}));
    const auto satis = menu.getSubMenuFor("satis");
    ASSERT_EQ(satis->items().size(), 11);
    EXPECT_EQ(satis->items().first()->code, "satis.toplama_fisi");
    EXPECT_EQ(satis->items().last()->route, "/Satis/SiparisOlustur");
    EXPECT_EQ(menu.getSubMenuFor("sayim")->getItem("sayim.otomatik_kaydet")->route, "/None/None");
    EXPECT_TRUE(menu.getSubMenuFor("ik")->items().isEmpty());
    // An unknown code gives an empty menu and not null, so a caller can go on to items() without a
    // check.
    EXPECT_TRUE(menu.getSubMenuFor("nope")->items().isEmpty());
    EXPECT_EQ(menu.getItem("exit")->caption, "Programdan Çıkış");
}

TEST_F(MenuTest, OnlyGrantedItemsAppearAndColourAndIconClimbToTheParent)
{
    // An entry with level 1 or 2 makes its item appear; level 0 is listed but not granted, as for
    // "stok". Items without an entry are left out too.
    fixture.app->permissionManager.loadFromList({
            {{"code", "satis"},
             {"cap", "SATIŞ"},
             {"color", "#ff0000"},
             {"icon", "i.png"},
             {"level", 1}},
            {{"code", "satis.siparis_topla"}, {"level", 1}},
            {{"code", "stok"}, {"level", 0}},
            {{"code", "exit"}, {"level", 2}},
    });
    auto &menu = LupradinMenusu::getInstance();
    EXPECT_EQ(codes(menu.getPermissionList()), (QStringList{"satis", "exit"}));
    EXPECT_EQ(codes(menu.getSubMenuFor("satis")->getPermissionList()),
              QStringList{"satis.siparis_topla"});
    // The server's caption for a granted item, the item's own otherwise.
    EXPECT_EQ(menu.getItem("satis")->getCaption(), "SATIŞ");
    EXPECT_EQ(menu.getItem("transfer")->getCaption(), "Transfer İşlemleri");

    // "satis.fatura" has no entry of its own, so it is not permitted, yet its colour and icon come
    // from the parent "satis". The caption does not climb: it stays "Satış Faturası" and does not
    // become "SATIŞ".
    const auto fatura = menu.getSubMenuFor("satis")->getItem("satis.fatura");
    EXPECT_FALSE(fatura->hasPermission());
    const MyAppPermission inherited = fatura->getAsPermission();
    EXPECT_EQ(inherited.color, "#ff0000");
    EXPECT_EQ(inherited.iconUrl, "i.png");
    EXPECT_EQ(fatura->getCaption(), "Satış Faturası");
    EXPECT_EQ(menu.getSubMenuFor("stok")->getItem("stok.urun")->getAsPermission().level, 0);

    // After sign-out's clearing the next user's rights are asked afresh.
    fixture.app->permissionManager.clear();
    // The menu keeps a cache of its own, so it is cleared in addition to the permission manager.
    menu.clearCache();
    EXPECT_TRUE(menu.getPermissionList().isEmpty());
}

TEST(ApplicationObject, ALupradinObjectTakesThePlaceOfABaseOne)
{
    {
        // The registry must start out empty for this test. The unique_ptrs below take over the
        // objects that getApp and getLupradinApp create; they are destroyed in reverse order at
        // the end of the block, the newer one first.
        ASSERT_FALSE(KavrentoApplication::hasApp());
        // With none registered a base object is made.
        std::unique_ptr<KavrentoApplication> base(&KavrentoApplication::getApp());
        EXPECT_EQ(qobject_cast<LupradinApplication *>(base.get()), nullptr);
        EXPECT_EQ(&KavrentoApplication::getApp(), base.get());
        // Not a LupradinApplication: a new one registers in its place.
        std::unique_ptr<LupradinApplication> lupradin(&LupradinApplication::getLupradinApp());
        // The cast brings both addresses to the same base type, so the comparison is between
        // objects.
        EXPECT_NE(static_cast<KavrentoApplication *>(lupradin.get()), base.get());
        EXPECT_EQ(&KavrentoApplication::getApp(), lupradin.get());
        EXPECT_EQ(&LupradinApplication::getLupradinApp(), lupradin.get());
    }
    // Once both objects are gone, nothing may remain registered.
    EXPECT_FALSE(KavrentoApplication::hasApp());
}

TEST(ApplicationObject, ThemeToggleAndRefreshPublishNewStates)
{
    ApplicationCubit cubit;
    int published = 0;
    // Counts the published states. The two toggles make 2, setting "std" while it is already "std"
    // adds nothing, and the refresh makes 3.
    QObject::connect(&cubit, &CubitBase::changed, &cubit, [&] { ++published; });
    cubit.toggleTheme();
    EXPECT_EQ(cubit.getThemeTemplate(), "dark");
    EXPECT_TRUE(cubit.isDarkMode());
    cubit.toggleTheme();
    EXPECT_EQ(cubit.getThemeTemplate(), "std");
    cubit.setThemeTemplate("std");
    EXPECT_EQ(published, 2);
    cubit.refresh();
    // The counter in the state has moved with the toggles as well, not just with refresh.
    EXPECT_EQ(cubit.state().refreshCounterParam, 3);
    EXPECT_EQ(published, 3);
}

} // namespace
