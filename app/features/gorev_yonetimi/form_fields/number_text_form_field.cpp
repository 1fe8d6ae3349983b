/*
 * Turns typed digits into a number and back for the number field. A validator limits what the
 * keyboard can enter, parse() decides whether the text is a number, and format() writes the
 * holder's value as text. The field reads and writes through a NumberEditingController, its own or
 * the owner's, and follows that controller's changed signal.
 */
#include "app/features/gorev_yonetimi/form_fields/number_text_form_field.h"

#include "shared/extensions/theme_data.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/kit_icons.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QValidator>

#include <cmath>

namespace {

// What the keyboard may type: digits, and for the double kind one comma (a point counts as
// one), up to the kind's length. Texts the field writes itself are not checked.
class NumberInputValidator final : public QValidator
{
public:
    NumberInputValidator(NumberEditingType kind, QObject *parent)
        : QValidator(parent)
        , m_kind(kind)
    {}

    State validate(QString &input, int &) const override
    {
        // The line edit takes over the edited input, so a typed "3.5" shows as "3,5". Replacing
        // before the match makes a second point a second comma, which is refused.
        if (m_kind == NumberEditingType::double_)
            input.replace(u'.', u',');
        if (input.size() > EditingTypes::maxLength(m_kind))
            return Invalid;
        static const QRegularExpression digits(QStringLiteral(R"(^\d*$)"));
        static const QRegularExpression decimal(QStringLiteral(R"(^\d*,?\d*$)"));
        const QRegularExpression &allowed = m_kind == NumberEditingType::double_ ? decimal : digits;
        // Invalid makes the line edit reject the keystroke. Empty text and a lone "," pass, since
        // they may be the start of a number; parse() gives no number for either.
        return allowed.match(input).hasMatch() ? Acceptable : Invalid;
    }

private:
    NumberEditingType m_kind;
};

} // namespace

NumberTextFormField::NumberTextFormField(Params params, QWidget *parent)
    : TypedTextFormField(QStringLiteral("Değer"), params.readOnly, parent)
    , m_kind(params.kind)
    , m_controller(params.controller ? params.controller : new NumberEditingController({}, this))
{
    setObjectName(QStringLiteral("numberTextFormField"));
    // setValidator() does not take ownership, so the line edit is also made the validator's
    // parent.
    lineEdit()->setValidator(new NumberInputValidator(m_kind, lineEdit()));
    lineEdit()->setInputMethodHints(
            m_kind == NumberEditingType::double_ ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly);
    // Made for a read-only field too; the sheet's button checks isReadOnly() before it writes.
    m_menu = KitIcons::iconButton(
            QStringLiteral("more_vert"), ThemeData::current().colorScheme.primary, 24, 40);
    m_menu->setObjectName(QStringLiteral("numberMenuButton"));
    connect(m_menu, &QToolButton::clicked, this, &NumberTextFormField::openSheet);
    addTrailing(m_menu);
    connect(m_controller,
            &NumberEditingController::changed,
            this,
            &NumberTextFormField::holderChanged);
    start();
}

std::optional<NumberEditingController::Number> NumberTextFormField::parse(const QString &text,
                                                                          NumberEditingType kind)
{
    if (kind != NumberEditingType::double_) {
        // Checked first because toLongLong() alone would also accept outer spaces and a plus sign.
        static const QRegularExpression whole(QStringLiteral(R"(^-?\d+$)"));
        if (!whole.match(text).hasMatch())
            return std::nullopt;
        bool ok = false;
        // Fails past 64 bits: 9223372036854775808 has 19 digits and matches the pattern but is one
        // too large. The int kind has no 32-bit limit here, so 9999999999 parses.
        const qint64 n = text.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return NumberEditingController::Number(n);
    }
    // Takes "3", "3,", "3,5" and ",5", but not "," alone: a digit is needed on at least one side.
    static const QRegularExpression decimal(QStringLiteral(R"(^-?(\d+,?\d*|,\d+)$)"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    QString c = text;
    c.replace(u',', u'.');
    if (c.endsWith(u'.'))
        c.chop(1);
    bool ok = false;
    const double d = c.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return NumberEditingController::Number(d);
}

QString NumberTextFormField::format(const std::optional<NumberEditingController::Number> &value,
                                    NumberEditingType kind)
{
    if (!value)
        return QString();
    // A whole number is written as digits for the double kind as well, without a comma.
    if (const qint64 *whole = std::get_if<qint64>(&*value))
        return QString::number(*whole);
    const double d = std::get<double>(*value);
    if (!std::isfinite(d))
        return QString();
    if (kind != NumberEditingType::double_) {
        // A real number held by a whole-number field loses its fraction toward zero: 12.9 shows as
        // 12 and -12.9 as -12.
        const double t = std::trunc(d);
        // The limits are 2^63 and -2^63. The upper one is excluded because the largest qint64 is
        // 2^63 - 1, which double cannot hold; casting a value outside the range would be
        // undefined.
        if (t >= 9223372036854775808.0 || t < -9223372036854775808.0)
            return QString();
        return QString::number(qint64(t));
    }
    // The 'f' format avoids exponents, which parse() would not read back, and the shortest
    // precision keeps 0.1 as "0.1".
    QString text = QString::number(d, 'f', QLocale::FloatingPointShortest);
    // Negative zero would otherwise show a minus sign.
    if (text == u"-0")
        text = QStringLiteral("0");
    text.replace(u'.', u',');
    return text;
}

void NumberTextFormField::parseIntoSelected(const QString &text)
{
    m_selected = parse(text, m_kind);
}

bool NumberTextFormField::selectedMatchesHolder() const
{
    // Uses equals() so that form does not matter: "5" typed in a double field is 5.0 and matches a
    // held whole 5.
    return NumberEditingController::equals(m_selected,
                                           m_controller ? m_controller->value() : std::nullopt);
}

void NumberTextFormField::writeSelectedToHolder()
{
    if (m_controller)
        m_controller->setValue(m_selected);
}

QString NumberTextFormField::holderText() const
{
    return m_controller ? format(m_controller->value(), m_kind) : QString();
}

bool NumberTextFormField::textParses(const QString &text) const
{
    // Empty text is valid and stands for no number, although parse() returns none for it as it
    // does for bad text.
    return text.isEmpty() || parse(text, m_kind).has_value();
}

QString NumberTextFormField::invalidMessage() const
{
    return QStringLiteral("Sayısal değer geçerli bir biçimde girilmemiştir.");
}

void NumberTextFormField::openSheet()
{
    // The sheet's button can be pressed after the field is gone, so its callback tests this
    // pointer before each use.
    QPointer<NumberTextFormField> self(this);
    QList<KitDialog::Button> buttons{
            {QStringLiteral("Aktar"),
             [self](KitDialog *d) {
                 // Hands back the field's value; only a real number is taken, and it is the one
                 // already held.
                 const std::optional<NumberEditingController::Number> value
                         = self && self->m_controller ? self->m_controller->value() : std::nullopt;
                 d->closeWith();
                 if (self && !self->isReadOnly() && value && std::holds_alternative<double>(*value))
                     self->m_controller->setValue(value);
             },
             false,
             true},
    };
    auto *sheet = new KitDialog(this,
                                QString(),
                                QString(),
                                buttons,
                                {.dismissOnTapOutside = true, .stacked = true, .sheetHeight = 500});
    sheet->setObjectName(QStringLiteral("numberSheet"));
    sheet->openOverWindow();
}
