/*
 * Sends task saves, deletions, state changes and personnel searches to the task service and
 * reports the outcome to the user. The public task methods check their input, build the JSON body
 * at once and detach a coroutine, so they return before the answer is there. The personnel search
 * is awaited by its caller instead. The asking widget may close during a request, so it travels as
 * a guarded pointer and is tested again before it is used. After a successful change the open task
 * lists are asked to refresh, whether or not the asking widget is still there.
 */
#include "app/features/gorev_yonetimi/common_services.h"

#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "app/features/gorev_yonetimi/task_alert_dialogs.h"
#include "app/features/gorev_yonetimi/web_form/value_binding_registry.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_app.h"
#include "shared/ui/controls/my_text_controller.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/page/page_navigator.h"

#include <QStringList>

#include <exception>

namespace {

const QString kTaskPath = QStringLiteral("task");

// The null test must come first, since the other two checks need a living widget. Being alive is
// not enough: a widget on a page or in a dialog that is no longer shown gets no message.
bool isShown(const QPointer<QWidget> &context)
{
    return context && PageNavigator::instance().isMounted(context)
           && KitDialog::holdsShown(context);
}

void showIfShown(const QPointer<QWidget> &context, const QString &text, MessageTypes type)
{
    if (isShown(context))
        WidgetUtilForSnackBar::showMessage(context, text, type);
}

void focusOn(QWidget *focusNode)
{
    if (focusNode)
        focusNode->setFocus(Qt::OtherFocusReason);
}

// The fault's text; none for none and for an empty one.
std::optional<QString> textOf(const std::optional<Fault> &fault)
{
    std::optional<QString> text = fault ? fault->text() : std::nullopt;
    if (text && text->isEmpty())
        return std::nullopt;
    return text;
}

// Closes the dialog that holds `context`; gives the screen below it (the context itself when
// it lies in no dialog).
QWidget *closeDialogOf(QWidget *context)
{
    // Walks up from the widget and closes the nearest dialog. The parent is read before closing,
    // because the dialog may not outlive that. The result is null for a dialog without a parent,
    // so callers need a fallback.
    for (QWidget *w = context; w; w = w->parentWidget()) {
        if (auto *kitDialog = qobject_cast<KitDialog *>(w)) {
            QWidget *below = kitDialog->parentWidget();
            kitDialog->closeWith(true);
            return below;
        }
        if (auto *dialog = qobject_cast<QDialog *>(w)) {
            QWidget *below = dialog->parentWidget();
            dialog->accept();
            return below;
        }
    }
    return context;
}

QWidget *currentScreen(const QPointer<QWidget> &asking)
{
    // After a wait the user may be on another screen, so the application's current one is
    // preferred. The asking widget is the fallback and may itself be gone, so the result can be
    // null.
    if (KavrentoApplication::hasApp()) {
        if (QWidget *current = KavrentoApplication::getApp().getCurrentContext())
            return current;
    }
    return asking;
}

// `key` names the member that carries the value, which differs by type. The status filter below
// becomes {"Type": "LONG", "Property": "status", "Operator": "=", "NumValue": 0}.
JsonMap filter(const char *type, const char *property, const char *op, const char *key, JsonValue v)
{
    return JsonMap{{"Type", type}, {"Property", property}, {"Operator", op}, {key, std::move(v)}};
}

JsonMap personnelSearchBody(const QString &searchText, const std::optional<QList<qint64>> &excludes)
{
    JsonList filters;
    filters.push_back(filter("LONG", "status", "=", "NumValue", 0));
    filters.push_back(filter("LONG", "empStatus", "!=", "NumValue", 2));
    if (excludes) {
        QStringList references;
        // The references go out as one comma-separated string: 4 and 9 become "4,9". Without a
        // list the filter is left out altogether.
        for (const qint64 reference : *excludes)
            references.append(QString::number(reference));
        filters.push_back(filter("STRING",
                                 "reference",
                                 "NOT IN",
                                 "StringValue",
                                 toJsonValue(references.join(QLatin1Char(',')))));
    }
    // The wildcard stands at the end alone, so names are matched from their start: "Ay" is sent as
    // "Ay%". An empty search text gives "%", which puts no limit on the name.
    filters.push_back(filter("STRING",
                             "fullName",
                             "LIKE",
                             "StringValue",
                             toJsonValue(QString(searchText + QLatin1Char('%')))));
    // Asks for one page of 50 persons in ascending name order. No further page is requested, so a
    // longer result is narrowed by typing more of the name.
    JsonMap params{{"InputType", "json"},
                   {"OutputType", "json2"},
                   {"EntityName", "com.brumo.velmo.crmbase.objects.Personnel"},
                   {"ClassType", -1},
                   {"Fields", JsonList{"reference", "fullName", "orgUnit.parent.description"}},
                   {"PageSize", 50},
                   {"Filters", std::move(filters)},
                   {"OrderBy", JsonMap{{"Property", "fullName"}, {"Desc", false}}}};
    return JsonMap{{"ws.getPage", JsonMap{{"params", std::move(params)}}}};
}

// Accepts null and returns null for a value that is not an object or lacks the key. Calls can
// therefore be nested to follow a path without a check at each step.
const JsonValue *memberOf(const JsonValue *value, std::string_view key)
{
    const JsonMap *object = value ? value->if_object() : nullptr;
    return object ? object->if_contains(key) : nullptr;
}

QList<TaskPersonnel> readPersonnels(const JsonValue &answer)
{
    const JsonValue *list = &answer;
    // Two answer forms are accepted: a bare array, or an envelope whose array lies under Body,
    // getPageResponse and return. A break anywhere on that path gives an empty list and no error.
    if (const JsonMap *object = answer.if_object(); object && object->contains("Envelope"))
        list = memberOf(
                memberOf(memberOf(memberOf(&answer, "Envelope"), "Body"), "getPageResponse"),
                "return");
    QList<TaskPersonnel> persons;
    const JsonList *array = list ? list->if_array() : nullptr;
    if (!array)
        return persons;
    persons.reserve(qsizetype(array->size()));
    for (const JsonValue &element : *array) {
        const JsonMap *person = element.if_object();
        // An element that is not an object still gets an empty person, so the list keeps the
        // length and order of the answer.
        persons.append(person ? TaskPersonnel::fromJson(*person) : TaskPersonnel());
    }
    return persons;
}

QCoro::Task<> sendSave(JsonMap body, bool existing, QPointer<QWidget> context)
{
    // The path and the reader are named locals of the coroutine, so they stay alive across the
    // await below.
    const QString path = kTaskPath;
    // The answer's value is not read.
    const std::function<bool(const JsonValue &)> reader = [](const JsonValue &) {
        return true;
    };
    const Result<bool, Fault> result
            = co_await KavrentoSoapClient::getInstance().apiResult<bool>(path, reader, body);
    if (result.fault) {
        // Joins the exception text, or the general message, with the fault's own text on a second
        // line. The dialog stays open after a fault, so the user's input is not lost.
        const QString detail = result.fault->detail && result.fault->detail->exception
                                       ? *result.fault->detail->exception
                                       : QStringLiteral("Bir Hata Oluştu");
        showIfShown(context,
                    detail + QStringLiteral("\n ") + result.fault->text().value_or(QString()),
                    MessageTypes::error);
        co_return;
    }
    // Comes before the check of the asking widget: the save has succeeded, so the lists must
    // refresh even if the dialog was closed meanwhile.
    TaskAlertDialogs::refreshPageRequests();
    if (!isShown(context))
        co_return;
    // The message goes to what lies below the dialog, because a message on the closing dialog
    // would vanish with it. If the dialog had no parent, the current screen takes it.
    QWidget *below = closeDialogOf(context);
    WidgetUtilForSnackBar::showMessage(below ? below : currentScreen(context),
                                       existing ? QStringLiteral("Görev Başarıyla Güncellendi!")
                                                : QStringLiteral("Görev Başarıyla Atandı!"),
                                       MessageTypes::success);
}

QCoro::Task<> sendDelete(JsonMap body, QPointer<QWidget> context, std::function<void()> onDeleted)
{
    const QString path = kTaskPath;
    const std::function<JsonValue(const JsonValue &)> reader = [](const JsonValue &answer) {
        // A missing "result" becomes a JSON null, which the check after the await treats as a
        // failed deletion.
        const JsonValue *value = memberOf(&answer, "result");
        return value ? *value : JsonValue(nullptr);
    };
    const Result<JsonValue, Fault> result
            = co_await KavrentoSoapClient::getInstance().apiResult<JsonValue>(path, reader, body);
    // The asking confirmation closed before the answer: the outcome goes to the screen now.
    QWidget *screen = currentScreen(context);
    // Just the boolean true counts as deleted; a number or a string such as "true" leads to the
    // error message.
    if (result.value && result.value->is_bool() && result.value->get_bool()) {
        if (screen)
            WidgetUtilForSnackBar::showMessage(
                    screen, QStringLiteral("Görev Başarıyla Silindi"), MessageTypes::success);
        TaskAlertDialogs::refreshPageRequests();
        // Runs even when no screen was left for the message, so the callback must guard whatever
        // it captured.
        if (onDeleted)
            onDeleted();
        co_return;
    }
    if (screen)
        WidgetUtilForSnackBar::showMessage(
                screen,
                textOf(result.fault).value_or(QStringLiteral("Görev Silinemedi")),
                MessageTypes::error);
}

QCoro::Task<> sendState(JsonMap body,
                        CommonServices::SuccessStep onSuccess,
                        QPointer<QWidget> context)
{
    const QString path = kTaskPath;
    const std::function<std::optional<TaskModel>(const JsonValue &)> reader
            = [](const JsonValue &answer) -> std::optional<TaskModel> {
        // An answer that is not an object yields no task, which keeps it apart from a task that
        // was read but has no reference.
        if (const JsonMap *object = answer.if_object())
            return TaskModel::fromJson(*object);
        return std::nullopt;
    };
    const Result<std::optional<TaskModel>, Fault> result
            = co_await KavrentoSoapClient::getInstance().apiResult<std::optional<TaskModel>>(
                    path, reader, body);
    // Three things must hold: the call gave a value, that value holds a task, and the task has a
    // reference other than 0. Anything else is reported as a failure, with the fault's text if
    // there is one.
    if (result.value && *result.value && (*result.value)->reference != 0) {
        // The step belongs to the asking dialog: it runs only while that is shown.
        if (onSuccess && isShown(context))
            onSuccess(CommonServices::StateResult::ofValue(**result.value));
        TaskAlertDialogs::refreshPageRequests();
        co_return;
    }
    showIfShown(context,
                textOf(result.fault).value_or(QStringLiteral("Ters Giden Bir Şeyler Var!!")),
                MessageTypes::error);
}

} // namespace

void CommonServices::createAndUpdateTask(const TaskModel &task,
                                         QWidget *context,
                                         QWidget *focusNodeforAssigner,
                                         QWidget *focusNodeforDescription)
{
    // The raw pointer is wrapped before anything else happens, since the widget may be destroyed
    // while the request runs.
    const QPointer<QWidget> guard(context);
    // The description is checked before the assignee, so with both missing the user sees the
    // description message first. Nothing is sent while either is missing. A description made of
    // spaces alone passes this test.
    if (task.description.isEmpty()) {
        focusOn(focusNodeforDescription);
        showIfShown(
                guard, QStringLiteral(" Görev Açıklaması Boş Bırakılamaz!"), MessageTypes::error);
        return;
    }
    if (!task.assignedTo) {
        focusOn(focusNodeforAssigner);
        showIfShown(
                guard, QStringLiteral("Atanacak Personel Boş Bırakılamaz!"), MessageTypes::error);
        return;
    }
    // The task is turned into JSON here, so the caller's object need not outlive this call. Its
    // reference also decides the later message: 0 reports an assigned task, any other value an
    // updated one.
    JsonMap body{{"method", "save"}, {"bean", task.toJson()}};
    const bool existing = task.reference != 0;
    AppErrorHandler::detach(sendSave(std::move(body), existing, guard),
                            QStringLiteral("CommonServices.createAndUpdateTask"));
}

void CommonServices::deleteTask(qint64 reference, QWidget *context, std::function<void()> onDeleted)
{
    JsonMap body{{"method", "delete"}, {"reference", reference}};
    const QPointer<QWidget> guard(context);
    AppErrorHandler::detach(sendDelete(std::move(body), guard, std::move(onDeleted)),
                            QStringLiteral("CommonServices.deleteTask"));
}

void CommonServices::updateForm(int action,
                                SuccessStep onSuccess,
                                ValueBindingRegistry &registry,
                                QWidget *context,
                                const MyTextController *noteController,
                                const TaskModel &task)
{
    const QPointer<QWidget> guard(context);
    // Without a note field the note is empty, and the request is still sent.
    const QString note = noteController ? noteController->text() : QString();
    JsonMap body{{"method", "state"}, {"reference", task.reference}, {"action", action}};
    // The body takes one of two forms. With a web form, actions 7 and 9 validate it and send its
    // variables; other actions, and tasks without a web form, send the whole task. So action 8 on
    // a task with a form sends "task" and skips validation.
    if (task.webform && (action == 7 || action == 9)) {
        if (const std::optional<WebFormValidation> failure = task.webform->validate()) {
            // A failed validation stops the request: the cursor goes to the field concerned and
            // the warning names it by its description.
            registry.focus(failure->entry.variable);
            showIfShown(guard,
                        failure->entry.description + QStringLiteral(" : ") + failure->message,
                        MessageTypes::warning);
            return;
        }
        JsonMap variables;
        task.webform->saveToMap(variables);
        // An empty note is sent as null in this form, whereas the other form sends it as an empty
        // string.
        body["message"] = note.isEmpty() ? JsonValue(nullptr) : toJsonValue(note);
        body["variables"] = std::move(variables);
    } else {
        body["message"] = toJsonValue(note);
        body["task"] = task.toJson();
    }
    AppErrorHandler::detach(sendState(std::move(body), std::move(onSuccess), guard),
                            QStringLiteral("CommonServices.updateForm"));
}

// The parameters are taken by value because the coroutine still needs them after it is suspended;
// references to a caller's temporaries could dangle by then.
QCoro::Task<QList<TaskPersonnel>> CommonServices::getPersonnelsFromSoap(
        QString searchText, QPointer<QWidget> context, std::optional<QList<qint64>> excludes)
{
    QList<TaskPersonnel> persons;
    try {
        const QString path = QStringLiteral("ws/factory");
        const JsonMap body = personnelSearchBody(searchText, excludes);
        const std::function<QList<TaskPersonnel>(const JsonValue &)> reader = readPersonnels;
        const Result<QList<TaskPersonnel>, Fault> result
                = co_await KavrentoSoapClient::getInstance().apiResult<QList<TaskPersonnel>>(
                        path, reader, body);
        if (result.value) {
            persons = *result.value;
        } else if (const std::optional<QString> text = textOf(result.fault)) {
            // A fault with a text is shown as a warning, and one without text passes silently.
            // Both give an empty list, so the caller cannot tell a fault from a search without
            // matches.
            showIfShown(context, *text, MessageTypes::warning);
        }
    } catch (const std::exception &error) {
        // An exception goes to the log and not to the user. The list is cleared so that no partly
        // filled result is returned, and the awaiting caller does not have to catch it.
        UtilForApp::log(QStringLiteral("An error occurred: ") + QString::fromUtf8(error.what()),
                        {.category = &lcTasks()});
        persons.clear();
    }
    co_return persons;
}
