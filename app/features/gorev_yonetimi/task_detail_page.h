#pragma once

#include "app/features/gorev_yonetimi/task_editor_page.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QPlainTextEdit;

// The page of one task inside the update dialog: it loads the task again after its first
// frame, shows its state with the changes the service offers, and lets the user edit the
// description, the end date, the assignee, the viewers, the levels, the flag, the notes and the
// progress. The dialog saves the page's copy; state changes and deletion start from here.
class TaskDetailPage : public TaskEditorPage
{
    Q_OBJECT

public:
    // `changeFlag`: the user may change the task's state, delete it and save it.
    TaskDetailPage(qint64 reference, bool changeFlag, QWidget *parent = nullptr);

    qint64 reference() const { return m_reference; }
    bool changeFlag() const { return m_changeFlag; }
    bool isLoaded() const { return m_loaded; }

    // Reloads the task from the service; runs once, after the first frame.
    QCoro::Task<> loadTask();
    // The task its dialog has just loaded: shown after the first frame in place of a load.
    void useLoadedTask(TaskModel task) { m_given = std::move(task); }

    // "5.3.2024 - 9:7": a moment chosen for the end date.
    static QString chosenEndText(const QDateTime &moment);

Q_SIGNALS:
    void loaded();

private:
    void fillFields();
    void redraw();
    void finishLoad();

    qint64 m_reference;
    bool m_changeFlag;
    bool m_loaded = false;
    std::optional<TaskModel> m_given;
    QLabel *m_heading;
    QWidget *m_statusRow;
    QPlainTextEdit *m_description;
    QWidget *m_assignerRow = nullptr;
};
