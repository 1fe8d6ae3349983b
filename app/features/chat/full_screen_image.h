#pragma once

#include <QGraphicsView>
#include <QPixmap>
#include <QWidget>

class QGraphicsPixmapItem;
class QGestureEvent;

// The picture viewer: zooms with the wheel and with a pinch, pans by dragging.
class ZoomablePictureView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit ZoomablePictureView(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    bool hasPicture() const;
    // Multiplies the zoom, kept within [minZoom, maxZoom] of the fitted size.
    void zoomBy(double factor);
    double zoom() const { return m_zoom; }

    static constexpr double minZoom = 1.0;
    static constexpr double maxZoom = 8.0;

protected:
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();
    bool gestureEvent(QGestureEvent *event);

    QGraphicsPixmapItem *m_item = nullptr;
    double m_zoom = 1.0;
};

// A picture message full screen, under a title bar with the back arrow.
class FullScreenImage : public QWidget
{
    Q_OBJECT

public:
    // `picture`: the picture as already loaded; a null one is loaded from `url`.
    FullScreenImage(const QString &url, const QPixmap &picture, QWidget *parent = nullptr);

    ZoomablePictureView *view() const { return m_view; }

private:
    ZoomablePictureView *m_view = nullptr;
};
