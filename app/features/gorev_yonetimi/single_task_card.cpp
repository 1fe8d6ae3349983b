/*
 * Paints the cards of a task strip and handles clicks on the buttons drawn in them, without
 * creating a widget per card. paint() reads the task from a TaskListModel, lays a cached
 * background down and draws text, marks and buttons over it. editorEvent() tests releases against
 * the same rectangles that paint() used, so drawing and clicking agree as long as both go through
 * the static rectangle helpers. The callbacks receive the row, not the task.
 */
#include "app/features/gorev_yonetimi/single_task_card.h"

#include "app/features/gorev_yonetimi/date_time_extension.h"
#include "app/features/gorev_yonetimi/gorev_yonetimi_mixin.h"
#include "app/features/gorev_yonetimi/task_conditions.h"
#include "app/features/gorev_yonetimi/task_list_model.h"
#include "app/features/gorev_yonetimi/task_states.h"
#include "shared/ui/controls/custom_colored_container.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/kit_painting.h"

#include <QFontMetrics>
#include <QHash>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QRgb kCardColors[] = {0xFF5C6BC0, 0xFF26A69A, 0xFFEF6C00, 0xFFAD1457};

// The container drawn once per colour and pixel ratio; every card of that colour reuses it.
const QPixmap &background(const QColor &color, qreal dpr)
{
    // Lives as long as the program and is never emptied, which stays small with four card colours
    // per pixel ratio. The returned reference should be used at once, since a later insertion can
    // move the entries.
    static QHash<QString, QPixmap> cache;
    const QString key = color.name() + QString::number(dpr);
    auto it = cache.find(key);
    if (it == cache.end()) {
        CustomColoredContainerDarker card(nullptr, color);
        card.resize(SingleTaskCard::width, SingleTaskCard::height);
        // At a ratio of 2 this holds 540 by 360 device pixels. The ratio is set on the pixmap
        // before rendering, so the container still draws in 270 by 180 logical units.
        QPixmap pixmap(QSize(SingleTaskCard::width, SingleTaskCard::height) * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        // Leaving out DrawWindowBackground keeps the area outside the container's own painting
        // transparent, instead of filling it with the window colour.
        card.render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
        it = cache.insert(key, pixmap);
    }
    return *it;
}

// `_IconLabel`: an icon followed by its text; returns where it ended.
qreal iconLabel(QPainter &painter,
                qreal x,
                qreal y,
                const QString &icon,
                const QString &text,
                const QFont &font,
                qreal maxRight)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawPixmap(QPointF(x, y + 1), KitIcons::pixmap(icon, Qt::white, 14, dpr));
    // The 14 pixel icon plus 4 pixels of space.
    x += 18;
    const QFontMetrics metrics(font);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, int(maxRight - x));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(x, y, maxRight - x, 16), Qt::AlignLeft | Qt::AlignVCenter, shown);
    // Measures the elided text, so the caller can continue right behind what is visible: starting
    // at 16 with 60 pixels of text gives 16 + 18 + 60 = 94.
    return x + metrics.horizontalAdvance(shown);
}

void roundButton(QPainter &painter, const QRect &rect, const QString &icon)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawEllipse(rect);
    const int side = 20;
    // QRect::center() rounds down: for a side of 34 starting at 0 it gives 16. Minus 10 plus 1
    // puts the icon at 7, leaving 7 pixels on both sides of its 20.
    painter.drawPixmap(rect.center() - QPoint(side / 2, side / 2) + QPoint(1, 1),
                       KitIcons::pixmap(icon, Qt::white, side, dpr));
}

} // namespace

SingleTaskCard::SingleTaskCard(Open onOpen, Open onComplete, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_onOpen(std::move(onOpen))
    , m_onComplete(std::move(onComplete))
{}

QList<SingleTaskCard::Mark> SingleTaskCard::marksOf(const TaskModel &task)
{
    QList<Mark> marks;
    // Level 3 gives an upward arrow and level 1 a downward one. A level without a colour of its
    // own is drawn in white.
    if (task.priority != 2) {
        marks.append({task.priority > 2 ? QStringLiteral("arrow_upward")
                                        : QStringLiteral("arrow_downward"),
                      TaskConditions::priorityColor(task.priority).value_or(Qt::white)});
    }
    // Impact borrows the priority colour scale, so equal levels of both show in the same colour.
    if (task.impact != 2) {
        marks.append({QStringLiteral("star"),
                      TaskConditions::priorityColor(task.impact).value_or(Qt::white)});
    }
    return marks;
}

std::optional<SingleTaskCard::DateLine> SingleTaskCard::dateLineOf(const TaskModel &task)
{
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    // The end date wins even when a reminder is set too. The icon below repeats this test and must
    // stay in step with it, or a reminder would carry the calendar icon.
    const std::optional<QDateTime> &due = task.endDate ? task.endDate : task.reminderTime;
    if (!due)
        return std::nullopt;
    // The explicit locale gives Turkish month names whatever the system language is, for example
    // "5 Mart".
    return DateLine{task.endDate ? QStringLiteral("calendar") : QStringLiteral("notifications"),
                    turkish.toString(due->date(), QStringLiteral("d MMMM")),
                    DateTimeExtension::dueDate(*due)};
}

QColor SingleTaskCard::colorFor(int row)
{
    // Row 5 takes index 1, the same colour as row 1. The row must not be negative, because -1 % 4
    // is -1 in C++ and falls before the array.
    return QColor::fromRgba(kCardColors[row % 4]);
}

QRect SingleTaskCard::cardRect(const QRect &item)
{
    // The item is wider than the card by the gap, so the card sits at its left and the spare
    // pixels on the right separate it from the next one.
    return QRect(item.topLeft(), QSize(width, height));
}

QRect SingleTaskCard::openButtonRect(const QRect &item)
{
    const QRect card = cardRect(item);
    // QRect::bottom() is the last row inside the rectangle. For a card at 0 it is 179, so the
    // button starts at 133 and covers rows 133 to 166.
    return QRect(card.left() + 14, card.bottom() - 12 - 34, 34, 34);
}

QRect SingleTaskCard::completeButtonRect(const QRect &item)
{
    const QRect card = cardRect(item);
    // Mirrors the open button: for a card at 0, right() is 269 and the button starts at 223.
    return QRect(card.right() - 12 - 34, card.bottom() - 12 - 34, 34, 34);
}

void SingleTaskCard::paint(QPainter *painter,
                           const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    const auto *model = qobject_cast<const TaskListModel *>(index.model());
    // An index from another model, such as a proxy placed in between, paints nothing.
    if (!model)
        return;
    const TaskModel &task = model->taskAt(index.row());
    const QRect card = cardRect(option.rect);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The view reuses one painter for its items, so pen, font and hints must be put back at the
    // end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawPixmap(card.topLeft(), background(colorFor(index.row()), dpr));
    const qreal left = card.left() + 16;
    const qreal right = card.right() - 12;

    QFont title = option.font;
    title.setBold(true);
    title.setPointSizeF(10.5);
    KitPainting::paintText(*painter,
                           QRectF(left, card.top() + 12, right - left, 40),
                           GorevYonetimiMixin::titleOf(task) + QLatin1Char(' '),
                           title,
                           Qt::white,
                           2,
                           Qt::AlignLeft | Qt::AlignTop);

    QFont small = option.font;
    small.setPointSizeF(9);
    const QFontMetrics smallMetrics(small);
    const QString assigner = task.assigner ? task.assigner->name : QString();
    // The 16 pixels are the box's padding, 8 on each side. For a card at 0 the line runs from 16
    // to 257, so the name gets at most 225 pixels and its box at most 241.
    const QString assignerShown
            = smallMetrics.elidedText(assigner, Qt::ElideRight, int(right - left - 16));
    const QRectF nameBox(
            left, card.top() + 56, smallMetrics.horizontalAdvance(assignerShown) + 16, 22);
    // Without an assigner the box stays empty and unseen, so no bare tag stands on the card.
    if (!assignerShown.isEmpty()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(255, 255, 255, 55));
        painter->drawRoundedRect(nameBox, 6, 6);
        painter->setFont(small);
        painter->setPen(Qt::white);
        painter->drawText(nameBox, Qt::AlignCenter, assignerShown);
    }

    // The state line: priority and impact marks where they are not the middle level.
    qreal x = left;
    const qreal statusY = card.top() + 86;
    for (const Mark &mark : marksOf(task)) {
        painter->drawPixmap(QPointF(x, statusY), KitIcons::pixmap(mark.icon, mark.color, 18, dpr));
        // Each mark moves the state text right by its 18 pixels plus 2. For a card at 0 the text
        // starts at 18 without marks and at 58 with two.
        x += 20;
    }
    QFont state = option.font;
    state.setBold(true);
    state.setPointSizeF(9.5);
    painter->setFont(state);
    painter->setPen(Qt::white);
    painter->drawText(QRectF(x + 2, statusY, right - x - 2, 18),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(state).elidedText(TaskStates::caption(task.taskStatus),
                                                     Qt::ElideRight,
                                                     int(right - x - 2)));

    if (const std::optional<DateLine> line = dateLineOf(task)) {
        const qreal dateY = card.top() + 114;
        qreal end = iconLabel(*painter, left, dateY, line->icon, line->date, small, right);
        // The divider stands 8 pixels behind the date and the remaining time 8 pixels behind the
        // divider, so a date ending at 94 puts them at 102 and 110 minus the icon's own offset of
        // none.
        end += 8;
        painter->setPen(QPen(QColor(255, 255, 255, 150), 1));
        painter->drawLine(QPointF(end, dateY + 1), QPointF(end, dateY + 15));
        iconLabel(*painter,
                  end + 8,
                  dateY,
                  QStringLiteral("schedule"),
                  line->remaining,
                  small,
                  right);
    }

    roundButton(*painter, openButtonRect(option.rect), QStringLiteral("check"));
    // editorEvent() repeats this condition; the two must change together, or an undrawn button
    // would react to clicks.
    if (task.transitionEnabled())
        roundButton(*painter, completeButtonRect(option.rect), QStringLiteral("update"));
    painter->restore();
}

QSize SingleTaskCard::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // Includes the gap, making items 282 by 180, while cardRect() cuts it off again.
    return QSize(width + gap, height);
}

bool SingleTaskCard::editorEvent(QEvent *event,
                                 QAbstractItemModel *model,
                                 const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const auto *tasks = qobject_cast<const TaskListModel *>(model);
    // The row is checked against the model's current size before taskAt() reads it.
    if (!tasks || index.row() >= tasks->rowCount())
        return false;
    // The position and option.rect both use the view's viewport coordinates, so they compare
    // directly.
    const QPoint at = mouse->position().toPoint();
    if (openButtonRect(option.rect).contains(at)) {
        if (m_onOpen)
            m_onOpen(index.row());
        // The click counts as handled even without a callback, so the view does not process it
        // further.
        return true;
    }
    if (tasks->taskAt(index.row()).transitionEnabled()
        && completeButtonRect(option.rect).contains(at)) {
        if (m_onComplete)
            m_onComplete(index.row());
        return true;
    }
    return false;
}
