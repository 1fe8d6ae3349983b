#pragma once

#include "shared/base/message_types.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

// The throttle of the top cards on the clock seam: a message within 1500 ms of the last one let
// through waits n x 1500 + 2000 ms (n = messages already waiting) and tries again.
class SnackBarScheduler : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QPointer<QWidget> context;
        QString text;
        MessageTypes type = MessageTypes::info;
        SnackBarOptions options;
    };
    // Puts a let-through message on screen with its display time.
    using Display = std::function<void(const Request &request, int displayMs)>;
    using Sound = std::function<void(MessageTypes type, int vibrationMs)>;
    using Mounted = std::function<bool(const QWidget *context)>;

    SnackBarScheduler(Display display, Sound sound, Mounted mounted, QObject *parent = nullptr);

    void submit(QWidget *context, QString text, MessageTypes type, SnackBarOptions options);
    // Message i goes to `submit` after i x 1000 + 2000 ms.
    void submitList(QWidget *context,
                    std::vector<std::pair<QString, MessageTypes>> messages,
                    SnackBarListOptions options);

    int pending() const { return m_pending; }
    qint64 lastTime() const { return m_lastTime; }
    void setSound(Sound sound) { m_sound = std::move(sound); }

private:
    void later(
            qint64 ms, QWidget *context, QString text, MessageTypes type, SnackBarOptions options);

    Display m_display;
    Sound m_sound;
    Mounted m_mounted;
    qint64 m_lastTime;
    int m_pending = 0;
};
