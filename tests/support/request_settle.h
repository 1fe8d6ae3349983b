#pragma once

#include <memory>

class QHttpServerResponder;
class QNetworkReply;

// Lets the event loop run until every request sent so far to 127.0.0.1 has reached its fake
// server and is held there or answered, the answers have come back and what they set off has
// run; false after `timeoutMs`. Only then does a count of requests show that nothing (more)
// was sent. Requests are seen on every TrackedNetworkAccessManager and on every manager under
// the application object, which is where the real program of the program tests keeps its own.
bool settleRequests(int timeoutMs = 3000);

// What settleRequests() weighs, told by the tracked managers and the fake servers.
namespace RequestTally {
void track(QNetworkReply *reply);
// A request a fake server took; it waits there until `answered`, until the server lets its
// responder go, or until the client hangs up.
void opened(const std::shared_ptr<QHttpServerResponder> &responder);
void answered(const QHttpServerResponder *responder);
} // namespace RequestTally
