/*
 * Draws the rows of the calendar list by hand, either as a heading or as an entry, depending on
 * HeadingRole. paint() places everything at fixed pixel offsets from the row's top, and sizeHint()
 * reserves the matching heights, so the two must change together. The base class's paint() is
 * never called, so the selection background is drawn here too.
 */
#include "app/features/gorev_yonetimi/task_info_at_date.h"

#include "app/features/gorev_yonetimi/task_calendar_model.h"
#include "shared/extensions/theme_data.h"

#include <QFontMetrics>
#include <QPainter>

void TaskInfoAtDate::paint(QPainter *painter,
                           const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    const ColorScheme &theme = ThemeData::current().colorScheme;
    const QRect r = option.rect.adjusted(8, 0, -8, 0);
    // The view hands the same painter to row after row, so each path out of this method has to
    // restore it, including the early return for a heading.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.data(TaskCalendarModel::HeadingRole).toBool()) {
        painter->setPen(QPen(QColor(0, 0, 0, 40), 1));
        // A one-pixel pen centred on y + 4.5 covers exactly one pixel row; on a whole number,
        // antialiasing would smear it over two.
        painter->drawLine(QPointF(r.left(), r.top() + 4.5), QPointF(r.right(), r.top() + 4.5));
        QFont heading = option.font;
        heading.setBold(true);
        heading.setPointSizeF(10.5);
        painter->setFont(heading);
        painter->setPen(theme.onSurface);
        painter->drawText(QRect(r.left(), r.top() + 12, r.width(), r.height() - 12),
                          Qt::AlignCenter,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
        return;
    }

    QFont label = option.font;
    label.setBold(true);
    label.setPointSizeF(9.5);
    painter->setFont(label);
    painter->setPen(theme.primary);
    painter->drawText(QRect(r.left(), r.top() + 4, r.width(), 18),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(TaskCalendarModel::LabelRole).toString());

    // The label ends at 22 and the entry spans 24 to 66 of the row's 70 pixels, which leaves 4
    // free before the next row.
    const QRect entry(r.left(), r.top() + 24, r.width(), 42);
    // Drawn before the time, bar and texts so that it lies beneath them; the date label above
    // stays outside the highlight.
    if (option.state & QStyle::State_Selected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(theme.primary.lighter(185));
        painter->drawRoundedRect(entry, 6, 6);
    }
    QFont time = option.font;
    time.setPointSizeF(10);
    painter->setFont(time);
    painter->setPen(theme.onSurface);
    painter->drawText(QRect(entry.left(), entry.top(), 44, entry.height()),
                      Qt::AlignCenter,
                      index.data(TaskCalendarModel::TimeRole).toString());
    painter->setPen(Qt::NoPen);
    painter->setBrush(theme.primary);
    painter->drawRoundedRect(
            QRectF(entry.left() + 48, entry.top() + 6, 3, entry.height() - 12), 1.5, 1.5);

    const int textLeft = entry.left() + 58;
    // QRect::right() is left + width - 1, so a 160-pixel row gives an entry of 144 and a text
    // width of 143 - 58 = 85.
    const int textWidth = entry.right() - textLeft;
    QFont title = option.font;
    title.setBold(true);
    title.setPointSizeF(10);
    painter->setFont(title);
    painter->setPen(theme.onSurface);
    // The text is shortened with the metrics of the same font the painter uses; measuring with
    // another would cut it too early or too late.
    painter->drawText(QRect(textLeft, entry.top() + 2, textWidth, 20),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(title).elidedText(
                              index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textWidth));
    QFont small = option.font;
    small.setPointSizeF(9);
    painter->setFont(small);
    painter->setPen(QColor(0x75, 0x75, 0x75));
    painter->drawText(
            QRect(textLeft, entry.top() + 21, textWidth, 18),
            Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(small).elidedText(index.data(TaskCalendarModel::AssignerRole).toString(),
                                           Qt::ElideRight,
                                           textWidth));
    painter->restore();
}

QSize TaskInfoAtDate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const bool heading = index.data(TaskCalendarModel::HeadingRole).toBool();
    return QSize(160, heading ? headingHeight : entryHeight);
}
