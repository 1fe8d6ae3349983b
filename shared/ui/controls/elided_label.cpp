/*
 * Draws a label on one line, cutting text that is too wide with an ellipsis at the right. Each
 * paint works out the cut again from the current width, while text() keeps the whole string.
 */
#include "shared/ui/controls/elided_label.h"

#include <QPainter>

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setWordWrap(false);
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Width 0 lets a layout shrink the label below its text; QLabel's own hint would hold it open.
    return {0, fontMetrics().height()};
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.setFont(font());
    p.drawText(contentsRect(), int(alignment() | Qt::AlignVCenter), shownText());
}
