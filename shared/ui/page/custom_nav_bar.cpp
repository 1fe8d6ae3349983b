/*
 * Builds two tab buttons for one particular page and collapses to zero height for the others. The
 * selected index decides the colours during construction; a tap is merely reported to the
 * callback. Whether any buttons were made also tells paintEvent() if there is a bar to draw.
 */
#include "shared/ui/page/custom_nav_bar.h"

#include "shared/extensions/theme_data.h"
#include "shared/ui/kit_icons.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

CustomNavBar::CustomNavBar(int currentIndex,
                           std::optional<PageName> pageName,
                           std::function<void(int)> onTapFunction,
                           QWidget *parent)
    : QWidget(parent)
    , m_current(currentIndex)
{
    setObjectName(QStringLiteral("customNavBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // An unset page name also compares as different, so it gives the empty bar too.
    if (pageName != PageName::selectPeriodAndWareHouse) {
        setFixedHeight(0);
        return;
    }
    const ColorScheme &theme = ThemeData::current().colorScheme;
    // Falls back to 16 when the theme has no such text style or the style has no size.
    const double labelSize
            = ThemeData::current().textTheme.bodyLarge.value_or(TextStyle{}).fontSize.value_or(16);
    QColor faded = theme.onSurface;
    faded.setAlphaF(0.2);
    const struct
    {
        QString caption;
        QString icon;
    } items[] = {{QStringLiteral("Dönem Seç"), QStringLiteral("calendar")},
                 {QStringLiteral("Ambar Seç"), QStringLiteral("warehouse")}};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QToolButton;
        // An index other than 0 or 1 selects neither tab, and both are drawn faded.
        const bool selected = i == currentIndex;
        const QColor color = selected ? theme.onSurface : faded;
        button->setText(items[i].caption);
        button->setIcon(KitIcons::icon(items[i].icon, color, 40));
        button->setIconSize(QSize(40, 40));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setChecked(selected);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setCursor(Qt::PointingHandCursor);
        // The colour is written with its alpha, as the plain name would drop it and show the faded
        // caption at full strength. The size is rounded to whole pixels, so 15.6 becomes 16.
        button->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-size: %2px;"
                                             " border-radius: 0; padding-top: 6px; }")
                                      .arg(color.name(QColor::HexArgb))
                                      .arg(qRound(labelSize)));
        // The callback and the index are copied into the lambda, because both the parameter and
        // the loop variable are gone by the time of a tap.
        connect(button, &QToolButton::clicked, this, [onTapFunction, i] {
            if (onTapFunction)
                onTapFunction(i);
        });
        m_items.push_back(button);
        layout->addWidget(button);
    }
    setFixedHeight(80);
}

void CustomNavBar::paintEvent(QPaintEvent *)
{
    if (m_items.isEmpty())
        return;
    QPainter p(this);
    p.fillRect(rect(), QColor(0xFFE0E0E0));
    // Drawn after the background, which would otherwise cover this one pixel line along the top
    // edge.
    p.fillRect(QRect(0, 0, width(), 1), QColor(0xFFC8C8C8));
}
