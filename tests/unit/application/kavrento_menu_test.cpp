#include "shared/application/kavrento_app_services.h"
#include "shared/application/kavrento_menu.h"
#include "shared/application/my_app_permission_manager.h"

#include <gtest/gtest.h>

#include "tests/support/fake_protected_store.h"

#include <QTemporaryDir>

#include <boost/json/parse.hpp>

namespace {

JsonMapList rights(std::string_view text)
{
    const boost::json::value parsed = boost::json::parse(text);
    JsonMapList list;
    for (const auto &entry : parsed.as_array())
        list.push_back(entry.as_object());
    return list;
}

class TestMenu : public KavrentoMenu
{
public:
    TestMenu() { initMe(); }

    void initMe() override
    {
        auto satis = std::make_shared<KavrentoMenuItem>(QStringLiteral("satis"),
                                                        QStringLiteral("/Satis/AnaSayfa"),
                                                        QStringLiteral("Satış"));
        satis->subMenu = std::make_shared<KavrentoMenu>();
        satis->subMenu->addItem(
                std::make_shared<KavrentoMenuItem>(QStringLiteral("satis.irsaliye"),
                                                   QStringLiteral("/Satis/Irsaliye"),
                                                   QStringLiteral("Satış İrsaliyesi")));
        satis->subMenu->addItem(
                std::make_shared<KavrentoMenuItem>(QStringLiteral("satis.fatura"),
                                                   QStringLiteral("/Satis/Fatura"),
                                                   QStringLiteral("Satış Faturası")));
        addItem(satis);
        addItem(std::make_shared<KavrentoMenuItem>(QStringLiteral("sayim"),
                                                   QStringLiteral("/Sayim/AnaSayfa"),
                                                   QStringLiteral("Sayım")));
        addItem(std::make_shared<KavrentoMenuItem>(QStringLiteral("transfer"),
                                                   QStringLiteral("/Transfer/AnaSayfa"),
                                                   QStringLiteral("Transfer")));
    }
};

class KavrentoMenuTest : public ::testing::Test
{
protected:
    void SetUp() override { KavrentoMenuItem::setPermissionManager(&manager); }
    void TearDown() override { KavrentoMenuItem::setPermissionManager(nullptr); }

    MyAppPermissionManager manager;
};

} // namespace

TEST_F(KavrentoMenuTest, subMenus)
{
    TestMenu menu;
    EXPECT_EQ(menu.items().size(), 3);
    EXPECT_EQ(menu.getSubMenuFor(QStringLiteral("satis"))->items().size(), 2);
    for (const QString &code : {QString(), QStringLiteral("yok"), QStringLiteral("sayim")})
        EXPECT_TRUE(menu.getSubMenuFor(code)->items().isEmpty()) << code.toStdString();
    EXPECT_TRUE(KavrentoMenu().items().isEmpty());
}

TEST_F(KavrentoMenuTest, grantedItemsInMenuOrderWithTheServerCaption)
{
    manager.loadFromList(rights(R"([
        {"code": "transfer", "cap": "Depo Transferi", "level": 1, "color": "#ff0000"},
        {"code": "sayim", "cap": "Sayım", "level": 0},
        {"code": "satis", "cap": "Satış İşlemleri", "level": 2, "color": "#00ff00", "icon": "s.png"}])"));
    TestMenu menu;
    const auto granted = menu.getPermissionList();
    ASSERT_EQ(granted.size(), 2);
    EXPECT_EQ(granted[0]->code, "satis");
    EXPECT_EQ(granted[1]->code, "transfer");
    EXPECT_EQ(granted[0]->getCaption(), "Satış İşlemleri");
    EXPECT_FALSE(menu.getItem(QStringLiteral("sayim"))->hasPermission());

    // Not granted: the item's own caption, the section's colour and icon, and no caching.
    auto fatura
            = menu.getSubMenuFor(QStringLiteral("satis"))->getItem(QStringLiteral("satis.fatura"));
    EXPECT_FALSE(fatura->hasPermission());
    EXPECT_EQ(fatura->getCaption(), "Satış Faturası");
    const MyAppPermission inherited = fatura->getAsPermission();
    EXPECT_EQ(inherited.code, "");
    EXPECT_EQ(inherited.caption, "Satış Faturası");
    EXPECT_EQ(inherited.color, "#00ff00");
    EXPECT_EQ(inherited.iconUrl, "s.png");
    manager.loadFromList(rights(R"([{"code": "satis.fatura", "cap": "Fatura", "level": 1}])"));
    EXPECT_TRUE(fatura->hasPermission());
    EXPECT_EQ(fatura->getCaption(), "Fatura");
}

TEST_F(KavrentoMenuTest, grantedRightsStayCachedUntilClearCache)
{
    manager.loadFromList(rights(R"([{"code": "satis", "cap": "Satış", "level": 1},
                                     {"code": "satis.irsaliye", "cap": "İrsaliye", "level": 1}])"));
    TestMenu menu;
    auto irsaliye = menu.getSubMenuFor(QStringLiteral("satis"))
                            ->getItem(QStringLiteral("satis.irsaliye"));
    EXPECT_TRUE(menu.getItem(QStringLiteral("satis"))->hasPermission());
    EXPECT_TRUE(irsaliye->hasPermission());

    manager.clear(); // the next user has no rights
    EXPECT_TRUE(irsaliye->hasPermission());
    menu.clearCache(); // reaches the sub-menus too
    EXPECT_FALSE(menu.getItem(QStringLiteral("satis"))->hasPermission());
    EXPECT_FALSE(irsaliye->hasPermission());

    KavrentoMenuItem::setPermissionManager(nullptr);
    EXPECT_FALSE(menu.getItem(QStringLiteral("transfer"))->hasPermission());
    EXPECT_EQ(menu.getItem(QStringLiteral("transfer"))->getCaption(), "Transfer");
}

TEST(KavrentoMenuItem, asksTheRightsOfTheApplicationServices)
{
    {
        QTemporaryDir dir;
        KavrentoAppServices services(nullptr,
                                     std::make_shared<FakeProtectedStore>(),
                                     dir.filePath(QStringLiteral("settings.ini")));
        EXPECT_EQ(KavrentoMenuItem::permissionManager(), &services.permissionManager);
        services.permissionManager.loadFromList(rights(R"([{"code": "sayim", "level": 1}])"));
        KavrentoMenuItem item(
                QStringLiteral("sayim"), QStringLiteral("/Sayim"), QStringLiteral("Sayım"));
        EXPECT_TRUE(item.hasPermission());
    }
    EXPECT_EQ(KavrentoMenuItem::permissionManager(), nullptr);
}
