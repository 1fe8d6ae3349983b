/*
 * Takes codes from two sources, a text field and the raw keyboard listener, and hands both to
 * callOnSubmit(), which trims them and runs the owner's callback. m_tokenMode chooses the page of
 * a stack: the editable field or a label with the last scanned token; applyState() carries mode
 * and token over to the widgets. The listener is registered under m_keyName and released in the
 * destructor. Owner callbacks may delete the reader, so code that goes on after one tests a
 * QPointer first. The rest steers the focus, so that a scan typed as keystrokes lands in the field
 * without disturbing other inputs.
 */
#include "shared/ui/scanner/my_barcode_reader.h"

#include "shared/application/kavrento_application.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_string.h"
#include "shared/extensions/context_extension.h"
#include "shared/extensions/context_extension_common.h"
#include "shared/ui/controls/my_text_controller.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/my_navigator.h"
#include "shared/ui/page/page_navigator.h"
#include "shared/ui/scanner/focus_node_for_raw_keyboard_listener.h"
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcBarcodeReader, "lupradin.ui.barcode")

namespace {

constexpr int kFocusRetries = 10;
constexpr int kFocusRetryMs = 200;

// An input of its own, whose focus a scan field must leave alone.
bool takesTyping(const QWidget *w)
{
    // Read-only editors and combo boxes that can't be edited don't count as typing targets. A null
    // widget fails each cast and gives false.
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return !edit->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(w))
        return !text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w))
        return !plain->isReadOnly();
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->isEditable();
    return qobject_cast<const QAbstractSpinBox *>(w) != nullptr;
}

} // namespace

MyBarcodeReader::MyBarcodeReader(MyBarcodeReaderOptions options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_controller(new MyTextController(this))
{
    // Comes first, since the code below already uses the field, the stack and the label.
    build();

    m_tokenMode = m_options.startInTokenMode;
    m_keyName = m_options.rawKeyboardKeyName.isEmpty() ? UtilForString::getGuid()
                                                       : m_options.rawKeyboardKeyName;
    RawKeyboardListenerForApp *scanner = listener();
    // Token mode needs an active listener and then overrides startInTokenMode. If the raw keyboard
    // is wanted but no listener is active, neither branch runs and the field isn't focused
    // automatically either.
    if (m_options.useRawKeyboard && scanner && scanner->isActive()) {
        m_tokenMode = true;
        scanner->resumeListener();
        // Copied, because the lambda below can run after the reader has been destroyed and must
        // not reach for its members.
        const QString name = m_keyName;
        QPointer<MyBarcodeReader> self(this);
        scanner->registerSubmitAction(
                name,
                [name](const RawKeyboardHandler &handler, const QString &) {
                    if (handler.globalKey)
                        return true;
                    // The field is gone: its registration goes with it.
                    if (auto *l = listener())
                        l->unRegisterSubmitAction(name);
                    return false;
                },
                this,
                [self](const RawKeyboardHandler &, const QString &token) {
                    UtilForApp::log(QStringLiteral("RawKeyboard Token : ") + token,
                                    {.category = &lcBarcodeReader()});
                    if (token.isEmpty() || !self)
                        return false;
                    // In text mode the registration stays but tokens are passed over, so switching
                    // back needs no new registration.
                    if (self->m_tokenMode) {
                        // Stored before the callback runs, so a callback that sets another token
                        // through setLastToken() has the last word on what the label shows.
                        self->m_lastToken = token;
                        self->callOnSubmit(token);
                        if (self)
                            self->applyState();
                    }
                    // Later handlers still see the token.
                    return false;
                });
    } else if (m_options.autoFocus && !m_options.useRawKeyboard) {
        autoFocusTextField();
        if (m_options.holdFocus)
            connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
                // Queued, so the focus change in progress can finish first; takeFocusBack() then
                // looks at the focus again and may find a reason to leave it alone.
                if (!now || !takesTyping(now))
                    QMetaObject::invokeMethod(
                            this, &MyBarcodeReader::takeFocusBack, Qt::QueuedConnection);
            });
    }
    applyState();
}

// Called after focus changes, after each show and after a double tap on the token, so it tests all
// its conditions itself and does nothing when one fails.
void MyBarcodeReader::takeFocusBack()
{
    if (!m_options.holdFocus || !m_options.autoFocus || m_options.useRawKeyboard || m_tokenMode
        || !m_field->isVisible())
        return;
    // With no focused widget at all the field takes the focus; a focused button loses it, an
    // editable input keeps it.
    QWidget *focus = QApplication::focusWidget();
    if (focus == m_field || (focus && takesTyping(focus)))
        return;
    // Nor from under a dialog, or from a page below the one on top.
    if (QWidget *cover = RawKeyboardListenerForApp::modalCover();
        cover && !cover->isAncestorOf(this))
        return;
    if (MyNavigator *navigator = MyNavigator::of(this);
        navigator && navigator->holds(this) && navigator->routeOf(this) != navigator->topRoute())
        return;
    m_field->setFocus(Qt::OtherFocusReason);
}

MyBarcodeReader::~MyBarcodeReader()
{
    m_field->removeEventFilter(this);
    // Only our own registration: a field that took over the same key name keeps its own.
    // (Losing the focus on the way out resumes the listener.)
    if (RawKeyboardListenerForApp *scanner = listener()) {
        const RawKeyboardHandler *handler = scanner->handler(m_keyName);
        // A null globalKey marks an entry whose owner is already gone, which is removed as well.
        if (handler && (!handler->globalKey || handler->globalKey == this))
            scanner->unRegisterSubmitAction(m_keyName);
    }
}

// Null when there is neither a current listener nor an application, so callers have to test the
// result.
RawKeyboardListenerForApp *MyBarcodeReader::listener()
{
    if (auto *current = RawKeyboardListenerForApp::current())
        return current;
    return KavrentoApplication::hasApp() ? &KavrentoApplication::getApp().keyboardListener
                                         : nullptr;
}

void MyBarcodeReader::build()
{
    const ColorScheme &scheme = ContextExtension::colorScheme(this);
    const QColor iconColour = scheme.dark ? QColor(0xE0, 0xE0, 0xE0) : QColor(0x55, 0x5B, 0x66);
    const int fieldHeight = qRound(ContextExtensionCommon::getCustomHeight(this));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(4);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    outer->addLayout(row);

    auto *box = new QFrame(this);
    box->setObjectName(QStringLiteral("barcodeBox"));
    box->setStyleSheet(
            QStringLiteral("#barcodeBox { background: %1; border: 1px solid %2; "
                           "border-radius: 5px; }")
                    .arg(scheme.dark ? QStringLiteral("#616161") : QStringLiteral("#ffffff"),
                         scheme.dark ? QStringLiteral("#757575") : QStringLiteral("#d5d9e0")));
    // The two extra pixels are the border, one above and one below: a field of 40 needs a box of
    // 42.
    box->setFixedHeight(fieldHeight + 2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addWidget(box, 1);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(2, 0, 2, 0);
    m_stack = new QStackedWidget(box);
    boxLayout->addWidget(m_stack);

    auto *editPage = new QWidget;
    auto *editRow = new QHBoxLayout(editPage);
    editRow->setContentsMargins(0, 0, 0, 0);
    editRow->setSpacing(0);
    if (m_options.showCameraButton) {
        m_cameraButton = KitIcons::iconButton(
                QStringLiteral("camera"), iconColour, 22, 36, QStringLiteral("Kamera"));
        connect(m_cameraButton, &QToolButton::clicked, this, [this] {
            m_controller->startBarcodeScanStream(this);
        });
        editRow->addWidget(m_cameraButton);
    }
    m_field = new QLineEdit(editPage);
    m_field->setFrame(false);
    m_field->setPlaceholderText(m_options.hintText);
    m_field->setFixedHeight(fieldHeight);
    m_field->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    applyFieldFont();
    editRow->addWidget(m_field, 1);
    m_searchButton = KitIcons::iconButton(
            QStringLiteral("search"), iconColour, 22, 36, QStringLiteral("Ara"));
    // Submits without clearing, whereas Enter also honours clearOnSubmit.
    connect(m_searchButton, &QToolButton::clicked, this, [this] {
        callOnSubmit(getCurrentTextValue());
    });
    editRow->addWidget(m_searchButton);

    m_tokenLabel = new QLabel;
    m_tokenLabel->setAlignment(Qt::AlignCenter);
    m_tokenLabel->setMinimumHeight(fieldHeight);
    // By default a QLabel guesses whether its text is rich text; a scanned code that looks like
    // markup must be shown character by character.
    m_tokenLabel->setTextFormat(Qt::PlainText);
    QFont tokenFont = WidgetUtilForText::styleFor(TextTemplate::boldPrimary)
                              .value_or(TextStyle{})
                              .toFont(m_tokenLabel->font());
    tokenFont.setBold(true);
    // pixelSize() is -1 for a font set in points, so the maximum also covers that case: -1 becomes
    // 20, while 24 stays 24.
    tokenFont.setPixelSize(qMax(tokenFont.pixelSize(), 20));
    m_tokenLabel->setFont(tokenFont);
    m_tokenLabel->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.primary.name()));
    // Labels and tool buttons have no double-click signal, so eventFilter() watches this label and
    // the clear button.
    m_tokenLabel->installEventFilter(this);

    // The order matters: applyState() selects index 0 for typing and index 1 for the token.
    m_stack->addWidget(editPage);
    m_stack->addWidget(m_tokenLabel);

    m_clearButton = KitIcons::iconButton(
            QStringLiteral("clear"), iconColour, 22, 36, QStringLiteral("Temizle"));
    // Readable on a page and on a coloured title bar alike.
    m_clearButton->setStyleSheet(
            QStringLiteral("QToolButton { background: %1; border-radius: 18px; }")
                    .arg(scheme.dark ? QStringLiteral("rgba(97,97,97,230)")
                                     : QStringLiteral("rgba(255,255,255,230)")));
    m_clearButton->installEventFilter(this);
    row->addWidget(m_clearButton);

    if (m_options.extraChild)
        outer->addWidget(m_options.extraChild);

    m_controller->attach(m_field);
    // Owned by the field, so it needs no pointer here. No listener is passed, so it uses the one
    // that is current when the focus changes.
    new FocusNodeForRawKeyboardListener(m_field);
    connect(m_field, &QLineEdit::returnPressed, this, &MyBarcodeReader::onEnter);
    // Unlike textChanged, textEdited isn't emitted for setText(), so text set that way by code
    // triggers no change action.
    connect(m_field, &QLineEdit::textEdited, this, &MyBarcodeReader::triggerChangeAction);
}

void MyBarcodeReader::applyFieldFont()
{
    // The window is known once shown; before that the application's window decides.
    QSize screen = ContextExtension::deviceSize(this);
    if (screen.isEmpty() && KavrentoApplication::hasApp())
        screen = ContextExtension::deviceSize(KavrentoApplication::currentContext());
    QFont fieldFont = m_field->font();
    // A height of 480 gives 10 points and 500 gives 12; an unknown size counts as large. Each show
    // works this out again.
    fieldFont.setPointSize(screen.isEmpty() || screen.height() >= 500 ? 12 : 10);
    m_field->setFont(fieldFont);
}

void MyBarcodeReader::applyState()
{
    m_stack->setCurrentIndex(m_tokenMode ? 1 : 0);
    m_tokenLabel->setText(m_lastToken);
    update();
}

void MyBarcodeReader::refresh()
{
    applyState();
}

void MyBarcodeReader::setLastToken(const QString &token)
{
    m_lastToken = token;
    applyState();
}

QString MyBarcodeReader::getCurrentTextValue() const
{
    return m_controller->getMyTextValue();
}

// Empty values are passed on too: the search button on an empty field and the first-frame submit
// both reach the callback with an empty string.
void MyBarcodeReader::callOnSubmit(const QString &value)
{
    const QString trimmed = value.trimmed();
    QPointer<MyBarcodeReader> self(this);
    if (m_options.onSubmit)
        m_options.onSubmit(trimmed, this);
    if (self && m_options.refreshOnCallback)
        refresh();
}

void MyBarcodeReader::callOnClear()
{
    if (!m_options.onClear)
        return;
    QPointer<MyBarcodeReader> self(this);
    m_options.onClear(this);
    if (self && m_options.refreshOnCallback)
        refresh();
}

// The callback runs before the field is emptied, so it can still read the old text.
void MyBarcodeReader::clearTextField()
{
    QPointer<MyBarcodeReader> self(this);
    callOnClear();
    if (self)
        m_controller->myClear();
}

// With clearOnSubmit, Enter runs the clear callback as well, right after the submit callback.
void MyBarcodeReader::onEnter()
{
    QPointer<MyBarcodeReader> self(this);
    callOnSubmit(getCurrentTextValue());
    if (self && m_options.clearOnSubmit)
        clearTextField();
}

void MyBarcodeReader::triggerChangeAction(const QString &text)
{
    QPointer<MyBarcodeReader> self(this);
    if (m_options.onChange) {
        m_options.onChange(text, this);
        if (!self)
            return;
        if (m_options.refreshOnCallback)
            refresh();
    }
    // Text made of spaces only does neither of the two things below: trimmed it is empty, so no
    // timer starts, and untrimmed it isn't, so it doesn't count as cleared.
    const QString trimmed = text.trimmed();
    if (m_options.autoSubmitDelay > 0 && !trimmed.isEmpty()
        && KavrentoApplication::getApp().textFieldAutoSubmit) {
        // Each change has its own timer; one whose text no longer stands does nothing.
        MyClock::after(m_options.autoSubmitDelay, this, [this, trimmed] {
            // Typing "12345" quickly starts five timers, and only the last still finds its own
            // text in the field. At least four characters are needed, so "123" isn't submitted
            // this way.
            if (m_controller->text() == trimmed && getCurrentTextValue().size() > 3)
                callOnSubmit(getCurrentTextValue());
        });
        return;
    }
    if (text.isEmpty())
        callOnClear();
}

// The new delay holds from the next edit on; timers already running keep the old one.
void MyBarcodeReader::setHint(const QString &hintText, int autoSubmitDelay)
{
    m_options.hintText = hintText;
    m_options.autoSubmitDelay = autoSubmitDelay;
    m_field->setPlaceholderText(hintText);
}

// Without otoKeyboardHide the focus is requested once. With it, the check repeats every 200 ms
// until the field has the focus and the on-screen keyboard can be hidden; depth counts from 0 and
// the tenth retry gives up, after about two seconds.
void MyBarcodeReader::autoFocusTextField(int depth)
{
    if (m_field->hasFocus()) {
        hideKeyboard();
        return;
    }
    if (depth >= kFocusRetries)
        return;
    m_field->setFocus(Qt::OtherFocusReason);
    if (!KavrentoApplication::getApp().otoKeyboardHide)
        return;
    MyClock::after(kFocusRetryMs, this, [this, depth] {
        if (PageNavigator::instance().isMounted(this) && m_field->hasFocus())
            hideKeyboard();
        else
            autoFocusTextField(depth + 1);
    });
}

void MyBarcodeReader::hideKeyboard()
{
    QGuiApplication::inputMethod()->hide();
}

void MyBarcodeReader::onClearTapped()
{
    QPointer<MyBarcodeReader> self(this);
    // Emptied before the callback, so a refresh from there no longer shows the old token.
    m_lastToken.clear();
    callOnClear();
    if (!self)
        return;
    m_controller->myClear();
    autoFocusTextField();
    applyState();
}

// Switches between typing and scanning. Unlike a single tap it doesn't run the clear callback,
// though it empties both the token and the field.
void MyBarcodeReader::onClearDoubleTapped()
{
    m_tokenMode = !m_tokenMode;
    if (m_options.useRawKeyboard) {
        if (RawKeyboardListenerForApp *scanner = listener()) {
            // The listener has to run for the token page and pause for the text page, where
            // keystrokes belong to the field.
            if (m_tokenMode)
                scanner->resumeListener();
            else
                scanner->pauseListener();
        }
    }
    m_lastToken.clear();
    m_controller->myClear();
    applyState();
}

void MyBarcodeReader::onTokenDoubleTapped()
{
    m_tokenMode = false;
    // Must precede takeFocusBack(), which refuses while the field is hidden behind the token page.
    applyState();
    takeFocusBack();
}

// Tells a single from a double tap by waiting. With the serial at 5, the first release makes it 6
// and starts a timer holding 6; a double click raises it to 7, so the timer finds 6 outdated and
// onClearTapped() isn't run.
bool MyBarcodeReader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_clearButton) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            ++m_clearTapSerial; // the pending tap is not a tap
            onClearDoubleTapped();
            return true;
        }
        // The filter runs before the button handles the release, so isDown() still tells whether
        // the pointer was on it. The release that ends a double click fails this test, because the
        // button was not given the second press.
        if (event->type() == QEvent::MouseButtonRelease && m_clearButton->isDown()) {
            const int serial = ++m_clearTapSerial;
            MyClock::after(QApplication::doubleClickInterval(), this, [this, serial] {
                if (serial == m_clearTapSerial)
                    onClearTapped();
            });
        }
    } else if (watched == m_tokenLabel && event->type() == QEvent::MouseButtonDblClick) {
        onTokenDoubleTapped();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MyBarcodeReader::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only now is the widget's own window known, so the size chosen in build() may have to change.
    applyFieldFont();
    // Queued, so that the show has finished before the focus is judged.
    QMetaObject::invokeMethod(this, &MyBarcodeReader::takeFocusBack, Qt::QueuedConnection);
    if (m_firstFrameDone)
        return;
    m_firstFrameDone = true;
    // Happens once in the reader's life: onSubmit gets an empty string after the first show,
    // without any user action.
    if (m_options.submitOnFirstFrame) {
        QPointer<MyBarcodeReader> self(this);
        QMetaObject::invokeMethod(
                this,
                [self] {
                    if (self)
                        self->callOnSubmit(QString());
                },
                Qt::QueuedConnection);
    }
}
