#pragma once

#include "shared/objects/base/my_select_option.h"
#include "shared/ui/controls/button_templates.h"
#include "shared/ui/lists/slidable_row.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QPushButton;
class QWidget;

struct ButtonOptions
{
    std::optional<Qt::Alignment> align;
    double borderRadius = 0;
    // With it, the button is a gradient tile of `primaryColor` showing this element.
    QWidget *contentWidget = nullptr;
    QString desc;
    // An icon of assets/icons.
    QString icon;
    std::optional<double> padding;
    std::optional<QColor> primaryColor;
    // A style sheet that replaces the raised style.
    QString style;
    std::optional<ButtonTemplates> buttonTemplate;
};

// What the ordinary button's options come to.
struct ButtonLook
{
    double baseSize = 14;
    // Background; none: the theme's default.
    std::optional<QColor> color;
    // Caption size; none: inherited.
    std::optional<double> captionSize;
    // Inner padding; none: the style's.
    std::optional<double> innerPadding;
    double descSize = 0;
    double gap = 7;
};

class WidgetUtilForButtons
{
public:
    static QWidget *button(QWidget *context,
                           const QString &caption,
                           std::function<void()> onTap,
                           ButtonOptions options = {});
    static ButtonLook buttonLook(const QWidget *context, const ButtonOptions &options);
    // An icon-only button taking an equal share of its row.
    static QWidget *mini(QWidget *context, std::function<void()> onTap, const QString &icon);
    static QWidget *loading(QWidget *context,
                            std::function<void()> onCancel = {},
                            double size = 100);
    static QWidget *reloadButton(std::function<void()> onTap, double topMargin = 0);
    static QWidget *reloadButtonWithCap(QWidget *context, std::function<void()> onTap);
    static QWidget *clearBtn(std::function<void()> onTap);
    // A drop-down over the width; starts on the last option whose value is `selectedValue`, else
    // the first. `options` is not empty.
    static QWidget *selectButton(const QString &selectedValue,
                                 const QList<MySelectOption> &options,
                                 std::function<void(const MySelectOption &)> onSelect);
    static SlidableRow *simpleSlidableButton(QWidget *context,
                                             const QString &key,
                                             const QColor &avatarColor,
                                             const QString &title,
                                             const QString &subtitle,
                                             SlidableHandler onAvatar,
                                             SlidableHandler onRow,
                                             const QList<SlidableAction> &startActions);
    static void slidableAction(QList<SlidableAction> &actions,
                               const QColor &background,
                               const QString &icon,
                               const QString &label,
                               const QString &key,
                               SlidableHandler handler);
};
