// The sign-in road against the fake ERP server: address test, "Login", "UserInfo", the
// stored login data, the start-up check, server choice, and what reaches the log.
#include "shared/api/login_sunucu_listesi.h"
#include "shared/api/memory_cache.h"
#include "shared/application/kavrento_app_services.h"
#include "shared/application/my_client_info.h"
#include "shared/login/bussiness_logic_for_login.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/fake_protected_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/request_settle.h"
#include "tests/support/run_task.h"
#include "tests/support/tracked_network_access_manager.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

using Messages = std::vector<std::pair<QString, QString>>;

// Flattens the result's messages into text and type pairs, in their original order. One comparison
// then covers wording, severity, order and number of messages together, and a failure shows the
// whole list.
Messages messagesOf(const MyFunctionResult &result)
{
    Messages list;
    for (const MyMessage &message : result.messages)
        list.push_back({message.text, message.type});
    return list;
}

// Stands in for the real services wherever a test needs them. It replaces the socket opening with
// a note of the address; the co_return makes the override a coroutine that completes without
// connecting, so a test can check whether and when a socket was asked for.
class RecordingServices : public KavrentoAppServices
{
public:
    using KavrentoAppServices::KavrentoAppServices;
    QCoro::Task<> initNewSocket(QString address) override
    {
        socketAddresses.append(address);
        co_return;
    }
    QStringList socketAddresses;
};

class SignInTest : public ::testing::Test
{
protected:
    // The asserts come first because a fatal failure here makes the framework skip the test body.
    // The static resets come before the services object is built, so that it doesn't start with
    // client data or cached answers from an earlier test in the same process.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(server.start());
        MyClientInfo::resetInstance();
        MemoryCache::autoClean();
        app = newApp();
    }

    // A fresh start of the program: same files, same secret service.
    std::unique_ptr<RecordingServices> newApp()
    {
        // Builds the new object from the same ini path and the same shared secret store, so what
        // one instance saved is there for the next. In "app = newApp()" the right side is
        // evaluated first: the new instance is constructed while the old one still exists, and the
        // old one is destroyed by the assignment.
        return std::make_unique<RecordingServices>(&manager, secrets, dir.filePath("lupradin.ini"));
    }

    QString stored(const QString &key)
    {
        // The marker keeps a task that gave no value apart from a key that holds an empty string.
        // Tests compare with "" to show that nothing was stored, and a timeout must not pass for
        // that.
        return runTask(app->localData.getValueAsString(key)).value_or(QStringLiteral("<timeout>"));
    }

    // The address is set first because the login call itself takes none. The fake server accepts
    // the default password, so a test passes another one to be refused. If the task gives no
    // value, the failure is recorded and a default result returned, which lets the caller go on
    // without reading an empty optional.
    MyApiResult signIn(bool rememberLogin,
                       bool rememberUserName,
                       const QString &password = "gizli-sifre")
    {
        app->apiClient.setApiUrl(server.baseUrl());
        auto result = runTask(BussinessLogicForLogin::loginWithUserNamePassword(
                app.get(), QStringLiteral("ali"), password, rememberLogin, rememberUserName));
        EXPECT_TRUE(result.has_value());
        return result.value_or(MyApiResult());
    }

    // The value none is the starting point and stays if no callback runs, so it can't be mistaken
    // for one of the three screens.
    enum class Start { none, needLogin, needServer, loggedIn };
    // Runs the start-up check and translates its callbacks into one value. Each lambda sets the
    // screen and raises the counter through a comma expression. Since a second callback would
    // simply overwrite the first, the counter is what proves that exactly one decision was made.
    Start start()
    {
        Start reached = Start::none;
        int runs = 0;
        const auto done = runTask(BussinessLogicForLogin::initAppLoginData(
                app.get(),
                [&] { reached = Start::needLogin, ++runs; },
                [&] { reached = Start::needServer, ++runs; },
                [&] { reached = Start::loggedIn, ++runs; }));
        EXPECT_TRUE(done.value_or(false));
        EXPECT_EQ(runs, 1);
        return reached;
    }

    QTemporaryDir dir;
    TrackedNetworkAccessManager manager;
    FakeErpServer server;
    std::shared_ptr<FakeProtectedStore> secrets = std::make_shared<FakeProtectedStore>();
    // Declared last and so destroyed first. The services hold the address of the network manager
    // and use files in the temporary directory, so both must outlive them; keep new members that
    // the services depend on above this one.
    std::unique_ptr<RecordingServices> app;
};

TEST_F(SignInTest, AddressWithoutSchemeTriesHttpsThenHttp)
{
    // A token left from an earlier session must not travel to a typed address.
    app->apiClient.setAuthToken(QStringLiteral("eski-oturum"));
    const QString typed = QStringLiteral("127.0.0.1:%1/api").arg(server.port());
    const auto result = runTask(BussinessLogicForLogin::callTestApiUrl(app.get(), typed));
    ASSERT_TRUE(result.has_value());
    const QString https = QStringLiteral("https://127.0.0.1:%1/api/").arg(server.port());
    const QString http = server.baseUrl();
    EXPECT_TRUE(result->isOk);
    // The messages of the failed https attempt stay in the list although the result is OK. Callers
    // therefore have to judge by isOk, not by the absence of "danger" entries.
    EXPECT_EQ(messagesOf(*result),
              (Messages{
                      {"Adres kontrol ediliyor : " + typed + "/", "info"},
                      {"Protokol verilmediği için https ve http protokolleri test edilecek.",
                       "warning"},
                      {"HTTPS URL : " + https, "warning"},
                      {"Sunucuyla güvenli bağlantı kurulamadı.", "danger"},
                      {"HTTP isteği başarısız oldu", "danger"},
                      {"Sunucudan cevap okunamadı.", "danger"},
                      {"Https adresi başarılı olmadı. Http protokolü denenecektir.", "danger"},
                      {"HTTP URL : " + http, "warning"},
                      {"Bulunan sunucu adresi : " + http + " @  Sahte ERP 127.0.0.1", "success"},
              }));
    EXPECT_EQ(result->getAttribute("server"), http);
    EXPECT_EQ(result->getAttribute("server_name"), "Sahte ERP 127.0.0.1");
    // Two attempts were made but one request is counted: the https attempt fails at the TLS
    // handshake with the plain listener, before any HTTP request exists. The assert also guards
    // the index below.
    ASSERT_EQ(server.countOf("TestApi"), 1);
    EXPECT_EQ(server.requestsTo("TestApi")[0].method, "GET");
    EXPECT_FALSE(server.requestsTo("TestApi")[0].hasField("bearer"));
}

TEST_F(SignInTest, AddressWithSchemeIsTestedAlone)
{
    const auto failed = runTask(BussinessLogicForLogin::callTestApiUrl(
            app.get(), QStringLiteral("http://127.0.0.1:%1/yok/").arg(server.port())));
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(failed->isOk);
    // The count follows the settling, because a check that no further request was sent could pass
    // too early if made at once. The single request keeps the typed path "/yok/", with "TestApi"
    // appended.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/yok/TestApi");

    // The empty address is refused ahead of everything else: even the "Adres kontrol ediliyor"
    // line, which opens the list for a typed address, is missing here.
    const auto empty = runTask(BussinessLogicForLogin::callTestApiUrl(app.get(), QString()));
    ASSERT_TRUE(empty.has_value());
    EXPECT_FALSE(empty->isOk);
    EXPECT_EQ(messagesOf(*empty),
              (Messages{{"Lütfen API bağlantısı için geçerli bir adres veriniz.\nAPI adresi boş "
                         "olmamalıdır.",
                         "danger"}}));
}

TEST_F(SignInTest, CertificateErrorNeverFallsBackToHttp)
{
    ASSERT_TRUE(server.startHttps());
    const auto typed = runTask(BussinessLogicForLogin::callTestApiUrl(
            app.get(), QStringLiteral("127.0.0.1:%1/api/").arg(server.httpsPort())));
    ASSERT_TRUE(typed.has_value());
    EXPECT_FALSE(typed->isOk);
    const Messages messages = messagesOf(*typed);
    // Six messages instead of the nine of the successful fallback. The first three announce the
    // address, the missing scheme and the https URL, index 3 is the certificate error, and index 5
    // ends the list. The lines that announce and try http must not follow.
    ASSERT_EQ(messages.size(), 6u);
    EXPECT_EQ(messages[3].first, "Sunucunun güvenlik sertifikası doğrulanamadı.");
    EXPECT_EQ(messages.back().first, "Sunucudan cevap okunamadı.");

    const auto explicitHttps
            = runTask(BussinessLogicForLogin::callTestApiUrl(app.get(), server.httpsBaseUrl()));
    ASSERT_TRUE(explicitHttps.has_value());
    EXPECT_FALSE(explicitHttps->isOk);
    ASSERT_TRUE(settleRequests());
    // Covers both calls above. Neither listener may have recorded a request, whether the scheme
    // was typed or added.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(SignInTest, LoginAndUserInfoPostTheirFields)
{
    // The old token is planted so that the exact field lists below mean something: "Login" must go
    // out without a bearer field, and "UserInfo" must carry the new token instead of this one.
    app->apiClient.setAuthToken(QStringLiteral("eski-oturum"));
    const MyApiResult login = signIn(true, true);
    EXPECT_TRUE(login.hasEnvelope && login.isOk);
    EXPECT_EQ(login.getAttributeAsString("token"), server.token());

    const auto logins = server.requestsTo("Login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].method, "POST");
    EXPECT_EQ(logins[0].fieldNames(), (QStringList{"username", "userpass", "uuid", "desc"}));
    EXPECT_EQ(logins[0].field("username"), "ali");
    EXPECT_EQ(logins[0].field("userpass"), "gizli-sifre");
    EXPECT_FALSE(logins[0].field("uuid").isEmpty());
    // The device identity sent to the server is the one saved under "myuid", not a value made up
    // for this request.
    EXPECT_EQ(logins[0].field("uuid"), stored("myuid"));
    EXPECT_EQ(logins[0].field("desc"), "");

    const auto infos = server.requestsTo("UserInfo");
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].fieldNames(), QStringList{"bearer"});
    EXPECT_EQ(infos[0].field("bearer"), server.token());

    const MyApplicationLoginData &data = app->loginData;
    EXPECT_TRUE(data.isLoggedIn());
    // The fallbacks differ from the expected values, so a missing optional shows up as an ordinary
    // mismatch instead of an exception that ends the test.
    EXPECT_EQ(data.userRef.value_or(0), 7);
    EXPECT_EQ(data.userName.value_or(""), "ali");
    EXPECT_EQ(data.displayName.value_or(""), "Ali Yılmaz");
    EXPECT_EQ(data.companyShortName.value_or(""), "KVR");
    EXPECT_EQ(data.companyLegalName.value_or(""), "Kavrento Deneme A.Ş.");
    EXPECT_EQ(data.periodRef, 12);
    EXPECT_EQ(data.warehouseRef, 3);
    EXPECT_EQ(data.backgroundUrl.value_or(""), "https://pic/bg.png");
    EXPECT_EQ(data.profileImageUrl.value_or(""), "https://pic/ali.png");
    EXPECT_EQ(data.baseUrl.value_or(""), server.baseUrl());
    EXPECT_EQ(data.userPass.value_or(""), "gizli-sifre");
    ASSERT_TRUE(data.warehouse);
    EXPECT_EQ(data.warehouse->reference, 3);
    ASSERT_TRUE(data.period);
    EXPECT_EQ(data.period->reference(), 12);
    EXPECT_TRUE(app->permissionManager.hasPermission("satis"));
    EXPECT_EQ(app->apiClient.authToken, server.token());

    // A second sign-in keeps the device identity.
    signIn(true, true);
    // The vector "logins" was filled before the second sign-in and still holds the first request,
    // while the fresh query has both; index 1 is the new one.
    EXPECT_EQ(server.requestsTo("Login")[1].field("uuid"), logins[0].field("uuid"));
}

// One row of the table: the two choices made at sign-in and what must be left of them afterwards.
struct RememberCase
{
    // Becomes part of the test's name, so it has to be unique in the table and consist of letters,
    // digits or underscores.
    const char *name;
    bool rememberLogin;
    bool rememberUserName;
    // Inserted into the expected JSON as it stands, so a string carries its own quotes ("\"ali\"")
    // while a missing name is the bare word null.
    const char *userName; // JSON text of the member
    bool tokenKept;
};

class RememberTable
    : public SignInTest
    , public ::testing::WithParamInterface<RememberCase>
{
};

// Runs once per row. It checks the stored text first, then the secret store, and last what a new
// start makes of both.
TEST_P(RememberTable, StoresLoginDataWithoutSecrets)
{
    const RememberCase &c = GetParam();
    signIn(c.rememberLogin, c.rememberUserName);
    // The text is compared as a whole, so member order and the explicit nulls count too; a new
    // member in the stored login data has to be added here. The two-argument arg() fills both
    // places in one pass, so a percent sign in the first value wouldn't be taken for a
    // placeholder.
    const QString expected
            = QStringLiteral(
                      "{\"userName\":%1,\"userRef\":null,\"displayName\":\"Ali Yılmaz\","
                      "\"companyShortName\":\"KVR\",\"companyLegalName\":\"Kavrento Deneme A.Ş.\","
                      "\"personelRef\":0,\"attributes\":{},\"permissions\":{},\"authToken\":null,"
                      "\"baseUrl\":\"%2\"}")
                      .arg(QString::fromUtf8(c.userName), server.baseUrl());
    EXPECT_EQ(stored("login_data"), expected);
    EXPECT_EQ(secrets->values["userPass"], "gizli-sifre");
    EXPECT_EQ(secrets->values.count("authToken") == 1, c.tokenKept);
    if (c.tokenKept) {
        EXPECT_EQ(secrets->values["authToken"], server.token());
    }
    // The session in memory goes on either way.
    EXPECT_EQ(app->loginData.authToken.value_or(""), server.token());

    // The next start goes straight in only with a remembered session.
    server.clearRequests();
    app = newApp();
    MyClientInfo::resetInstance();
    EXPECT_EQ(start(), c.tokenKept ? Start::loggedIn : Start::needLogin);
    // With a kept token the start asks the server once before it lets the user in; without one it
    // decides locally and sends no "UserInfo".
    EXPECT_EQ(server.countOf("UserInfo"), c.tokenKept ? 1 : 0);
}

const RememberCase rememberCases[] = {
        {"RememberLogin", true, true, "\"ali\"", true},
        {"RememberUserNameOnly", false, true, "\"ali\"", false},
        {"RememberNothing", false, false, "null", false},
};

INSTANTIATE_TEST_SUITE_P(Choices,
                         RememberTable,
                         ::testing::ValuesIn(rememberCases),
                         [](const auto &param) { return std::string(param.param.name); });

TEST_F(SignInTest, WithoutProtectedStoreNothingSecretIsKept)
{
    // Makes the secret store unusable before the sign-in. The sign-in must still succeed, with the
    // session living in memory.
    secrets->available = false;
    const MyApiResult login = signIn(true, true);
    EXPECT_TRUE(login.hasEnvelope && login.isOk);
    EXPECT_TRUE(app->loginData.isLoggedIn());
    EXPECT_TRUE(secrets->values.empty());
    const QString text = stored("login_data");
    EXPECT_TRUE(text.contains("\"authToken\":null"));
    EXPECT_FALSE(text.contains(server.token()));
    EXPECT_FALSE(text.contains("gizli-sifre"));
    // Reads the raw file as well, because the check above sees one key, whereas a token or
    // password could have been written under another.
    QFile ini(dir.filePath("lupradin.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray onDisk = ini.readAll();
    EXPECT_FALSE(onDisk.contains(server.token().toUtf8()));
    EXPECT_FALSE(onDisk.contains("gizli-sifre"));

    app = newApp();
    server.clearRequests();
    // The answer is needLogin and not needServer: the server address was still saved, and just the
    // token is gone.
    EXPECT_EQ(start(), Start::needLogin);
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(SignInTest, FailedLoginLeavesNoSession)
{
    app->apiClient.setAuthToken(QStringLiteral("eski-oturum"));
    const MyApiResult login = signIn(true, true, QStringLiteral("yanlis"));
    // A refusal is a proper answer: the envelope arrived, but isOk is false. The old token must be
    // cleared all the same.
    EXPECT_TRUE(login.hasEnvelope);
    EXPECT_FALSE(login.isOk);
    ASSERT_EQ(login.httpResult->messages.size(), 1);
    EXPECT_EQ(login.httpResult->messages[0].text, "Kullanıcı adı veya şifre hatalı.");
    EXPECT_EQ(app->apiClient.authToken, "");
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(server.countOf("UserInfo"), 0);
    EXPECT_EQ(stored("login_data"), "");
    EXPECT_FALSE(app->loginData.authToken.has_value());

    // A "Login" that answers OK without a token is no sign-in either.
    server.script(QStringLiteral("Login"),
                  FakeErpAnswer::envelope({{"attributes", boost::json::object{{"user_ref", 7}}}}));
    signIn(true, true);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(server.countOf("UserInfo"), 0);
    EXPECT_EQ(app->apiClient.authToken, "");
}

// The stages build on one another through the same stored data: nothing saved, an address with a
// blank token, a token the server refuses, and text that can't be parsed. Changing their order
// changes what each one proves.
TEST_F(SignInTest, StartUpChoosesTheRightScreen)
{
    EXPECT_EQ(start(), Start::needServer);
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(server.requests().empty());

    runTask(app->localData.setValue(
            QStringLiteral("login_data"),
            QStringLiteral("{\"baseUrl\":\"%1\",\"authToken\":\"  \"}").arg(server.baseUrl())));
    EXPECT_EQ(start(), Start::needLogin);
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(server.requests().empty());

    // A remembered token the server no longer knows.
    secrets->values["authToken"] = QStringLiteral("suresi-dolmus");
    const QString before = stored("login_data");
    EXPECT_EQ(start(), Start::needLogin);
    ASSERT_EQ(server.countOf("UserInfo"), 1);
    EXPECT_EQ(server.requestsTo("UserInfo")[0].field("bearer"), "suresi-dolmus");
    // A refused token leaves the stored login data as it was, so the server address is still there
    // for the login screen.
    EXPECT_EQ(stored("login_data"), before);

    runTask(app->localData.setValue(QStringLiteral("login_data"), QStringLiteral("[bozuk")));
    // Broken JSON counts as no saved address, even though a token still lies in the secret store.
    EXPECT_EQ(start(), Start::needServer);
}

TEST_F(SignInTest, RefreshAsksUserInfoOnlyWhenSignedIn)
{
    // The fallback is the opposite of the expected value, so a timeout fails the check. The later
    // call expects true and falls back to false for the same reason.
    EXPECT_FALSE(runTask(BussinessLogicForLogin::refreshLoginData(app.get())).value_or(true));
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(server.requests().empty());

    signIn(false, true);
    const QString storedBefore = stored("login_data");
    // Period and warehouse differ from the first answer (12 and 3), and no permissions are
    // included, so each change below can be traced to the refresh.
    boost::json::object info
            = {{"user_reference", 7},
               {"user", boost::json::object{{"userName", "ali"}, {"reference", 7}}},
               {"period", boost::json::object{{"reference", 13}}},
               {"warehouse", boost::json::object{{"reference", 4}}},
               {"websocket", "ws://127.0.0.1:1/ws"}};
    server.setUserInfoAttributes(info);
    // Created before the refresh, so that the socket's delay is measured on the fake clock and the
    // test doesn't wait in real time.
    FakeClock clock;
    EXPECT_TRUE(runTask(BussinessLogicForLogin::refreshLoginData(app.get())).value_or(false));
    EXPECT_EQ(app->loginData.periodRef, 13);
    EXPECT_EQ(app->loginData.warehouseRef, 4);
    // The refresh changes the session in memory; the stored text must not follow it.
    EXPECT_EQ(stored("login_data"), storedBefore);
    // The rights are replaced as a whole.
    EXPECT_FALSE(app->permissionManager.hasPermission("satis"));
    // The web socket opens two seconds later.
    clock.advance(1999);
    EXPECT_TRUE(app->socketAddresses.isEmpty());
    clock.advance(1);
    EXPECT_EQ(app->socketAddresses, QStringList{"ws://127.0.0.1:1/ws"});
}

// Choosing a server acts on the running program, while making one the default acts on what the
// next start will find. The test keeps these two effects apart.
TEST_F(SignInTest, ServerChoiceAndDefault)
{
    LoginSunucuListesi list;
    list.addSunucu(QStringLiteral("Merkez"), server.baseUrl());
    list.addSunucu(QStringLiteral("Şube"), QStringLiteral("https://sube.example/api/"));
    bool done = false;
    EXPECT_TRUE(runTask(BussinessLogicForLogin::sunucuSecimi(app.get(), list, "Merkez", [&] {
                    done = true;
                })).value_or(false));
    EXPECT_TRUE(done);
    EXPECT_EQ(app->apiClient.getBaseUrlAsString(), server.baseUrl());
    EXPECT_EQ(app->loginData.baseUrl.value_or(""), server.baseUrl());

    signIn(true, true);
    // Without a token in the store at this point, its absence further down would prove nothing.
    ASSERT_TRUE(secrets->values.count("authToken"));
    runTask(BussinessLogicForLogin::sunucuAdresiniVarsayilanYap(app.get(), list, "Şube"));
    EXPECT_EQ(list.getServer("Şube")->selected, 1);
    EXPECT_EQ(list.getServer("Merkez")->selected, 0);
    const QString text = stored("login_data");
    EXPECT_TRUE(text.contains("\"baseUrl\":\"https://sube.example/api/\""));
    EXPECT_TRUE(text.contains("\"authToken\":null"));
    // The token was issued by "Merkez", so it isn't kept beside the address of "Şube".
    EXPECT_EQ(secrets->values.count("authToken"), 0u);
    // The running session stays as it is.
    EXPECT_EQ(app->apiClient.getBaseUrlAsString(), server.baseUrl());
    EXPECT_EQ(app->loginData.authToken.value_or(""), server.token());

    done = false;
    runTask(BussinessLogicForLogin::sunucuSecimi(app.get(), list, "Yok", [&] { done = true; }));
    EXPECT_TRUE(done);
    // The name isn't in the list, yet the callback runs. The fallback "x" tells an empty user name
    // that is present from one that is missing.
    EXPECT_EQ(app->loginData.userName.value_or("x"), "");
}

TEST_F(SignInTest, NoSecretReachesTheLog)
{
    // Has to exist before the first call, so that lines from every step below are captured.
    LogCapture capture;
    LoginSunucuListesi list;
    list.addSunucu(QStringLiteral("Merkez"), server.baseUrl());
    const QString listText = list.toJsonString();
    runTask(app->localData.setValue(QStringLiteral("sunucu_listesi"), listText));
    runTask(app->localData.getValueAsString(QStringLiteral("sunucu_listesi")));
    runTask(BussinessLogicForLogin::callTestApiUrl(app.get(), server.hostAndPath()));
    runTask(BussinessLogicForLogin::sunucuSecimi(app.get(), list, "Merkez", nullptr));
    signIn(true, true);
    const QString loginData = stored("login_data");
    app = newApp();
    EXPECT_EQ(start(), Start::loggedIn);
    runTask(BussinessLogicForLogin::refreshLoginData(app.get()));
    // The JSON is cut off on purpose and contains the password, so an error message that quoted
    // its input would be caught.
    list.getListFromJson(QStringLiteral("[\"gizli-sifre\""));

    // None of these may be empty: an empty string is contained in every line and would fail the
    // loop at once.
    const QStringList forbidden
            = {QStringLiteral("gizli-sifre"), server.token(), loginData, listText};
    // Together with the known line below, this shows that the capture works; with no lines the
    // loop would pass without checking anything.
    ASSERT_FALSE(capture.lines().isEmpty());
    EXPECT_TRUE(capture.lines().join('\n').contains("initAppLoginData => OK"));
    for (const QString &line : capture.lines()) {
        for (const QString &secret : forbidden) {
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        }
        EXPECT_FALSE(line.contains("\"authToken\"")) << line.toStdString();
    }
}

} // namespace

namespace {

// The program's own store place (no file given, no organisation name set, as in the program):
// a remembered sign-in is there at the next start, with the same secret service.
TEST_F(SignInTest, ARememberedSessionSurvivesARestartInTheProgramsOwnStore)
{
    app = std::make_unique<RecordingServices>(&manager, secrets, QString());
    ASSERT_TRUE(signIn(true, true).isOk);
    const QString identity = stored("myuid");
    ASSERT_FALSE(identity.isEmpty());

    // Here the first instance is destroyed before the second is built, unlike in newApp(), so the
    // second can rely on nothing but what the first left in the store.
    app.reset();
    MyClientInfo::resetInstance();
    app = std::make_unique<RecordingServices>(&manager, secrets, QString());
    EXPECT_EQ(start(), Start::loggedIn);
    EXPECT_EQ(app->loginData.userName.value_or(""), "ali");
    EXPECT_EQ(app->apiClient.authToken, server.token());
    EXPECT_EQ(stored("myuid"), identity);
    // The generic location doesn't include an organisation or program name, so the folder
    // "lupradin" has to come from the program's own path.
    EXPECT_TRUE(
            QFile::exists(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                          + "/lupradin/lupradin.ini"));
}

} // namespace
