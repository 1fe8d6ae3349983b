#pragma once

#include "app/features/gorev_yonetimi/task_model.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QListView;
class QStackedLayout;
class SingleTaskCard;
class TaskListModel;

// The strip of tasks in progress: five placeholder cards while they load, "Tebrikler!" over
// "Bekleyen Aktif Göreviniz Yok" when there is none, else the cards side by side.
class TasksInProgress : public QWidget
{
    Q_OBJECT

public:
    using Open = std::function<void(const TaskModel &task)>;
    TasksInProgress(Open onOpen, Open onComplete, QWidget *parent = nullptr);

    void setTasks(const QList<TaskModel> &tasks, bool loading);

    QListView *cards() const { return m_cards; }
    TaskListModel *model() const { return m_model; }
    QWidget *placeholders() const { return m_placeholders; }
    QWidget *emptyNote() const { return m_empty; }

    static constexpr int placeholderCount = 5;

private:
    QStackedLayout *m_stack;
    QWidget *m_placeholders;
    QWidget *m_empty;
    QListView *m_cards;
    TaskListModel *m_model;
    Open m_onOpen;
    Open m_onComplete;
};
