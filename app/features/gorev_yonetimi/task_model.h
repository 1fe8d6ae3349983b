#pragma once

#include "app/features/gorev_yonetimi/task_personnel.h"
#include "app/features/gorev_yonetimi/web_form/web_form_model.h"
#include "shared/base/my_json.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// A task of the task service.
struct TaskModel
{
    qint64 reference = 0; // 0: not saved yet
    QString description;
    std::optional<TaskPersonnel> assigner;
    std::optional<TaskPersonnel> assignedTo;
    std::optional<QDateTime> startDate;
    // The end date as the service reports it (shown as the due date).
    std::optional<QDateTime> endDate;
    int taskStatus = 0;
    int priority = 2;
    int impact = 2;
    int pc = 0; // progress in percent
    int flag = 0;
    std::optional<QDateTime> reminderTime;
    // The microseconds within reminderTime's millisecond (0 to 999), which QDateTime cannot
    // hold: a reminder read with microseconds is written back with them.
    int reminderMicros = 0;
    // The finish date the pages let the user choose; sent as "endDate".
    std::optional<QDateTime> completionTime;
    std::optional<QDateTime> lastModified;
    // A read task has a list, a new one none until its page sets one.
    std::optional<QList<TaskPersonnel>> viewers;
    QString notes;
    std::optional<WebFormModel> webform;
    // The states the task may go to next (100: delete).
    std::optional<QList<int>> nstates;

    // Tolerant: a missing or unreadable value keeps the default.
    static TaskModel fromJson(const JsonMap &json);
    // What "save" and "state" send: the keys in the service's order, dates on the 24-hour clock.
    JsonMap toJson() const;

    // The states in which a task card offers the completion form.
    bool transitionEnabled() const { return taskStatus == 2 || taskStatus == 4 || taskStatus == 5; }

    // Notes, viewers, form and next states do not count.
    friend bool operator==(const TaskModel &a, const TaskModel &b);
};

size_t qHash(const TaskModel &task, size_t seed = 0) noexcept;
