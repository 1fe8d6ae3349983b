#pragma once

#include "app/features/gorev_yonetimi/fault.h"
#include "app/features/gorev_yonetimi/result.h"
#include "app/features/gorev_yonetimi/task_model.h"
#include "app/features/gorev_yonetimi/task_personnel.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class MyTextController;
class ValueBindingRegistry;

// The task operations the task pages and dialogs share: save, delete, change of state and the
// personnel search, each through the task service client. The first three check what they can
// before anything is sent, return at once and report their outcome in a top message, shown
// only while the asking screen still is (a deletion's outcome goes to the current screen).
class CommonServices
{
public:
    using StateResult = Result<TaskModel, Fault>;
    // Runs with the changed task once the service accepted the change.
    using SuccessStep = std::function<void(const StateResult &)>;

    // Saves a new (reference 0) or loaded task. An empty description or a missing assignee is
    // reported with the focus in that field, and nothing is sent. On success the main page is
    // refreshed and the dialog of `context` closes.
    static void createAndUpdateTask(const TaskModel &task,
                                    QWidget *context,
                                    QWidget *focusNodeforAssigner,
                                    QWidget *focusNodeforDescription);

    // `onDeleted` runs after the service confirmed the deletion.
    static void deleteTask(qint64 reference,
                           QWidget *context,
                           std::function<void()> onDeleted = {});

    // Moves the task to the state `action`. A completion (7, 9) of a task with a form sends the
    // form's values, and not before every required entry has one (else the focus goes to the
    // first without, with a warning); any other change sends the task itself. The note is read
    // now.
    static void updateForm(int action,
                           SuccessStep onSuccess,
                           ValueBindingRegistry &registry,
                           QWidget *context,
                           const MyTextController *noteController,
                           const TaskModel &task);

    // The service's people whose name starts with `searchText`, at most 50, leaving out the
    // references of `excludes`; the empty list on any failure.
    static QCoro::Task<QList<TaskPersonnel>> getPersonnelsFromSoap(
            QString searchText,
            QPointer<QWidget> context,
            std::optional<QList<qint64>> excludes = std::nullopt);
};
