#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

struct TaskModel;

// A card of the in-progress strip (a TaskListModel) on the darker coloured container: the
// reference and description, the assigner, the priority and impact marks with the state, the
// end date (else the reminder) with the time left, and the buttons: the check mark opens the
// task, the circular arrows (states 2, 4 and 5 only) its completion form.
class SingleTaskCard : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using Open = std::function<void(int row)>;
    SingleTaskCard(Open onOpen, Open onComplete, QObject *parent = nullptr);

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event,
                     QAbstractItemModel *model,
                     const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // A priority or impact mark: a KitIcons name and its colour.
    struct Mark
    {
        QString icon;
        QColor color;
        friend bool operator==(const Mark &, const Mark &) = default;
    };
    // The priority mark (unless the level is 2), then the impact star (unless it is 2).
    static QList<Mark> marksOf(const TaskModel &task);
    // The date line: the end date, else the reminder; empty when the task has neither.
    struct DateLine
    {
        QString icon;
        QString date;
        QString remaining;
    };
    static std::optional<DateLine> dateLineOf(const TaskModel &task);

    // Card i takes colour i mod 4.
    static QColor colorFor(int row);
    static QRect cardRect(const QRect &item);
    static QRect openButtonRect(const QRect &item);
    static QRect completeButtonRect(const QRect &item);

    static constexpr int width = 270;
    static constexpr int height = 180;
    // Between two cards.
    static constexpr int gap = 12;

private:
    Open m_onOpen;
    Open m_onComplete;
};
