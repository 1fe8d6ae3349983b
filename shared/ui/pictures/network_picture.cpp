/*
 * Loads one picture's bytes through WidgetUtilForImages and paints them centred, as a movie or a
 * still. For an accepted address, showBytes later settles the state on loaded or failed, asks for
 * a repaint and emits finished. paintEvent goes by that state and takes its frame from the movie
 * if there is one, else from the pixmap.
 */
#include "shared/ui/pictures/network_picture.h"

#include "shared/ui/pictures/widget_util_for_images.h"

#include <QBuffer>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>

NetworkPicture::NetworkPicture(const QUrl &address, QSize size, bool useDiskCache, QWidget *parent)
    : QWidget(parent)
    , m_address(address)
    , m_size(size)
{
    setFixedSize(size);
    // loadData never calls back for a refused address, so the state is settled here; finished is
    // not emitted in this case.
    if (!WidgetUtilForImages::isAllowedAddress(address)) {
        m_state = State::failed;
        return;
    }
    WidgetUtilForImages::loadData(
            address, this, [this](QByteArray bytes) { showBytes(bytes); }, useDiskCache);
}

void NetworkPicture::showBytes(const QByteArray &bytes)
{
    if (!bytes.isEmpty()) {
        QBuffer probe;
        probe.setData(bytes);
        QImageReader reader(&probe);
        // A count of 0 means the format cannot tell its number of frames, so only a certain single
        // frame skips the movie.
        if (reader.supportsAnimation() && reader.imageCount() != 1) {
            // QMovie reads from its device while it plays, so this buffer must live on with the
            // widget, unlike the local probe.
            auto *buffer = new QBuffer(this);
            buffer->setData(bytes);
            m_movie = new QMovie(buffer, QByteArray(), this);
            if (m_movie->isValid()) {
                connect(m_movie, &QMovie::frameChanged, this, [this] { update(); });
                m_movie->start();
                m_state = State::loaded;
            } else {
                // Clearing the pointer lets the same bytes be tried as a still below and keeps
                // isAnimated() false.
                delete m_movie;
                m_movie = nullptr;
            }
        }
        if (!m_movie && m_pixmap.loadFromData(bytes))
            m_state = State::loaded;
    }
    if (m_state != State::loaded)
        m_state = State::failed;
    update();
    Q_EMIT finished(m_state == State::loaded);
}

void NetworkPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap frame = m_movie ? m_movie->currentPixmap() : m_pixmap;
    if (m_state == State::loaded && !frame.isNull()) {
        const QSize scaled = frame.size().scaled(size(), Qt::KeepAspectRatio);
        // A 200 x 200 frame in a 400 x 300 widget scales to 300 x 300 and starts at x = 50, y = 0.
        const QRect target((width() - scaled.width()) / 2,
                           (height() - scaled.height()) / 2,
                           scaled.width(),
                           scaled.height());
        painter.drawPixmap(target, frame);
        return;
    }
    // The placeholder: a light box with a small mountain-and-sun picture sign.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(0xd0, 0xd4, 0xda), 1));
    painter.setBrush(QColor(0xee, 0xf0, 0xf3));
    painter.drawRoundedRect(box, 6, 6);
    const double side = std::min(width(), height()) * 0.4;
    // A shorter side of 19 gives 7.6 and leaves the bare box; 20 gives 8 and gets the sign.
    if (side < 8)
        return;
    const QRectF sign(box.center().x() - side / 2, box.center().y() - side / 2, side, side * 0.8);
    painter.setPen(QPen(QColor(0xa8, 0xae, 0xb8), std::max(1.0, side / 18)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(sign, side / 10, side / 10);
    QPainterPath hills;
    hills.moveTo(sign.left() + side * 0.1, sign.bottom() - side * 0.1);
    hills.lineTo(sign.left() + side * 0.4, sign.top() + side * 0.35);
    hills.lineTo(sign.left() + side * 0.6, sign.bottom() - side * 0.3);
    hills.lineTo(sign.left() + side * 0.72, sign.top() + side * 0.45);
    hills.lineTo(sign.right() - side * 0.1, sign.bottom() - side * 0.1);
    painter.drawPath(hills);
    painter.drawEllipse(QPointF(sign.right() - side * 0.25, sign.top() + side * 0.22),
                        side * 0.07,
                        side * 0.07);
}
