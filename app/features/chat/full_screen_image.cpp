/*
 * Shows one picture full screen and lets the user zoom and pan it. Wheel and pinch both end in
 * zoomBy(), which changes m_zoom and the view's transform together. m_zoom is relative to the
 * fitted size, so fit() can rebuild the transform after a new picture or a resize. FullScreenImage
 * supplies the picture, either at once or when its hidden loader has it.
 */
#include "app/features/chat/full_screen_image.h"

#include "shared/ui/page/custom_page.h"
#include "shared/ui/pictures/build_cached_network_image.h"

#include <QGestureEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPinchGesture>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

ZoomablePictureView::ZoomablePictureView(QWidget *parent)
    : QGraphicsView(parent)
{
    setObjectName(QStringLiteral("zoomablePicture"));
    setScene(new QGraphicsScene(this));
    m_item = scene()->addPixmap(QPixmap());
    m_item->setTransformationMode(Qt::SmoothTransformation);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("background: transparent;"));
    viewport()->setAutoFillBackground(false);
    setDragMode(QGraphicsView::ScrollHandDrag);
    // Scaling keeps the point under the mouse in place, so the wheel zooms towards it.
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    viewport()->grabGesture(Qt::PinchGesture);
}

void ZoomablePictureView::setPicture(const QPixmap &picture)
{
    m_item->setPixmap(picture);
    // The scene rectangle does not shrink by itself, so without this a smaller picture would keep
    // the panning area of a larger one before it.
    scene()->setSceneRect(m_item->boundingRect());
    m_zoom = 1.0;
    fit();
}

bool ZoomablePictureView::hasPicture() const
{
    return !m_item->pixmap().isNull();
}

// Fits the picture, then applies the kept zoom on top. A 2000 x 1000 picture in a 500 x 500 view
// gets a scale of about 0.25, and with m_zoom at 2 about 0.5.
void ZoomablePictureView::fit()
{
    resetTransform();
    if (!hasPicture())
        return;
    fitInView(m_item, Qt::KeepAspectRatio);
    scale(m_zoom, m_zoom);
}

void ZoomablePictureView::zoomBy(double factor)
{
    // The step comes from the clamped zoom: at 6 a factor of 2 gives 8, not 12, so the view is
    // scaled by 8/6 and stays in step with m_zoom.
    const double next = std::clamp(m_zoom * factor, minZoom, maxZoom);
    if (!hasPicture() || qFuzzyCompare(next, m_zoom))
        return;
    const double step = next / m_zoom;
    m_zoom = next;
    scale(step, step);
}

void ZoomablePictureView::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    // One usual wheel notch of 120 gives a factor of about 1.2, and -120 its inverse, so a notch
    // forth and back restores the zoom.
    zoomBy(std::pow(1.0015, delta));
    event->accept();
}

bool ZoomablePictureView::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture)
        return gestureEvent(static_cast<QGestureEvent *>(event));
    return QGraphicsView::event(event);
}

bool ZoomablePictureView::gestureEvent(QGestureEvent *event)
{
    if (auto *pinch = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture))) {
        // scaleFactor() is the change since the previous pinch event, not the total, and can
        // therefore be multiplied in step by step.
        if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
            zoomBy(pinch->scaleFactor());
        event->accept(pinch);
    }
    return true;
}

void ZoomablePictureView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fit();
}

FullScreenImage::FullScreenImage(const QString &url, const QPixmap &picture, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FullScreenImage"));
    m_view = new ZoomablePictureView;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_view);
    if (!picture.isNull()) {
        m_view->setPicture(picture);
    } else {
        CachedNetworkImageOptions options;
        options.url = url;
        // The loader stays hidden and serves just to fetch the picture; as a child of the body it
        // is deleted with it.
        auto *loader = new BuildCachedNetworkImage(std::move(options), body);
        loader->hide();
        connect(loader, &BuildCachedNetworkImage::stateChanged, this, [this, loader] {
            if (loader->state() == BuildCachedNetworkImage::State::shown)
                m_view->setPicture(loader->picture());
        });
    }
    CustomPageOptions options;
    options.title = QString();
    options.body = body;
    options.backgroundColor = QColor(Qt::transparent);
    auto *page = new CustomPage(std::move(options));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
}
