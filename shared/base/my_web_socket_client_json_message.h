#pragma once

#include <QtGlobal>

// When one received web-socket message arrived.
class MyWebSocketClientJsonMessage
{
public:
    // Stamped with MyClock::now().
    MyWebSocketClientJsonMessage();
    explicit MyWebSocketClientJsonMessage(qint64 arrivedAtMs)
        : m_arrivedAtMs(arrivedAtMs)
    {}

    qint64 arrivedAtMs() const { return m_arrivedAtMs; }
    // Milliseconds since arrival; 0 when the clock went back.
    qint64 getElapsedTimeInMs() const;

private:
    qint64 m_arrivedAtMs;
};
