/*
 * Lays out an icon, a gap and an optional child in one row, with the gap measured from the context
 * widget when there is one.
 */
#include "app/features/gorev_yonetimi/row_with_icon_widget.h"

#include "shared/extensions/number_extension.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/kit_icons.h"

#include <QHBoxLayout>
#include <QLabel>

RowWithIconWidget::RowWithIconWidget(const QString &icon,
                                     QWidget *child,
                                     const QWidget *context,
                                     QWidget *parent)
    : QWidget(parent)
    , m_child(child)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *iconLabel = new QLabel;
    iconLabel->setObjectName(QStringLiteral("rowIcon"));
    // Rendered at the widget's pixel ratio so that the 24 pixel icon stays sharp on dense screens.
    iconLabel->setPixmap(KitIcons::pixmap(
            icon, ThemeData::current().colorScheme.primary, 24, devicePixelRatioF()));
    iconLabel->setFixedSize(24, 24);
    layout->addWidget(iconLabel, 0, Qt::AlignVCenter);
    // Without a screen to measure, the gap of the 450 pixel wide window.
    const double gap = context ? NumberExtension::mediumWidthValue(context) : 0;
    // A measured gap is rounded to whole pixels, 12.6 to 13 for instance; zero or less takes the
    // fallback.
    layout->addSpacing(gap > 0 ? qRound(gap) : 13);
    if (m_child)
        layout->addWidget(m_child, 1);
}
