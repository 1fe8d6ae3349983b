#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

#include <optional>

class QLabel;
class QMovie;

// A boxed message: a border coloured by the type ("error" red, "success" green, "warn"
// yellow, other types none), the animated "gifs/<type>.gif" at the leading side and, centred,
// the rendered HTML element when one is given, else the message as plain text.
class MessageContainer : public QFrame
{
    Q_OBJECT

public:
    MessageContainer(const QString &type,
                     const QString &message,
                     QWidget *html = nullptr,
                     QWidget *parent = nullptr);

    const QString &type() const { return m_type; }
    const QString &message() const { return m_message; }
    // The border colour, or nothing when the type has no visible border.
    static std::optional<QColor> borderColor(const QString &type);
    QMovie *movie() const { return m_movie; }

private:
    QString m_type;
    QString m_message;
    QMovie *m_movie = nullptr;
};
