/*
 * Stamps a message with its arrival time and measures its age by the same clock.
 */
#include "shared/base/my_web_socket_client_json_message.h"

#include "shared/base/my_clock.h"

MyWebSocketClientJsonMessage::MyWebSocketClientJsonMessage()
    : m_arrivedAtMs(MyClock::now())
{}

qint64 MyWebSocketClientJsonMessage::getElapsedTimeInMs() const
{
    return qMax<qint64>(0, MyClock::now() - m_arrivedAtMs);
}
