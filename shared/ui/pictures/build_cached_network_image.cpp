/*
 * Shows a picture fetched by address, either in its own proportions or cut to a circle. The
 * constructor lays out the placeholder and error widgets, fixes the size and starts `load`, a
 * coroutine that fetches the picture through the installed loader or the default one. Each step
 * passes through `setState`, which swaps the visible child, asks for a new layout and repaint and
 * emits `stateChanged`. A fade then raises the opacity that `paintEvent` uses.
 */
#include "shared/ui/pictures/build_cached_network_image.h"

#include "shared/ui/pictures/widget_util_for_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

// One loader shared by all instances, built on first use. An empty function means the default
// fetch.
BuildCachedNetworkImage::Loader &loader()
{
    static BuildCachedNetworkImage::Loader l;
    return l;
}

} // namespace

BuildCachedNetworkImage::BuildCachedNetworkImage(CachedNetworkImageOptions options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("cachedNetworkImage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both widgets share the layout and start hidden; `setState` shows at most the one that fits
    // the state.
    for (QWidget *w : {m_options.placeholder, m_options.errorWidget}) {
        if (w) {
            layout->addWidget(w, 0, Qt::AlignCenter);
            w->hide();
        }
    }
    if (m_options.circle) {
        // The diameter: a radius of 20 gives 40 by 40, and `width` and `height` are ignored.
        const int side = qRound(2 * m_options.radius);
        setFixedSize(side, side);
    } else {
        if (m_options.width)
            setFixedWidth(qRound(*m_options.width));
        if (m_options.height)
            setFixedHeight(qRound(*m_options.height));
    }
    // Comes last so that it overrides the sizes set above. The state stays `empty`, and nothing is
    // fetched or painted.
    if (m_options.url.isEmpty()) {
        setFixedSize(0, 0);
        return;
    }
    (void)load(m_options.url);
}

void BuildCachedNetworkImage::setLoader(Loader l)
{
    loader() = std::move(l);
}

QSize BuildCachedNetworkImage::sizeHint() const
{
    if (m_options.url.isEmpty())
        return {0, 0};
    // Device-independent, so a picture 200 pixels wide with a pixel ratio of 2 asks for 100.
    if (!m_picture.isNull() && !m_options.circle)
        return m_picture.deviceIndependentSize().toSize();
    // Never below 16 by 16, so the widget keeps some room before there is a picture.
    return QWidget::sizeHint().expandedTo({16, 16});
}

void BuildCachedNetworkImage::setState(State state)
{
    m_state = state;
    if (m_options.placeholder)
        m_options.placeholder->setVisible(state == State::loading);
    if (m_options.errorWidget)
        m_options.errorWidget->setVisible(state == State::failed);
    // A picture that cannot be had and has nothing to show instead leaves its place.
    if (state == State::failed && !m_options.errorWidget && !m_options.circle)
        hide();
    updateGeometry();
    update();
    Q_EMIT stateChanged();
}

// The address is taken by value, so the coroutine holds its own copy across the wait. The part
// before the first wait runs inside the constructor, so the first `stateChanged` comes before
// anyone can connect to it.
QCoro::Task<> BuildCachedNetworkImage::load(QString url)
{
    QPointer<BuildCachedNetworkImage> self(this);
    setState(State::loading);
    QPixmap picture;
    if (loader())
        picture = co_await loader()(url);
    else
        picture = co_await WidgetUtilForImages::loadPictureAsync(url);
    // The widget may have been destroyed during the wait; past this point members are touched, so
    // this check must come first.
    if (!self)
        co_return;
    if (picture.isNull()) {
        setState(State::failed);
        co_return;
    }
    m_picture = picture;
    // The opacity is still 0 here, so the picture does not flash at full strength before the fade
    // begins.
    setState(State::shown);
    auto *fade = new QVariantAnimation(this);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(500);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_opacity = v.toReal();
        update();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void BuildCachedNetworkImage::paintEvent(QPaintEvent *)
{
    if (m_state == State::empty)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_options.circle) {
        QPainterPath round;
        round.addEllipse(QRectF(rect()));
        // Painted in every state but `empty`, so the disc stands in while loading and shows
        // through during the fade.
        p.fillPath(round, QColor(0x9E, 0x9E, 0x9E, 200));
        if (m_state != State::shown)
            return;
        p.setClipPath(round);
        p.setOpacity(m_opacity);
        p.drawPixmap(rect(), m_picture);
        return;
    }
    if (m_state != State::shown)
        return;
    // Centred, scaled into the box with its proportions kept.
    const QSizeF target = m_picture.deviceIndependentSize().scaled(size(), Qt::KeepAspectRatio);
    const QRectF box(QPointF((width() - target.width()) / 2, (height() - target.height()) / 2),
                     target);
    p.setOpacity(m_opacity);
    p.drawPixmap(box, m_picture, QRectF(m_picture.rect()));
}
