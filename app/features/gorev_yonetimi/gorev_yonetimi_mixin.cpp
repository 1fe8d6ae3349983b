#include "app/features/gorev_yonetimi/gorev_yonetimi_mixin.h"

#include "app/features/gorev_yonetimi/drawer_model.h"
#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "app/features/gorev_yonetimi/task_conditions.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/page/page_navigator.h"

#include <QLocale>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace {

const QString kTaskPath = QStringLiteral("task");

QList<TaskModel> readTasks(const JsonValue &answer)
{
    QList<TaskModel> tasks;
    if (const JsonList *list = answer.if_array()) {
        tasks.reserve(qsizetype(list->size()));
        for (const JsonValue &entry : *list) {
            const JsonMap *object = entry.if_object();
            tasks.append(TaskModel::fromJson(object ? *object : JsonMap()));
        }
    }
    return tasks;
}

std::optional<QList<TaskPersonnel>> readWorkers(const JsonValue &answer)
{
    const JsonMap *object = answer.if_object();
    if (!object)
        return std::nullopt;
    QList<TaskPersonnel> people;
    const JsonValue *list = object->if_contains("personnel");
    if (const JsonList *entries = list ? list->if_array() : nullptr) {
        for (const JsonValue &entry : *entries) {
            const JsonMap *person = entry.if_object();
            people.append(TaskPersonnel::fromJson(person ? *person : JsonMap()));
        }
    }
    return people;
}

QDateTime clockNow()
{
    return QDateTime::fromMSecsSinceEpoch(MyClock::now());
}

} // namespace

GorevYonetimiMixin::GorevYonetimiMixin(QWidget *page)
    : QObject(page)
    , m_hasPage(page != nullptr)
    , m_page(page)
{
    m_state.today = clockNow();
}

void GorevYonetimiMixin::initState()
{
    DrawerModel::setSituationActive(0);
}

void GorevYonetimiMixin::afterFirstFrame()
{
    AppErrorHandler::detach(signInThenLoad(), QStringLiteral("GorevYonetimiMixin.initState"));
}

QCoro::Task<> GorevYonetimiMixin::signInThenLoad()
{
    QPointer<GorevYonetimiMixin> self(this);
    KavrentoSoapClient &client = KavrentoSoapClient::getInstance();
    if (client.sessionId) {
        handleInitialRequests();
        co_return;
    }
    co_await client.login();
    if (!self)
        co_return;
    if (client.sessionId)
        handleInitialRequests();
}

void GorevYonetimiMixin::handleInitialRequests()
{
    const std::optional<bool> access = KavrentoSoapClient::getInstance().accessFlag;
    if (access.has_value() && !*access)
        return;
    getTaskCounts();
    loadTasksBySituation();
    loadTasksInProgress();
    getWorkers();
}

bool GorevYonetimiMixin::isMounted() const
{
    if (!m_hasPage)
        return true;
    return m_page && PageNavigator::instance().isMounted(m_page);
}

QWidget *GorevYonetimiMixin::messageContext() const
{
    if (m_page)
        return m_page;
    return KavrentoApplication::hasApp() ? KavrentoApplication::getApp().getCurrentContext()
                                         : nullptr;
}

void GorevYonetimiMixin::warn(const std::optional<QString> &text) const
{
    if (text && !text->isEmpty() && isMounted())
        WidgetUtilForSnackBar::showMessage(messageContext(), *text, MessageTypes::warning);
}

void GorevYonetimiMixin::logStartError(const QString &what) const
{
    UtilForApp::log(QStringLiteral("An error occurred: ") + what, {.category = &lcTasks()});
}

void GorevYonetimiMixin::getTaskCounts()
{
    AppErrorHandler::detach(runCounts(++m_countsSerial),
                            QStringLiteral("GorevYonetimiMixin.getTaskCounts"));
}

QCoro::Task<> GorevYonetimiMixin::runCounts(quint64 serial)
{
    QPointer<GorevYonetimiMixin> self(this);
    try {
        const QString path = kTaskPath;
        const JsonMap body{{"method", "stat"}};
        const std::function<CountsModel(const JsonValue &)> reader = CountsModel::fromJson;
        const Result<CountsModel, Fault> result
                = co_await KavrentoSoapClient::getInstance().apiResult<CountsModel>(
                        path, reader, body);
        if (!self || serial != m_countsSerial)
            co_return;
        if (!result.value) {
            warn(result.fault->text());
            co_return;
        }
        m_state.counts = *result.value;
        Q_EMIT changed();
    } catch (const std::exception &error) {
        if (self)
            logStartError(QString::fromUtf8(error.what()));
    }
}

void GorevYonetimiMixin::loadTasksBySituation()
{
    const std::optional<TasksSituation> active = DrawerModel::getActiveSituation();
    const JsonMap request = active ? active->request : DrawerModel::situations().first().request;
    if (!m_state.isListLoading && isMounted()) {
        m_state.isListLoading = true;
        Q_EMIT changed();
    }
    AppErrorHandler::detach(runSituation(++m_situationSerial, request),
                            QStringLiteral("GorevYonetimiMixin.loadTasksBySituation"));
}

QCoro::Task<> GorevYonetimiMixin::runSituation(quint64 serial, JsonMap request)
{
    QPointer<GorevYonetimiMixin> self(this);
    try {
        const QString path = kTaskPath;
        const std::function<QList<TaskModel>(const JsonValue &)> reader = readTasks;
        const Result<QList<TaskModel>, Fault> result
                = co_await KavrentoSoapClient::getInstance().apiResult<QList<TaskModel>>(
                        path, reader, request);
        if (!self || serial != m_situationSerial)
            co_return;
        if (result.value) {
            m_state.situationTasks = *result.value;
            m_state.shownTasks = m_state.situationTasks;
        } else {
            warn(result.fault->text());
        }
        m_state.isListLoading = false;
        Q_EMIT changed();
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        logStartError(QString::fromUtf8(error.what()));
        if (m_state.isListLoading && serial == m_situationSerial) {
            m_state.isListLoading = false;
            Q_EMIT changed();
        }
    }
}

void GorevYonetimiMixin::loadTasksInProgress()
{
    m_state.isInProgressLoading = true;
    Q_EMIT changed();
    AppErrorHandler::detach(runInProgress(++m_inProgressSerial),
                            QStringLiteral("GorevYonetimiMixin.loadTasksInProgress"));
}

QCoro::Task<> GorevYonetimiMixin::runInProgress(quint64 serial)
{
    QPointer<GorevYonetimiMixin> self(this);
    try {
        const QString path = kTaskPath;
        const JsonMap body{{"method", "list"}, {"type", "in_progress"}};
        const std::function<QList<TaskModel>(const JsonValue &)> reader = readTasks;
        const Result<QList<TaskModel>, Fault> result
                = co_await KavrentoSoapClient::getInstance().apiResult<QList<TaskModel>>(
                        path, reader, body);
        if (!self || serial != m_inProgressSerial)
            co_return;
        if (result.value)
            m_state.inProgressTasks = *result.value;
        else
            warn(result.fault->text());
        m_state.isInProgressLoading = false;
        Q_EMIT changed();
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        logStartError(QString::fromUtf8(error.what()));
        if (serial == m_inProgressSerial) {
            m_state.isInProgressLoading = false;
            Q_EMIT changed();
        }
    }
}

void GorevYonetimiMixin::getWorkers()
{
    AppErrorHandler::detach(runWorkers(++m_workersSerial),
                            QStringLiteral("GorevYonetimiMixin.getWorkers"));
}

QCoro::Task<> GorevYonetimiMixin::runWorkers(quint64 serial)
{
    QPointer<GorevYonetimiMixin> self(this);
    try {
        const QString path = kTaskPath;
        const JsonMap body{{"method", "worker"}};
        const std::function<std::optional<QList<TaskPersonnel>>(const JsonValue &)> reader
                = readWorkers;
        const Result<std::optional<QList<TaskPersonnel>>, Fault> result
                = co_await KavrentoSoapClient::getInstance()
                          .apiResult<std::optional<QList<TaskPersonnel>>>(path, reader, body);
        if (!self || serial != m_workersSerial)
            co_return;
        if (!result.value) {
            warn(result.fault->text());
            co_return;
        }
        // The creation page and the dialogs read the people; the page shows none of them.
        if (*result.value)
            DrawerModel::personnels = **result.value;
    } catch (const std::exception &error) {
        if (self)
            logStartError(QString::fromUtf8(error.what()));
    }
}

void GorevYonetimiMixin::selectSituation(qsizetype index)
{
    DrawerModel::setSituationActive(index);
    loadTasksBySituation();
    Q_EMIT changed();
}

void GorevYonetimiMixin::search(const QString &text)
{
    const QString needle = text.toLower();
    if (needle.isEmpty()) {
        m_state.shownTasks = m_state.situationTasks;
    } else {
        QList<TaskModel> found;
        for (const TaskModel &task : std::as_const(m_state.situationTasks)) {
            if (searchTextOf(task).contains(needle))
                found.append(task);
        }
        m_state.shownTasks = std::move(found);
    }
    Q_EMIT changed();
}

QString GorevYonetimiMixin::listTitle(const TasksSituation &situation)
{
    static const QString word = QStringLiteral("Görevler");
    if (situation.title.contains(word))
        return situation.title;
    return situation.title + QLatin1Char(' ') + word;
}

QString GorevYonetimiMixin::listHeader() const
{
    const std::optional<TasksSituation> active = DrawerModel::getActiveSituation();
    return listTitle(active ? *active : DrawerModel::situations().first());
}

QString GorevYonetimiMixin::dateHeader() const
{
    const QDate day = m_state.today.date();
    return QString::number(day.day()) + QLatin1Char(' ') + TaskConditions::aylar().at(day.month())
           + QLatin1Char(' ') + QString::number(day.year());
}

QString GorevYonetimiMixin::searchTextOf(const TaskModel &task)
{
    return QString::number(task.reference) + task.description.toLower();
}

QString GorevYonetimiMixin::initialsOf(const std::optional<TaskPersonnel> &person)
{
    if (!person)
        return {};
    const QStringList words = person->name.split(QLatin1Char(' '));
    QString initials;
    if (!words.first().isEmpty())
        initials += words.first().left(1).toUpper();
    if (!words.last().isEmpty())
        initials += words.last().left(1).toUpper();
    return initials;
}

QString GorevYonetimiMixin::titleOf(const TaskModel &task)
{
    return QString::number(task.reference) + QStringLiteral(": ") + task.description;
}

QString GorevYonetimiMixin::changeLineOf(const TaskModel &task)
{
    const QString assigner = task.assigner ? task.assigner->name : QString();
    return assigner + QStringLiteral("  · ")
           + TaskConditions::findTimeDifference(task.lastModified.value_or(clockNow()));
}

std::optional<QDateTime> GorevYonetimiMixin::keyDateOf(const TaskModel &task)
{
    if (task.completionTime)
        return task.completionTime;
    if (task.endDate)
        return task.endDate;
    return task.reminderTime;
}

QList<CalendarEntry> GorevYonetimiMixin::calenderItems(const QList<TaskModel> &tasks)
{
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    // The moment of each key date, worked out once: a local time's conversion is dear.
    std::vector<std::pair<qint64, CalendarEntry>> dated;
    QList<CalendarEntry> undated;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        CalendarEntry entry;
        entry.task = i;
        entry.keyDate = keyDateOf(tasks.at(i));
        if (entry.keyDate) {
            const QDate day = entry.keyDate->date();
            entry.label = QString::number(day.day()) + QLatin1Char(' ')
                          + TaskConditions::aylar().at(day.month());
            entry.time = turkish.toString(entry.keyDate->time(), QStringLiteral("HH:mm"));
            const qint64 moment = entry.keyDate->toMSecsSinceEpoch();
            dated.emplace_back(moment, std::move(entry));
        } else {
            undated.append(std::move(entry));
        }
    }
    std::stable_sort(dated.begin(), dated.end(), [](const auto &a, const auto &b) {
        return a.first < b.first;
    });
    QList<CalendarEntry> entries;
    entries.reserve(qsizetype(dated.size()) + undated.size());
    for (auto &[moment, entry] : dated)
        entries.append(std::move(entry));
    entries.append(undated);
    return entries;
}
