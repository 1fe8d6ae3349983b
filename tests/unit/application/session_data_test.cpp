// The local store, the login data record, the rights and the device identity.
#include "shared/api/login_sunucu_adresi.h"
#include "shared/application/app_local_data.h"
#include "shared/application/my_app_permission_manager.h"
#include "shared/application/my_application_login_data.h"
#include "shared/application/my_client_info.h"
#include "tests/support/fake_protected_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/run_task.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

class LocalDataTest : public ::testing::Test
{
protected:
    QString get(const QString &key) { return runTask(store.getValueAsString(key)).value_or("?"); }

    QTemporaryDir dir;
    std::shared_ptr<FakeProtectedStore> secrets = std::make_shared<FakeProtectedStore>();
    AppLocalData store{secrets, dir.filePath("local.ini")};
};

TEST_F(LocalDataTest, ValuesAreTexts)
{
    EXPECT_EQ(get("yok"), "");
    EXPECT_TRUE(runTask(store.setValue(QStringLiteral("k"), JsonValue(true))).value_or(false));
    EXPECT_EQ(get("k"), "TRUE");
    EXPECT_TRUE(runTask(store.getValueAsBool(QStringLiteral("k"))).value_or(false));
    runTask(store.setValue(QStringLiteral("k"), QStringLiteral("yes")));
    EXPECT_FALSE(runTask(store.getValueAsBool(QStringLiteral("k"))).value_or(true));
    runTask(store.setValue(QStringLiteral("theme"), QStringLiteral("dark")));
    runTask(store.removeValue(QStringLiteral("k")));
    EXPECT_EQ(get("k"), "");

    AppLocalData reopened(secrets, dir.filePath("local.ini"));
    EXPECT_EQ(runTask(reopened.getValueAsString(QStringLiteral("theme"))).value_or(""), "dark");
}

TEST_F(LocalDataTest, ReadsAreLoggedExceptSecrets)
{
    runTask(store.setValue(QStringLiteral("login_data"), QStringLiteral("{\"authToken\":null}")));
    runTask(store.setValue(QStringLiteral("sunucu_listesi"), QStringLiteral("{\"A\" : {}}")));
    runTask(store.setValue(QStringLiteral("userPass"), QStringLiteral("p@ss")));
    LogCapture capture;
    get("yok");
    EXPECT_EQ(capture.lines(), QStringList{"AppLocalData.getValue => yok as "});
    capture.clear();
    get("userPass");
    get("login_data");
    get("sunucu_listesi");
    EXPECT_TRUE(capture.lines().isEmpty()) << capture.lines().join('\n').toStdString();
}

TEST_F(LocalDataTest, SecretsGoOnlyToTheProtectedStore)
{
    runTask(store.setValue(QStringLiteral("userPass"), QStringLiteral("p@ss")));
    EXPECT_EQ(secrets->values["userPass"], "p@ss");
    EXPECT_EQ(get("userPass"), "p@ss");

    secrets->available = false;
    EXPECT_FALSE(runTask(store.setValue(QStringLiteral("authToken"), QStringLiteral("tok")))
                         .value_or(true));
    EXPECT_EQ(get("authToken"), "");
    runTask(store.setValue(QStringLiteral("theme"), QStringLiteral("std")));
    QFile ini(dir.filePath("local.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray onDisk = ini.readAll();
    EXPECT_TRUE(onDisk.contains("theme"));
    EXPECT_FALSE(onDisk.contains("p@ss"));
    EXPECT_FALSE(onDisk.contains("tok"));

    AppLocalData noStore(nullptr, dir.filePath("other.ini"));
    EXPECT_FALSE(runTask(noStore.setValue(QStringLiteral("userPass"), QStringLiteral("x")))
                         .value_or(true));
}

TEST(LoginDataTest, JsonRoundTripKeepsOnlyWhatTheReaderTakes)
{
    MyApplicationLoginData data;
    data.userName = QStringLiteral("ali");
    data.userRef = 7;
    data.authToken = QStringLiteral("tok");
    data.userPass = QStringLiteral("gizli");
    data.periodRef = 12;
    data.baseUrl = QStringLiteral("https://srv/api/");
    data.attributes["x"] = 1;

    const QString text = data.toJsonString();
    EXPECT_EQ(text,
              "{\"userName\":\"ali\",\"userRef\":7,\"displayName\":null,\"companyShortName\":null,"
              "\"companyLegalName\":null,\"personelRef\":0,\"attributes\":{\"x\":1},"
              "\"permissions\":{},\"authToken\":\"tok\",\"baseUrl\":\"https://srv/api/\"}");
    EXPECT_FALSE(text.contains("userPass"));
    EXPECT_TRUE(data.toStoredJsonString().contains("\"authToken\":null"));

    MyApplicationLoginData back;
    back.fromJson(text);
    EXPECT_EQ(back.userName.value_or(""), "ali");
    EXPECT_EQ(back.authToken.value_or(""), "tok");
    EXPECT_EQ(back.periodRef, 0);
    EXPECT_FALSE(back.userRef.has_value());
    EXPECT_TRUE(back.attributes.empty());

    const MyApplicationLoginData moved = data.myClone(QStringLiteral("https://yeni/api/"));
    EXPECT_EQ(moved.baseUrl.value_or(""), "https://yeni/api/");
    EXPECT_FALSE(moved.userPass.has_value());

    MyApplicationLoginData broken;
    broken.fromJson(QStringLiteral("[1]"));
    EXPECT_EQ(broken.baseUrl.value_or("x"), "");
}

TEST(LoginDataTest, SignedInClearAndToken)
{
    MyApplicationLoginData data;
    data.userRef = 7;
    data.userName = QStringLiteral("ali");
    data.authToken = QStringLiteral("tok");
    EXPECT_TRUE(data.isLoggedIn());
    data.authToken = QStringLiteral("   ");
    EXPECT_FALSE(data.isLoggedIn());
    data.authToken = QStringLiteral("tok");
    data.userName = QString();
    EXPECT_FALSE(data.isLoggedIn());
    data.userName = QStringLiteral("ali");
    data.userRef = 0;
    EXPECT_FALSE(data.isLoggedIn());

    data.baseUrl = QStringLiteral("https://srv/api/");
    data.backgroundUrl = QStringLiteral("bg.png");
    data.clear();
    EXPECT_EQ(data.baseUrl.value_or(""), "https://srv/api/");
    EXPECT_EQ(data.backgroundUrl.value_or(""), "bg.png");
    EXPECT_EQ(data.userName.value_or("x"), "");
    EXPECT_EQ(data.userRef.value_or(-1), 0);
    data.clearToken();
    EXPECT_FALSE(data.authToken.has_value());
    EXPECT_TRUE(data.toJsonString().contains("\"authToken\":null"));

    LoginSunucuAdresi entry;
    entry.url = QStringLiteral("https://b/");
    entry.token = QStringLiteral("t2");
    data.setLoginDataFromSunucuBilgisi(&entry);
    EXPECT_EQ(data.baseUrl.value_or(""), "https://b/");
    EXPECT_EQ(data.authToken.value_or(""), "t2");
}

TEST(PermissionTest, RightsAndInheritedLook)
{
    MyAppPermissionManager manager;
    manager.loadFromList({JsonMap{{"code", "satis"},
                                  {"cap", "Satış"},
                                  {"level", 1},
                                  {"color", "#ff0000"},
                                  {"icon", "i.png"}},
                          JsonMap{{"code", "  "}, {"level", 1}},
                          JsonMap{{"level", 1}},
                          JsonMap{{"code", "stok"}, {"level", 1}},
                          JsonMap{{"code", "satis"}, {"level", 2}, {"color", "#00ff00"}}});
    EXPECT_EQ(manager.codes(), (QStringList{"satis", "stok"}));
    EXPECT_EQ(manager.getPermission("satis").level, 2);
    EXPECT_EQ(manager.getPermission("stok").color, "#cccccc");
    EXPECT_EQ(manager.getPermission("satis").caption, "");

    manager.loadFromList({JsonMap{{"code", "satis"},
                                  {"cap", "Satış"},
                                  {"level", 1},
                                  {"color", "#ff0000"},
                                  {"icon", "i.png"}}});
    const MyAppPermission child = manager.getPermission("satis.siparis_topla");
    EXPECT_EQ(child.level, 0);
    EXPECT_EQ(child.code, "");
    EXPECT_EQ(child.color, "#ff0000");
    EXPECT_EQ(child.iconUrl, "i.png");
    EXPECT_FALSE(manager.hasPermission("satis.siparis_topla"));
    EXPECT_EQ(manager.getPermission("satis.a.b").color, "#ff0000");
    EXPECT_EQ(manager.getPermission("stok").color, "");
    EXPECT_TRUE(manager.hasPermission("satis"));
    EXPECT_EQ(manager.getPermission("satis").caption, "Satış");

    const JsonMap json = manager.getPermission("satis").toJson();
    EXPECT_EQ(json.size(), 5u);
    EXPECT_FALSE(json.contains("level"));
    EXPECT_EQ(json.at("iconUrl"), "i.png");
    manager.clear();
    EXPECT_FALSE(manager.hasPermission("satis"));
}

TEST(ClientInfoTest, OneIdentityPerProcess)
{
    QTemporaryDir dir;
    AppLocalData store(nullptr, dir.filePath("local.ini"));
    MyClientInfo::resetInstance();
    const auto first = runTask(MyClientInfo::getInfo(store));
    const auto second = runTask(MyClientInfo::getInfo(store));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->get(), second->get());
    EXPECT_FALSE((*first)->uuid.isEmpty());

    MyClientInfo::resetInstance();
    runTask(store.setValue(QStringLiteral("device_guid"), QStringLiteral("cihaz-1")));
    EXPECT_EQ((*runTask(MyClientInfo::getInfo(store)))->uuid, "cihaz-1");
    MyClientInfo::resetInstance();
}

} // namespace
