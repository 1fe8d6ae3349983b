#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The kit's line icons (assets/icons/<name>.svg), drawn in any colour.
class QToolButton;

class KitIcons
{
public:
    // A flat round icon button (no caption) of `side` pixels.
    static QToolButton *iconButton(const QString &name,
                                   const QColor &color,
                                   int iconSize,
                                   int side,
                                   const QString &toolTip = {});
    static QPixmap pixmap(const QString &name, const QColor &color, int size, qreal dpr = 1.0);
    static QIcon icon(const QString &name, const QColor &color, int size = 48);
    // A picture asset (png, jpg) by its path under the assets folder; null when missing.
    static QPixmap picture(const QString &relative);
};
