#pragma once

#include "app/features/gorev_yonetimi/task_model.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class DropdownForEffect;
class MyTextController;
class PersonSearchField;
class QLabel;
class QLineEdit;
class QSlider;
class QVBoxLayout;

// What the task detail and creation pages share: the page's own copy of the task, which every
// edit changes at once, the text of each field, the rows both pages show, and the two fields
// the dialog's save check sends the user to. The dialog reads the copy; the page sends nothing.
class TaskEditorPage : public QWidget
{
    Q_OBJECT

public:
    const TaskModel &task() const { return m_task; }
    QWidget *focusNodeforDescription() const { return m_descriptionFocus; }
    QWidget *focusNodeforAssigner() const { return m_assignerFocus; }

    MyTextController *taskDescriptionController;
    MyTextController *taskStartDateController;
    MyTextController *taskFinishDateController;
    MyTextController *taskAssignToController;
    MyTextController *taskViewersController;
    MyTextController *taskNotes;

    // The slider runs in tenths of a percent.
    static constexpr int progressSteps = 1000;

protected:
    enum class Chooser { priority, impact, flag };

    explicit TaskEditorPage(QWidget *parent = nullptr);

    // A scrolling column; the rows go into `column()`.
    QVBoxLayout *column() const { return m_column; }
    void addRow(const QString &icon, QWidget *child);

    // A read-only date field with "Bugünü seç" beside it: a tap on the field opens the
    // date-and-time picker, the button takes the current moment; `onChosen` gets either.
    QWidget *datePickRow(const QString &label,
                         MyTextController *controller,
                         std::function<void(const QDateTime &)> onChosen);
    // A labelled read-only field.
    QWidget *readOnlyField(const QString &label, MyTextController *controller);
    void addAssigneeRow();
    void addViewerRows(const QString &label);
    void addChoosers(const QList<Chooser> &order);
    void addNotesRow();
    void addProgressRow();

    // Shows the task's values in the fields the task's load or an edit changes.
    void showViewers();
    void showProgress();
    void showChoosers();
    // A caption above `field`.
    static QWidget *captioned(const QString &label, QWidget *field);
    static QString fieldStyle();

    TaskModel m_task;
    QPointer<QWidget> m_descriptionFocus;
    QPointer<QWidget> m_assignerFocus;

private:
    QVBoxLayout *m_column;
    PersonSearchField *m_assignee = nullptr;
    QWidget *m_chipsRow = nullptr;
    QVBoxLayout *m_chipsBox = nullptr;
    QSlider *m_progress = nullptr;
    QLabel *m_progressText = nullptr;
    QList<std::pair<Chooser, DropdownForEffect *>> m_choosers;
};
