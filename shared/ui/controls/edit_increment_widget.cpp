#include "shared/ui/controls/edit_increment_widget.h"

#include "shared/extensions/number_extension.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/increment_button.h"
#include "shared/ui/kit_icons.h"

#include <QHBoxLayout>
#include <QPushButton>

EditIncrementWidget::EditIncrementWidget(EditIncrementOptions options, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("editIncrementWidget"));
    const ColorScheme &scheme = ThemeData::current().colorScheme;
    const QColor green(0xFF4CAF50);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    const int gap = qRound(NumberExtension::lowWidthValue(QSize(450, 700)));
    row->setSpacing(gap);
    m_steps[0] = new IncrementButton(
            options.bigDecrement, options.onBigDecrement, nullptr, scheme.error);
    m_steps[1] = new IncrementButton(
            options.smallDecrement, options.onSmallDecrement, nullptr, scheme.error);
    m_steps[2]
            = new IncrementButton(options.smallIncrement, options.onSmallIncrement, nullptr, green);
    m_steps[3] = new IncrementButton(options.bigIncrement, options.onBigIncrement, nullptr, green);
    m_centre = new QPushButton(options.text);
    m_centre->setObjectName(QStringLiteral("incrementCentre"));
    m_centre->setCursor(Qt::PointingHandCursor);
    if (!options.icon.isEmpty()) {
        m_centre->setIcon(KitIcons::icon(options.icon, QColor(0xFF2196F3), 24));
        m_centre->setIconSize(QSize(20, 20));
    }
    m_centre->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_centre->setFixedHeight(m_steps[0]->height());
    m_centre->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2;"
                                           " border: 1px solid #D0D4DC; border-radius: 4px;"
                                           " padding: 0 6px; font-weight: 600; }")
                                    .arg(scheme.surface.name(), scheme.onSurface.name()));
    const auto onCentre = options.onCentre;
    connect(m_centre, &QPushButton::clicked, this, [onCentre] {
        if (onCentre)
            onCentre();
    });
    row->addWidget(m_steps[0]);
    row->addWidget(m_steps[1]);
    row->addSpacing(gap);
    row->addWidget(m_centre, 2);
    row->addSpacing(gap);
    row->addWidget(m_steps[2]);
    row->addWidget(m_steps[3]);
}
