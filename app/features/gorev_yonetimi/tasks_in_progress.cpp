/*
 * Shows one of three pages in a horizontal strip through a stacked layout: placeholders, a note
 * for an empty list, or a list view of cards. The constructor builds all three once; setTasks then
 * fills the model and picks the page. The card delegate hands back a row number, which is looked
 * up in the model to give the owner's callback its task.
 */
#include "app/features/gorev_yonetimi/tasks_in_progress.h"

#include "app/features/gorev_yonetimi/shimmer_card.h"
#include "app/features/gorev_yonetimi/single_task_card.h"
#include "app/features/gorev_yonetimi/task_list_model.h"
#include "shared/extensions/theme_data.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

TasksInProgress::TasksInProgress(Open onOpen, Open onComplete, QWidget *parent)
    : QWidget(parent)
    , m_stack(new QStackedLayout(this))
    , m_model(new TaskListModel(this))
    , m_onOpen(std::move(onOpen))
    , m_onComplete(std::move(onComplete))
{
    setObjectName(QStringLiteral("tasksInProgress"));
    const int stripHeight = SingleTaskCard::height + 14;
    // One height for all three pages, so that switching between them does not move what lies
    // around the strip.
    setFixedHeight(stripHeight);

    auto *scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("inProgressPlaceholders"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(SingleTaskCard::gap);
    for (int i = 0; i < placeholderCount; ++i)
        rowLayout->addWidget(new ShimmerCard, 0, Qt::AlignTop);
    // Takes up the spare width, so the placeholders stay together at the left in a strip wider
    // than they need.
    rowLayout->addStretch();
    scroller->setWidget(row);
    m_placeholders = scroller;

    m_empty = new QWidget;
    m_empty->setObjectName(QStringLiteral("inProgressEmpty"));
    auto *emptyLayout = new QVBoxLayout(m_empty);
    emptyLayout->addStretch();
    auto *cheer = new QLabel(QStringLiteral("Tebrikler!"));
    cheer->setObjectName(QStringLiteral("inProgressCheer"));
    cheer->setAlignment(Qt::AlignCenter);
    QFont big = cheer->font();
    big.setPointSizeF(24);
    big.setBold(true);
    cheer->setFont(big);
    QPalette palette = cheer->palette();
    // WindowText is the role in which a QLabel draws its text.
    palette.setColor(QPalette::WindowText, ThemeData::current().colorScheme.primary);
    cheer->setPalette(palette);
    auto *none = new QLabel(QStringLiteral("Bekleyen Aktif Göreviniz Yok"));
    none->setObjectName(QStringLiteral("inProgressNone"));
    none->setAlignment(Qt::AlignCenter);
    emptyLayout->addWidget(cheer);
    emptyLayout->addSpacing(6);
    emptyLayout->addWidget(none);
    emptyLayout->addStretch();

    m_cards = new QListView;
    m_cards->setObjectName(QStringLiteral("inProgressCards"));
    m_cards->setFlow(QListView::LeftToRight);
    m_cards->setWrapping(false);
    // Lets the view measure one card for all, which holds only while the delegate gives every row
    // the same size.
    m_cards->setUniformItemSizes(true);
    m_cards->setFrameShape(QFrame::NoFrame);
    m_cards->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_cards->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_cards->setSelectionMode(QAbstractItemView::NoSelection);
    m_cards->setFocusPolicy(Qt::NoFocus);
    m_cards->viewport()->setAutoFillBackground(false);
    m_cards->setAutoFillBackground(false);
    m_cards->setModel(m_model);
    // Turns a callback that takes a task into one that takes a row. A row past the end of the
    // model is dropped, as the model may have been refilled with fewer tasks, and an empty
    // callback is skipped. The inner lambda copies the callback, since the parameter is gone once
    // rowTask returns.
    const auto rowTask = [this](const Open &open) {
        return [this, open](int taskRow) {
            if (open && taskRow < m_model->rowCount())
                open(m_model->taskAt(taskRow));
        };
    };
    // Uses the members, because the constructor's own parameters were moved from in the
    // initializer list.
    m_cards->setItemDelegate(new SingleTaskCard(rowTask(m_onOpen), rowTask(m_onComplete), m_cards));

    m_stack->addWidget(m_placeholders);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_cards);
}

void TasksInProgress::setTasks(const QList<TaskModel> &tasks, bool loading)
{
    // While loading, the given tasks are ignored and the model keeps its former ones behind the
    // placeholders.
    if (!loading)
        m_model->setTasks(tasks);
    // Loading outranks an empty list: no tasks with loading true shows the placeholders, with
    // loading false the note.
    m_stack->setCurrentWidget(loading ? m_placeholders : tasks.isEmpty() ? m_empty : m_cards);
}
