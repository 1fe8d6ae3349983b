/*
 * Stacks the given widgets in a scroll area, each wrapped in a SlideInItem whose delay grows with
 * its position. The wrappers run their own animations once shown, so nothing here has to start
 * them.
 */
#include "shared/ui/lists/widget_util_for_animation.h"

#include "shared/ui/lists/slide_in_item.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A scroll area that asks only for the height of its content.
class ShrinkScrollArea : public QScrollArea
{
public:
    // The base class limits its own hint, which could cut a long list short. Here the content's
    // full hint plus the area's margins is requested; a layout may still grant less, and then the
    // content scrolls.
    QSize sizeHint() const override
    {
        const QWidget *content = widget();
        if (!content)
            return QScrollArea::sizeHint();
        const QMargins m = contentsMargins();
        return content->sizeHint() + QSize(m.left() + m.right(), m.top() + m.bottom());
    }
};

// Quick at first and slow towards the end; the last point must be (1, 1) for the motion to arrive
// fully.
QEasingCurve easeCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1.0), QPointF(1.0, 1.0));
    return curve;
}

} // namespace

QWidget *WidgetUtilForAnimation::listViewWithSlide(const QList<QWidget *> &children,
                                                   ListViewWithSlideOptions options)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("slideListContent"));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(options.padding.value_or(QMargins()));
    layout->setSpacing(0);
    // Counts the children really added, so a null entry leaves no pause: for A, null, B the delays
    // are 0 and 50 ms.
    int position = 0;
    for (QWidget *child : children) {
        if (!child)
            continue;
        layout->addWidget(new SlideInItem(
                child, QPoint(0, 50), 400, position * staggerMs, true, easeCurve()));
        auto *gap = new QWidget;
        gap->setFixedHeight(10);
        layout->addWidget(gap);
        ++position;
    }
    layout->addStretch(0);

    auto *area = new ShrinkScrollArea;
    area->setObjectName(QStringLiteral("slideList"));
    // Keeps the content as wide as the viewport, which is why no horizontal bar is needed.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (options.physics == ListPhysics::neverScrollable)
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    return area;
}
