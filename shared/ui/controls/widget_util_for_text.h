#pragma once

#include "shared/extensions/text_style.h"
#include "shared/ui/controls/text_template.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

struct TextOptions
{
    double bottomMargin = 0;
    std::optional<QColor> color;
    // An icon of assets/icons, drawn at the style's size and colour before the text.
    QString leftIcon;
    std::function<void()> onClick;
    std::optional<TextTemplate> textTemplate;
    std::optional<TextStyle> textStyle;
    double topMargin = 0;
};

enum class KeyboardType { text, multiline, number, phone, email, url };

struct TextFieldOptions
{
    bool autoFocus = false;
    QString hint;
    // A style sheet border ("2px solid #2855AE"); an outlined black border 1 wide when empty.
    QString inputBorder;
    std::optional<KeyboardType> keyboardType;
    int maxLines = 1;
};

class WidgetUtilForText
{
public:
    // A styled text: bare and wrapping with no margins and no icon; else one row, cut with an
    // ellipsis.
    static QWidget *text(QWidget *context, const QString &text, TextOptions options = {});
    // The style of a template from the theme, with `color` merged in; none when the theme has
    // no base style for it.
    static std::optional<TextStyle> styleFor(std::optional<TextTemplate> textTemplate,
                                             std::optional<QColor> color = {});
    // A text input; every change calls `onChanged` with the whole text.
    static QWidget *textField(QString text,
                              std::function<void(const QString &)> onChanged,
                              TextFieldOptions options = {});
};
