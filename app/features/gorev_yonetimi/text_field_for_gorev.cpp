/*
 * Builds a labelled edit in one of two shapes, QLineEdit or QPlainTextEdit, chosen once in the
 * constructor by the number of lines. Just one of m_line and m_multi is set after that, and the
 * accessors test m_line to tell which. A single line is joined to the shared text by the
 * controller's attach, while the multi-line edit is kept in step by two connections, one for each
 * direction.
 */
#include "app/features/gorev_yonetimi/text_field_for_gorev.h"

#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/my_text_controller.h"
#include "shared/ui/scanner/focus_node_for_raw_keyboard_listener.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

QString fieldStyle(const char *type)
{
    const ColorScheme &theme = ThemeData::current().colorScheme;
    // On focus the border grows by one pixel and the padding shrinks by one (1 + 6 = 2 + 5, 1 + 8
    // = 2 + 7), so the text does not jump.
    return QStringLiteral("%1 { border: 1px solid #7a7a7a; border-radius: 4px; padding: 6px 8px;"
                          " font-size: 16px; background: white; }"
                          "%1:focus { border: 2px solid %2; padding: 5px 7px; }")
            .arg(QLatin1String(type), theme.primary.name());
}

} // namespace

// None, 1, 0 or a negative number all give one line; 4 gives four.
TextFieldForGorev::TextFieldForGorev(Params params, QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(params.label))
    , m_lines(params.minLines && *params.minLines > 1 ? *params.minLines : 1)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    m_label->setObjectName(QStringLiteral("fieldLabel"));
    m_label->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;")
                                   .arg(ThemeData::current().colorScheme.primary.name()));
    layout->addWidget(m_label);

    // Turns null when the controller is destroyed, so the handler of the multi-line edit can still
    // test it long after construction.
    QPointer<MyTextController> controller(params.controller);
    auto onChanged = std::move(params.onChanged);
    if (m_lines == 1) {
        m_line = new QLineEdit;
        m_line->setObjectName(QStringLiteral("gorevText"));
        m_line->setStyleSheet(fieldStyle("QLineEdit"));
        // Attached before textChanged is connected, so a text set while attaching does not reach
        // onChanged.
        if (controller)
            controller->attach(m_line);
        connect(m_line, &QLineEdit::textChanged, this, [onChanged](const QString &text) {
            if (onChanged)
                onChanged(text);
        });
        layout->addWidget(m_line);
    } else {
        m_multi = new QPlainTextEdit;
        m_multi->setObjectName(QStringLiteral("gorevText"));
        m_multi->setStyleSheet(fieldStyle("QPlainTextEdit"));
        // Otherwise Tab would be typed into the text instead of moving to the next field.
        m_multi->setTabChangesFocus(true);
        // Filled before the connections below exist, so the starting text does not count as a
        // change.
        if (controller)
            m_multi->setPlainText(controller->text());
        // As high as its lines: the frame, the padding and the document's margins around them.
        const int lineHeight = m_multi->fontMetrics().lineSpacing();
        // With a frame width of 1 and a document margin of 4 this is 2 * 8 + 2 * 4 = 24, and three
        // lines of 20 make the edit 84 high.
        const int chrome
                = 2 * (m_multi->frameWidth() + 7) + 2 * int(m_multi->document()->documentMargin());
        m_multi->setFixedHeight(m_lines * lineHeight + chrome);
        connect(m_multi, &QPlainTextEdit::textChanged, this, [this, controller, onChanged] {
            const QString text = m_multi->toPlainText();
            if (controller)
                controller->setText(text);
            if (onChanged)
                onChanged(text);
        });
        if (controller) {
            connect(controller,
                    &MyTextController::textChanged,
                    m_multi,
                    [this](const QString &text) {
                        // Typing sets the controller's text, whose signal can come back here with
                        // the same text. Setting it again would throw away the cursor position and
                        // the undo history, and would signal another change.
                        if (m_multi->toPlainText() != text)
                            m_multi->setPlainText(text);
                    });
        }
        layout->addWidget(m_multi);
    }
    // The scanner listener keeps still while the user types here.
    new FocusNodeForRawKeyboardListener(focusNode());
}

QWidget *TextFieldForGorev::focusNode() const
{
    return m_line ? static_cast<QWidget *>(m_line) : m_multi;
}

QString TextFieldForGorev::labelText() const
{
    return m_label->text();
}

QString TextFieldForGorev::text() const
{
    return m_line ? m_line->text() : m_multi->toPlainText();
}
