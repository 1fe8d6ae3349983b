/*
 * Paints a round icon badge into a pixmap and hands it out in a label of fixed size. The message
 * type chooses the circle's colour and, when the options name no icon, the icon too; a missing
 * type counts as info in both choices.
 */
#include "shared/ui/widget_util_for_icons.h"

#include "shared/ui/kit_icons.h"

#include <QLabel>
#include <QPainter>

QColor WidgetUtilForIcons::circleColor(std::optional<MessageTypes> messageTemplate)
{
    switch (messageTemplate.value_or(MessageTypes::info)) {
    case MessageTypes::error:
        return QColor(0xFFFF0000);
    case MessageTypes::success:
        return QColor(0xFF009900);
    case MessageTypes::warning:
        return QColor(0xFFFF9800);
    case MessageTypes::info:
        break;
    }
    return QColor(0xFF3C3D3D);
}

QString WidgetUtilForIcons::defaultIcon(std::optional<MessageTypes> messageTemplate)
{
    switch (messageTemplate.value_or(MessageTypes::info)) {
    case MessageTypes::error:
        return QStringLiteral("error");
    case MessageTypes::success:
        return QStringLiteral("check");
    case MessageTypes::warning:
        return QStringLiteral("alarm");
    case MessageTypes::info:
        break;
    }
    return QStringLiteral("warning");
}

QLabel *WidgetUtilForIcons::circularIcon(CircularIconOptions options)
{
    const QColor circle = circleColor(options.messageTemplate);
    const QString icon
            = options.iconData.isEmpty() ? defaultIcon(options.messageTemplate) : options.iconData;
    const int padding = 8;
    // With the default icon size of 24 the badge is 24 + 2 * 8 = 40 wide, painted on 80 x 80
    // device pixels. The pixmap knows its ratio, so the drawing below works in the 40-unit
    // coordinates.
    const int side = options.iconSize + 2 * padding;
    const qreal dpr = 2.0;
    QPixmap pm(qRound(side * dpr), qRound(side * dpr));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    {
        // The block ends the painter before the label takes the pixmap.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(circle);
        p.drawEllipse(QRectF(0, 0, side, side));
        p.drawPixmap(QPointF(padding, padding),
                     KitIcons::pixmap(icon, Qt::white, options.iconSize, dpr));
    }
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("circularIcon"));
    label->setPixmap(pm);
    label->setFixedSize(side, side);
    // The colour and icon name cannot be read back from the painted pixmap, so both are kept as
    // properties.
    label->setProperty("circleColor", circle);
    label->setProperty("iconName", icon);
    return label;
}
