/*
 * Builds the kit's buttons, reload and clear icons, drop-down and slidable rows as static
 * factories that keep no state of their own. An ordinary button first has its options resolved by
 * buttonLook, then gets a style sheet, and last a layout of labels for icon, caption and
 * description; mini goes through the same path with an icon alone. button, reloadButton and
 * selectButton return widgets without a parent, so the caller has to place them in a layout or
 * delete them. Tap callbacks connected here are copied into the connection and may be empty.
 */
#include "shared/ui/controls/widget_util_for_buttons.h"

#include "shared/base/util_for_colors.h"
#include "shared/extensions/context_extension_common.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/gradient_tile.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/widget_util_for_progress.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/tap_filter.h"

#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An option without a template compares unequal to each of the three, so it counts as not big.
bool isBig(const ButtonOptions &options)
{
    return options.buttonTemplate == ButtonTemplates::big
           || options.buttonTemplate == ButtonTemplates::bigError
           || options.buttonTemplate == ButtonTemplates::bigPrimary;
}

// The label ignores the mouse so that a press on it reaches the button underneath. It has no
// parent until a layout inside the button takes it.
QLabel *passThroughLabel(const QString &text, const QColor &color)
{
    auto *label = new QLabel(text);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(color.name()));
    return label;
}

} // namespace

// Resolves sizes and colour without creating a widget. With a base size of 14, a big template
// gives caption 18.2, inner padding 16.8, description 14.56 and gap 7; without a big template the
// caption and inner padding stay unset and the description is 11.2.
ButtonLook WidgetUtilForButtons::buttonLook(const QWidget *context, const ButtonOptions &options)
{
    ButtonLook look;
    // Without a context there is no font to measure, so the sizes become plain factors of 1.0.
    look.baseSize = context ? ContextExtensionCommon::defaultFontSize(context) : 1.0;
    const ColorScheme &scheme = ThemeData::current().colorScheme;
    // An explicit primaryColor wins over the template's colour. The template big sets none, so the
    // colour then stays empty and button falls back to the theme's primary.
    look.color = options.primaryColor;
    if (!look.color && options.buttonTemplate == ButtonTemplates::bigError)
        look.color = context ? scheme.error : QColor(Qt::black);
    if (!look.color && options.buttonTemplate == ButtonTemplates::bigPrimary)
        look.color = context ? scheme.primary : QColor(Qt::black);
    if (isBig(options)) {
        look.captionSize = 1.3 * look.baseSize;
        look.innerPadding = 1.2 * look.baseSize;
    }
    // The description follows the caption, so it grows with a big template; without a caption size
    // it follows the base size.
    look.descSize = 0.8 * look.captionSize.value_or(look.baseSize);
    look.gap = look.baseSize / 2;
    return look;
}

QWidget *WidgetUtilForButtons::button(QWidget *context,
                                      const QString &caption,
                                      std::function<void()> onTap,
                                      ButtonOptions options)
{
    // A content widget takes precedence over the rest: caption, icon, description, style and
    // template are not used on this path, and a missing primaryColor becomes black.
    if (options.contentWidget) {
        auto *tile = new GradientTile(options.contentWidget,
                                      options.primaryColor.value_or(QColor(Qt::black)),
                                      options.borderRadius);
        // The tile is a plain QWidget without a clicked signal, so the tap is caught by a filter.
        TapFilter::attach(tile, std::move(onTap));
        return tile;
    }

    const ButtonLook look = buttonLook(context, options);
    auto *button = new QPushButton;
    button->setObjectName(QStringLiteral("kitButton"));
    // Read before any style sheet is set. It stays the label and icon colour when the caller
    // brings a style, since the colours in that string are not parsed here.
    QColor foreground = button->palette().color(QPalette::ButtonText);
    button->setCursor(Qt::PointingHandCursor);
    // A caller's style also does without the computed background, the inner padding and the
    // shadow.
    if (!options.style.isEmpty()) {
        button->setStyleSheet(options.style);
    } else {
        const QColor background = look.color.value_or(ThemeData::current().colorScheme.primary);
        // Black text goes on a background that isLight accepts, white on any other; the labels and
        // the icon take the same colour.
        const QColor text
                = UtilForColors::isLight(background.rgba()) ? QColor(Qt::black) : QColor(Qt::white);
        foreground = text;
        // An inner padding of 16.8 becomes "17px" on all four sides.
        const QString padding = look.innerPadding
                                        ? QStringLiteral("%1px").arg(qRound(*look.innerPadding))
                                        : QStringLiteral("8px 16px");
        // The selector carries the object name set above, so the rules reach this button and not
        // the labels inside it. Renaming the object would lose the style.
        button->setStyleSheet(
                QStringLiteral("QPushButton#kitButton { background: %1; color: %2; border: none;"
                               " border-radius: 6px; padding: %3; font-weight: 600; }"
                               "QPushButton#kitButton:pressed { background: %4; }"
                               "QPushButton#kitButton:disabled { background: #BDBDBD; }")
                        .arg(background.name(),
                             text.name(),
                             padding,
                             background.darker(115).name()));
        auto *shadow = new QGraphicsDropShadowEffect(button);
        shadow->setBlurRadius(8);
        shadow->setOffset(0, 2);
        shadow->setColor(QColor(0, 0, 0, 70));
        button->setGraphicsEffect(shadow);
    }
    // Publishes the resolved sizes as properties, with 0 for an inherited caption size and -1 for
    // no inner padding, as 0 would be a real padding.
    button->setProperty("captionSize", look.captionSize.value_or(0));
    button->setProperty("innerPadding", look.innerPadding.value_or(-1));

    auto *outer = new QVBoxLayout(button);
    // The push button's own hint knows nothing of the caption laid in it: never smaller
    // than what it holds, or the caption is cut.
    outer->setSizeConstraint(QLayout::SetMinimumSize);
    const int pad = qRound(options.padding.value_or(1));
    outer->setContentsMargins(pad, pad, pad, pad);
    outer->setSpacing(2);
    auto *row = new QHBoxLayout;
    row->setSpacing(qRound(look.gap));
    // The stretches do the horizontal alignment: centred puts one on each side, left only the one
    // after the content, right only the one before it. A purely vertical alignment adds neither.
    const Qt::Alignment align = options.align.value_or(Qt::AlignCenter);
    if (align & (Qt::AlignHCenter | Qt::AlignRight))
        row->addStretch(1);
    // Created even for an empty caption, because its font sets the size of the icon below.
    QLabel *captionLabel = passThroughLabel(caption, foreground);
    captionLabel->setObjectName(QStringLiteral("buttonCaption"));
    QFont captionFont = captionLabel->font();
    // The floor of 1 is needed because QFont rejects a pixel size of 0 or less.
    if (look.captionSize)
        captionFont.setPixelSize(qMax(1, qRound(*look.captionSize)));
    captionFont.setWeight(QFont::DemiBold);
    captionLabel->setFont(captionFont);
    if (!options.icon.isEmpty()) {
        auto *iconLabel = passThroughLabel(QString(), foreground);
        iconLabel->setObjectName(QStringLiteral("buttonIcon"));
        // pixelSize() is -1 for a font set in points, which gives an 18 pixel icon. A caption of
        // 18 pixels gives 22, and one of 10 gives 14, raised to the minimum of 16.
        const int size = qMax(16, captionFont.pixelSize() > 0 ? captionFont.pixelSize() + 4 : 18);
        iconLabel->setPixmap(KitIcons::pixmap(options.icon, foreground, size, 2.0));
        row->addWidget(iconLabel);
    }
    // An unused label never got a parent, so nothing else would delete it.
    if (!caption.isEmpty())
        row->addWidget(captionLabel);
    else
        delete captionLabel;
    if (align & (Qt::AlignHCenter | Qt::AlignLeft))
        row->addStretch(1);
    outer->addLayout(row);
    if (!options.desc.isEmpty()) {
        QLabel *descLabel = passThroughLabel(options.desc, foreground);
        descLabel->setObjectName(QStringLiteral("buttonDesc"));
        QFont f = descLabel->font();
        // Rounded like the caption: 14.56 becomes 15 pixels, and a result below 1 is raised to 1.
        f.setPixelSize(qMax(1, qRound(look.descSize)));
        f.setWeight(QFont::Normal);
        f.setItalic(false);
        descLabel->setFont(f);
        descLabel->setAlignment(align);
        outer->addWidget(descLabel);
    }
    // The button is also the context object, so the connection ends with it.
    QObject::connect(button, &QPushButton::clicked, button, [onTap] {
        if (onTap)
            onTap();
    });
    return button;
}

QWidget *WidgetUtilForButtons::mini(QWidget *context,
                                    std::function<void()> onTap,
                                    const QString &icon)
{
    // The empty caption leaves the icon as the row's only item, centred by the default alignment.
    QWidget *b = button(context, QString(), std::move(onTap), {.icon = icon});
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

QWidget *WidgetUtilForButtons::loading(QWidget *context,
                                       std::function<void()> onCancel,
                                       double size)
{
    return WidgetUtilForProgress::simple(context, {.onCancel = std::move(onCancel), .size = size});
}

QWidget *WidgetUtilForButtons::reloadButton(std::function<void()> onTap, double topMargin)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("reloadButton"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // This stretch and the one after the icon keep it in the middle of whatever width the row
    // gets.
    layout->addStretch(1);
    auto *gap = new QWidget;
    gap->setFixedSize(0, topMargin > 0 ? qRound(topMargin) : 0);
    layout->addWidget(gap);
    QToolButton *refresh = KitIcons::iconButton(QStringLiteral("refresh"),
                                                ThemeData::current().colorScheme.primary,
                                                28,
                                                44,
                                                QStringLiteral("Yenile"));
    refresh->setObjectName(QStringLiteral("reloadIcon"));
    QObject::connect(refresh, &QToolButton::clicked, refresh, [onTap] {
        if (onTap)
            onTap();
    });
    layout->addWidget(refresh);
    layout->addStretch(1);
    return row;
}

QWidget *WidgetUtilForButtons::reloadButtonWithCap(QWidget *context, std::function<void()> onTap)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("Ürün Bilgisi"),
                                              {.textTemplate = TextTemplate::bigTextPrimary}));
    // The reload row brings its own stretches, so the icon is centred in the space it gets beside
    // the title, not over the whole width.
    layout->addWidget(reloadButton(std::move(onTap), 0));
    return row;
}

QWidget *WidgetUtilForButtons::clearBtn(std::function<void()> onTap)
{
    QToolButton *clear = KitIcons::iconButton(
            QStringLiteral("cancel"), QColor(0xFFF44336), 26, 40, QStringLiteral("Temizle"));
    clear->setObjectName(QStringLiteral("clearButton"));
    QObject::connect(clear, &QToolButton::clicked, clear, [onTap] {
        if (onTap)
            onTap();
    });
    return clear;
}

QWidget *WidgetUtilForButtons::selectButton(const QString &selectedValue,
                                            const QList<MySelectOption> &options,
                                            std::function<void(const MySelectOption &)> onSelect)
{
    auto *combo = new QComboBox;
    combo->setObjectName(QStringLiteral("selectButton"));
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The loop does not stop at a match: for the values a, b, b and the selection b it ends at
    // index 2, while an unknown value leaves index 0.
    int initial = 0;
    for (int i = 0; i < options.size(); ++i) {
        combo->addItem(options.at(i).text);
        if (options.at(i).value == selectedValue)
            initial = i;
    }
    // Index -1 means no current item, the only valid state of an empty combo box.
    combo->setCurrentIndex(options.isEmpty() ? -1 : initial);
    // activated fires when the user picks an entry, even the current one again, and not for
    // setCurrentIndex, so the starting choice is not reported. The list is captured by value,
    // which keeps the index matched to the entries added above.
    QObject::connect(combo, &QComboBox::activated, combo, [options, onSelect](int index) {
        if (onSelect && index >= 0 && index < options.size())
            onSelect(options.at(index));
    });
    return combo;
}

SlidableRow *WidgetUtilForButtons::simpleSlidableButton(QWidget *context,
                                                        const QString &key,
                                                        const QColor &avatarColor,
                                                        const QString &title,
                                                        const QString &subtitle,
                                                        SlidableHandler onAvatar,
                                                        SlidableHandler onRow,
                                                        const QList<SlidableAction> &startActions)
{
    return new SlidableRow(context,
                           key,
                           avatarColor,
                           title,
                           subtitle,
                           std::move(onAvatar),
                           std::move(onRow),
                           startActions);
}

void WidgetUtilForButtons::slidableAction(QList<SlidableAction> &actions,
                                          const QColor &background,
                                          const QString &icon,
                                          const QString &label,
                                          const QString &key,
                                          SlidableHandler handler)
{
    // Appends to the caller's list, so actions stand in the order of the calls. The braces fill
    // SlidableAction by position; the order of the values has to follow its declaration.
    actions.push_back({background, icon, label, key, std::move(handler)});
}
