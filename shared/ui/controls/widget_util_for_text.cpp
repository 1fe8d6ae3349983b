/*
 * Creates the kit's text labels and input fields from theme styles. text takes a complete style
 * from the caller or asks styleFor to derive one from a template, then builds a wrapping label or
 * a one-line row and applies the style to it. textField chooses between a single-line and a
 * multi-line input and wraps it in a container. Both return widgets without a parent, so the
 * caller takes them over.
 */
#include "shared/ui/controls/widget_util_for_text.h"

#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/elided_label.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/tap_filter.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The style is laid over the label's own font, and no style leaves the label untouched. HexArgb
// keeps the colour's alpha in the style sheet.
void applyStyle(QLabel *label, const std::optional<TextStyle> &style)
{
    if (!style)
        return;
    label->setFont(style->toFont(label->font()));
    if (style->color)
        label->setStyleSheet(QStringLiteral("color: %1;").arg(style->color->name(QColor::HexArgb)));
}

// Works on a copy, so the theme's own style is not altered. An empty base stays empty instead of
// becoming a style with only a weight or colour, and an empty weight or colour keeps that of the
// base.
std::optional<TextStyle> with(const std::optional<TextStyle> &base,
                              std::optional<int> weight,
                              std::optional<QColor> color = {})
{
    if (!base)
        return std::nullopt;
    TextStyle s = *base;
    if (weight)
        s.fontWeight = weight;
    if (color)
        s.color = color;
    return s;
}

} // namespace

// Maps a template to a theme style with its weight and colour changes; no template counts as
// standart. The result is empty when the theme lacks the style it builds on.
std::optional<TextStyle> WidgetUtilForText::styleFor(std::optional<TextTemplate> textTemplate,
                                                     std::optional<QColor> color)
{
    const ThemeData &theme = ThemeData::current();
    const TextTheme &t = theme.textTheme;
    const QColor primary = theme.colorScheme.primary;
    const QColor error = theme.colorScheme.error;
    const QColor green(0xFF4CAF50);
    const QColor white(Qt::white);
    std::optional<TextStyle> style;
    // There is no default branch, so a compiler that checks enum switches can point out a new
    // template that has no case here. Such a value would leave the style empty.
    switch (textTemplate.value_or(TextTemplate::standart)) {
    case TextTemplate::standart:
        style = t.bodyMedium;
        break;
    case TextTemplate::bold:
        style = with(t.bodyMedium, 700);
        break;
    case TextTemplate::boldPrimary:
        style = with(t.bodyMedium, 700, primary);
        break;
    case TextTemplate::boldError:
        style = with(t.bodyMedium, 700, error);
        break;
    case TextTemplate::error:
        style = with(t.bodyMedium, {}, error);
        break;
    case TextTemplate::small:
        style = t.bodySmall;
        break;
    case TextTemplate::smallBold:
        style = with(t.bodySmall, 700);
        break;
    case TextTemplate::smallBoldPrimary:
        style = with(t.bodySmall, 700, primary);
        break;
    case TextTemplate::smallBoldSuccess:
        style = with(t.bodySmall, 700, green);
        break;
    case TextTemplate::smallBoldError:
        style = with(t.bodySmall, 700, error);
        break;
    case TextTemplate::caption:
    case TextTemplate::title:
        style = t.titleLarge;
        break;
    case TextTemplate::bigTextPrimary:
        style = with(t.titleLarge, {}, primary);
        break;
    case TextTemplate::bigTextError:
        style = with(t.titleLarge, {}, error);
        break;
    case TextTemplate::topTitle:
        style = with(t.titleMedium, 400, white);
        break;
    case TextTemplate::topTitleDesc:
        style = with(t.titleSmall, 100, white);
        break;
    case TextTemplate::mediumTextError:
        style = with(t.headlineSmall, 700, error);
        break;
    case TextTemplate::hugeTextError:
        style = with(t.headlineLarge, 400, error);
        break;
    }
    // The caller's colour replaces the template's last: boldError with blue gives weight 700 in
    // blue. Without a theme style the colour is dropped too.
    if (style && color)
        style->color = *color;
    return style;
}

// A given textStyle is used as it is; textTemplate and color then have no effect.
QWidget *WidgetUtilForText::text(QWidget *, const QString &text, TextOptions options)
{
    const std::optional<TextStyle> style
            = options.textStyle ? options.textStyle : styleFor(options.textTemplate, options.color);
    QWidget *result = nullptr;
    // The layout options also decide how long text behaves: without margins and icon it wraps over
    // several lines, but a top margin of 1 is enough to turn it into a single line cut with an
    // ellipsis.
    if (options.topMargin == 0 && options.bottomMargin == 0 && options.leftIcon.isEmpty()) {
        auto *label = new QLabel(text);
        label->setObjectName(QStringLiteral("kitText"));
        // Texts come from the server as data: one that looks like markup is still shown as
        // it came. Rendered HTML has its own widgets.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        applyStyle(label, style);
        result = label;
    } else {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("kitTextRow"));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, qRound(options.topMargin), 0, qRound(options.bottomMargin));
        layout->setSpacing(0);
        if (!options.leftIcon.isEmpty()) {
            // The icon is as large as the font, or 14 without a font size, and takes the text's
            // colour or else the theme's onSurface.
            const int size = qRound(style && style->fontSize ? *style->fontSize : 14.0);
            const QColor color = style && style->color ? *style->color
                                                       : ThemeData::current().colorScheme.onSurface;
            auto *icon = new QLabel;
            icon->setObjectName(QStringLiteral("kitTextIcon"));
            icon->setPixmap(KitIcons::pixmap(options.leftIcon, color, size, 2.0));
            layout->addWidget(icon);
            // A space in the same style separates icon and text, so the gap scales with the font.
            auto *blank = new QLabel(QStringLiteral(" "));
            applyStyle(blank, style);
            layout->addWidget(blank);
        }
        // It has the same object name as the wrapping label, so a lookup by "kitText" finds the
        // text in either form.
        auto *label = new ElidedLabel(text);
        label->setObjectName(QStringLiteral("kitText"));
        label->setTextFormat(Qt::PlainText);
        applyStyle(label, style);
        layout->addWidget(label, 1);
        result = row;
    }
    if (options.onClick)
        TapFilter::attach(result, options.onClick);
    return result;
}

// The text is passed to the input's constructor before the signal is connected, so onChanged is
// not called for it. Later changes are reported whether typed or set by code, since textChanged
// covers both.
QWidget *WidgetUtilForText::textField(QString text,
                                      std::function<void(const QString &)> onChanged,
                                      TextFieldOptions options)
{
    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("kitTextField"));
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString border = options.inputBorder.isEmpty() ? QStringLiteral("1px solid #000000")
                                                         : options.inputBorder;
    const QString css = QStringLiteral("border: %1; border-radius: 4px; padding: 6px 8px;"
                                       " background: white;")
                                .arg(border);
    // 0 and negative values count as one line.
    const int maxLines = qMax(1, options.maxLines);
    // An explicit keyboard type wins; otherwise one line gives text and, for example, three lines
    // give multiline.
    const KeyboardType keyboard = options.keyboardType.value_or(
            maxLines == 1 ? KeyboardType::text : KeyboardType::multiline);
    Qt::InputMethodHints hints;
    switch (keyboard) {
    case KeyboardType::number:
        hints = Qt::ImhFormattedNumbersOnly;
        break;
    case KeyboardType::phone:
        hints = Qt::ImhDialableCharactersOnly;
        break;
    case KeyboardType::email:
        hints = Qt::ImhEmailCharactersOnly;
        break;
    case KeyboardType::url:
        hints = Qt::ImhUrlCharactersOnly;
        break;
    // The remaining types set no hints.
    default:
        break;
    }
    QWidget *input = nullptr;
    // Asking for the multiline keyboard gives the multi-line input even with maxLines 1.
    if (maxLines == 1 && keyboard != KeyboardType::multiline) {
        auto *line = new QLineEdit(text);
        line->setPlaceholderText(options.hint);
        line->setStyleSheet(css);
        line->setInputMethodHints(hints);
        QObject::connect(line, &QLineEdit::textChanged, line, [onChanged](const QString &t) {
            if (onChanged)
                onChanged(t);
        });
        input = line;
    } else {
        auto *edit = new QPlainTextEdit(text);
        edit->setPlaceholderText(options.hint);
        edit->setStyleSheet(css);
        edit->setInputMethodHints(hints);
        const int lineHeight = edit->fontMetrics().lineSpacing();
        // The extra 20 leaves room for padding and border. With a line spacing of 16 and three
        // lines the height may range from 36 to 68.
        edit->setMinimumHeight(lineHeight + 20);
        edit->setMaximumHeight(lineHeight * maxLines + 20);
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, onChanged] {
            if (onChanged)
                onChanged(edit->toPlainText());
        });
        input = edit;
    }
    // Both kinds of input get this name, so callers can find the input inside the container
    // without knowing which was made.
    input->setObjectName(QStringLiteral("kitTextInput"));
    // Large enough to read on a handheld.
    input->setFont(
            ThemeData::current().textTheme.bodyLarge.value_or(TextStyle{}).toFont(input->font()));
    layout->addWidget(input);
    // The focus is set from the event loop, after the caller has had the chance to place the
    // container in a window. With the input as context object, the call is dropped if the input is
    // destroyed first.
    if (options.autoFocus)
        QTimer::singleShot(0, input, [input] { input->setFocus(Qt::OtherFocusReason); });
    return container;
}
