#include "shared/ui/controls/custom_button_colored.h"

#include "shared/extensions/context_extension.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/pictures/build_cached_network_image.h"
#include "shared/ui/tap_filter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

CustomButtonColored::CustomButtonColored(CustomButtonColoredOptions options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("customButtonColored"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(stripWidth() + 14, 0, 14, 0);
    auto *caption = new QLabel(m_options.caption);
    caption->setObjectName(QStringLiteral("coloredCaption"));
    caption->setWordWrap(true);
    caption->setFont(ThemeData::current()
                             .textTheme.titleMedium.value_or(TextStyle{})
                             .merged(TextStyle{.fontWeight = 600})
                             .toFont(caption->font()));
    row->addWidget(caption, 1);
    m_picture
            = new BuildCachedNetworkImage({.url = m_options.iconUrl, .circle = true, .radius = 20});
    auto *lift = new QWidget;
    auto *liftLayout = new QVBoxLayout(lift);
    // Lifted by 15 above the middle.
    liftLayout->setContentsMargins(0, 0, 0, 30);
    liftLayout->addWidget(m_picture);
    row->addWidget(lift, 0, Qt::AlignRight | Qt::AlignVCenter);
    TapFilter::attach(this, m_options.onTap);
    updateSize();
}

int CustomButtonColored::stripWidth() const
{
    const double w = ContextExtension::screenWidth(ContextExtension::deviceSize(this).isEmpty()
                                                           ? QSize(450, 700)
                                                           : ContextExtension::deviceSize(this),
                                                   0.06,
                                                   30);
    return qRound(w);
}

void CustomButtonColored::updateSize()
{
    const QSize screen = ContextExtension::deviceSize(this);
    // Without a width the tile takes the whole width it is given.
    if (m_options.width > 0)
        setFixedWidth(qRound(m_options.width));
    else
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (m_options.height > 0)
        setFixedHeight(qRound(m_options.height));
    else
        setFixedHeight(qRound((screen.height() > 0 ? screen.height() : 700) * 0.1));
}

void CustomButtonColored::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateSize();
}

void CustomButtonColored::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath card;
    card.addRoundedRect(r, 15, 15);
    p.fillPath(card, ThemeData::current().colorScheme.surface);
    p.save();
    p.setClipPath(card);
    p.fillRect(QRectF(r.left(), r.top(), stripWidth(), r.height()), m_options.color);
    p.restore();
    p.setPen(QPen(m_options.color, 1));
    p.drawPath(card);
}
