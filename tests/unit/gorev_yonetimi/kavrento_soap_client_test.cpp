// The task service client against the fake task service on loopback: the salted sign-in and
// its outcomes, calls and lost sessions, the state without the right, concurrent sign-ins,
// the address, and that no secret reaches the log.
#include "app/features/gorev_yonetimi/drawer_model.h"
#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "app/lupradin_application.h"
#include "shared/base/util_for_json.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_task_service.h"
#include "tests/support/log_capture.h"
#include "tests/support/refusing_port.h"
#include "tests/support/request_settle.h"
#include "tests/support/run_task.h"
#include "tests/support/tracked_network_access_manager.h"

#include <QTcpServer>

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

using TaskResult = Result<QString, Fault>;

// A fixed time in milliseconds, so the salted digests below can be written out as constants; it is
// also the text before the colon in each expected password value.
constexpr qint64 saltMs = 1'714'000'000'000;

// Each test's clock starts past the last one's: the snack-bar throttle is process-wide.
qint64 nextStart()
{
    // Static, so the value lives across tests: the first call returns 1'801'000'000'000 and each
    // later one is 1'000'000'000 ms further on. Tests that set the clock by hand call this again
    // to return to fresh time.
    static qint64 start = 1'800'000'000'000;
    start += 1'000'000'000;
    return start;
}

// The client is one instance for the whole process, so its session, flag and time-outs outlive a
// test unless they are reset.
KavrentoSoapClient &tasks()
{
    return KavrentoSoapClient::getInstance();
}

// Serves as the reader handed to apiResult: it returns the whole answer as compact JSON text, so a
// test compares with text such as {"count":3}.
QString asText(const JsonValue &value)
{
    return UtilForJson::toJsonText(value);
}

// Joins the client singleton, a fake service and a fake clock. A test calls makeApp() first, since
// that sets the credentials a sign-in uses, then drives the client through login() or call() and
// checks the client's state, the requests the service received and the snack-bar texts.
class TaskClientTest : public ::testing::Test
{
protected:
    TaskClientTest()
    {
        EXPECT_TRUE(service.start());
        // The service is started before its address is published here; the client picks the
        // setting up at its next sign-in.
        qputenv(KavrentoSoapClient::addressSetting, service.baseUrl().toUtf8());
        tasks().clear();
        // These limits are measured on the fake clock, and finish() and login() rely on them: they
        // advance by 30'001 ms, one past the limit.
        tasks().setTimeouts(30'000, 30'000);
        // The event source outlives the fixture. Tying the connection to the context member ends
        // it with the test, so a later message cannot reach a destroyed snacks list.
        QObject::connect(WidgetUtilForSnackBar::events(),
                         &SnackBarEvents::messageShown,
                         &context,
                         [this](const QString &text, MessageTypes, int) { snacks.append(text); });
    }
    ~TaskClientTest() override
    {
        // The log check sits in the destructor so that every test of this fixture gets it without
        // asking. It needs the service's recorded requests and sessions, which still exist here.
        expectNoSecretLogged();
        tasks().clear();
        fixture.reset();
        bare.reset();
        qunsetenv(KavrentoSoapClient::addressSetting);
        clock.advance(300'000);
    }

    // The application object, with its root on screen or without any screen.
    void makeApp(bool withScreen)
    {
        // Both holders are emptied before a new application is built, because a test may call this
        // twice: SignInOutcomesWithAndWithoutScreen first runs with a screen and then without.
        fixture.reset();
        bare.reset();
        if (withScreen) {
            fixture.emplace();
            fixture->root->show();
        } else {
            bare = std::make_unique<LupradinApplication>(
                    &manager, secrets, dir.filePath(QStringLiteral("bare.ini")));
        }
        signInAs(QStringLiteral("depo"), QStringLiteral("gizli"));
        // The scheme matters more than the host: with an https ERP address, addressFor would turn
        // an http task address into https, and the fake service would no longer be reached as
        // configured.
        app().apiClient.setApiUrl(QStringLiteral("http://127.0.0.1:1/api/"));
    }
    // Prefers the fixture's application and otherwise dereferences bare, so makeApp() has to run
    // first; before that both are empty.
    LupradinApplication &app() { return fixture ? *fixture->app : *bare; }

    // Only stores the credentials that the next sign-in reads; it sends nothing and leaves an
    // existing session alone. An empty optional stands for no password, which is not a fault here.
    void signInAs(const QString &user, const std::optional<QString> &password)
    {
        app().loginData.userName = user;
        app().loginData.userPass = password;
    }

    // Runs a task; a held answer that times out needs the clock moved past the time-out.
    template<typename T>
    std::optional<T> finish(QCoro::Task<T> task, bool advancePastTimeout = false)
    {
        if (!advancePastTimeout)
            return runTask(std::move(task));
        // Shared ownership rather than a local variable: if the wait below gives up, the
        // continuation may still run after this function has returned and needs a live place to
        // write to.
        auto out = std::make_shared<std::optional<T>>();
        auto follow = task.then([out](T value) { *out = std::move(value); });
        // The clock may move only after the call has reached the service, so this waits for one
        // request more than were recorded up to now. Moving it sooner could miss the time-out that
        // the test is about.
        const int before = int(service.requests().size());
        EXPECT_TRUE(service.waitForRequests(before + 1));
        QTest::qWait(20);
        clock.advance(30'001);
        EXPECT_TRUE(QTest::qWaitFor([&out] { return out->has_value(); }, 5000));
        // Still empty if the task did not end within the five real seconds; call() reports that as
        // a test failure.
        return *out;
    }

    // Returns whether the sign-in task ended, not whether it succeeded: a rejected password also
    // gives true. Tests read the outcome from sessionId, accessFlag and snacks.
    bool login(bool advancePastTimeout = false)
    {
        if (!advancePastTimeout)
            return runTask(tasks().login());
        // login() yields no value, so finish() does not fit it; a shared flag records the end
        // instead and stays valid if the continuation runs late.
        auto done = std::make_shared<bool>(false);
        auto follow = tasks().login().then([done] { *done = true; });
        QTest::qWait(50);
        clock.advance(30'001);
        return QTest::qWaitFor([&done] { return *done; }, 5000);
    }

    // Posts to the path "task" and waits for the result. The method name in the body is also the
    // key under which the fake service scripts and lists the operation, so call("stat") is found
    // as "stat".
    TaskResult call(const QString &method = QStringLiteral("list"),
                    std::function<QString(const JsonValue &)> reader = asText,
                    bool advancePastTimeout = false)
    {
        JsonMap body{{"method", toJsonValue(method)}};
        auto result = finish(tasks().apiResult<QString>(QStringLiteral("task"), reader, body),
                             advancePastTimeout);
        EXPECT_TRUE(result.has_value()) << "the call did not complete";
        // The fallback has neither value nor fault, so after an incomplete call faultText() gives
        // "<no fault>" and the comparison in the test fails as well.
        return result.value_or(TaskResult());
    }

    // Keeps three cases apart: no fault at all, a fault without a text, and a fault with one. The
    // bracketed markers make a mismatch readable in the test output.
    static QString faultText(const TaskResult &result)
    {
        return result.fault ? result.fault->text().value_or(QStringLiteral("<none>"))
                            : QStringLiteral("<no fault>");
    }

    // Lets the next top message through the process-wide throttle.
    void nextRow()
    {
        // Without the jump, a message close behind the previous row's could be held back and the
        // row would look as if it had shown nothing.
        clock.advance(2000);
        snacks.clear();
    }

    void expectNoSecretLogged()
    {
        // The header scheme is listed as well as the ids, so a logged Authorization header is
        // caught whatever session it carries.
        QStringList forbidden{QStringLiteral("gizli"), QStringLiteral("Bearer ")};
        for (const QString &id : service.sessions())
            forbidden.append(id);
        forbidden.append(scriptedSessions);
        for (const FakeTaskRequest &request : service.requestsOf(FakeTaskService::signIn)) {
            // The digest is taken from what was really sent. For "1714000000000:27ee..." the
            // section from index 1 on is the hex part alone, so a log line that merely holds the
            // time is no match.
            const QString pass = QString::fromStdString(
                    std::string(request.json->at("ws.loginForUI").at("loginPass").as_string()));
            forbidden.append(pass.section(QLatin1Char(':'), 1));
        }
        for (const QString &line : logs.lines()) {
            for (const QString &secret : forbidden)
                EXPECT_FALSE(line.contains(secret)) << "logged: " << line.toStdString();
        }
    }

    // Declared first, so it is built before the other members and destroyed after them, which lets
    // it capture their log lines too.
    LogCapture logs;
    FakeClock clock{nextStart()};
    FakeTaskService service{QStringLiteral("/gorev/")};
    // Handed by pointer to the application in bare, so it has to stay declared above that member
    // and outlive it.
    TrackedNetworkAccessManager manager;
    QTemporaryDir dir;
    std::shared_ptr<FakeProtectedStore> secrets = std::make_shared<FakeProtectedStore>();
    // At most one of fixture and bare is filled at a time; makeApp() chooses which, and app()
    // reads from that one.
    std::optional<AppFixture<>> fixture;
    std::unique_ptr<LupradinApplication> bare;
    QObject context;
    QStringList snacks;
    // Ids that a test makes up for scripted sign-in answers, added by hand for the log check. Do
    // not add an empty id: every line contains the empty string, so the check would fail on any
    // log output.
    QStringList scriptedSessions;
};

// Pins how characters become bytes before hashing. "şifreğ1" counts as 7 bytes although its UTF-8
// form has 9, and the emoji counts as one although it takes two UTF-16 units. The null password is
// a valid input with its own digest.
TEST(TaskServicePassword, DigestsOneBytePerCodePoint)
{
    struct Row
    {
        QString password;
        const char *digest;
    };
    const Row rows[] = {
            {QStringLiteral("gizli"),
             "27ee23cdae0a1cfca53db8de1e2308e6414165a18b922d55060f0b43dba005b3"},
            {QStringLiteral("şifreğ1"),
             "a5c65d8c46dc6c4581d1f8f65e15bd3ac6429e3425b3bdfbca42b80ca305e1eb"},
            {QStringLiteral("a") + QString::fromUcs4(U"\U0001F600"),
             "4b496adea079afda36c1096a2f8be17e5ab3257857c2fd10eebcb09df073b350"},
            {QString(), "20084edbc58c9e46bfaea97f775c709ef668d681afe6a9d57dc99f6d99b8d59e"},
    };
    for (const Row &row : rows) {
        // The salt travels in clear in front of the digest, as milliseconds, a colon and 64 hex
        // digits, so the expected text is the fixed salt followed by the row's digest.
        EXPECT_EQ(KavrentoSoapClient::toSaltShaPassword(saltMs, row.password),
                  QStringLiteral("1714000000000:") + QLatin1String(row.digest))
                << row.password.toStdString();
    }
}

TEST(TaskServiceAddress, FollowsTheErpBaseUnlessTheSettingGivesIt)
{
    struct Row
    {
        const char *erp;
        const char *setting;
        const char *address;
    };
    const Row rows[] = {
            {"https://erp.example:8443/api/", "", "https://erp.example:8090/"},
            {"http://10.0.0.5/api/", "", "http://10.0.0.5:8090/"},
            {"http://erp.example/api/",
             "http://tasks.example:9000/gorev/",
             "http://tasks.example:9000/gorev/"},
            // An encrypted ERP server never has its task traffic in clear.
            {"https://erp.example/api/",
             "http://tasks.example:9000/gorev/",
             "https://tasks.example:9000/gorev/"},
            {"http://erp.example/api/", "https://tasks.example/", "https://tasks.example/"},
            {"http://erp.example/api/", "tasks.example:9000", "http://tasks.example:9000/"},
            {"", "", "http://localhost:8090/"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(KavrentoSoapClient::addressFor(QString::fromUtf8(row.erp),
                                                 QString::fromUtf8(row.setting)),
                  QString::fromUtf8(row.address))
                << row.erp << " + " << row.setting;
    }
}

TEST_F(TaskClientTest, SignInSendsTheSaltedDigestAndTheSessionFollows)
{
    makeApp(false);
    // The salt is the current time, so the clock is pinned for the sign-in alone; otherwise the
    // body compared below would differ from run to run.
    clock.setNow(saltMs);
    ASSERT_TRUE(login());
    // Moves on to fresh time again, since saltMs lies before every time the tests have used so
    // far.
    clock.setNow(nextStart());
    ASSERT_EQ(service.signInCount(), 1);
    const FakeTaskRequest &signIn = service.requests().at(0);
    EXPECT_EQ(signIn.path, "ws/factory");
    // Compared as one string, so the order of the keys and the absence of blanks are checked along
    // with the values.
    EXPECT_EQ(signIn.body,
              R"({"ws.loginForUI":{"loginUser":"depo","loginPass":"1714000000000:)"
              R"(27ee23cdae0a1cfca53db8de1e2308e6414165a18b922d55060f0b43dba005b3",)"
              R"("loginMethod":"salt-sha256"}})");
    EXPECT_EQ(signIn.header("Content-Type"), "application/json");
    EXPECT_FALSE(signIn.hasHeader("Authorization"));
    // The id the fake service gives out for an accepted sign-in when no answer is scripted.
    EXPECT_EQ(tasks().sessionId, QStringLiteral("sess-7f3a91"));

    const TaskResult result = call();
    EXPECT_EQ(result.value, QStringLiteral("[]"));
    EXPECT_EQ(service.requests().back().header("Authorization"), "Bearer sess-7f3a91");
    EXPECT_EQ(service.requests().back().header("Content-Type"), "application/json");
    // Still one: the call reused the session from login() instead of signing in again.
    EXPECT_EQ(service.signInCount(), 1);

    // Without a password the digest covers m and ":" alone.
    signInAs(QStringLiteral("depo"), std::nullopt);
    // With the same salt the result must equal the null password row of
    // DigestsOneBytePerCodePoint, which shows that a missing and an empty password are hashed
    // alike.
    clock.setNow(saltMs);
    EXPECT_EQ(tasks()._toSaltShaPassword(),
              "1714000000000:20084edbc58c9e46bfaea97f775c709ef668d681afe6a9d57dc99f6d99b8d59e");
    clock.setNow(nextStart());
}

TEST_F(TaskClientTest, SignInOutcomesWithAndWithoutScreen)
{
    // Differs from the real reason only in its last character. It must be shown as an ordinary
    // fault and leave accessFlag unset, so a comparison by prefix or by length would fail the
    // test.
    QString otherReason = KavrentoSoapClient::noRightReason;
    otherReason[otherReason.size() - 1] = QLatin1Char('!');
    const FakeErpAnswer noEnvelope = FakeErpAnswer::json(boost::json::object{{"ok", true}});
    const FakeErpAnswer noSessionKey = FakeErpAnswer::json(boost::json::object{
            {"Envelope",
             {{"Body", {{"loginForUIResponse", {{"loginForUI", boost::json::object{}}}}}}}}});
    // shown lists the messages expected with a screen; without one, none are expected in any row.
    // An empty flag means that nothing is known about the right, while false means that the
    // service refused it.
    struct Row
    {
        const char *name;
        FakeErpAnswer answer;
        std::optional<QString> session;
        QStringList shown;
        std::optional<bool> flag;
        bool timesOut = false;
        bool refused = false;
    };
    // Faults with status 201 or 500 show their own text, or the general "Giriş Yapılamadı" if they
    // have none, and so do answers without a usable session id. A 502, a time-out and a refused
    // connection stay silent. Only the exact no-right reason sets the flag.
    const std::vector<Row> rows = {
            {"session", FakeTaskService::loginAnswer("sess-51c0de"), "sess-51c0de", {}, {}},
            {"empty session", FakeTaskService::loginAnswer(""), {}, {"Giriş Yapılamadı"}, {}},
            {"no SessionId", noSessionKey, {}, {"Giriş Yapılamadı"}, {}},
            {"no envelope", noEnvelope, {}, {"Giriş Yapılamadı"}, {}},
            {"201 fault", FakeTaskService::faultAnswer(201, "X"), {}, {"X"}, {}},
            {"500 fault",
             FakeTaskService::faultAnswer(500, QStringLiteral("Hatalı şifre")),
             {},
             {"Hatalı şifre"},
             {}},
            {"201 no text",
             FakeTaskService::faultAnswer(201, {}, "ns1:Sender"),
             {},
             {"Giriş Yapılamadı"},
             {}},
            {"500 no text",
             FakeTaskService::faultAnswer(500, {}, "ns1:Sender"),
             {},
             {"Giriş Yapılamadı"},
             {}},
            {"no right",
             FakeTaskService::faultAnswer(500, KavrentoSoapClient::noRightReason),
             {},
             {"Görev Yönetimine Giriş Yetkiniz Bulunmamaktadır"},
             false},
            {"almost no right",
             FakeTaskService::faultAnswer(500, otherReason),
             {},
             {otherReason},
             {}},
            {"502", FakeTaskService::faultAnswer(502, "X"), {}, {}, {}},
            {"time-out", FakeErpAnswer::silent(), {}, {}, {}, true},
            {"refused", FakeErpAnswer(), {}, {}, {}, false, true},
    };
    // Registers the id used in the "session" row, so the check at the end of the test looks for it
    // in the log.
    scriptedSessions.append(QStringLiteral("sess-51c0de"));
    const RefusingPort refusing;
    ASSERT_TRUE(refusing.isReady());
    for (const bool withScreen : {true, false}) {
        makeApp(withScreen);
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.name) + (withScreen ? " with screen" : " without"));
            nextRow();
            // Drops the session and flag of the previous row; without this, the false set by "no
            // right" would still be there for "almost no right".
            tasks().clear();
            // Set before each login because the address is worked out again at every sign-in. This
            // is how one row can point at a refusing port and the next pass of the loop return to
            // the fake service.
            qputenv(KavrentoSoapClient::addressSetting,
                    row.refused
                            ? QStringLiteral("http://127.0.0.1:%1/").arg(refusing.port()).toUtf8()
                            : service.baseUrl().toUtf8());
            service.script(FakeTaskService::signIn, row.answer);
            // True is required even in the failing rows: a sign-in has to end whatever the service
            // does, so that a caller waiting on it can go on.
            ASSERT_TRUE(login(row.timesOut));
            QTest::qWait(20);
            EXPECT_EQ(tasks().sessionId, row.session);
            EXPECT_EQ(tasks().accessFlag, row.flag);
            EXPECT_EQ(snacks, withScreen ? row.shown : QStringList());
        }
    }
}

TEST_F(TaskClientTest, CallsAndLostSessions)
{
    const FakeErpAnswer readable = FakeErpAnswer::json(boost::json::object{{"count", 3}});
    const FakeErpAnswer sender = FakeTaskService::faultAnswer(500, {}, "ns1:Sender");
    const FakeErpAnswer security500 = FakeTaskService::faultAnswer(500, "ns1:SecurityError");
    const FakeErpAnswer security201 = FakeTaskService::faultAnswer(201, "ns1:SecurityError");
    // Has the same marker text as the two security faults but with status 200. It must be handed
    // to the reader as data and not trigger a new sign-in.
    const FakeErpAnswer securityIn200
            = FakeErpAnswer::json(boost::json::object{{"note", "ns1:SecurityError"}});
    const QByteArray lostText = "Oturum bitti. Sunucu oturumu gereklidir";
    const FakeErpAnswer lost = FakeErpAnswer::raw(500, lostText, "text/plain");
    // Lacks the first sentence of lostText, so the second one alone must not count as a lost
    // session: the row expects one post and no sign-in.
    const FakeErpAnswer notLost
            = FakeErpAnswer::raw(500, "Sunucu oturumu gereklidir", "text/plain");
    const std::function<QString(const JsonValue &)> throwing = [](const JsonValue &) -> QString {
        throw std::runtime_error("okunamadı");
    };
    // posts and signIns count only what the call itself causes, as the requests of the sign-in
    // before it are cleared. answers are used up in order, one for each post.
    struct Row
    {
        const char *name;
        std::vector<FakeErpAnswer> answers;
        std::optional<QString> value;
        QString fault;
        int posts;
        int signIns;
        std::optional<QString> detail = std::nullopt;
        bool timesOut = false;
        bool throws = false;
    };
    // A lost session leads to one new sign-in and one repeat, and the second answer is final.
    // "sender twice" thus runs post, sign-in, post: 2 posts, 1 sign-in, then the general fault. A
    // fault's own text reaches the caller with status 201, while a 500 security fault gives only
    // the general text.
    const std::vector<Row> rows = {
            {"readable", {readable}, R"({"count":3})", {}, 1, 0},
            {"exception", {FakeTaskService::exceptionAnswer("X")}, {}, "X", 1, 0},
            {"200 never repeated", {securityIn200}, R"({"note":"ns1:SecurityError"})", {}, 1, 0},
            {"sender then readable", {sender, readable}, R"({"count":3})", {}, 2, 1},
            {"sender twice", {sender, sender}, {}, "Bir hata oluştu", 2, 1},
            {"500 security twice", {security500, security500}, {}, "Bir hata oluştu", 2, 1},
            {"201 security twice", {security201, security201}, {}, "ns1:SecurityError", 2, 1},
            {"201 other fault",
             {FakeTaskService::faultAnswer(201, "Kayıt kilitli")},
             {},
             "Kayıt kilitli",
             1,
             0},
            // A body that is no fault of the service is not shown: our text with the status.
            {"lost text twice",
             {lost, lost},
             {},
             "Görev servisinin cevabı okunamadı (HTTP 500 Internal Server Error).",
             2,
             1,
             "Internal Server Error"},
            {"not lost text",
             {notLost},
             {},
             "Görev servisinin cevabı okunamadı (HTTP 500 Internal Server Error).",
             1,
             0,
             "Internal Server Error"},
            {"HTML error page",
             {FakeErpAnswer::raw(502,
                                 "<!DOCTYPE html><html><head><title>Hata</title></head>"
                                 "<body><h1>502</h1></body></html>",
                                 "text/html")},
             {},
             "Görev servisinin cevabı okunamadı (HTTP 502 Bad Gateway).",
             1,
             0,
             "Bad Gateway"},
            {"500 other object",
             {FakeErpAnswer::raw(500, R"({"a":1})", "application/json")},
             {},
             "Bir hata oluştu",
             1,
             0},
            {"500 empty",
             {FakeErpAnswer::raw(500, "", "application/json")},
             {},
             "Bir hata oluştu",
             1,
             0},
            {"500 array",
             {FakeErpAnswer::raw(500, "[1,2]", "application/json")},
             {},
             "Bir hata oluştu",
             1,
             0},
            {"time-out", {FakeErpAnswer::silent()}, {}, "Bir hata oluştu", 1, 0, {}, true},
            {"reader throws", {readable}, {}, "Bir hata oluştu", 1, 0, {}, false, true},
            {"201 not JSON",
             {FakeErpAnswer::raw(201, "<html>kapalı</html>")},
             {},
             "Bir hata oluştu",
             1,
             0},
    };
    makeApp(false);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        tasks().clear();
        service.clearScripts();
        // Signs in beforehand, so the call starts with a valid session and any sign-in counted
        // later is a reaction to its answer.
        ASSERT_TRUE(login());
        // Kept to prove below that the first post used this session and the repeat a different
        // one.
        const QString before = tasks().sessionId.value_or(QString());
        service.clearRequests();
        for (const FakeErpAnswer &answer : row.answers)
            service.enqueue(QStringLiteral("list"), answer);

        const TaskResult result
                = call(QStringLiteral("list"), row.throws ? throwing : asText, row.timesOut);
        EXPECT_EQ(result.value, row.value);
        if (row.value) {
            EXPECT_FALSE(result.fault.has_value());
        } else {
            EXPECT_EQ(faultText(result), row.fault);
        }
        if (row.detail) {
            ASSERT_TRUE(result.fault && result.fault->detail);
            EXPECT_EQ(result.fault->detail->exception, row.detail);
        }
        const auto posts = service.requestsOf(QStringLiteral("list"));
        EXPECT_EQ(int(posts.size()), row.posts);
        EXPECT_EQ(service.signInCount(), row.signIns);
        if (row.signIns == 1 && posts.size() == 2) {
            // The repeat carries the session of the new sign-in.
            EXPECT_EQ(posts[0].header("Authorization"), "Bearer " + before.toUtf8());
            EXPECT_EQ(posts[1].header("Authorization"),
                      "Bearer " + service.sessions().back().toUtf8());
            EXPECT_NE(service.sessions().back(), before);
        }
    }
}

// Sign-in fails, yet the call is posted once without a session; its answer leads to a second
// sign-in, which fails too, and the call ends without a repeat. The scripted answer serves both
// sign-ins.
TEST_F(TaskClientTest, FailedSignInStillPostsOnceThenEndsWithoutSession)
{
    makeApp(false);
    service.script(FakeTaskService::signIn,
                   FakeTaskService::faultAnswer(500, QStringLiteral("Hatalı şifre")));
    const TaskResult result = call();
    EXPECT_EQ(faultText(result), "Giriş Yapılamadı");
    EXPECT_EQ(service.operations(), (QStringList{"ws.loginForUI", "list", "ws.loginForUI"}));
    EXPECT_FALSE(service.requestsOf("list").at(0).hasHeader("Authorization"));
}

TEST_F(TaskClientTest, AfterSignOutTheNextUsersFailedSignInSendsNoOldSession)
{
    makeApp(false);
    EXPECT_EQ(call().value, "[]");
    ASSERT_EQ(tasks().sessionId, "sess-7f3a91");
    tasks().clear(); // signing out
    signInAs(QStringLiteral("ayse"), QStringLiteral("baska"));
    service.clearRequests();
    // No answer is scripted here: the fake service itself turns this user down. The single post
    // must then go out with no Authorization header instead of the first user's id.
    EXPECT_EQ(faultText(call()), "Giriş Yapılamadı");
    ASSERT_EQ(service.requestsOf("list").size(), 1u);
    EXPECT_FALSE(service.requestsOf("list").at(0).hasHeader("Authorization"));
}

TEST_F(TaskClientTest, WithoutTheRightNothingIsSentUntilClear)
{
    makeApp(false);
    service.script(FakeTaskService::signIn,
                   FakeTaskService::faultAnswer(500, KavrentoSoapClient::noRightReason));
    EXPECT_EQ(faultText(call()), "Giriş Yapılamadı");
    // Only two operations, against three after an ordinary failed sign-in: once the right is known
    // to be missing, the first post is not followed by another sign-in.
    EXPECT_EQ(service.operations(), (QStringList{"ws.loginForUI", "list"}));
    EXPECT_EQ(tasks().accessFlag, false);

    EXPECT_EQ(faultText(call(QStringLiteral("stat"))), "Giriş Yapılamadı");
    // A period or warehouse change drops only the session.
    tasks().sessionId.reset();
    DrawerModel::clear();
    EXPECT_EQ(faultText(call()), "Giriş Yapılamadı");
    // Gives a request that is still on its way time to arrive, so the unchanged count of 2 really
    // means that the last two calls sent nothing.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(service.requests().size(), 2u);

    // Filled only to show that tasks().clear() empties the drawer's data as well as the client's
    // own state.
    DrawerModel::personnels = {TaskPersonnel{4, QStringLiteral("Ayşe"), QString()}};
    service.clearScripts();
    tasks().clear();
    EXPECT_TRUE(DrawerModel::personnels.isEmpty());
    EXPECT_FALSE(tasks().accessFlag.has_value());
    EXPECT_EQ(call().value, "[]");
    EXPECT_EQ(service.signInCount(), 2);
}

// Four calls start without a session, and each makes its own sign-in instead of sharing one. A
// call must post with the id from its own sign-in even though sessionId is shared and is
// overwritten by each answer.
TEST_F(TaskClientTest, ConcurrentCallsEachPostWithTheirOwnSignIn)
{
    makeApp(false);
    service.hold(FakeTaskService::signIn);
    service.script(QStringLiteral("list"), FakeErpAnswer::json(boost::json::array{}));
    std::vector<QCoro::Task<TaskResult>> running;
    auto done = std::make_shared<int>(0);
    std::vector<QCoro::Task<>> follows;
    for (int i = 0; i < 4; ++i) {
        // The number tells the otherwise equal posts apart, so that the set built at the end can
        // show that each call was posted.
        JsonMap body{{"method", "list"}, {"call", i}};
        std::function<QString(const JsonValue &)> reader = asText;
        running.push_back(tasks().apiResult<QString>(QStringLiteral("task"), reader, body));
        follows.push_back(running.back().then([done](const TaskResult &) { ++*done; }));
    }
    // All four sign-ins must be waiting before the first is answered; otherwise a later call could
    // find a session already there and skip its own.
    ASSERT_TRUE(QTest::qWaitFor([this] { return service.heldCount() == 4; }, 5000));
    int posts = 0;
    // Released out of order on purpose. Index 2 comes last, so sessionId ends as "sess-c0ffee2",
    // although the last call started was number 3.
    for (const int index : {1, 3, 0, 2}) {
        const QString id = QStringLiteral("sess-c0ffee%1").arg(index);
        scriptedSessions.append(id);
        service.release(index, FakeTaskService::loginAnswer(id));
        ++posts;
        // Waits for this sign-in's post before releasing the next one, so that the last recorded
        // request belongs to the id just given out.
        ASSERT_TRUE(QTest::qWaitFor([&] { return int(service.requestsOf("list").size()) == posts; },
                                    5000));
        EXPECT_EQ(service.requestsOf("list").back().header("Authorization"),
                  "Bearer " + id.toUtf8());
    }
    ASSERT_TRUE(QTest::qWaitFor([&done] { return *done == 4; }, 5000));
    QSet<int> calls;
    for (const FakeTaskRequest &request : service.requestsOf("list"))
        calls.insert(int(request.json->at("call").as_int64()));
    EXPECT_EQ(calls.size(), 4);
    EXPECT_EQ(tasks().sessionId, "sess-c0ffee2");
    EXPECT_EQ(service.signInCount(), 4);
}

TEST_F(TaskClientTest, BodyGoesOutAsBuiltAndTheLogShowsCallsAndStatuses)
{
    makeApp(false);
    ASSERT_TRUE(login());
    service.clearRequests();
    logs.clear();
    // The keys are not in alphabetical order and the text is not plain ASCII, so sorting the keys
    // or escaping the letters on the way out would change the compared bytes.
    JsonMap body{{"method", "save"}, {"zeta", 1}, {"alpha", "Çalışma ğüşİı"}};
    std::function<QString(const JsonValue &)> reader = asText;
    auto result = runTask(tasks().apiResult<QString>(QStringLiteral("task"), reader, body));
    ASSERT_TRUE(result.has_value());
    const QByteArray sent = R"({"method":"save","zeta":1,"alpha":"Çalışma ğüşİı"})";
    ASSERT_TRUE(settleRequests());
    ASSERT_EQ(service.requests().size(), 1u);
    EXPECT_EQ(service.requests().at(0).body, sent);
    // The address, the path and the body are expected in a single log entry with a line break
    // inside it, not as two entries.
    EXPECT_TRUE(logs.lines().contains(service.baseUrl() + QStringLiteral("task \npostdata: ")
                                      + QString::fromUtf8(sent)))
            << logs.lines().join('\n').toStdString();

    // A 201 fault that does not mean a lost session, so the call ends after one post; what matters
    // here is the status line it leaves in the log.
    service.enqueue(QStringLiteral("list"), FakeTaskService::faultAnswer(201, "Kayıt kilitli"));
    call();
    EXPECT_TRUE(logs.lines().contains(
            QStringLiteral("KavrentoSoapClient error ----> statuscode--->  201")))
            << logs.lines().join('\n').toStdString();
}

TEST_F(TaskClientTest, EverySignInWorksOutTheAddressAgain)
{
    qunsetenv(KavrentoSoapClient::addressSetting);
    makeApp(false);
    tasks().setTimeouts(2000, 2000);
    for (const char *erp : {"http://127.0.0.1:1/api/", "https://localhost:2/api/"}) {
        app().apiClient.setApiUrl(QString::fromUtf8(erp));
        // Whatever answers on loopback port 8090, only the address counts here.
        auto done = std::make_shared<bool>(false);
        auto follow = tasks().login().then([done] { *done = true; });
        // Gives a real answer or refusal two seconds first; if none comes, the fake clock jumps
        // well past the 2000 ms limit to end the sign-in.
        if (!QTest::qWaitFor([&done] { return *done; }, 2000))
            clock.advance(30'001);
        ASSERT_TRUE(QTest::qWaitFor([&done] { return *done; }, 5000));
        EXPECT_EQ(tasks().getBaseUrlAsString(),
                  KavrentoSoapClient::addressFor(QString::fromUtf8(erp), QString()));
    }
    EXPECT_EQ(tasks().getBaseUrlAsString(), "https://localhost:8090/");
}

} // namespace
