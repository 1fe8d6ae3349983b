/*
 * Keeps the people and the list filters in static storage, so that their users work on the same
 * lists. setSituationActive changes the filters' flags in place, and getActiveSituation hands out
 * a copy of the marked one. The people related to a set of tasks are worked out from those tasks
 * alone and not stored.
 */
#include "app/features/gorev_yonetimi/drawer_model.h"

#include "app/features/gorev_yonetimi/task_model.h"
#include "shared/extensions/theme_data.h"

#include <QApplication>
#include <QWidget>

QList<TaskPersonnel> DrawerModel::personnels;

namespace {

bool aScreenIsShown()
{
    // Top-level widgets include hidden windows, so their visibility has to be asked for.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(
            windows.begin(), windows.end(), [](const QWidget *w) { return w->isVisible(); });
}

TasksSituation situation(const char *title, const char *type, const char *icon, QColor color)
{
    return {QString::fromUtf8(title),
            false,
            JsonMap{{"method", "list"}, {"type", type}},
            QString::fromUtf8(icon),
            color};
}

QList<TasksSituation> makeSituations()
{
    // The team list takes the theme's error colour; red before any screen is shown.
    const QColor teamColor = aScreenIsShown() ? ThemeData::current().colorScheme.error
                                              : QColor::fromRgba(0xFFF44336);
    return {
            situation("Aktif Görevler", "active", "check_circle", QColor::fromRgba(0xFFFF9800)),
            situation("İzlediğim", "viewed", "visibility", Qt::black),
            situation("Tamamlanmış", "completed", "add_box", Qt::black),
            situation("Ekibe Ait", "teamtask", "people", teamColor),
            situation("Bitmesi Gereken", "urgent", "notifications", QColor::fromRgba(0xFFFF5722)),
            situation("Atadığım", "assigned", "alternate_email", QColor::fromRgba(0xFFFFC107)),
    };
}

} // namespace

void DrawerModel::clear()
{
    personnels = QList<TaskPersonnel>();
}

QList<TasksSituation> &DrawerModel::situations()
{
    // Built once, so the team colour is settled at the first call: made before a window is
    // visible, it is not taken from the theme later.
    static QList<TasksSituation> list = makeSituations();
    return list;
}

void DrawerModel::setSituationActive(qsizetype i)
{
    QList<TasksSituation> &list = situations();
    // Walking the whole list also clears the former choice; with i = -1 no entry matches and no
    // filter stays active.
    for (qsizetype k = 0; k < list.size(); ++k)
        list[k].active = k == i;
}

std::optional<TasksSituation> DrawerModel::getActiveSituation()
{
    for (const TasksSituation &s : std::as_const(situations())) {
        if (s.active)
            return s;
    }
    return std::nullopt;
}

QList<TaskPersonnel> DrawerModel::getRelatedPersonelList(const QList<TaskModel> &tasks)
{
    QList<TaskPersonnel> people;
    const auto addOnce = [&people](const std::optional<TaskPersonnel> &person) {
        // A person met again is skipped, so the order is that of first appearance: a task with
        // people 1 and 2, then one with 2 and 3, give 1, 2, 3.
        if (person && !people.contains(*person))
            people.push_back(*person);
    };
    for (const TaskModel &task : tasks) {
        addOnce(task.assignedTo);
        addOnce(task.assigner);
    }
    return people;
}
