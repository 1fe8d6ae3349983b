/*
 * Paints one row of the task list by hand: a rounded box, a circle with initials near its right
 * edge, and two lines of text in the space left over. The box comes from the option's rectangle,
 * the circle from the box, and the text area from both, so a change to the box moves everything
 * else. sizeHint adds the gap to the row height, and paint leaves that same gap free below the
 * box.
 */
#include "app/features/gorev_yonetimi/task_row_delegate.h"

#include "app/features/gorev_yonetimi/gorev_yonetimi_mixin.h"
#include "app/features/gorev_yonetimi/task_list_model.h"
#include "shared/extensions/theme_data.h"

#include <QFontMetrics>
#include <QPainter>

void TaskRowDelegate::paint(QPainter *painter,
                            const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    const auto *model = qobject_cast<const TaskListModel *>(index.model());
    // The cast gives null for any other kind of model, a proxy included, and the row then stays
    // blank.
    if (!model)
        return;
    const TaskModel &task = model->taskAt(index.row());
    const ColorScheme &theme = ThemeData::current().colorScheme;

    // The view uses this painter for other rows too, so the pen, brush, font and hint set below
    // must not leak out.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A row 66 high gets a box 59 high: 0.5 off the top, 6.5 off the bottom. The halves let the
    // one-pixel pen cover whole pixels along the top and bottom edges instead of blurring over
    // two.
    const QRectF box = QRectF(option.rect).adjusted(1, 0.5, -1, -gap - 0.5);
    const bool pressed = option.state & QStyle::State_Selected;
    painter->setPen(QPen(QColor(0, 0, 0, 30), 1));
    painter->setBrush(pressed ? theme.primary.lighter(185) : theme.surface);
    painter->drawRoundedRect(box, 10, 10);

    const int side = 36;
    const QRectF circle(box.right() - 12 - side, box.center().y() - side / 2.0, side, side);
    if (task.assignedTo) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(theme.primary);
    } else {
        painter->setPen(QPen(QColor(0, 0, 0, 60), 1.5));
        painter->setBrush(Qt::NoBrush);
    }
    painter->drawEllipse(circle);
    QFont initialsFont = option.font;
    initialsFont.setBold(true);
    initialsFont.setPointSizeF(10.5);
    painter->setFont(initialsFont);
    painter->setPen(theme.onPrimary);
    painter->drawText(circle, Qt::AlignCenter, GorevYonetimiMixin::initialsOf(task.assignedTo));

    // The 20 is the left margin of 12 plus 8 kept free before the circle.
    const QRectF text(
            box.left() + 12, box.top() + 8, circle.left() - box.left() - 20, box.height() - 16);
    QFont titleFont = option.font;
    titleFont.setBold(true);
    titleFont.setPointSizeF(11);
    painter->setFont(titleFont);
    painter->setPen(theme.onSurface);
    // Metrics of the very font the painter holds; with another font the text would be cut too
    // early or too late.
    const QFontMetrics titleMetrics(titleFont);
    painter->drawText(QRectF(text.left(), text.top(), text.width(), text.height() / 2),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      titleMetrics.elidedText(GorevYonetimiMixin::titleOf(task),
                                              Qt::ElideRight,
                                              int(text.width())));
    QFont lineFont = option.font;
    lineFont.setPointSizeF(9.5);
    painter->setFont(lineFont);
    painter->setPen(QColor(0x75, 0x75, 0x75));
    const QFontMetrics lineMetrics(lineFont);
    painter->drawText(QRectF(text.left(), text.center().y(), text.width(), text.height() / 2),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      lineMetrics.elidedText(GorevYonetimiMixin::changeLineOf(task),
                                             Qt::ElideRight,
                                             int(text.width())));
    painter->restore();
}

QSize TaskRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(200, rowHeight + gap);
}
