#include "tests/support/request_settle.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QHttpServerResponder>
#include <QNetworkReply>
#include <QPointer>
#include <QSet>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

struct Taken
{
    std::weak_ptr<QHttpServerResponder> responder;
    QPointer<QTcpSocket> socket;
};

std::vector<QPointer<QNetworkReply>> &tracked()
{
    static std::vector<QPointer<QNetworkReply>> replies;
    return replies;
}

std::vector<Taken> &taken()
{
    static std::vector<Taken> requests;
    return requests;
}

bool toLoopback(const QNetworkReply *reply)
{
    const QString host = reply->url().host();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

// Replies still on their way, to a fake server or back from it.
int unfinished()
{
    auto &replies = tracked();
    std::erase_if(replies, [](const QPointer<QNetworkReply> &r) { return !r || r->isFinished(); });
    QSet<const QNetworkReply *> seen;
    int count = 0;
    for (const QPointer<QNetworkReply> &reply : replies) {
        seen.insert(reply.data());
        count += toLoopback(reply) ? 1 : 0;
    }
    if (QCoreApplication *app = QCoreApplication::instance()) {
        for (const QNetworkReply *reply : app->findChildren<QNetworkReply *>()) {
            if (!seen.contains(reply) && !reply->isFinished() && toLoopback(reply))
                ++count;
        }
    }
    return count;
}

// Requests the fake servers hold for a client that still waits.
int held()
{
    auto &requests = taken();
    std::erase_if(requests, [](const Taken &t) { return t.responder.expired() || !t.socket; });
    return int(std::count_if(requests.begin(), requests.end(), [](const Taken &t) {
        return t.socket->state() == QAbstractSocket::ConnectedState;
    }));
}

// One turn of the event loop that wakes early for socket traffic, with deferred deletes.
void turn(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

bool settleRequests(int timeoutMs)
{
    // Quiet turns in a row before the loop counts as settled: work that the last step queued
    // (a posted call, a zero timer, a coroutine's next step) may still send a request.
    constexpr int quietTurns = 4;
    const QDeadlineTimer deadline(timeoutMs);
    int quiet = 0;
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (unfinished() <= held()) {
            if (++quiet >= quietTurns)
                return true;
            continue;
        }
        quiet = 0;
        if (deadline.hasExpired())
            return false;
        turn(int(std::min<qint64>(5, std::max<qint64>(1, deadline.remainingTime()))));
    }
}

void RequestTally::track(QNetworkReply *reply)
{
    if (reply)
        tracked().emplace_back(reply);
}

void RequestTally::opened(const std::shared_ptr<QHttpServerResponder> &responder)
{
    taken().push_back({responder, responder->socket()});
}

void RequestTally::answered(const QHttpServerResponder *responder)
{
    std::erase_if(taken(), [responder](const Taken &t) {
        return t.responder.expired() || t.responder.lock().get() == responder;
    });
}
