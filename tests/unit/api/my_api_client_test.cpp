// The API client against the fake ERP server on loopback: request shape, the answer envelope
// and its failures, target results, the answer cache and certificate checks.
#include "shared/api/kavrento_api_client.h"
#include "shared/api/memory_cache.h"
#include "shared/base/util_for_string.h"
#include "shared/extlib/my_http_overrides.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/refusing_port.h"
#include "tests/support/request_settle.h"
#include "tests/support/run_task.h"
#include "tests/support/tracked_network_access_manager.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QTcpServer>

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

using Messages = std::vector<std::pair<QString, QString>>;

// Drives the API client with real HTTP requests to a server on loopback and compares both sides:
// what the server recorded and what the caller received. The fixture gives each test its own
// server, client and manager and empties the shared answer cache. Most tests script an answer for
// an endpoint and let a helper run the call to its end. Tests about timing keep the running task
// instead, wait until the request is under way and then move a fake clock. Failed calls also come
// back as results, with status code 500 and a list of messages, so the order of the messages is
// compared too.
Messages messagesOf(const MyApiResult &result)
{
    Messages list;
    for (const MyMessage &message : result.httpResult->messages)
        list.push_back({message.text, message.type});
    return list;
}

QString refusedText()
{
    return QStringLiteral("Sunucuya bağlanılamadı: bağlantı reddedildi.");
}

// These two close the message list of a failed call. A transport failure gives its cause, then
// failedText, then noAnswerText; a 200 answer with an unreadable body skips failedText, because
// the request itself went through.
const QString failedText = QStringLiteral("HTTP isteği başarısız oldu");
const QString noAnswerText = QStringLiteral("Sunucudan cevap okunamadı.");

class ApiClientTest : public ::testing::Test
{
protected:
    // The server starts before its address is read. The cache is static and outlives a test, so it
    // is emptied here; otherwise an answer kept by an earlier test could be served without a
    // request.
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        client.setApiUrl(server.baseUrl());
        MemoryCache::autoClean();
    }

    // Runs the call until it completes. A call that does not finish is recorded as a failure and
    // an empty result is returned: the fatal ASSERT macros need a void function, so EXPECT is used
    // here.
    MyApiResult call(const QString &path, MyApiCallOptions options = {})
    {
        auto result = runTask(client.getApiResult(path, std::move(options)));
        EXPECT_TRUE(result.has_value()) << "the call did not complete";
        return result.value_or(MyApiResult());
    }

    // The client holds a pointer to the manager. Declared in this order, the manager is built
    // first and destroyed last.
    TrackedNetworkAccessManager manager;
    FakeErpServer server;
    KavrentoApiClient client{&manager};
};

TEST_F(ApiClientTest, RequestIsGetWithoutTokenAndFieldsOtherwiseMultipartPost)
{
    // A scripted answer stands for every request to the endpoint, here all three. The endpoint is
    // matched without its query, so "?tip=a b" finds the same script.
    server.script(QStringLiteral("Oku/Urun/5"), FakeErpAnswer::envelope());
    call(QStringLiteral("Oku/Urun/5?tip=a b"));
    client.setAuthToken(QStringLiteral("tok"));
    call(QStringLiteral("Oku/Urun/5"));
    MyApiCallOptions withFields;
    withFields.postData = JsonMap{{"fis", "{\"a\":1}"}, {"adet", 2.5}, {"dosave", true}};
    call(QStringLiteral("Oku/Urun/5"), withFields);

    const auto &requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].endpoint, "Oku/Urun/5");
    // The space in the query goes out as a plus sign.
    EXPECT_EQ(requests[0].query.query(QUrl::FullyEncoded), "tip=a+b");
    EXPECT_TRUE(requests[0].fields.isEmpty());

    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_TRUE(requests[1].contentType.startsWith("multipart/form-data"));
    // The token travels as a form field, so having one is enough to turn a call without fields
    // into a post.
    EXPECT_EQ(requests[1].fieldNames(), QStringList{"bearer"});
    EXPECT_EQ(requests[1].field("bearer"), "tok");

    // The caller's fields keep their order and the token comes last. Numbers and booleans are sent
    // as text: 2.5 as "2.5", true as "true".
    EXPECT_EQ(requests[2].fieldNames(), (QStringList{"fis", "adet", "dosave", "bearer"}));
    EXPECT_EQ(requests[2].field("fis"), "{\"a\":1}");
    EXPECT_EQ(requests[2].field("adet"), "2.5");
    EXPECT_EQ(requests[2].field("dosave"), "true");
}

TEST_F(ApiClientTest, TokenCanBeLeftOut)
{
    client.setAuthToken(QStringLiteral("tok"));
    MyApiCallOptions options;
    options.sendToken = false;
    call(QStringLiteral("TestApi"), options);
    ASSERT_EQ(server.countOf("TestApi"), 1);
    // Without the token no field is left to send, so the call falls back to GET although a token
    // is set.
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_FALSE(server.requests()[0].hasField("bearer"));
}

TEST_F(ApiClientTest, OrdinaryEnvelopeFillsResult)
{
    boost::json::array lines{boost::json::object{{"ref", 1}}, boost::json::object{{"ref", 2}}};
    server.script(QStringLiteral("Listele/Urun"),
                  FakeErpAnswer::envelope({{"elapsed", 0.25},
                                           {"start", "2026-01-01 10:00:00"},
                                           {"value", boost::json::object{{"reference", 42}}},
                                           {"attributes", boost::json::object{{"token", "x"}}},
                                           {"lines", lines}}));
    const MyApiResult result = call(QStringLiteral("Listele/Urun"));
    EXPECT_TRUE(result.hasEnvelope);
    EXPECT_TRUE(result.isOk);
    EXPECT_EQ(result.statusCode, 200);
    EXPECT_DOUBLE_EQ(result.elapsed, 0.25);
    EXPECT_EQ(result.getValueAsMapKeyValueAsInt("reference"), 42);
    EXPECT_EQ(result.getAttributeAsString("token"), "x");
    ASSERT_EQ(result.httpResult->listData.size(), 2u);
    EXPECT_EQ(result.httpResult->httpStatus, 200);
    EXPECT_TRUE(messagesOf(result).empty());
}

struct EnvelopeCase
{
    const char *name;
    // A function and not a ready answer: it runs inside the test body, after SetUp() has started
    // the server, and not while the static table is being built.
    std::function<FakeErpAnswer(FakeErpServer &)> answer;
    bool hasEnvelope;
    bool isOk;
    int statusCode;
    std::function<Messages(const FakeErpServer &)> messages;
};

// Gives a braced list the type Messages. A lambda without a declared return type cannot deduce one
// from bare braces.
Messages fixed(Messages messages)
{
    return messages;
}

class EnvelopeTable
    : public ApiClientTest
    , public ::testing::WithParamInterface<EnvelopeCase>
{
};

TEST_P(EnvelopeTable, ReadsAnswer)
{
    const EnvelopeCase &c = GetParam();
    server.script(QStringLiteral("Oku/Cari/1"), c.answer(server));
    const MyApiResult result = call(QStringLiteral("Oku/Cari/1"));
    EXPECT_EQ(result.hasEnvelope, c.hasEnvelope);
    EXPECT_EQ(result.isOk, c.isOk);
    // The status code comes from the envelope and not from HTTP: a 200 answer without a usable
    // envelope still ends as 500.
    EXPECT_EQ(result.statusCode, c.statusCode);
    EXPECT_EQ(messagesOf(result), c.messages(server));
}

boost::json::object message(const char *text, const char *type)
{
    return {{"text", text}, {"type", type}};
}

const EnvelopeCase envelopeCases[] = {
        {"MessagesAsObject",
         [](FakeErpServer &) {
             // An envelope that reports failure is still an envelope: its own 400 is kept and no
             // generic text is added. The key "a" of the message is not used.
             return FakeErpAnswer::envelope(
                     {{"isok", false},
                      {"statuscode", 400},
                      {"messages", boost::json::object{{"a", message("x", "error")}}}});
         },
         true,
         false,
         400,
         [](const FakeErpServer &) {
             return fixed({{"x", "error"}});
         }},
        {"MessagesAsArrayOfObjectsAndTexts",
         [](FakeErpServer &) {
             // Objects and plain texts may be mixed. A plain text such as "b" becomes an "info"
             // message, and the number 5 is dropped without disturbing its neighbours.
             return FakeErpAnswer::envelope(
                     {{"messages",
                       boost::json::array{message("a", "warn"), "b", 5, message("c", "success")}}});
         },
         true,
         true,
         200,
         [](const FakeErpServer &) {
             return fixed({{"a", "warn"}, {"b", "info"}, {"c", "success"}});
         }},
        {"MessagesAsPlainTexts",
         [](FakeErpServer &) {
             return FakeErpAnswer::envelope(
                     {{"messages", boost::json::object{{"1", "Kayıt bulundu"}, {"2", "İkinci"}}}});
         },
         true,
         true,
         200,
         [](const FakeErpServer &) {
             return fixed({{"Kayıt bulundu", "info"}, {"İkinci", "info"}});
         }},
        {"MissingStatusCode",
         [](FakeErpServer &) {
             // The status code is what makes this form an envelope. With isok alone the answer
             // counts as none, although it says true.
             return FakeErpAnswer::json(boost::json::object{{"isok", true}});
         },
         false,
         false,
         500,
         [](const FakeErpServer &) {
             return fixed({{noAnswerText, "danger"}});
         }},
        {"SecondFormWithEnvelopeFlags",
         [](FakeErpServer &) {
             // The second form marks itself with "__isok". When it also carries isok and
             // statuscode, these fill the result, here with 201.
             return FakeErpAnswer::json(boost::json::object{{"tagName", "QUARNO_API_RESULT"},
                                                            {"__isok", true},
                                                            {"isok", true},
                                                            {"statuscode", 201},
                                                            {"attributes", boost::json::object{}}});
         },
         true,
         true,
         201,
         [](const FakeErpServer &) {
             return Messages{};
         }},
        {"SecondFormNotOkIsNoAnswerEvenWithFlags",
         [](FakeErpServer &) {
             // A false "__isok" outweighs the other flags: isok true and statuscode 200 are
             // ignored.
             return FakeErpAnswer::json(boost::json::object{{"tagName", "QUARNO_API_RESULT"},
                                                            {"__isok", false},
                                                            {"isok", true},
                                                            {"statuscode", 200}});
         },
         false,
         false,
         500,
         [](const FakeErpServer &) {
             return fixed({{noAnswerText, "danger"}});
         }},
        {"StatusOutside2xx",
         [](FakeErpServer &) {
             // The body claims success, but outside 2xx it is not used, so the result is 500 and
             // neither the body's 200 nor the 503 of the HTTP answer. The 503 shows up only in the
             // first message.
             return FakeErpAnswer::raw(
                     503, R"({"isok":true,"statuscode":200})", "application/json");
         },
         false,
         false,
         500,
         [](const FakeErpServer &) {
             return fixed({{QStringLiteral("Sunucu HTTP 503 durum koduyla cevap verdi."), "danger"},
                           {failedText, "danger"},
                           {noAnswerText, "danger"}});
         }},
        {"HtmlBody",
         [](FakeErpServer &) {
             return FakeErpAnswer::raw(200, "<html><body>Bakımda</body></html>", "text/html");
         },
         false,
         false,
         500,
         [](const FakeErpServer &) {
             return fixed({{QStringLiteral("JSON cevabı sunucudan okunamadı."), "danger"},
                           {noAnswerText, "danger"}});
         }},
        {"JsonArrayBody",
         [](FakeErpServer &) {
             // Valid JSON, yet the root must be an object: an array is reported in the same words
             // as an HTML page.
             return FakeErpAnswer::json(boost::json::array{1, 2});
         },
         false,
         false,
         500,
         [](const FakeErpServer &) {
             return fixed({{QStringLiteral("JSON cevabı sunucudan okunamadı."), "danger"},
                           {noAnswerText, "danger"}});
         }},
        {"MessageTextNotText",
         [](FakeErpServer &) {
             // A message whose text is a number is left out whole, and the envelope around it
             // stays valid with its 409.
             return FakeErpAnswer::envelope(
                     {{"isok", false},
                      {"statuscode", 409},
                      {"messages", boost::json::array{boost::json::object{{"text", 5}}}}});
         },
         true,
         false,
         409,
         [](const FakeErpServer &) {
             return Messages{};
         }},
};

// The name of each case becomes part of the test name, so it must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Answers,
                         EnvelopeTable,
                         ::testing::ValuesIn(envelopeCases),
                         [](const auto &param) { return std::string(param.param.name); });

TEST_F(ApiClientTest, SecondFormIsReadByTheHttpLayer)
{
    // The tagName is "other" and there is no statuscode: "__isok" alone marks the form, and the
    // data type comes out as QUARNO_API_RESULT all the same.
    boost::json::object document{
            {"tagName", "other"},
            {"__isok", true},
            {"attributes", boost::json::object{{"k", "v"}}},
            {"list",
             boost::json::array{boost::json::object{{"a", 1}}, boost::json::object{{"a", 2}}}},
            {"value", 12},
            {"messages",
             boost::json::object{{"0", message("m", "info")},
                                 {"1", boost::json::object{{"text", "t"}}}}}};
    server.script(QStringLiteral("X"), FakeErpAnswer::json(document));
    MyUrl url(server.baseUrl() + QStringLiteral("X"));
    MyHttpOptions options;
    options.manager = &manager;
    // Calls the HTTP layer directly, without the envelope step of the client, which would reject
    // this document for its missing status code.
    const auto result = runTask(MyHttpClient::getMyUrl(url, false, options));
    ASSERT_TRUE(result.has_value());
    const MyHttpResult &http = **result;
    EXPECT_TRUE(http.isOk);
    EXPECT_EQ(http.dataType, "QUARNO_API_RESULT");
    EXPECT_EQ(http.getAttribute("k"), "v");
    EXPECT_EQ(http.listData.size(), 2u);
    EXPECT_EQ(UtilForString::getAsString(http.value), "12");
    // The second message has a text but no type and is dropped.
    ASSERT_EQ(http.messages.size(), 1);
    EXPECT_EQ(http.messages[0].text, "m");
}

TEST_F(ApiClientTest, RefusedConnectionFails)
{
    const RefusingPort refusing;
    ASSERT_TRUE(refusing.isReady());
    client.setApiUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(refusing.port()));
    const auto outcome = runTask(client.callApi(QStringLiteral("TestApi")));
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->failure, MyHttpFailure::cannotConnect);
    EXPECT_EQ(outcome->result.statusCode, 500);
    // No HTTP answer ever came, yet the HTTP status reads 500. It stays 0 only where no request
    // was tried, as in the next test.
    EXPECT_EQ(outcome->result.httpResult->httpStatus, 500);
    EXPECT_EQ(messagesOf(outcome->result),
              (Messages{{refusedText(), "danger"},
                        {failedText, "danger"},
                        {noAnswerText, "danger"}}));
}

TEST_F(ApiClientTest, BaseAddressWithoutSchemeSendsNothing)
{
    client.setApiUrl(QStringLiteral("srv/api/"));
    const MyApiResult result = call(QStringLiteral("TestApi"));
    EXPECT_EQ(result.statusCode, 500);
    EXPECT_EQ(result.httpResult->httpStatus, 0);
    EXPECT_EQ(messagesOf(result), (Messages{{noAnswerText, "danger"}}));
    // Requests still under way are waited for first; an empty list read too early would prove
    // nothing.
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ApiClientTest, ReceiveTimeOutEndsTheRequest)
{
    FakeClock clock;
    server.script(QStringLiteral("Listele/Stok"), FakeErpAnswer::silent());
    // The continuation owns a share of this slot, so it can still write to it if a failed ASSERT
    // leaves the test early.
    auto pending = std::make_shared<std::optional<MyApiOutcome>>();
    auto task = client.callApi(QStringLiteral("Listele/Stok"));
    auto follow = task.then([pending](MyApiOutcome outcome) { *pending = std::move(outcome); });
    // The request must have reached the server before the clock moves, so that the limit tested is
    // the one for the answer and not the one for connecting.
    ASSERT_TRUE(server.waitForRequests(1));
    // The limit is exactly 30 seconds: nothing at 29,999 ms, the failure at 30,000 ms.
    clock.advance(29'999);
    EXPECT_FALSE(pending->has_value());
    clock.advance(1);
    ASSERT_TRUE(pending->has_value());
    EXPECT_EQ((*pending)->failure, MyHttpFailure::timeout);
    EXPECT_EQ((*pending)->result.statusCode, 500);
    EXPECT_EQ(messagesOf((*pending)->result),
              (Messages{{QStringLiteral("Sunucu zamanında cevap vermedi (zaman aşımı)."), "danger"},
                        {failedText, "danger"},
                        {noAnswerText, "danger"}}));
}

// A listening socket whose queue is full: the kernel drops further connection attempts, so a
// client never gets connected.
class FullListenQueue
{
public:
    // Leaves the port at 0 when a socket step fails; a constructor cannot use ASSERT, so the test
    // checks port() instead.
    FullListenQueue()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The address asks for port 0, so the kernel picks a free one, and getsockname() then
        // reads back which it was.
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::listen(m_listener, 0) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        // Fill the queue (a backlog of 0 still takes one) without accepting.
        for (int &filler : m_fillers) {
            // Non-blocking, because a connect that finds the queue full would otherwise hold up
            // the test itself.
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr *>(&address), length);
        }
        // Gives the kernel time to queue the fillers before a client tries the port.
        QTest::qWait(50);
    }
    // After an early return the fillers are still -1, and close() then merely returns an error.
    ~FullListenQueue()
    {
        for (int filler : m_fillers)
            ::close(filler);
        ::close(m_listener);
    }
    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    // The first filler takes the one place in the queue, the second makes sure that it is full.
    int m_fillers[2] = {-1, -1};
    quint16 m_port = 0;
};

TEST_F(ApiClientTest, ConnectTimeOutEndsARequestThatNeverConnects)
{
    FullListenQueue queue;
    ASSERT_NE(queue.port(), 0);
    FakeClock clock;
    client.setApiUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(queue.port()));
    auto pending = std::make_shared<std::optional<MyApiOutcome>>();
    auto task = client.callApi(QStringLiteral("TestApi"));
    auto follow = task.then([pending](MyApiOutcome outcome) { *pending = std::move(outcome); });
    // No server sees this request, so there is no arrival to wait for; a short real pause lets it
    // start before the clock moves.
    QTest::qWait(100);
    clock.advance(29'999);
    EXPECT_FALSE(pending->has_value());
    clock.advance(1);
    ASSERT_TRUE(pending->has_value());
    // The same 30 seconds apply as for a silent server, but the failure is cannotConnect and not
    // timeout, so callers can tell the two apart.
    EXPECT_EQ((*pending)->failure, MyHttpFailure::cannotConnect);
    EXPECT_EQ(messagesOf((*pending)->result).front().first,
              QStringLiteral("Sunucuya bağlanılamadı: bağlantı zaman aşımına uğradı."));
}

// The manager going away takes its replies with it: the request ends as a failure that says
// so, instead of never ending.
TEST_F(ApiClientTest, AReplyTakenAwayEndsTheRequestAsClosed)
{
    server.script(QStringLiteral("Listele/Stok"), FakeErpAnswer::silent());
    // A manager of its own, so that it can be destroyed in the middle of the request while the
    // fixture's manager lives on.
    auto shortLived = std::make_unique<QNetworkAccessManager>();
    client.setNetworkAccessManager(shortLived.get());
    auto pending = std::make_shared<std::optional<MyApiOutcome>>();
    auto task = client.callApi(QStringLiteral("Listele/Stok"));
    auto follow = task.then([pending](MyApiOutcome outcome) { *pending = std::move(outcome); });
    ASSERT_TRUE(server.waitForRequests(1));
    // Replies are children of their manager, so this deletes the one still waiting. It comes after
    // the request has arrived, so a reply surely exists.
    shortLived.reset();
    // The client gets a living manager back before the event loop runs again.
    client.setNetworkAccessManager(&manager);
    ASSERT_TRUE(QTest::qWaitFor([pending] { return pending->has_value(); }));
    EXPECT_EQ((*pending)->failure, MyHttpFailure::other);
    EXPECT_EQ((*pending)->result.statusCode, 500);
    EXPECT_EQ(messagesOf((*pending)->result).front().first,
              QStringLiteral("Bağlantı beklenmedik biçimde kapandı."));
}

TEST_F(ApiClientTest, ShortenedTimeOutWithRealTimers)
{
    // There is no fake clock here: the timers really run. The limit of 5000 for runTask() lies far
    // above 200, so the client's own time-out has to end the call.
    client.setTimeouts(200, 200);
    server.script(QStringLiteral("Listele/Stok"), FakeErpAnswer::silent());
    const auto outcome = runTask(client.callApi(QStringLiteral("Listele/Stok")), 5000);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->failure, MyHttpFailure::timeout);
    EXPECT_EQ(outcome->result.statusCode, 500);
}

TEST_F(ApiClientTest, OnlyTheNewestRequestFillsTheTarget)
{
    FakeClock clock;
    auto target = std::make_shared<MyApiResult>();
    // Queued answers are used up one per request, in order. Both requests arrive while the clock
    // stands at 0, so the first answer is due at 100 ms and the second at 200 ms.
    server.enqueue(QStringLiteral("Oku/Urun/1"),
                   FakeErpAnswer::envelope({{"value", "eski"}}).after(100));
    server.enqueue(QStringLiteral("Oku/Urun/1"),
                   FakeErpAnswer::envelope({{"value", "yeni"}}).after(200));

    MyApiCallOptions options;
    options.targetResult = target;
    bool started = false;
    // Must run inside getApiResult() itself: the flag is checked straight after that call, with no
    // event loop in between. By then the target must already be marked as loading.
    options.onStart = [&started, target] {
        started = target->loadingState == "loading";
    };
    auto older = std::make_shared<std::optional<MyApiResult>>();
    auto newer = std::make_shared<std::optional<MyApiResult>>();
    auto olderTask = client.getApiResult(QStringLiteral("Oku/Urun/1"), options);
    auto olderFollow = olderTask.then([older](MyApiResult r) { *older = std::move(r); });
    EXPECT_TRUE(started);
    ASSERT_TRUE(server.waitForRequests(1));
    // The options are used again for the second call, which should not run the callback.
    options.onStart = nullptr;
    auto newerTask = client.getApiResult(QStringLiteral("Oku/Urun/1"), options);
    auto newerFollow = newerTask.then([newer](MyApiResult r) { *newer = std::move(r); });
    ASSERT_TRUE(server.waitForRequests(2));

    clock.advance(100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return older->has_value(); }, 5000));
    EXPECT_EQ((*older)->getValueAsString(), "eski");
    // The older caller gets its own answer, but the target now belongs to the newer request and
    // stays untouched until that one ends.
    EXPECT_EQ(target->loadingState, "loading");
    EXPECT_FALSE(target->hasEnvelope);

    clock.advance(100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return newer->has_value(); }, 5000));
    EXPECT_EQ(target->loadingState, "loaded");
    EXPECT_EQ(target->getValueAsString(), "yeni");
    // The guid ties the target to its newest request and is emptied once that request has filled
    // it.
    EXPECT_EQ(target->requestGuid, "");
    EXPECT_EQ((*newer)->getValueAsString(), "yeni");
}

TEST_F(ApiClientTest, CancelledTargetIsNeverFilled)
{
    FakeClock clock;
    auto target = std::make_shared<MyApiResult>();
    server.script(QStringLiteral("Oku/Urun/1"),
                  FakeErpAnswer::envelope({{"value", "cevap"}}).after(100));
    MyApiCallOptions options;
    options.targetResult = target;
    auto done = std::make_shared<std::optional<MyApiResult>>();
    auto task = client.getApiResult(QStringLiteral("Oku/Urun/1"), options);
    auto follow = task.then([done](MyApiResult r) { *done = std::move(r); });
    ASSERT_TRUE(server.waitForRequests(1));
    // Cancelled after the request has gone out and before its answer is due, so the answer does
    // arrive and meets a cancelled target.
    target->setAsCanceled();
    clock.advance(100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done->has_value(); }, 5000));
    // Cancelling concerns only the target; the caller's own task still completes with the answer.
    EXPECT_EQ((*done)->getValueAsString(), "cevap");
    EXPECT_EQ(target->loadingState, "canceled");
    EXPECT_FALSE(target->hasEnvelope);
    EXPECT_EQ(target->getValueAsString(), "");
}

TEST_F(ApiClientTest, CacheServesCopiesFor360Seconds)
{
    FakeClock clock;
    server.script(QStringLiteral("Oku/Urun/5"),
                  FakeErpAnswer::envelope({{"value", boost::json::object{{"reference", 5}}}}));
    MyApiCallOptions cached;
    cached.useCache = true;
    cached.postData = JsonMap{{"tip", "a"}};

    MyApiResult first = call(QStringLiteral("Oku/Urun/5"), cached);
    // A screen clearing or changing its result must not reach the cache.
    first.clear();
    // Clears the shared inner data too, since clearing the outer result alone would not show
    // whether the cache holds its own copy of it.
    first.httpResult->jsonData.clear();
    // An answer lives for 360,000 ms from when it was stored. It is served at 359,998 and 359,999
    // and requested again at 360,000, so reading it does not prolong its life.
    clock.advance(359'998);
    MyApiResult second = call(QStringLiteral("Oku/Urun/5"), cached);
    EXPECT_EQ(server.countOf("Oku/Urun/5"), 1);
    EXPECT_TRUE(second.hasEnvelope && second.isOk);
    EXPECT_EQ(second.getValueAsMapKeyValueAsInt("reference"), 5);
    // Equal content is not enough: each reader needs an inner object of its own.
    EXPECT_NE(second.httpResult.get(), first.httpResult.get());
    // Nor a reader of the cache changing its copy reach the next reader.
    second.httpResult->jsonData.clear();
    clock.advance(1);
    const MyApiResult third = call(QStringLiteral("Oku/Urun/5"), cached);
    EXPECT_EQ(server.countOf("Oku/Urun/5"), 1);
    EXPECT_EQ(third.getValueAsMapKeyValueAsInt("reference"), 5);

    clock.advance(1);
    call(QStringLiteral("Oku/Urun/5"), cached);
    EXPECT_EQ(server.countOf("Oku/Urun/5"), 2);
}

TEST_F(ApiClientTest, CacheKeyCoversAddressFieldsAndToken)
{
    FakeClock clock;
    server.script(QStringLiteral("Oku/Urun/5"), FakeErpAnswer::envelope());
    server.script(QStringLiteral("Oku/Urun/6"), FakeErpAnswer::envelope());
    MyApiCallOptions cached;
    cached.useCache = true;
    cached.postData = JsonMap{{"tip", "a"}};
    call(QStringLiteral("Oku/Urun/5"), cached);
    call(QStringLiteral("Oku/Urun/5"), cached);
    EXPECT_EQ(server.countOf("Oku/Urun/5"), 1);

    call(QStringLiteral("Oku/Urun/6"), cached);
    EXPECT_EQ(server.countOf("Oku/Urun/6"), 1);
    // The query is part of the cache key, but the server counts by endpoint without it, so this
    // request raises the count of Oku/Urun/5 from 1 to 2.
    call(QStringLiteral("Oku/Urun/5?x=1"), cached);
    EXPECT_EQ(server.countOf("Oku/Urun/5"), 2);

    MyApiCallOptions otherField = cached;
    otherField.postData = JsonMap{{"tip", "b"}};
    call(QStringLiteral("Oku/Urun/5"), otherField);
    EXPECT_EQ(server.countOf("Oku/Urun/5"), 3);

    // The same address and fields under another token must miss the cache, or one session would
    // see answers fetched for another.
    client.setAuthToken(QStringLiteral("baska-oturum"));
    call(QStringLiteral("Oku/Urun/5"), cached);
    EXPECT_EQ(server.countOf("Oku/Urun/5"), 4);

    // Failed answers are not kept.
    server.script(QStringLiteral("Oku/Urun/7"), FakeErpAnswer::raw(500, "x"));
    // Two calls, two requests: an answer kept after the first would leave the count at 1.
    call(QStringLiteral("Oku/Urun/7"), cached);
    call(QStringLiteral("Oku/Urun/7"), cached);
    EXPECT_EQ(server.countOf("Oku/Urun/7"), 2);

    // The clock has not moved, so the stored answer is still fresh; this call drops it regardless
    // of age, and the count for Oku/Urun/6 goes from 1 to 2.
    MemoryCache::autoClean();
    call(QStringLiteral("Oku/Urun/6"), cached);
    EXPECT_EQ(server.countOf("Oku/Urun/6"), 2);
}

TEST_F(ApiClientTest, SelfSignedCertificateIsRefused)
{
    ASSERT_TRUE(server.startHttps());
    client.setApiUrl(server.httpsBaseUrl());
    const auto outcome = runTask(client.callApi(QStringLiteral("TestApi")));
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->failure, MyHttpFailure::certificate);
    EXPECT_EQ(outcome->result.statusCode, 500);
    EXPECT_EQ(messagesOf(outcome->result),
              (Messages{{QStringLiteral("Sunucunun güvenlik sertifikası doğrulanamadı."), "danger"},
                        {failedText, "danger"},
                        {noAnswerText, "danger"}}));
    // The handshake fails before any HTTP is sent, so even after everything has settled the server
    // has no request on record.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(server.countOf("TestApi"), 0);
}

TEST_F(ApiClientTest, SelfSignedCertificateIsRefusedUnderTheProcessSettings)
{
    ASSERT_TRUE(server.startHttps());
    // The default TLS settings belong to the whole process. They are put back right after the call
    // and before the next ASSERT, which could leave the test and carry the changed settings into
    // later ones.
    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    MyHttpOverrides::install();
    // Made after the settings are installed, so it has no connection from before them.
    TrackedNetworkAccessManager freshManager;
    client.setNetworkAccessManager(&freshManager);
    client.setApiUrl(server.httpsBaseUrl());
    const auto outcome = runTask(client.callApi(QStringLiteral("TestApi")));
    QSslConfiguration::setDefaultConfiguration(saved);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->failure, MyHttpFailure::certificate);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(server.countOf("TestApi"), 0);
}

TEST_F(ApiClientTest, TrustedCertificateIsAccepted)
{
    // The control for the refusal above: the same server passes once its certificate is trusted.
    ASSERT_TRUE(server.startHttps());
    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = saved;
    // The server's own certificate is added as an authority, which is all that differs from the
    // refused case.
    trusting.addCaCertificates(FakeErpServer::certificatePath());
    QSslConfiguration::setDefaultConfiguration(trusting);
    TrackedNetworkAccessManager freshManager;
    client.setNetworkAccessManager(&freshManager);
    client.setApiUrl(server.httpsBaseUrl());
    const MyApiResult result = call(QStringLiteral("TestApi"));
    QSslConfiguration::setDefaultConfiguration(saved);
    EXPECT_TRUE(result.hasEnvelope && result.isOk) << messagesOf(result).size();
    ASSERT_EQ(server.countOf("TestApi"), 1);
    // Makes sure that the request really came over TLS and not through the plain port, which is
    // open as well.
    EXPECT_TRUE(server.requests()[0].overTls);
}

} // namespace

// A connection that closes without an answer: Qt's HTTP layer sends an ordinary post again on
// its own. A post that changes data goes out once and ends as a failure, also on a connection
// that an earlier answer left open and with a body that is not a form.
TEST_F(ApiClientTest, APostThatChangesDataIsNeverReplayedWhenItsConnectionCloses)
{
    const QString path = QStringLiteral("FisKayit/irsaliye_satis");
    // Eight passes: with and without sendOnce, on a new or a reused connection, as a form or as a
    // raw body.
    for (const bool sendOnce : {false, true}) {
        for (const bool reused : {false, true}) {
            for (const bool form : {true, false}) {
                SCOPED_TRACE(testing::Message() << "sendOnce " << sendOnce << " reused " << reused
                                                << " form " << form);
                // Drops connections left by the previous pass, so that the case that is not reused
                // really opens a new one.
                manager.clearConnectionCache();
                if (reused) {
                    // This answer leaves its connection open for the post that follows. The record
                    // is cleared afterwards, so the counts below cover the post alone.
                    ASSERT_TRUE(call(QStringLiteral("TestApi")).succeeded());
                }
                server.clearRequests();
                // The closed connection is used up by the first attempt, and the standing envelope
                // answers a second one. A repeat therefore shows as success and a single attempt
                // as a failure.
                server.enqueue(path, FakeErpAnswer::closed());
                server.script(path, FakeErpAnswer::envelope());
                MyHttpFailure failure = MyHttpFailure::none;
                if (form) {
                    MyApiCallOptions options;
                    options.postData = JsonMap{{"fis", "{\"guid\":\"g-1\"}"}, {"dosave", true}};
                    options.sendOnce = sendOnce;
                    const auto outcome = runTask(client.callApi(path, options));
                    ASSERT_TRUE(outcome.has_value());
                    failure = outcome->failure;
                    EXPECT_EQ(outcome->result.hasEnvelope, !sendOnce);
                } else {
                    // Goes out through the HTTP layer but with the client's own options, so only
                    // the kind of body differs from the form case.
                    MyHttpOptions options = client.httpOptions();
                    options.sendOnce = sendOnce;
                    const auto answer
                            = runTask(MyHttpClient::postBody(QUrl(server.baseUrl() + path),
                                                             "<kaydet/>",
                                                             {{"Content-Type", "application/xml"}},
                                                             options));
                    ASSERT_TRUE(answer.has_value());
                    failure = answer->failure;
                }
                EXPECT_EQ(failure, sendOnce ? MyHttpFailure::other : MyHttpFailure::none);
                // Whatever the layer would still send comes before this.
                ASSERT_TRUE(call(QStringLiteral("TestApi")).succeeded());
                // Without sendOnce a repeat is expected, which proves that the closed connection
                // does provoke one here; otherwise the count of 1 below would mean little.
                EXPECT_EQ(server.countOf(path) > 1, !sendOnce);
                if (sendOnce) {
                    EXPECT_EQ(server.countOf(path), 1);
                }
                // With sendOnce the standing envelope was never used, so the scripts are removed
                // before the next pass sets its own.
                server.clearScripts();
            }
        }
    }
}
