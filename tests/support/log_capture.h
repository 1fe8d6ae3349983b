/*
 * Swaps in a Qt message handler that appends to a list and restores the previous one on
 * destruction; captured lines are not passed on to it.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects every log line of the process while it lives (one at a time).
class LogCapture
{
public:
    LogCapture()
    {
        // Set before the handler is installed, so that the first message already finds its list.
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const QStringList &lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        if (s_lines)
            s_lines->append(text);
    }
    static inline QStringList *s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};
