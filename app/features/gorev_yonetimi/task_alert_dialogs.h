#pragma once

#include "app/features/gorev_yonetimi/task_model.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

class KitDialog;

// The task feature's dialogs and its way back to the main page. Each dialog opens over the
// window of the screen that asks for it, builds its page anew, and after every successful
// change the main page reloads.
class TaskAlertDialogs
{
public:
    // The open task main page, for the whole process; its GorevYonetimiMixin is a direct child.
    static QPointer<QWidget> &key();

    // Reloads the main page while it is open (still in the navigator's stack); else nothing.
    static void refreshPageRequests();

    // "Yeni Görev": the creation page with "Kaydet" and "İptal".
    static KitDialog *createTaskAlertDialog(QWidget *context);
    // Loads the task again and then opens its update dialog, or the notice that it belongs to
    // another user when none of its people is among the workers. Returns before it opens.
    static void updateTaskAlertDialog(QWidget *context, const TaskModel &task);
    // The state change to `action` (none: the completion form of a card). Opens at once with
    // `task` and takes the reloaded task when that arrives.
    static KitDialog *updateFormAlertDialog(QWidget *context,
                                            const TaskModel &task,
                                            std::optional<int> action = std::nullopt);
    // "Görev Silinecektir Devam Etmek İstiyor Musunuz?" with "Evet" and "Hayır".
    static KitDialog *deleteTaskConfirm(QWidget *context, qint64 reference);

    // The action button's text and, after "Görev ", the success text of a state change.
    static QString actionText(std::optional<int> action);
    static QString actionPastForm(std::optional<int> action);
    // The content of the task dialogs: 90 % of the window's width (at most 900) by 70 % of its
    // height (at most 800).
    static QSize contentSize(const QWidget *context);
};
