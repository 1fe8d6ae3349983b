/*
 * Shows a picture message as a thumbnail that starts as a square and takes the picture's
 * proportions once loaded. A tap calls open(), which pushes the full screen page with the picture
 * already at hand.
 */
#include "app/features/chat/image_message_tile.h"

#include "app/features/chat/full_screen_image.h"
#include "shared/ui/page/my_navigator.h"
#include "shared/ui/pictures/build_cached_network_image.h"
#include "shared/ui/tap_filter.h"

#include <QHBoxLayout>
#include <QPointer>

ImageMessageTile::ImageMessageTile(const QString &url, bool mine, QWidget *parent)
    : QWidget(parent)
    , m_url(url)
{
    setObjectName(QStringLiteral("ImageMessageTile"));
    CachedNetworkImageOptions options;
    options.url = url;
    options.width = side;
    options.height = side;
    m_picture = new BuildCachedNetworkImage(std::move(options));
    m_picture->setCursor(Qt::PointingHandCursor);
    m_picture->setStyleSheet(QStringLiteral("background: #EEF1F6; border-radius: 10px;"));
    // Without this attribute a QWidget subclass does not paint the background its style sheet
    // gives it.
    m_picture->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 4, 16, 4);
    if (mine)
        row->addStretch(1);
    row->addWidget(m_picture);
    if (!mine)
        row->addStretch(1);
    // Once loaded, the box takes the picture's proportions.
    connect(m_picture, &BuildCachedNetworkImage::stateChanged, this, [this] {
        if (m_picture->state() != BuildCachedNetworkImage::State::shown)
            return;
        // Works in logical pixels: 1200 x 600 at a ratio of 2 is 600 x 300 and becomes 180 x 90.
        // Smaller pictures are enlarged to the same limit.
        const QSize fitted = m_picture->picture().deviceIndependentSize().toSize().scaled(
                side, side, Qt::KeepAspectRatio);
        // An extremely thin picture can round to a side of 0, as 1000 x 2 does; the square is kept
        // then.
        if (!fitted.isEmpty())
            m_picture->setFixedSize(fitted);
    });
    QPointer<ImageMessageTile> self(this);
    TapFilter::attach(m_picture, [self] {
        if (self)
            self->open();
    });
}

void ImageMessageTile::open()
{
    // Before loading is done the picture can be null, in which case the full screen page loads it
    // from the address.
    if (MyNavigator *navigator = MyNavigator::of(this))
        navigator->pushPage(new FullScreenImage(m_url, m_picture->picture()));
}
