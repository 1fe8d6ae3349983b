#include "app/features/gorev_yonetimi/form_fields/typed_text_form_field.h"

#include "shared/extensions/theme_data.h"
#include "shared/ui/scanner/focus_node_for_raw_keyboard_listener.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QString editStyle(bool error)
{
    const ColorScheme &theme = ThemeData::current().colorScheme;
    const QString border = error ? theme.error.name() : QStringLiteral("#7a7a7a");
    const QString focus = error ? theme.error.name() : theme.primary.name();
    return QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 4px; padding: 7px 8px;"
                          " font-size: 16px; background: white; }"
                          "QLineEdit:focus { border: 2px solid %2; padding: 6px 7px; }"
                          "QLineEdit:disabled { color: #555555; background: #f2f2f2; }")
            .arg(border, focus);
}

} // namespace

TypedTextFormField::TypedTextFormField(const QString &label, bool readOnly, QWidget *parent)
    : QWidget(parent)
    , m_readOnly(readOnly)
    , m_label(new QLabel(label))
    , m_edit(new QLineEdit)
    , m_error(new QLabel)
    , m_grid(new QGridLayout(this))
{
    const ColorScheme &theme = ThemeData::current().colorScheme;
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(2);
    m_grid->setVerticalSpacing(3);
    m_label->setObjectName(QStringLiteral("fieldLabel"));
    m_label->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(theme.primary.name()));
    m_edit->setObjectName(QStringLiteral("fieldText"));
    m_edit->setStyleSheet(editStyle(false));
    m_edit->setEnabled(!readOnly);
    m_edit->setReadOnly(readOnly);
    // The scanner listener keeps still while the user types here.
    new FocusNodeForRawKeyboardListener(m_edit);
    m_error->setObjectName(QStringLiteral("fieldError"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(theme.error.name()));
    m_error->hide();
    m_grid->addWidget(m_label, 0, 0);
    m_grid->addWidget(m_edit, 1, 0);
    m_grid->addWidget(m_error, 2, 0);
    m_grid->setColumnStretch(0, 1);
    connect(m_edit, &QLineEdit::textEdited, this, &TypedTextFormField::userEdited);
}

QWidget *TypedTextFormField::focusNode() const
{
    return m_edit;
}

QString TypedTextFormField::labelText() const
{
    return m_label->text();
}

void TypedTextFormField::addTrailing(QWidget *widget)
{
    m_grid->addWidget(widget, 1, ++m_trailingCount, Qt::AlignVCenter);
}

void TypedTextFormField::start()
{
    // The selected value starts as the holder's, shown as text; nothing goes back.
    const QString text = holderText();
    m_edit->setText(text);
    parseIntoSelected(text);
}

void TypedTextFormField::userEdited(const QString &text)
{
    textChanged(text, false);
    // The cycle may have emptied the field; the message is that of the text now shown.
    const QString shown = m_edit->text();
    showError(textParses(shown) ? QString() : invalidMessage());
}

void TypedTextFormField::textChanged(const QString &text, bool setByField)
{
    parseIntoSelected(text);
    // A text the field wrote itself reads back as the held value: the round ends here.
    if (setByField && selectedMatchesHolder())
        return;
    writeSelectedToHolder();
}

void TypedTextFormField::holderChanged()
{
    if (hasSelected() && selectedMatchesHolder())
        return;
    const QString text = holderText();
    m_edit->setText(text);
    textChanged(text, true);
    showError(QString());
}

void TypedTextFormField::showError(const QString &text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
    m_edit->setStyleSheet(editStyle(!text.isEmpty()));
}
