/*
 * Checks the round trip of a messenger call: it goes to the handler registered for its channel,
 * and the reply comes back later through the event loop. Most tests go through a helper that
 * passes a callback and waits up to two seconds, while one awaits the call as a coroutine. A
 * handler lives as long as its context object, and a channel without a handler answers
 * NotImplemented. The last test covers the registry that hands out registrars by plugin name.
 */
#include "engine/messenger.h"
#include "engine/plugin_registry.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using engine::Messenger;
using engine::MethodCall;
using engine::MethodResponse;
using engine::MethodResult;

namespace {

std::optional<MethodResponse> callAndWait(Messenger &messenger,
                                          const QString &channel,
                                          const QString &method,
                                          const QJsonValue &args = {})
{
    std::optional<MethodResponse> reply;
    // Declared after reply, so it is destroyed first when the function returns, also after a
    // timeout with no reply.
    QObject context;
    messenger.invokeMethod(
            channel, method, args, &context, [&reply](const MethodResponse &r) { reply = r; });
    EXPECT_FALSE(reply.has_value()) << "replies must never arrive inside the caller's stack";
    (void)QTest::qWaitFor([&reply] { return reply.has_value(); }, 2000);
    return reply;
}

} // namespace

TEST(Messenger, UnservedChannelAnswersNotImplemented)
{
    Messenger messenger;
    const auto reply = callAndWait(messenger, QStringLiteral("nobody"), QStringLiteral("x"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->kind, MethodResponse::Kind::NotImplemented);
}

TEST(Messenger, HandlerGetsMethodAndArgumentsAndAnswersOnce)
{
    Messenger messenger;
    QObject owner;
    int calls = 0;
    messenger.setMethodCallHandler(
            QStringLiteral("echo"), &owner, [&calls](const MethodCall &call, MethodResult result) {
                ++calls;
                result(MethodResponse::success(QJsonObject{{call.method, call.arguments}}));
                // A second answer to the same call must have no effect: the caller still sees the
                // success with 7, and the short wait below gives a stray repeat time to show.
                result(MethodResponse::error(QStringLiteral("twice")));
            });
    const auto reply
            = callAndWait(messenger, QStringLiteral("echo"), QStringLiteral("ping"), QJsonValue(7));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->isSuccess());
    EXPECT_EQ(reply->value.toObject().value(QStringLiteral("ping")).toInt(), 7);
    QTest::qWait(20);
    EXPECT_EQ(calls, 1);
}

TEST(Messenger, HandlerGoesWithItsContext)
{
    Messenger messenger;
    auto owner = std::make_unique<QObject>();
    messenger.setMethodCallHandler(
            QStringLiteral("gone"), owner.get(), [](const MethodCall &, MethodResult result) {
                result(MethodResponse::success());
            });
    // Deleting the context is the only step taken to remove the handler; the channel must then
    // answer as if it had never been served.
    owner.reset();
    const auto reply = callAndWait(messenger, QStringLiteral("gone"), QStringLiteral("x"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->kind, MethodResponse::Kind::NotImplemented);
}

TEST(Messenger, AwaitableCallResumesWithTheReply)
{
    Messenger messenger;
    QObject owner;
    messenger.setMethodCallHandler(
            QStringLiteral("size"), &owner, [](const MethodCall &, MethodResult result) {
                result(MethodResponse::success(450));
            });
    std::optional<int> got;
    // The pointers are parameters, not captures, because the temporary lambda is gone once this
    // statement ends while the coroutine is still waiting. Parameters are kept in the coroutine's
    // own frame.
    auto task = [](Messenger *m, std::optional<int> *out) -> QCoro::Task<> {
        const MethodResponse r = co_await m->call(QStringLiteral("size"), QStringLiteral("get"));
        *out = r.value.toInt();
    }(&messenger, &got);
    (void)QTest::qWaitFor([&got] { return got.has_value(); }, 2000);
    EXPECT_EQ(got.value_or(-1), 450);
}

TEST(PluginRegistry, OneRegistrarPerPluginName)
{
    Messenger messenger;
    engine::PluginRegistry registry(&messenger, nullptr);
    auto *a = registry.registrarForPlugin(QStringLiteral("window_manager"));
    // Compares pointers: a repeated name must return the very same registrar, not an equal one.
    EXPECT_EQ(a, registry.registrarForPlugin(QStringLiteral("window_manager")));
    EXPECT_NE(a, registry.registrarForPlugin(QStringLiteral("printing")));
    EXPECT_EQ(a->messenger(), &messenger);
    EXPECT_TRUE(registry.hasPlugin(QStringLiteral("printing")));
}
