#pragma once

#include "app/features/gorev_yonetimi/counts_model.h"
#include "app/features/gorev_yonetimi/task_model.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
struct TasksSituation;

// What the task main page shows.
struct GorevYonetimiMainPageState
{
    // The search result over `situationTasks`: the list and the calendar show it.
    QList<TaskModel> shownTasks;
    // The last answer for the active situation, unfiltered.
    QList<TaskModel> situationTasks;
    QList<TaskModel> inProgressTasks;
    CountsModel counts;
    // Made with the state, not renewed while the page stays open.
    QDateTime today;
    bool isListLoading = false;
    bool isInProgressLoading = false;
};

// One entry of the task calendar.
struct CalendarEntry
{
    // Index into the list the calendar was made from.
    qsizetype task = 0;
    // The completion time, else the end date, else the reminder time.
    std::optional<QDateTime> keyDate;
    // Day and month name of the key date; empty without one.
    QString label;
    // Hours and minutes of the key date; empty without one.
    QString time;
};

// The task main page's operations and state, without widgets: the sign-in when needed, the
// four requests, the situation choice and the search. The page draws it on every `changed()`;
// the task dialogs find it as a direct child of the page behind `TaskAlertDialogs::key`.
class GorevYonetimiMixin : public QObject
{
    Q_OBJECT

public:
    // `page`: where the warnings show and whose closing drops late answers; none for a mixin
    // without a screen.
    explicit GorevYonetimiMixin(QWidget *page = nullptr);

    const GorevYonetimiMainPageState &state() const { return m_state; }

    // The first situation becomes active.
    void initState();
    // What follows the first frame: signs in when there is no session, then the requests.
    void afterFirstFrame();

    // The counts, both lists and the people, all at once, unless the user has no right to task
    // management. Also the refresh button's and the dialogs' reload.
    virtual void handleInitialRequests();
    void getTaskCounts();
    void loadTasksBySituation();
    void loadTasksInProgress();
    void getWorkers();

    // The drawer's choice: situation `index` becomes active and its list loads.
    void selectSituation(qsizetype index);
    // The tasks of the situation list whose reference and description hold `text`.
    void search(const QString &text);

    // The active situation's title, with " Görevler" unless it holds that word.
    static QString listTitle(const TasksSituation &situation);
    QString listHeader() const;
    // `today` as "26 Aralık 2026".
    QString dateHeader() const;

    // The reference in digits followed by the lower-cased description.
    static QString searchTextOf(const TaskModel &task);
    // The first letters of the first and the last word, upper-cased; empty without a name.
    static QString initialsOf(const std::optional<TaskPersonnel> &person);
    // "<reference>: <description>".
    static QString titleOf(const TaskModel &task);
    // The assigner's name, "  · " and how long ago the task changed.
    static QString changeLineOf(const TaskModel &task);
    static std::optional<QDateTime> keyDateOf(const TaskModel &task);
    // The dated tasks by key date (equal dates in list order), then the undated in list order.
    static QList<CalendarEntry> calenderItems(const QList<TaskModel> &tasks);

Q_SIGNALS:
    void changed();

private:
    bool isMounted() const;
    QWidget *messageContext() const;
    void warn(const std::optional<QString> &text) const;
    void logStartError(const QString &what) const;

    QCoro::Task<> signInThenLoad();
    QCoro::Task<> runCounts(quint64 serial);
    QCoro::Task<> runSituation(quint64 serial, JsonMap request);
    QCoro::Task<> runInProgress(quint64 serial);
    QCoro::Task<> runWorkers(quint64 serial);

    GorevYonetimiMainPageState m_state;
    const bool m_hasPage;
    QPointer<QWidget> m_page;
    // Only the newest request of each kind is taken: an older answer that comes later is
    // dropped (a list of another situation under the new title would be wrong).
    quint64 m_countsSerial = 0;
    quint64 m_situationSerial = 0;
    quint64 m_inProgressSerial = 0;
    quint64 m_workersSerial = 0;
};
