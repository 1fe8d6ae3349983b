/*
 * Puts together the small widgets that product screens share: a heading block, field labels, input
 * fields, big buttons and the boxes shown after a refused save. The functions keep no state
 * between calls and may be used in any order. Labels and fields come back without a parent, so the
 * caller must put them in a layout or own them itself.
 */
#include "app/features/common/view/urun_editor_parts.h"

#include "shared/api/my_api_result.h"
#include "shared/objects/erp/urun.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/html/my_html_render_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace UrunEditorParts {

void addProductLines(QVBoxLayout *column, const Urun &urun)
{
    column->addWidget(WidgetUtilForText::text(
            nullptr, QStringLiteral("Ürün Tanımı"), {.textTemplate = TextTemplate::boldError}));
    // An empty text still gets its row, so the block has three lines for each product.
    for (const QString &line : {urun.code, urun.desc, urun.displayName}) {
        QWidget *text
                = WidgetUtilForText::text(nullptr, line, {.textTemplate = TextTemplate::bold});
        // The three rows share one object name: a lookup must collect all matches and tell them
        // apart by order.
        text->setObjectName(QStringLiteral("productLine"));
        column->addWidget(text);
    }
}

QLabel *fieldLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("fieldLabel"));
    label->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 600; color: #4A5A75;"));
    return label;
}

QLineEdit *field(bool numeric)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("editorField"));
    edit->setMinimumHeight(40);
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #9AA5B8; border-radius: 6px;"
                                       " padding: 4px 10px; font-size: 16px; background: white; }"
                                       "QLineEdit:focus { border: 2px solid #2855AE; }"));
    // The hint steers on-screen keyboards and installs no validator, so a caller that needs a
    // number must check the conversion itself.
    if (numeric)
        edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return edit;
}

QWidget *bigButton(QWidget *context,
                   const QString &caption,
                   const QString &icon,
                   std::function<void()> onTap,
                   std::optional<QColor> color)
{
    QWidget *button = WidgetUtilForButtons::button(
            context,
            caption,
            std::move(onTap),
            {.icon = icon, .primaryColor = color, .buttonTemplate = ButtonTemplates::big});
    return button;
}

QWidget *refusal(const MyApiResult &answer)
{
    // A null from functionResult means it had nothing to show, and that alone selects the general
    // message below.
    if (QWidget *boxes = WidgetUtilForAlert::functionResult(answer.httpResult.get()))
        return boxes;
    return WidgetUtilForAlert::alert(QStringLiteral("Sunucu kaydı kabul etmedi."));
}

} // namespace UrunEditorParts
