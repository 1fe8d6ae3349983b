/*
 * Paints a result row in layers: the card, then its picture or loading arc, then the title and
 * description. The row's content comes from the roles of ListableItemListModel, where asking for
 * the picture state is also what starts a download. The painter's state is saved first and
 * restored last, because the view goes on using the same painter.
 */
#include "shared/ui/lists/listable_item_card_delegate.h"

#include "shared/extensions/context_extension.h"
#include "shared/ui/lists/listable_item_list_model.h"

#include <QPainter>
#include <QPainterPath>

void ListableItemCardDelegate::paint(QPainter *painter,
                                     const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const ColorScheme &scheme = ContextExtension::colorScheme(nullptr);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The margins make the gap between cards: a row 72 high gives a card 64 high, with the 52
    // picture 6 from its top and bottom.
    const QRectF card = QRectF(option.rect).adjusted(6, 4, -6, -4);
    const bool pressed = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    QColor fill = scheme.dark ? QColor(0x42, 0x42, 0x42) : QColor(Qt::white);
    if (pressed || hovered)
        fill = scheme.dark ? fill.lighter(120) : QColor(0xF1, 0xF5, 0xFD);
    painter->setPen(QPen(scheme.dark ? QColor(0x60, 0x60, 0x60) : QColor(0xDD, 0xE1, 0xE8), 1));
    painter->setBrush(fill);
    painter->drawRoundedRect(card, 8, 8);

    const QRectF picture(
            card.left() + 10, card.center().y() - pictureSide / 2.0, pictureSide, pictureSide);
    const auto state = ListableItemListModel::PictureState(
            index.data(ListableItemListModel::PictureStateRole).toInt());
    // Without a picture the text starts 14 from the card's edge, otherwise at 10 + 52 + 12 = 74. A
    // loading picture already reserves its room, so the text doesn't shift when it arrives.
    qreal textLeft = card.left() + 14;
    if (state != ListableItemListModel::PictureState::none
        && state != ListableItemListModel::PictureState::failed)
        textLeft = picture.right() + 12;
    if (state == ListableItemListModel::PictureState::loaded) {
        const QPixmap pixmap = index.data(Qt::DecorationRole).value<QPixmap>();
        // Fits the whole picture without distortion: 104 by 52 becomes 52 by 26, centred with 13
        // free above and below.
        const QSizeF scaled = QSizeF(pixmap.size()).scaled(picture.size(), Qt::KeepAspectRatio);
        const QRectF target(picture.center().x() - scaled.width() / 2,
                            picture.center().y() - scaled.height() / 2,
                            scaled.width(),
                            scaled.height());
        QPainterPath clip;
        clip.addRoundedRect(picture, 6, 6);
        painter->setClipPath(clip);
        painter->drawPixmap(target, pixmap, pixmap.rect());
        // Without this the title and description would be clipped to the picture's square.
        painter->setClipping(false);
    } else if (state == ListableItemListModel::PictureState::loading) {
        painter->setPen(QPen(scheme.primary, 3, Qt::SolidLine, Qt::RoundCap));
        painter->setBrush(Qt::NoBrush);
        const QRectF arc = QRectF(picture.center() - QPointF(11, 11), QSizeF(22, 22));
        // Angles are in sixteenths of a degree: from 12 o'clock, three quarters of a turn
        // clockwise.
        painter->drawArc(arc, 90 * 16, -270 * 16);
    }

    const QString code = index.data(ListableItemListModel::CodeRole).toString();
    const QString desc = index.data(ListableItemListModel::DescRole).toString();
    const qreal textWidth = card.right() - 12 - textLeft;
    QFont titleFont = option.font;
    titleFont.setBold(true);
    titleFont.setPixelSize(14);
    QFont descFont = option.font;
    descFont.setPixelSize(13);
    const QColor textColour = scheme.dark ? QColor(0xEE, 0xEE, 0xEE) : QColor(0x1F, 0x23, 0x29);
    const QColor descColour = scheme.dark ? QColor(0xBD, 0xBD, 0xBD) : QColor(0x5A, 0x61, 0x6B);
    // A lone title is centred by half its height of 20. With a description, the two lines take 12
    // to 32 and 34 to 54 of the card's 64.
    const qreal titleTop = desc.isEmpty() ? card.center().y() - 10 : card.top() + 12;
    painter->setFont(titleFont);
    painter->setPen(textColour);
    painter->drawText(QRectF(textLeft, titleTop, textWidth, 20),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(titleFont).elidedText(code, Qt::ElideRight, int(textWidth)));
    if (!desc.isEmpty()) {
        painter->setFont(descFont);
        painter->setPen(descColour);
        painter->drawText(QRectF(textLeft, titleTop + 22, textWidth, 20),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(descFont).elidedText(desc, Qt::ElideRight, int(textWidth)));
    }
    painter->restore();
}

QSize ListableItemCardDelegate::sizeHint(const QStyleOptionViewItem &option,
                                         const QModelIndex &) const
{
    // The height is independent of the text, since title and description are each cut to one line.
    return {option.rect.width(), cardHeight};
}
