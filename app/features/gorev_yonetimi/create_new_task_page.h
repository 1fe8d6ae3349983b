#pragma once

#include "app/features/gorev_yonetimi/task_editor_page.h"

class QComboBox;

// The form of a new task inside the dialog "Yeni Görev": who assigns it, the description,
// start and end, the assignee, the viewers, the levels, the flag, the notes and the progress.
// The dialog saves the page's task.
class CreateNewTaskPage : public TaskEditorPage
{
    Q_OBJECT

public:
    explicit CreateNewTaskPage(QWidget *parent = nullptr);

    QComboBox *assignerChooser() const { return m_assigner; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QComboBox *m_assigner;
};
