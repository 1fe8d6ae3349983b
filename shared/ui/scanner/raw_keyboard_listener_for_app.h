#pragma once

#include "shared/ui/scanner/raw_keyboard_handler.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class MyNavigator;
class QKeyEvent;
class QWidget;

// Turns the typed bursts of a keyboard-wedge scanner into tokens and offers each token to the
// registered handlers. It watches every key press of the application through an event filter
// on the application object and never consumes a key. Time comes from MyClock.
//
// Key events are read as follows: key-down is a KeyPress that is not an auto-repeat (repeats
// and releases are ignored); Enter is Qt::Key_Return or Qt::Key_Enter, or the physical Enter or
// keypad Enter key (HID usages 0x28, 0x58); F11 is Qt::Key_F11 or the physical F11 (0x44); the
// character is QKeyEvent::text(). Physical keys are read from the native scan code on the
// platforms whose codes are known (xcb and wayland: evdev + 8; windows: set-1 scan codes).
class RawKeyboardListenerForApp : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kMainHandlerKey = "2342-dsfsadfsa-23423-ssdt-t3-2342";
    static constexpr qint64 kNewBurstGapMs = 400;
    static constexpr qint64 kAppendGapMs = 200;
    static constexpr qint64 kFastKeyGapMs = 10;
    static constexpr qint64 kIdleDispatchThresholdMs = 50;
    static constexpr qint64 kIdleDelayMs = 500;
    static constexpr qint64 kBurstWindowMs = 1000;
    static constexpr int kIdleMinLength = 2;
    static constexpr int kIdleMaxLength = 10000;

    // One key event, as the timing rules see it.
    struct Key
    {
        enum class Kind { down, repeat, up };
        Kind kind = Kind::down;
        bool isEnter = false;
        bool isF11 = false;
        QString character;
    };

    explicit RawKeyboardListenerForApp(QObject *parent = nullptr);
    ~RawKeyboardListenerForApp() override;

    // The application's listener: the first one constructed that still exists.
    static RawKeyboardListenerForApp *current();

    void activate();
    bool isActive() const { return m_active; }
    bool isPaused() const { return m_paused; }
    // Starts watching the application's key events (once) and gives `root` back to be shown.
    QWidget *buildFor(QWidget *root);

    static Key keyFrom(const QKeyEvent &event);
    // USB HID keyboard-page usage of the event's physical key; 0 when unknown.
    static quint32 hidUsageOf(const QKeyEvent &event);

    void onKeyFunction(const QKeyEvent &event);
    void onKeyFunction(const Key &key);
    // Offers one token to the handlers: the main one first (awaited), then the others in
    // registration order until one takes it. A handler that throws is logged and skipped.
    QCoro::Task<> onTokenComes(QString token);
    void reset(const QString &text = QString());

    void registerMainAction(RawKeyboardHandler::CanHandle canHandle,
                            RawKeyboardHandler::OnAsyncSubmit onAsyncSubmit);
    // Replaces any handler of that name; the new one comes last in the order.
    void registerSubmitAction(const QString &name,
                              RawKeyboardHandler::CanHandle canHandle,
                              QWidget *globalKey,
                              RawKeyboardHandler::OnSubmit onSubmit,
                              RawKeyboardHandler::OnAsyncSubmit onAsyncSubmit = {});
    void unRegisterSubmitAction(const QString &name);
    void disableHandler(const QString &name);
    // Enables `name` and the main handler, disables every other one.
    void enableHandler(const QString &name);
    void pauseListener();
    void resumeListener();

    // Runs `onBeforePush`, pushes `page` on the navigator of `context` and returns at once;
    // `onReturn` runs when that page leaves the stack. False (nothing run) without a navigator.
    static bool pushNewPage(QWidget *context,
                            std::function<void()> onReturn,
                            std::function<void()> onBeforePush,
                            QWidget *page);

    // The scanner belongs to the page on top. A token reaches a handler only when its element
    // lies on the navigator's top page and under no cover: a modal dialog or a popup takes every
    // token for its own fields, and so does a page part marked with `setCoversScanner` (a pick
    // page shown in place of a flow's page). A handler without an element (the main one) gets
    // nothing while a cover is open or a page pushed over another is on top.
    void setNavigator(MyNavigator *navigator);
    bool mayReceive(const RawKeyboardHandler &handler) const;
    // The modal dialog or popup now open, whether a window of its own or laid in the window.
    static QWidget *modalCover();
    static void setCoversScanner(QWidget *widget);
    // True when a handler other than the main one belongs to an element on `page`.
    bool hasHandlerOn(const QWidget *page) const;

    QStringList handlerNames() const;
    const RawKeyboardHandler *handler(const QString &name) const;
    const QString &keyBuffer() const { return m_keyBuffer; }
    int keyCounter() const { return m_keyCounter; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Entry = std::pair<QString, std::shared_ptr<RawKeyboardHandler>>;

    bool isSameDelivery(QObject *watched, const QKeyEvent &event);
    void dispatch(const QString &token);
    std::shared_ptr<RawKeyboardHandler> find(const QString &name) const;

    bool m_active = false;
    bool m_paused = false;
    bool m_filterInstalled = false;
    qint64 m_burstStart;
    qint64 m_lastKey;
    QString m_keyBuffer;
    int m_keyCounter = 0;
    std::vector<Entry> m_handlers;
    QPointer<QWidget> m_navigator;

    // The one key press being delivered: the application filter sees it once per widget on
    // its way (window, focus widget, parents).
    const QKeyEvent *m_lastEvent = nullptr;
    quint64 m_lastTimestamp = 0;
    int m_lastKeyCode = 0;
    QPointer<QObject> m_lastReceiver;
};
