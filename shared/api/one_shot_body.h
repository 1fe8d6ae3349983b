#pragma once

#include <QByteArray>
#include <QIODevice>

// A request body the network layer can read only once. Qt's HTTP/1 channel resends a request
// whose connection closed without an answer by rewinding its body; this body refuses to be
// rewound once any of it has been read, so such a request fails with ContentReSendError instead
// of reaching the server a second time. Before its first byte is read, a rewind is allowed: the
// server cannot have seen the request whole.
class OneShotBody : public QIODevice
{
    Q_OBJECT

public:
    explicit OneShotBody(QByteArray data, QObject *parent = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }
    bool seek(qint64 pos) override;
    bool reset() override { return seek(0); }
    bool atEnd() const override { return m_pos >= m_data.size(); }
    qint64 bytesAvailable() const override { return m_data.size() - m_pos; }

    bool handedOut() const { return m_handedOut; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_pos = 0;
    bool m_handedOut = false;
};
