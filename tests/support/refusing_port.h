#pragma once

#include <QHostAddress>
#include <QTcpSocket>

// A loopback port that refuses every connection for as long as this lives: bound without
// listening and without sharing, so no other test program running meanwhile can take it.
class RefusingPort
{
public:
    RefusingPort() { m_socket.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress); }

    bool isReady() const { return m_socket.localPort() != 0; }
    quint16 port() const { return m_socket.localPort(); }

private:
    QTcpSocket m_socket;
};
