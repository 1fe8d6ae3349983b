/*
 * Turns result messages into stacks of coloured boxes, and also builds a confirm dialog and an
 * HTML alert. Data runs from a result through resultBoxes, which picks the source, and boxesOf,
 * which drops messages without text, to myMessage, which builds one box. functionResult stacks the
 * boxes, and functionResultWithClose puts a button above that stack. Boxes and stacks are made
 * without a parent, so whoever receives one has to place it in a widget tree or delete it.
 */
#include "shared/ui/feedback/widget_util_for_alert.h"

#include "shared/api/my_api_result.h"
#include "shared/base/my_function_result.h"
#include "shared/base/my_message.h"
#include "shared/base/util_for_string.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/html/my_html_renderer.h"
#include "shared/ui/kit_icons.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct BoxColours
{
    QColor background;
    QColor border;
};

// The checks run in order and the first match wins; a message that matches none gets the grey
// pair. The four typed fills have alpha 40 of 255, about 16%, so what lies behind shows through.
// The grey fill and the borders are opaque, as QColor built from a plain QRgb ignores its alpha.
BoxColours boxColours(const MyMessage &message)
{
    const auto faint = [](QRgb rgb) {
        QColor c = QColor::fromRgba(rgb);
        c.setAlpha(40);
        return c;
    };
    if (message.isError())
        return {faint(0xFFFF5252), QColor(0xFFF44336)};
    if (message.isSuccess())
        return {faint(0xFF4CAF50), QColor(0xFF4CAF50)};
    if (message.isWarning())
        return {faint(0xFFFF9800), QColor(0xFFFF9800)};
    if (message.isInfo())
        return {faint(0xFF2196F3), QColor(0xFF2196F3)};
    return {QColor(0xFFFAF8F8), QColor(0xFF9E9E9E)};
}

QList<QFrame *> boxesOf(const MyMessageList &messages)
{
    QList<QFrame *> boxes;
    for (const MyMessage &m : messages) {
        if (!m.text.isEmpty())
            boxes.push_back(WidgetUtilForAlert::myMessage(m));
    }
    return boxes;
}

// A result whose messages all have empty texts gives an empty list and does not turn to the
// alternative either. Reading httpResult relies on hasMessages() being true just when it is set.
QList<QFrame *> resultBoxes(const MyFunctionResult *result, const MyApiResult *alternative)
{
    if (result && !result->messages.isEmpty())
        return boxesOf(result->messages);
    // A present result without messages does not fall back to the alternative.
    if (!result && alternative && alternative->hasMessages())
        return boxesOf(alternative->httpResult->messages);
    return {};
}

} // namespace

QFrame *WidgetUtilForAlert::myMessage(const MyMessage &message)
{
    const BoxColours colours = boxColours(message);
    auto *outer = new QFrame;
    outer->setObjectName(QStringLiteral("myMessage"));
    auto *outerLayout = new QVBoxLayout(outer);
    // The outer frame carries 4 pixels above and below the box, so two stacked messages stand 8
    // apart although functionResult sets no spacing.
    outerLayout->setContentsMargins(0, 4, 0, 4);
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("myMessageBox"));
    // HexArgb keeps the alpha, which a plain name() would drop: the error fill becomes #28ff5252,
    // 0x28 being 40. The id selector keeps this rule off the label inside.
    box->setStyleSheet(QStringLiteral("#myMessageBox { background: %1; border: 1px solid %2;"
                                      " border-radius: 4px; }")
                               .arg(colours.background.name(QColor::HexArgb),
                                    colours.border.name(QColor::HexArgb)));
    auto *inner = new QVBoxLayout(box);
    inner->setContentsMargins(4, 4, 4, 4);
    auto *label = new QLabel(message.text);
    label->setObjectName(QStringLiteral("myMessageText"));
    label->setWordWrap(true);
    label->setFont(
            ThemeData::current().textTheme.bodyMedium.value_or(TextStyle{}).toFont(label->font()));
    label->setStyleSheet(QStringLiteral("background: transparent; border: none; padding: 4px;"));
    inner->addWidget(label);
    outerLayout->addWidget(box);
    // The colours are also stored as dynamic properties, so they can be read back without parsing
    // the style sheet.
    outer->setProperty("background", colours.background);
    outer->setProperty("border", colours.border);
    return outer;
}

QWidget *WidgetUtilForAlert::functionResult(const MyFunctionResult *result,
                                            const MyApiResult *alternativeResult)
{
    const QList<QFrame *> boxes = resultBoxes(result, alternativeResult);
    // Null stands for "nothing to show", so callers have to test for it before adding the widget
    // to a layout.
    if (boxes.isEmpty())
        return nullptr;
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("functionResult"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adding a box makes it a child of the column, which from then on deletes it.
    for (QFrame *box : boxes)
        layout->addWidget(box);
    return column;
}

QWidget *WidgetUtilForAlert::functionResultWithClose(const MyFunctionResult *result,
                                                     std::function<void()> onClose,
                                                     const MyApiResult *alternativeResult)
{
    QWidget *boxes = functionResult(result, result ? nullptr : alternativeResult);
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("functionResultWithClose"));
    // Unlike functionResult this hands back a widget in every case, so the caller can add it
    // without a test.
    if (!boxes)
        return column;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QToolButton *close = KitIcons::iconButton(
            QStringLiteral("close"), QColor(0xFF44474F), 22, 36, QStringLiteral("Kapat"));
    close->setObjectName(QStringLiteral("closeResult"));
    // A click just calls onClose; taking the boxes off the screen is left to that callback. With
    // the button as context object, the connection ends when the button is destroyed.
    QObject::connect(close, &QToolButton::clicked, close, [onClose] {
        if (onClose)
            onClose();
    });
    layout->addWidget(close, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(boxes);
    return column;
}

KitDialog *WidgetUtilForAlert::yesNo(QWidget *context, std::function<void()> onConfirm)
{
    QList<KitDialog::Button> buttons{
            {QStringLiteral("İptal"),
             [](KitDialog *d) {
                 d->closeWith(false);
             }},
            {QStringLiteral("Devam"),
             [onConfirm](KitDialog *d) {
                 // The dialog gets its answer before the callback runs, so onConfirm starts after
                 // closeWith(true) has returned. No other button calls onConfirm, and an empty one
                 // is skipped.
                 d->closeWith(true);
                 if (onConfirm)
                     onConfirm();
             },
             false,
             true},
    };
    auto *dialog = new KitDialog(
            context,
            QStringLiteral("Toplama Listesinden Kaldır"),
            QStringLiteral("Bu işlem geri döndürülemez.\nDevam etmek istiyor musunuz?"),
            buttons,
            {.dismissOnTapOutside = true});
    dialog->setObjectName(QStringLiteral("yesNoDialog"));
    dialog->openOverWindow();
    return dialog;
}

MyHtmlRenderWidget *WidgetUtilForAlert::alert(const QString &text)
{
    // The text lands between tags, so a "<" or "&" in it has to be encoded, or it would be read as
    // markup.
    return MyHtmlRenderer::smart(QStringLiteral("<kavrento:alert type=\"error\" ishtml=\"true\">")
                                 + UtilForString::encodeForHtmlEntities(text)
                                 + QStringLiteral("</kavrento:alert>"));
}
