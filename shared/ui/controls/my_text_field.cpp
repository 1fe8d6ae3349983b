/*
 * Wraps a line edit whose text is held by a MyTextController, either the caller's or its own, and
 * reports typing and focus changes through optional callbacks. The constructor fills the own
 * controller, attaches the chosen one to the field, and installs the event filter before the
 * scanner listener's focus node.
 */
#include "shared/ui/controls/my_text_field.h"

#include "shared/ui/controls/my_text_controller.h"
#include "shared/ui/scanner/focus_node_for_raw_keyboard_listener.h"

#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>

MyTextField::MyTextField(MyTextFieldOptions options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_own(new MyTextController(this))
    , m_field(new QLineEdit(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field);
    m_field->setPlaceholderText(m_options.hintText);
    m_field->setStyleSheet(QStringLiteral(
            "QLineEdit { border: 1px solid #7a7a7a; border-radius: 4px; padding: 6px 8px; }"
            "QLineEdit:focus { border: 2px solid #2855AE; }"));
    // Must come before attach, which copies the controller's text into the field.
    m_own->setText(m_options.initialText);
    (m_options.controller ? m_options.controller : m_own)->attach(m_field);
    // Installed first, so that it runs after the listener has been paused or resumed.
    m_field->installEventFilter(this);
    new FocusNodeForRawKeyboardListener(m_field);
    // textEdited fires for the user's edits but not for setText, so changes coming from the
    // controller do not call onChanged.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_options.onChanged)
            m_options.onChanged(text);
    });
}

void MyTextField::refresh()
{
    m_own->setText(m_options.initialText);
    update();
}

bool MyTextField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field) {
        if (event->type() == QEvent::FocusIn && m_options.onFocus)
            m_options.onFocus(m_own->text());
        else if (event->type() == QEvent::FocusOut && m_options.onBlur)
            m_options.onBlur(m_own->text());
    }
    // The event is only observed; passing it to the base class lets the field still handle its
    // focus change.
    return QWidget::eventFilter(watched, event);
}
