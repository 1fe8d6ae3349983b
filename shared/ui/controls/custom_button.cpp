#include "shared/ui/controls/custom_button.h"

#include "shared/base/util_for_colors.h"
#include "shared/extensions/context_extension.h"
#include "shared/extensions/number_extension.h"
#include "shared/ui/feedback/circular_progress.h"
#include "shared/ui/kit_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

QPointF alignedPoint(const QRectF &r, Qt::Alignment a)
{
    const qreal x = (a & Qt::AlignLeft)    ? r.left()
                    : (a & Qt::AlignRight) ? r.right()
                                           : r.center().x();
    const qreal y = (a & Qt::AlignTop)      ? r.top()
                    : (a & Qt::AlignBottom) ? r.bottom()
                                            : r.center().y();
    return {x, y};
}

} // namespace

CustomButton::CustomButton(CustomButtonOptions options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("customButton"));
    if (!m_options.baseColor) {
        m_start = QColor(0xFF2855AE);
        m_end = QColor(0xFF7292CF);
        m_captionColor = Qt::white;
    } else if (UtilForColors::isDark(m_options.baseColor->rgba())) {
        m_start = *m_options.baseColor;
        m_end = QColor::fromRgba(UtilForColors::lighten(m_options.baseColor->rgba(), 20));
        m_captionColor = Qt::white;
    } else {
        m_start = QColor::fromRgba(UtilForColors::darken(m_options.baseColor->rgba(), 20));
        m_end = *m_options.baseColor;
        m_captionColor = Qt::black;
    }

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_options.isLoading) {
        layout->addWidget(new CircularProgress(Qt::white, 28), 0, Qt::AlignCenter);
    } else {
        m_button = new QPushButton;
        m_button->setObjectName(QStringLiteral("customButtonPress"));
        m_button->setCursor(Qt::PointingHandCursor);
        m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_button->setStyleSheet(
                QStringLiteral("QPushButton { background: transparent; border: none;"
                               " border-radius: 12px; }"
                               "QPushButton:pressed { background: rgba(255,255,255,40); }"));
        auto *row = new QHBoxLayout(m_button);
        row->setContentsMargins(0, 0, 0, 0);
        row->addSpacing(qRound(NumberExtension::mediumWidthValue(QSize(450, 700))));
        auto *caption = new QLabel(m_options.caption);
        caption->setObjectName(QStringLiteral("customButtonCaption"));
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        caption->setAlignment(Qt::AlignCenter);
        QFont f = caption->font();
        f.setPixelSize(qMax(1, qRound(m_options.fontSize)));
        f.setWeight(QFont::DemiBold);
        caption->setFont(f);
        caption->setStyleSheet(
                QStringLiteral("background: transparent; color: %1;").arg(m_captionColor.name()));
        row->addWidget(caption, 1);
        if (m_options.showArrow) {
            auto *arrow = new QLabel;
            arrow->setObjectName(QStringLiteral("customButtonArrow"));
            arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
            arrow->setPixmap(KitIcons::pixmap(QStringLiteral("right"), m_captionColor, 22, 2.0));
            row->addWidget(arrow);
        }
        row->addSpacing(qRound(NumberExtension::highWidthValue(QSize(450, 700))));
        const auto onPressed = m_options.onPressed;
        connect(m_button, &QPushButton::clicked, this, [onPressed] {
            if (onPressed)
                onPressed();
        });
        layout->addWidget(m_button);
    }
    updateSize();
}

void CustomButton::updateSize()
{
    const QSize screen = ContextExtension::deviceSize(this);
    if (m_options.widthFactor > 0 && screen.width() > 0)
        setFixedWidth(qRound(m_options.widthFactor * screen.width()));
    else if (m_options.width > 0)
        setFixedWidth(qRound(m_options.width));
    if (m_options.heightFactor > 0 && screen.height() > 0)
        setFixedHeight(qRound(ContextExtension::screenHeight(
                screen, m_options.heightFactor, {m_options.minHeight, m_options.maxHeight})));
    else if (m_options.height > 0)
        setFixedHeight(qRound(m_options.height));
}

QSize CustomButton::sizeHint() const
{
    return {qMax(120, qRound(m_options.width)), qMax(24, qRound(m_options.height))};
}

void CustomButton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateSize();
}

void CustomButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 12, 12);
    if (m_options.useGradient) {
        const GradientFlow flow = m_options.gradientFlow.value_or(GradientFlow::leftToRight());
        QLinearGradient g(alignedPoint(rect(), flow.begin), alignedPoint(rect(), flow.end));
        g.setColorAt(0, m_start);
        g.setColorAt(1, m_end);
        p.fillPath(path, g);
    } else {
        p.fillPath(path, m_options.color);
    }
}
