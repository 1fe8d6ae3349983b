/*
 * Hands SlideInItem its timing, 100 ms more per position (position 3 gives 300), and computes the
 * horizontal start offset from the screen width.
 */
#include "shared/ui/lists/animation_for_list_view.h"

#include "shared/extensions/context_extension.h"

AnimationForListView::AnimationForListView(int position, QWidget *item, QWidget *parent)
    : SlideInItem(item, QPoint(450, 0), 500, 100 * position, false, QEasingCurve::OutCubic, parent)
    , m_position(position)
{}

QPoint AnimationForListView::startOffset() const
{
    return QPoint(qRound(ContextExtension::screenWidth(this, 1)), 0);
}
