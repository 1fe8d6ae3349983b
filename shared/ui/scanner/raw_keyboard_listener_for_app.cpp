/*
 * Collects key presses into a buffer by the time between them and hands a finished burst to
 * handlers as one token. The event filter passes each new press through keyFrom to onKeyFunction,
 * which appends, restarts or drops; Enter, a line end or an idle pause ends the burst, and
 * dispatch queues the token for onTokenComes. That coroutine awaits the main handler, then walks
 * the others, with mayReceive checking each against the page and covers on screen. The
 * application's keys arrive once buildFor has installed the filter, and count only after activate
 * and outside a pause.
 */
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"

#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/ui/page/my_navigator.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <exception>

Q_LOGGING_CATEGORY(lcRawKeyboard, "lupradin.scanner")

namespace {

RawKeyboardListenerForApp *g_current = nullptr;

const QString &mainKey()
{
    static const QString key = QString::fromLatin1(RawKeyboardListenerForApp::kMainHandlerKey);
    return key;
}

constexpr const char *kCoversScanner = "coversScanner";

// A character a scanner never sends as part of a code (Escape, Backspace, Tab ...); the line
// ends stay, they end a burst. NUL is left to its own rule.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u != 0 && u != u'\n' && u != u'\r' && (u < 0x20 || u == 0x7f);
}

// A null inner gives false, so a handler whose element is gone lies inside no cover; outer must
// not be null.
bool within(const QWidget *outer, const QWidget *inner)
{
    return inner && (outer == inner || outer->isAncestorOf(inner));
}

} // namespace

RawKeyboardListenerForApp::RawKeyboardListenerForApp(QObject *parent)
    : QObject(parent)
    , m_burstStart(MyClock::now())
    , m_lastKey(m_burstStart)
{
    if (!g_current)
        g_current = this;
}

RawKeyboardListenerForApp::~RawKeyboardListenerForApp()
{
    if (g_current == this)
        g_current = nullptr;
}

RawKeyboardListenerForApp *RawKeyboardListenerForApp::current()
{
    return g_current;
}

void RawKeyboardListenerForApp::activate()
{
    // Until this runs onKeyFunction ignores every key; resumeListener lifts only the pause.
    m_active = true;
}

QWidget *RawKeyboardListenerForApp::buildFor(QWidget *root)
{
    // The flag is set only when an application object exists, so a call made too early can be
    // repeated.
    if (!m_filterInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_filterInstalled = true;
    }
    return root;
}

quint32 RawKeyboardListenerForApp::hidUsageOf(const QKeyEvent &event)
{
    const quint32 code = event.nativeScanCode();
    if (code == 0)
        return 0;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) {
        // The codes are evdev numbers plus 8: Enter is 28, so 36 gives 0x28.
        switch (code) {
        case 36:
            return 0x28;
        case 104:
            return 0x58;
        case 95:
            return 0x44;
        }
    } else if (platform == QLatin1String("windows")) {
        switch (code) {
        case 0x1C:
            return 0x28;
        case 0x11C:
            return 0x58;
        case 0x57:
            return 0x44;
        }
    }
    return 0;
}

RawKeyboardListenerForApp::Key RawKeyboardListenerForApp::keyFrom(const QKeyEvent &event)
{
    Key key;
    if (event.type() == QEvent::KeyRelease)
        key.kind = Key::Kind::up;
    else if (event.isAutoRepeat())
        key.kind = Key::Kind::repeat;
    const quint32 usage = hidUsageOf(event);
    key.isEnter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || usage == 0x28
                  || usage == 0x58;
    key.isF11 = event.key() == Qt::Key_F11 || usage == 0x44;
    key.character = event.text();
    return key;
}

bool RawKeyboardListenerForApp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto &keyEvent = *static_cast<QKeyEvent *>(event);
        if (!isSameDelivery(watched, keyEvent))
            onKeyFunction(keyEvent);
    }
    return false;
}

bool RawKeyboardListenerForApp::isSameDelivery(QObject *watched, const QKeyEvent &event)
{
    // Qt hands one key press to the window, then to the focus widget, then up its parents,
    // and the application filter sees each step. A later event may reuse the address of an
    // earlier one, so the receiver must also lie on the way of the first delivery.
    if (&event == m_lastEvent && event.timestamp() == m_lastTimestamp
        && event.key() == m_lastKeyCode && m_lastReceiver) {
        if (auto *widget = qobject_cast<QWidget *>(watched)) {
            bool onTheWay = false;
            // A press seen by the window goes on to a widget of that window; after that each
            // receiver must be a strict ancestor of the one before, so the same widget twice means
            // a new event.
            if (auto *previous = qobject_cast<QWidget *>(m_lastReceiver.data()))
                onTheWay = widget != previous && widget->isAncestorOf(previous);
            else if (auto *window = qobject_cast<QWindow *>(m_lastReceiver.data()))
                onTheWay = widget->window()->windowHandle() == window;
            if (onTheWay) {
                m_lastReceiver = watched;
                return true;
            }
        }
    }
    m_lastEvent = &event;
    m_lastTimestamp = event.timestamp();
    m_lastKeyCode = event.key();
    m_lastReceiver = watched;
    return false;
}

void RawKeyboardListenerForApp::onKeyFunction(const QKeyEvent &event)
{
    onKeyFunction(keyFrom(event));
}

// Sorts a key by gap, the time since the last accepted key, and elapsed, the time since the burst
// began. Up to 200 ms it is appended, up to 400 dropped, above that it starts a new burst. Of keys
// at 0, 250 and 450 ms only the third remains: the second is dropped without moving m_lastKey, so
// the third has a gap of 450.
void RawKeyboardListenerForApp::onKeyFunction(const Key &key)
{
    if (!m_active || m_paused)
        return;
    if (key.kind != Key::Kind::down)
        return;
    // Two buffered characters let Enter close the burst, but a token needs three after trimming:
    // "AB" is cleared unsent, "ABC" goes out. With fewer than two, Enter falls through to the
    // rules below.
    if (key.isEnter && m_keyBuffer.size() >= 2) {
        const QString text = m_keyBuffer.trimmed();
        reset();
        if (text.size() >= 3)
            dispatch(text);
        return;
    }
    if (key.isF11)
        return;
    const QString &character = key.character;
    if (character.isEmpty() || isControl(character.at(0)))
        return;
    ++m_keyCounter;

    const qint64 now = MyClock::now();
    // A buffer of blanks or line ends holds no token yet, so this key counts as the first and its
    // gap and elapsed are 0.
    if (m_keyBuffer.trimmed().isEmpty()) {
        m_burstStart = now;
        m_lastKey = now;
        m_keyBuffer.clear();
    }
    const qint64 gap = now - m_lastKey;
    const qint64 elapsed = now - m_burstStart;
    // A fast scanner keeps its burst open however long it is.
    if (gap < kFastKeyGapMs) {
        // elapsed was taken before this move, so the next key's window is measured from the last
        // fast key.
        m_burstStart = now;
        m_lastKey = now;
    }
    if (character.at(0).unicode() == 0 && m_keyBuffer.isEmpty())
        return;
    // At a steady 150 ms per key the eighth comes at 1050 ms with a gap of 150, so the buffer and
    // that key are both dropped.
    if (elapsed > kBurstWindowMs) {
        // After a pause the key starts a burst of its own; within one it is late and dropped.
        reset(gap > kNewBurstGapMs ? character : QString());
        return;
    }
    // Reached when the text is a line end but the key was not read as Enter. The line end then
    // goes through the gap rules, and if appended alone it counts as blank at the next key.
    if ((character == QLatin1String("\n") || character == QLatin1String("\r"))
        && m_keyBuffer.size() >= 2) {
        dispatch(m_keyBuffer.trimmed());
        reset();
    }
    if (gap > kNewBurstGapMs) {
        reset(character);
        return;
    }
    if (gap > kAppendGapMs)
        return;

    m_lastKey = now;
    m_keyBuffer += character;
    const int noted = m_keyCounter;
    // Serves input without Enter: when the third or a later character comes more than 50 ms after
    // the one before, the burst is sent after 500 ms of quiet. A later counted key makes noted
    // stale and the timer does nothing; after an Enter the emptied buffer fails the minimum
    // length.
    if (m_keyBuffer.size() > 2 && gap > kIdleDispatchThresholdMs) {
        MyClock::after(kIdleDelayMs, this, [this, noted] {
            if (m_keyCounter != noted || m_keyBuffer.size() < kIdleMinLength
                || m_keyBuffer.size() > kIdleMaxLength)
                return;
            const QString text = m_keyBuffer.trimmed();
            reset();
            dispatch(text);
        });
    }
}

// The lambda holds its own copy of the token, so the caller may clear the buffer at once. Qt drops
// the queued call if the listener is destroyed first.
void RawKeyboardListenerForApp::dispatch(const QString &token)
{
    // Handlers run after the key's delivery has ended: one may close the screen, and with it
    // the widget, that the key is being delivered to.
    QMetaObject::invokeMethod(
            this,
            [this, token] {
                AppErrorHandler::detach(onTokenComes(token), QStringLiteral("scanner"));
            },
            Qt::QueuedConnection);
}

QCoro::Task<> RawKeyboardListenerForApp::onTokenComes(QString token)
{
    // The await below may outlast this object; self tells whether members may still be touched.
    QPointer<RawKeyboardListenerForApp> self(this);
    token.remove(QLatin1Char('\n'));
    token.remove(QLatin1Char('\r'));
    token.remove(QChar(0));

    bool taken = false;
    // The main handler goes first whatever its place in the list, and its canHandle is not asked
    // here. The shared pointer keeps the registration alive if it is removed during the await.
    if (const auto main = find(mainKey());
        main && main->enabled && main->onAsyncSubmit && mayReceive(*main)) {
        std::exception_ptr error;
        try {
            taken = co_await main->onAsyncSubmit(*main, token);
        } catch (...) {
            error = std::current_exception();
        }
        if (error) {
            taken = false;
            AppErrorHandler::report(QStringLiteral("scanner main handler"), error);
        }
        if (!self)
            co_return;
    }

    // A snapshot, so that handlers may register and remove handlers while the walk goes on;
    // one removed or replaced meanwhile is skipped, one added meanwhile waits for the next token.
    const std::vector<Entry> order = m_handlers;
    for (const auto &[name, handler] : order) {
        if (taken || !self)
            break;
        // Registering a name again makes a new object, so a replaced handler no longer matches
        // find. mayReceive is asked afresh, as an earlier handler may have changed the page.
        if (name == mainKey() || find(name) != handler || !handler->enabled
            || !mayReceive(*handler))
            continue;
        // One that throws is reported, and the next ones are still offered the token.
        AppErrorHandler::guard(QStringLiteral("scanner handler ") + name, [&] {
            if (handler->canHandle && handler->canHandle(*handler, token))
                taken = handler->onSubmit && handler->onSubmit(*handler, token);
        });
    }
}

void RawKeyboardListenerForApp::reset(const QString &text)
{
    m_keyBuffer = text;
    m_burstStart = MyClock::now();
    m_lastKey = m_burstStart;
}

void RawKeyboardListenerForApp::registerMainAction(RawKeyboardHandler::CanHandle canHandle,
                                                   RawKeyboardHandler::OnAsyncSubmit onAsyncSubmit)
{
    registerSubmitAction(mainKey(), std::move(canHandle), nullptr, {}, std::move(onAsyncSubmit));
}

void RawKeyboardListenerForApp::registerSubmitAction(
        const QString &name,
        RawKeyboardHandler::CanHandle canHandle,
        QWidget *globalKey,
        RawKeyboardHandler::OnSubmit onSubmit,
        RawKeyboardHandler::OnAsyncSubmit onAsyncSubmit)
{
    // Removing first keeps names unique, which find relies on. The new object starts enabled, so
    // registering again also undoes disableHandler.
    unRegisterSubmitAction(name);
    auto handler = std::make_shared<RawKeyboardHandler>();
    handler->globalKey = globalKey;
    handler->canHandle = std::move(canHandle);
    if (name == mainKey())
        handler->onAsyncSubmit = std::move(onAsyncSubmit);
    else
        handler->onSubmit = std::move(onSubmit);
    m_handlers.emplace_back(name, std::move(handler));
}

void RawKeyboardListenerForApp::unRegisterSubmitAction(const QString &name)
{
    std::erase_if(m_handlers, [&name](const Entry &entry) { return entry.first == name; });
}

void RawKeyboardListenerForApp::disableHandler(const QString &name)
{
    if (const auto handler = find(name))
        handler->enabled = false;
}

void RawKeyboardListenerForApp::enableHandler(const QString &name)
{
    for (auto &[entryName, handler] : m_handlers)
        handler->enabled = entryName == name || entryName == mainKey();
}

void RawKeyboardListenerForApp::pauseListener()
{
    UtilForApp::log(QStringLiteral("pauseListener called"), {.category = &lcRawKeyboard()});
    // Dropping the half-read burst here and on resuming keeps characters from both sides of a
    // pause out of one token. A token already queued is still offered.
    reset();
    m_paused = true;
}

void RawKeyboardListenerForApp::resumeListener()
{
    UtilForApp::log(QStringLiteral("resumeListener called"), {.category = &lcRawKeyboard()});
    reset();
    m_paused = false;
}

bool RawKeyboardListenerForApp::pushNewPage(QWidget *context,
                                            std::function<void()> onReturn,
                                            std::function<void()> onBeforePush,
                                            QWidget *page)
{
    MyNavigator *navigator = MyNavigator::of(context);
    if (!navigator || !page)
        return false;
    if (onBeforePush)
        onBeforePush();
    return navigator->pushPage(page, [onReturn = std::move(onReturn)](const QVariant &) {
        if (onReturn)
            onReturn();
    });
}

QWidget *RawKeyboardListenerForApp::modalCover()
{
    // A popup is asked first because it can open over a modal dialog.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    // Finds modal dialogs laid inside a window as child widgets, which activeModalWidget does not
    // report.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (auto *dialog = qobject_cast<QDialog *>(top); dialog && dialog->isModal())
            return dialog;
        for (QDialog *dialog : top->findChildren<QDialog *>())
            if (dialog->isVisible() && dialog->isModal())
                return dialog;
    }
    return nullptr;
}

void RawKeyboardListenerForApp::setNavigator(MyNavigator *navigator)
{
    m_navigator = navigator;
}

bool RawKeyboardListenerForApp::mayReceive(const RawKeyboardHandler &handler) const
{
    QWidget *key = handler.globalKey.data();
    // Under a cover the page no longer matters: only an element inside it receives, and a null key
    // never does.
    if (QWidget *cover = modalCover())
        return within(cover, key);
    MyNavigator *navigator
            = key ? MyNavigator::of(key) : qobject_cast<MyNavigator *>(m_navigator.data());
    if (!navigator || (key && !navigator->holds(key)))
        return true;
    const MyPageRoute *top = navigator->topRoute();
    QWidget *page = top ? top->page() : nullptr;
    if (!page)
        return !key;
    // An element's route must be the top one. Without an element, an unnamed page at depth 2
    // blocks, while a named one at depth 2 or an unnamed one at depth 1 passes.
    if (key ? navigator->routeOf(key) != top : !top->hasName() && navigator->depth() > 1)
        return false;
    // Each visible cover must contain the element, so with nested covers it has to lie in the
    // innermost.
    for (QWidget *cover : page->findChildren<QWidget *>()) {
        if (cover->property(kCoversScanner).toBool() && cover->isVisibleTo(page)
            && !within(cover, key))
            return false;
    }
    return true;
}

void RawKeyboardListenerForApp::setCoversScanner(QWidget *widget)
{
    // The mark stays on the widget; hiding the widget is what lifts the cover.
    if (widget)
        widget->setProperty(kCoversScanner, true);
}

bool RawKeyboardListenerForApp::hasHandlerOn(const QWidget *page) const
{
    if (!page)
        return false;
    // A disabled handler counts too; one without a living element does not.
    for (const auto &[name, handler] : m_handlers)
        if (name != mainKey() && within(page, handler->globalKey))
            return true;
    return false;
}

QStringList RawKeyboardListenerForApp::handlerNames() const
{
    QStringList names;
    for (const auto &entry : m_handlers)
        names.append(entry.first);
    return names;
}

const RawKeyboardHandler *RawKeyboardListenerForApp::handler(const QString &name) const
{
    // The pointer is borrowed: it may dangle once the name is unregistered or registered again.
    return find(name).get();
}

std::shared_ptr<RawKeyboardHandler> RawKeyboardListenerForApp::find(const QString &name) const
{
    for (const auto &entry : m_handlers) {
        if (entry.first == name)
            return entry.second;
    }
    return nullptr;
}
