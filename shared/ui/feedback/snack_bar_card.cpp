/*
 * Paints a card from a look handed over at construction: the fill first, then the optional
 * picture, then the text, each over the one before. The rounded path set as the clip holds for all
 * three. The look fixes the height, while the width is left to the parent, with 400 just a hint.
 */
#include "shared/ui/feedback/snack_bar_card.h"

#include "shared/ui/kit_painting.h"

#include <QPainter>
#include <QPainterPath>

SnackBarCard::SnackBarCard(QString text, SnackBarCardLook look, QWidget *parent)
    : QWidget(parent)
    , m_text(std::move(text))
    , m_look(std::move(look))
{
    setFixedHeight(m_look.height);
    setAttribute(Qt::WA_TranslucentBackground);
}

QSize SnackBarCard::sizeHint() const
{
    return {400, m_look.height};
}

void SnackBarCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF r = rect();
    QPainterPath clip;
    clip.addRoundedRect(r, 12, 12);
    p.setClipPath(clip);
    p.fillPath(clip, m_look.background);

    if (!m_look.backgroundPicture.isNull()) {
        // Size in logical pixels, the painter's units, so a pixmap with a device pixel ratio of 2
        // counts half its pixels.
        const QSizeF pic = m_look.backgroundPicture.deviceIndependentSize();
        QRectF box;
        if (m_look.pictureAtCorner) {
            // The box just gives the centre to rotate about; the picture is drawn at its own size
            // and the clip cuts what sticks out. With height 100 and a picture 120 wide, the
            // centre is (-8 + 60, -10 + 47.5) = (52, 37.5).
            box = QRectF(-8, -10, pic.width(), qMax<qreal>(0, height() - 5));
        } else {
            box = QRectF(16, (height() - pic.height()) / 2, pic.width(), pic.height());
        }
        p.save();
        p.translate(box.center());
        p.rotate(m_look.pictureAngleDeg);
        p.drawPixmap(QPointF(-pic.width() / 2, -pic.height() / 2), m_look.backgroundPicture);
        p.restore();
    }

    QFont font = this->font();
    font.setPixelSize(m_look.pixelSize);
    font.setWeight(QFont::Weight(m_look.weight));
    const QRectF textRect = r.adjusted(m_look.horizontalPadding, 8, -m_look.horizontalPadding, -8);
    KitPainting::paintText(
            p, textRect, m_text, font, m_look.textColor, m_look.maxLines, Qt::AlignCenter);
}
