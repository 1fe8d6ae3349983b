#include "shared/api/one_shot_body.h"

#include <cstring>

OneShotBody::OneShotBody(QByteArray data, QObject *parent)
    : QIODevice(parent)
    , m_data(std::move(data))
{
    // Unbuffered: what QIODevice reports read is exactly what readData handed out.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool OneShotBody::seek(qint64 pos)
{
    if (pos < 0 || pos > m_data.size() || (m_handedOut && pos < m_pos))
        return false;
    if (!QIODevice::seek(pos))
        return false;
    m_pos = pos;
    return true;
}

qint64 OneShotBody::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, m_data.size() - m_pos);
    if (count <= 0)
        return 0;
    std::memcpy(data, m_data.constData() + m_pos, size_t(count));
    m_pos += count;
    m_handedOut = true;
    return count;
}
