// The state holders of the server choice and the warehouse line, against the fake ERP server.
#include "app/features/sys/api_url_cubit.h"
#include "app/features/sys/ware_house.h"
#include "shared/api/memory_cache.h"
#include "shared/application/kavrento_app_services.h"
#include "shared/application/my_client_info.h"
#include "shared/login/bussiness_logic_for_login.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/fake_protected_store.h"
#include "tests/support/request_settle.h"
#include "tests/support/run_task.h"
#include "tests/support/tracked_network_access_manager.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

// Malformed text throws here, which fails the test that called it. The object is returned by value
// because the parsed value lives only until the end of the statement.
JsonMap parse(const char *text)
{
    return boost::json::parse(text).as_object();
}

TEST(WareHouseLine, ReadsStrictlyAndWritesItsKeysInOrder)
{
    // Three of the seven keys are left out: reference, bizunit_code and bizunit_desc. The first
    // falls back to 0, while the other two stay absent and are written as null.
    const auto house = WareHouse::fromMap(parse(
            R"({"code":"mrk-01","desc":"Ana Depo","bizunit_reference":4,"entity_code":"MRK"})"));
    ASSERT_TRUE(house.has_value());
    EXPECT_EQ(house->reference, 0); // absent: 0
    EXPECT_EQ(house->code, "mrk-01");
    EXPECT_EQ(house->bizunitReference, 4);
    EXPECT_FALSE(house->bizunitCode.has_value());
    EXPECT_EQ(house->toJson(),
              R"({"reference":0,"code":"mrk-01","desc":"Ana Depo","bizunit_reference":4,)"
              R"("bizunit_code":null,"bizunit_desc":null,"entity_code":"MRK"})");
    // The written map carries reference 0 and two nulls instead of missing keys, and must still
    // read back as an equal line.
    EXPECT_EQ(WareHouse::fromMap(house->toMap()), house);

    // A present value of another type fails the line, unlike the tolerant readers.
    for (const char *bad : {R"({"reference":"11"})", R"({"code":7})", R"({"reference":1.5})"})
        EXPECT_FALSE(WareHouse::fromMap(parse(bad)).has_value()) << bad;
}

// Runs the cubit on app services that keep their settings in a temporary folder, with a local
// server to answer the address test. Every test starts after the server list has been read once.
class ApiUrlCubitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(server.start());
        // These two calls are static and reach state outside the fixture, so they come before the
        // first read to keep values of an earlier test out of this one.
        MyClientInfo::resetInstance();
        MemoryCache::autoClean();
        ASSERT_TRUE(runTask(cubit.sunucuListesiniOku()));
    }
    QString stored(const QString &key)
    {
        // The marker keeps a key that was never stored apart from one stored with an empty text.
        return runTask(services.localData.getValueAsString(key)).value_or("<none>");
    }
    QStringList keys() const
    {
        QStringList list;
        const auto &servers = *cubit.state().loginSunucuListesi;
        for (int i = 0; i < servers.getSunucuSayisi(); ++i)
            list << servers.getKeyAt(i);
        return list;
    }

    // The order of these members matters. The services take the folder path and the manager, and
    // the cubit takes the services, so each is built after what it needs and destroyed before it.
    QTemporaryDir dir;
    TrackedNetworkAccessManager manager;
    KavrentoAppServices services{
            &manager, std::make_shared<FakeProtectedStore>(), dir.filePath("lupradin.ini")};
    FakeErpServer server;
    ApiUrlCubit cubit{&services, std::make_shared<LoginSunucuListesi>()};
};

TEST_F(ApiUrlCubitTest, AnAddressIsTestedAddedStoredAndTheDefaultEntryAlwaysComesBack)
{
    EXPECT_EQ(keys(), QStringList{ApiUrlCubit::defaultServerName()});

    QList<PageStatus> seen;
    // The connection is made after the read in SetUp, so only the changes caused by the calls
    // below are collected.
    QObject::connect(&cubit, &CubitBase::changed, &cubit, [&] { seen << cubit.state().status; });
    ASSERT_TRUE(runTask(cubit.onSunucuAdresiGirildi(server.hostAndPath())));
    // The match is exact: one more or one fewer change of state, or another order, fails it.
    EXPECT_THAT(
            seen,
            ::testing::ElementsAre(PageStatus::loading, PageStatus::success, PageStatus::initial));
    EXPECT_EQ(cubit.state().errorMessages, nullptr);
    const QString added = "Sahte ERP 127.0.0.1";
    // The task may return before the list has reached the store, so the stored text is polled for
    // up to three seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored("sunucu_listesi").contains(added); }, 3000));
    EXPECT_EQ(keys(), (QStringList{ApiUrlCubit::defaultServerName(), added}));

    // The same server name again updates its entry instead of adding a row.
    ASSERT_TRUE(runTask(cubit.onSunucuAdresiGirildi(server.baseUrl())));
    // The first call gave hostAndPath() and the second baseUrl(). Both forms lead to the same
    // entry, so the count stays at 2.
    EXPECT_EQ(keys().size(), 2);

    // Ticking a row makes it the only selected one and stores it without a token.
    services.loginData.authToken = "tok-old";
    // A token was put into the login data just before, so the empty token read below shows that it
    // was left out on storing.
    ASSERT_TRUE(runTask(cubit.setDefaultServerAdress(added)));
    const auto &list = *cubit.state().loginSunucuListesi;
    EXPECT_EQ(list.getServer(added)->selected, 1);
    EXPECT_EQ(list.getServer(ApiUrlCubit::defaultServerName())->selected, 0);
    // The login is rebuilt from the stored text, so the checks cover what was written and not what
    // is in memory.
    MyApplicationLoginData storedLogin;
    storedLogin.fromJson(stored(BussinessLogicForLogin::loginDataKey));
    EXPECT_EQ(storedLogin.baseUrl, server.baseUrl());
    // An absent token and an empty one both pass.
    EXPECT_EQ(storedLogin.authToken.value_or(QString()), "");

    // The default entry cannot be deleted for good; another one can.
    ASSERT_TRUE(runTask(cubit.deleteServerAddress(ApiUrlCubit::defaultServerName())));
    // The default entry was first and is now last: it was removed and then appended again.
    EXPECT_EQ(keys(), (QStringList{added, ApiUrlCubit::defaultServerName()}));
    ASSERT_TRUE(runTask(cubit.deleteServerAddress(added)));
    EXPECT_EQ(keys(), QStringList{ApiUrlCubit::defaultServerName()});
}

TEST_F(ApiUrlCubitTest, AFailedTestShowsItsMessagesAndChangesNoList)
{
    // This copies the pointer, not the list. The comparison below shows that the state still holds
    // the same list object.
    const auto before = cubit.state().loginSunucuListesi;
    // The task itself completes even for a refused address; the failure is read from the state.
    ASSERT_TRUE(runTask(cubit.onSunucuAdresiGirildi("")));
    EXPECT_EQ(cubit.state().status, PageStatus::initial);
    ASSERT_NE(cubit.state().errorMessages, nullptr);
    EXPECT_EQ(cubit.state().errorMessages->messages.at(0).text,
              "Lütfen API bağlantısı için geçerli bir adres veriniz.\nAPI adresi boş olmamalıdır.");
    EXPECT_EQ(cubit.state().loginSunucuListesi, before);
    // Requests still under way are allowed to finish before the count, so a late one could not be
    // missed. Zero means the empty address was refused before anything was sent.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(server.requests().size(), 0u);
    cubit.clearMessages();
    EXPECT_EQ(cubit.state().errorMessages, nullptr);
}

} // namespace
