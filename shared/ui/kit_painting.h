#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// Drawing helpers the kit's painted controls share.
class KitPainting
{
public:
    // Wraps `text` into `rect`, at most `maxLines` lines, the last one cut with an ellipsis.
    // Returns the height used.
    static qreal paintText(QPainter &painter,
                           const QRectF &rect,
                           const QString &text,
                           const QFont &font,
                           const QColor &color,
                           int maxLines,
                           Qt::Alignment align = Qt::AlignCenter);
    // The lines `text` takes at `width`, capped at `maxLines`.
    static int lineCount(const QString &text, const QFont &font, qreal width, int maxLines);
};
