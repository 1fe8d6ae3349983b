/*
 * Reads SVG icon text from the assets folder, recolours it and draws it into pixmaps, from which
 * icons and round tool buttons are built. The text is cached by name for the life of the process,
 * so another colour or size needs no second read. Picture assets bypass that cache and are loaded
 * straight from their path.
 */
#include "shared/ui/kit_icons.h"

#include "shared/base/util_for_assets.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>

namespace {

QByteArray svgText(const QString &name)
{
    static QHash<QString, QByteArray> cache;
    auto it = cache.find(name);
    if (it != cache.end())
        return *it;
    QFile file(UtilForAssets::path(QStringLiteral("icons/") + name + QStringLiteral(".svg")));
    QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // A file that can't be opened is stored as empty text, so it isn't tried again and its icon is
    // a transparent pixmap.
    cache.insert(name, text);
    return text;
}

} // namespace

QPixmap KitIcons::pixmap(const QString &name, const QColor &color, int size, qreal dpr)
{
    QByteArray text = svgText(name);
    // Device pixels: size 24 at dpr 1.5 gives 36. The floor of 1 avoids a null pixmap, which can't
    // be painted on.
    const int px = qMax(1, qRound(size * dpr));
    QPixmap pm(px, px);
    pm.fill(Qt::transparent);
    if (!text.isEmpty()) {
        text.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
        QSvgRenderer renderer(text);
        QPainter painter(&pm);
        painter.setRenderHint(QPainter::Antialiasing);
        // The hex colour put into the SVG has no alpha, so translucency comes from the painter.
        painter.setOpacity(color.alphaF());
        renderer.render(&painter, QRectF(0, 0, px, px));
    }
    // Set after painting: with a ratio of 2 set earlier, the painter would scale and the px-sized
    // rectangle would overshoot the pixmap.
    pm.setDevicePixelRatio(dpr);
    return pm;
}

QIcon KitIcons::icon(const QString &name, const QColor &color, int size)
{
    QIcon icon;
    icon.addPixmap(pixmap(name, color, size, 1.0));
    icon.addPixmap(pixmap(name, color, size, 2.0));
    return icon;
}

QToolButton *KitIcons::iconButton(
        const QString &name, const QColor &color, int iconSize, int side, const QString &toolTip)
{
    auto *button = new QToolButton;
    button->setAutoRaise(true);
    button->setIcon(icon(name, color, iconSize));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setFixedSize(side, side);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(toolTip);
    button->setStyleSheet(
            QStringLiteral("QToolButton { border: none; background: transparent;"
                           " border-radius: %1px; }"
                           "QToolButton:hover { background: rgba(128,128,128,40); }"
                           "QToolButton:pressed { background: rgba(128,128,128,80); }")
                    .arg(side / 2));
    return button;
}

QPixmap KitIcons::picture(const QString &relative)
{
    return QPixmap(UtilForAssets::path(relative));
}
