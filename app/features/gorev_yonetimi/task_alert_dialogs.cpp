/*
 * Opens the task dialogs over the asking screen and passes what the user decides on to
 * CommonServices. Two of them load the task again through reloadTask: the update dialog waits for
 * the answer before it opens, while the state-change dialog opens on the task it was given and
 * takes the reloaded one later. A StateDialog, shared by the action button, the reload and the
 * success step, carries the state change. Widgets are held by QPointer throughout, because a
 * screen or dialog can go while a request is under way.
 */
#include "app/features/gorev_yonetimi/task_alert_dialogs.h"

#include "app/features/gorev_yonetimi/common_services.h"
#include "app/features/gorev_yonetimi/create_new_task_page.h"
#include "app/features/gorev_yonetimi/drawer_model.h"
#include "app/features/gorev_yonetimi/gorev_yonetimi_mixin.h"
#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "app/features/gorev_yonetimi/task_action_button.h"
#include "app/features/gorev_yonetimi/task_detail_page.h"
#include "app/features/gorev_yonetimi/web_form_builder.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_app.h"
#include "shared/extensions/context_extension.h"
#include "shared/extensions/number_extension.h"
#include "shared/ui/controls/my_text_controller.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/page/page_navigator.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <memory>

// The function-local static is made on first use and returned by reference, so a caller can assign
// the page through it. It turns null by itself when the page is destroyed.
QPointer<QWidget> &TaskAlertDialogs::key()
{
    static QPointer<QWidget> page;
    return page;
}

void TaskAlertDialogs::refreshPageRequests()
{
    QWidget *page = key().data();
    // A page can still exist as an object and yet have left the navigator, so both conditions are
    // tested.
    if (!page || !PageNavigator::instance().isMounted(page))
        return;
    // Searching direct children only keeps the mixin of some page nested deeper from being taken
    // for the main page's own.
    if (auto *mixin = page->findChild<GorevYonetimiMixin *>(QString(), Qt::FindDirectChildrenOnly))
        mixin->handleInitialRequests();
}

namespace {

const QString kTaskPath = QStringLiteral("task");

bool isShown(const QPointer<QWidget> &screen)
{
    // The order matters: the null test comes first, as the other two calls need a living widget.
    return screen && PageNavigator::instance().isMounted(screen) && KitDialog::holdsShown(screen);
}

// The task of a "load" answer; anything but an object gives the empty task.
TaskModel readLoaded(const JsonValue &answer)
{
    if (const JsonMap *object = answer.if_object())
        return TaskModel::fromJson(*object);
    return TaskModel();
}

// Loads the task again; none on a fault, whose text warns in the opening screen while shown.
QCoro::Task<std::optional<TaskModel>> reloadTask(qint64 reference, QPointer<QWidget> opener)
{
    std::optional<TaskModel> task;
    try {
        // These named locals live in the coroutine frame, so they are still there during the
        // co_await even if the call only refers to them.
        const QString path = kTaskPath;
        const JsonMap body{{"method", "load"},
                           {"reference", toJsonValue(QString::number(reference))}};
        const std::function<TaskModel(const JsonValue &)> reader = readLoaded;
        const Result<TaskModel, Fault> result
                = co_await KavrentoSoapClient::getInstance().apiResult<TaskModel>(
                        path, reader, body);
        // A result without a value is taken to hold a fault, which the else branch dereferences
        // untested. The opener is checked only now, after the wait, since it may have closed
        // meanwhile.
        if (result.value) {
            task = *result.value;
        } else if (const std::optional<QString> text = result.fault->text();
                   text && !text->isEmpty() && isShown(opener)) {
            WidgetUtilForSnackBar::showMessage(opener, *text, MessageTypes::warning);
        }
    } catch (const std::exception &error) {
        // The exception ends here, so the caller sees the same empty optional as after a fault.
        UtilForApp::log(QStringLiteral("An error occurred: ") + QString::fromUtf8(error.what()),
                        {.category = &lcTasks()});
    }
    co_return task;
}

void refreshRoot()
{
    if (KavrentoApplication::hasApp())
        KavrentoApplication::getApp().refresh();
}

// The screen for a message once the dialogs are gone.
QWidget *currentScreen(QWidget *fallback)
{
    // The current screen is preferred; `fallback` is returned when there is no application or it
    // has no current context, and it may itself be null.
    if (KavrentoApplication::hasApp()) {
        if (QWidget *current = KavrentoApplication::getApp().getCurrentContext())
            return current;
    }
    return fallback;
}

// The task dialog that holds `widget`, if any.
KitDialog *dialogOf(QWidget *widget)
{
    // The walk begins with `widget` itself and climbs the parents, so the innermost dialog wins. A
    // null widget gives nullptr.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *dialog = qobject_cast<KitDialog *>(w))
            return dialog;
    }
    return nullptr;
}

void greyButton(KitDialog *dialog, const QString &caption)
{
    // The button is found by its caption, so the text must be the very one given in the dialog's
    // button list; otherwise nothing is styled.
    if (QPushButton *button = dialog->button(caption))
        button->setStyleSheet(QStringLiteral("color: #757575;"));
}

KitDialog::Look formLook(const QWidget *context)
{
    KitDialog::Look look;
    // A tap beside the card would otherwise close the dialog and lose what has been typed.
    look.dismissOnTapOutside = false;
    // The content and the card's inner margins.
    look.cardWidth = TaskAlertDialogs::contentSize(context).width() + 40;
    return look;
}

KitDialog *openWithContent(KitDialog *dialog, QWidget *context, QWidget *content)
{
    content->setFixedSize(TaskAlertDialogs::contentSize(context));
    dialog->setContent(content);
    dialog->openOverWindow();
    return dialog;
}

bool isWorker(const std::optional<TaskPersonnel> &person)
{
    // People are matched by reference alone, so a changed name does not matter. A task without
    // that person counts as not belonging to a worker.
    if (!person)
        return false;
    return std::any_of(
            DrawerModel::personnels.cbegin(),
            DrawerModel::personnels.cend(),
            [&](const TaskPersonnel &worker) { return worker.reference == person->reference; });
}

QCoro::Task<> openUpdateDialog(QPointer<QWidget> opener, TaskModel task)
{
    // Taken from the given task before it is overwritten: an answer that is no object yields the
    // empty task, and the page and the notice must still show the number asked for.
    const qint64 reference = task.reference;
    std::optional<TaskModel> reloaded = co_await reloadTask(reference, opener);
    // After a failed reload the given task stays and decides who may open the dialog.
    if (reloaded)
        task = *reloaded;
    // The opening screen went while the task loaded.
    if (!isShown(opener))
        co_return;

    const bool assignerIsWorker = isWorker(task.assigner);
    const bool assigneeIsWorker = isWorker(task.assignedTo);
    const QList<TaskPersonnel> viewers = task.viewers.value_or(QList<TaskPersonnel>());
    // Unlike isWorker, this compares whole TaskPersonnel values through their own ==.
    const bool viewerIsWorker
            = std::any_of(viewers.cbegin(), viewers.cend(), [](const TaskPersonnel &viewer) {
                  return DrawerModel::personnels.contains(viewer);
              });
    // One match is enough to open the page. With a foreign assigner and assignee but a worker
    // among the viewers, the dialog opens without "Kaydet".
    if (!assignerIsWorker && !assigneeIsWorker && !viewerIsWorker) {
        auto *notice
                = new KitDialog(opener,
                                QStringLiteral("Görev Başka Bir Kullanıcıya Aittir"),
                                QString::number(reference)
                                        + QStringLiteral(" numaralı görev başka bir kullanıcıya "
                                                         "aittir!!"),
                                {{QStringLiteral("İptal"), {}}},
                                KitDialog::Look{});
        notice->setObjectName(QStringLiteral("taskOtherUserDialog"));
        greyButton(notice, QStringLiteral("İptal"));
        notice->openOverWindow();
        co_return;
    }

    // Only the assignee may change the task: the same flag gives the page its state and delete
    // buttons and, below, the dialog its "Kaydet".
    auto *page = new TaskDetailPage(reference, assigneeIsWorker);
    // The task has just been loaded: the page need not ask for it again.
    if (reloaded)
        page->useLoadedTask(std::move(*reloaded));
    QPointer<TaskDetailPage> key(page);
    QList<KitDialog::Button> buttons;
    if (assigneeIsWorker) {
        // The task is read from the page at the press, so it carries the edits made up to then.
        buttons.append({QStringLiteral("Kaydet"), [key](KitDialog *) {
                            if (key)
                                CommonServices::createAndUpdateTask(key->task(),
                                                                    key,
                                                                    key->focusNodeforAssigner(),
                                                                    key->focusNodeforDescription());
                        }});
    }
    // Without "Kaydet" there is nothing to cancel, so the button says "Kapat" instead.
    const QString close = assigneeIsWorker ? QStringLiteral("İptal") : QStringLiteral("Kapat");
    buttons.append({close, {}});
    auto *dialog = new KitDialog(
            opener, QStringLiteral("Güncelle "), QString(), buttons, formLook(opener));
    dialog->setObjectName(QStringLiteral("taskUpdateDialog"));
    greyButton(dialog, close);
    openWithContent(dialog, opener, page);
}

// What the state-change dialog works on; its buttons and the reload share it.
struct StateDialog : std::enable_shared_from_this<StateDialog>
{
    // None stands for the completion form; send() and actionPastForm() then both use code 7.
    std::optional<int> action;
    std::shared_ptr<TaskModel> task;
    std::shared_ptr<ValueBindingRegistry> registry;
    // These pointers do not own. The dialog's button holds this state by shared_ptr, and the state
    // merely watches the dialog, its box and the form.
    QPointer<KitDialog> dialog;
    QPointer<QWidget> box;
    QPointer<WebFormBuilder> form;
    // The form's entry values as built, to tell whether the user has changed any.
    JsonMap builtValues;
    // The update dialog of the detail page that opened this one.
    QPointer<KitDialog> below;

    static JsonMap valuesOf(const TaskModel &task)
    {
        // Without a web form the map stays empty, so two such tasks compare equal.
        JsonMap values;
        if (task.webform)
            task.webform->saveToMap(values);
        return values;
    }

    // Typed into the note or changed an entry since the form was built.
    bool isTouched() const
    {
        if (!form)
            return false;
        const MyTextController *note = form->noteEditingController();
        // The comparison is with the values at build time, so an entry changed and then set back
        // counts as untouched, as does a note that has been emptied again.
        return (note && !note->text().isEmpty()) || valuesOf(*task) != builtValues;
    }

    // A new form, with a new registry, on the dialog's task.
    void build()
    {
        if (!box)
            return;
        // The old form is left to the event loop, while `form` points to the new one at once.
        if (form)
            form->deleteLater();
        // A fresh registry keeps the previous form's bindings out of what send() hands over.
        registry = std::make_shared<ValueBindingRegistry>();
        WebFormBuilder::Params params;
        params.task = task;
        params.registry = registry;
        // The entries belong to completing a task: no action, 7 and 9 show them, while 5, for
        // example, gets a form with showEntries false.
        params.showEntries = !action || *action == 7 || *action == 9;
        form = new WebFormBuilder(params);
        form->setObjectName(QStringLiteral("taskStateForm"));
        box->layout()->addWidget(form);
        // Taken after the form is constructed, so anything its construction writes into the task
        // does not pass for a user's change.
        builtValues = valuesOf(*task);
    }

    // The action button: the state change with the form's values and note.
    void send()
    {
        // The form is built again when the reloaded task comes; the box around it stays and
        // takes the answer.
        if (!form || !box)
            return;
        // Holding `self` keeps the state alive until the answer comes, even if the dialog and its
        // button are gone by then. It requires that the state is owned by a shared_ptr, as
        // updateFormAlertDialog makes it.
        CommonServices::SuccessStep done = [self = shared_from_this()](
                                                   const CommonServices::StateResult &) {
            WidgetUtilForSnackBar::showMessage(
                    currentScreen(self->dialog),
                    QStringLiteral("Görev ") + TaskAlertDialogs::actionPastForm(self->action),
                    MessageTypes::success);
            if (self->dialog)
                self->dialog->closeWith(true);
            // Opened from the detail page: back to the main page below both.
            if (self->action && self->below)
                self->below->closeWith(true);
        };
        CommonServices::updateForm(
                action.value_or(7), done, *registry, box, form->noteEditingController(), *task);
    }
};

QCoro::Task<> takeReloaded(std::shared_ptr<StateDialog> state, QPointer<QWidget> opener)
{
    // `state` is a by-value parameter and so lives in the coroutine frame through the wait. On
    // failure the form on the given task simply stays.
    std::optional<TaskModel> reloaded = co_await reloadTask(state->task->reference, opener);
    if (!reloaded)
        co_return;
    refreshRoot();
    // The dialog is null when it has been destroyed, and also when updateFormAlertDialog returned
    // without making one.
    if (!state->dialog || state->dialog->isClosing())
        co_return;
    // What the user has typed meanwhile wins over the reloaded task: that form stays.
    if (state->isTouched()) {
        UtilForApp::log(QStringLiteral("state dialog keeps the form the user has touched"),
                        {.category = &lcTasks()});
        co_return;
    }
    // The task is replaced, not assigned in place, so the old form, which lives until the event
    // loop deletes it, does not see its task change. build() must come after this, as it reads the
    // new task and takes its starting values from it.
    state->task = std::make_shared<TaskModel>(std::move(*reloaded));
    state->build();
}

} // namespace

QSize TaskAlertDialogs::contentSize(const QWidget *context)
{
    // A window of 1000 by 1000 gives 900 by 700. One of 1600 by 1200 would give 1440 by 840 and is
    // held to 900 by 800.
    return QSize(qRound(ContextExtension::screenWidth(context, 0.9, 900)),
                 qRound(ContextExtension::screenHeight(context, 0.7, {.max = 800})));
}

KitDialog *TaskAlertDialogs::createTaskAlertDialog(QWidget *context)
{
    // The page is made before the dialog because the "Kaydet" callback needs a pointer to it.
    auto *page = new CreateNewTaskPage;
    QPointer<CreateNewTaskPage> key(page);
    auto *dialog = new KitDialog(context,
                                 QStringLiteral("Yeni Görev"),
                                 QString(),
                                 {{QStringLiteral("Kaydet"),
                                   [key](KitDialog *) {
                                       if (key)
                                           CommonServices::createAndUpdateTask(
                                                   key->task(),
                                                   key,
                                                   key->focusNodeforAssigner(),
                                                   key->focusNodeforDescription());
                                   }},
                                  {QStringLiteral("İptal"), {}}},
                                 formLook(context));
    dialog->setObjectName(QStringLiteral("taskCreateDialog"));
    greyButton(dialog, QStringLiteral("İptal"));
    return openWithContent(dialog, context, page);
}

void TaskAlertDialogs::updateTaskAlertDialog(QWidget *context, const TaskModel &task)
{
    // The coroutine takes the QPointer and a copy of the task by value, so neither the caller's
    // task nor the screen has to outlast this call.
    AppErrorHandler::detach(openUpdateDialog(QPointer<QWidget>(context), task),
                            QStringLiteral("TaskAlertDialogs.updateTaskAlertDialog"));
}

KitDialog *TaskAlertDialogs::updateFormAlertDialog(QWidget *context,
                                                   const TaskModel &task,
                                                   std::optional<int> action)
{
    auto state = std::make_shared<StateDialog>();
    state->action = action;
    // The form works on a copy, so the caller's task keeps its values when the user cancels.
    state->task = std::make_shared<TaskModel>(task);
    // Set when the request comes from a page inside a task dialog; from a plain screen it is null
    // and nothing below gets closed.
    state->below = dialogOf(context);
    const QPointer<QWidget> opener(context);

    // The reload starts before the dialog exists. takeReloaded looks at `state->dialog` only after
    // its wait and stops there if that is null.
    AppErrorHandler::detach(takeReloaded(state, opener),
                            QStringLiteral("TaskAlertDialogs.updateFormAlertDialog"));
    refreshRoot();
    // Callers must expect nullptr here. The running reload then finds no dialog and ends.
    if (!isShown(opener))
        return nullptr;

    const QString caption = actionText(action);
    auto *dialog = new KitDialog(context,
                                 QString(),
                                 QString(),
                                 {{caption,
                                   [state](KitDialog *) {
                                       state->send();
                                   }},
                                  {QStringLiteral("İptal"), {}}},
                                 formLook(context));
    dialog->setObjectName(QStringLiteral("taskStateDialog"));
    greyButton(dialog, QStringLiteral("İptal"));
    // The box stays for the dialog's whole life while build() swaps the forms inside it, which is
    // why send() passes the box on as its widget.
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("taskStateBox"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // build() does nothing without the box and adds the form to the box's layout, so both have to
    // be in place before it is called.
    state->dialog = dialog;
    state->box = box;
    state->build();
    return openWithContent(dialog, context, box);
}

KitDialog *TaskAlertDialogs::deleteTaskConfirm(QWidget *context, qint64 reference)
{
    // The button list is empty because the two answers are drawn as a row of their own in the
    // content.
    auto *dialog = new KitDialog(context,
                                 QStringLiteral("Görev Silinecektir Devam Etmek İstiyor Musunuz?"),
                                 QString(),
                                 {},
                                 KitDialog::Look{});
    dialog->setObjectName(QStringLiteral("taskDeleteDialog"));
    const ColorScheme &theme = ContextExtension::colorScheme(context);
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("deleteAnswers"));
    row->setFixedHeight(100);
    auto *layout = new QHBoxLayout(row);
    const int margin = qRound(NumberExtension::highWidthValue(context));
    layout->setContentsMargins(margin, 0, margin, 0);
    layout->setSpacing(margin);
    const auto answer = [](const QString &caption, const QColor &color) {
        auto *button = new QPushButton(caption);
        button->setObjectName(caption);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(48);
        // darker(120) divides the colour's brightness by 1.2 for the pressed look, so 240 becomes
        // 200.
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white;"
                                             " border: none; border-radius: 8px;"
                                             " font-size: 16px; font-weight: 600; }"
                                             "QPushButton:pressed { background: %2; }")
                                      .arg(color.name(), color.darker(120).name()));
        return button;
    };
    QPushButton *yes = answer(QStringLiteral("Evet"), theme.error);
    QPushButton *no = answer(QStringLiteral("Hayır"), theme.onTertiary);
    // Equal stretch gives both answers the same share of the width.
    layout->addWidget(yes, 1);
    layout->addWidget(no, 1);

    const QPointer<KitDialog> self(dialog);
    // The update dialog the confirmation was asked from.
    const QPointer<KitDialog> below(dialogOf(context));
    const QPointer<QWidget> opener(context);
    QObject::connect(yes, &QPushButton::clicked, dialog, [self, below, opener, reference] {
        // A second click while the dialog is closing would otherwise send the deletion again.
        if (!self || self->isClosing())
            return;
        // This captures `below` and not the confirmation, which closes without waiting for the
        // deletion's answer.
        std::function<void()> onDeleted = [below] {
            if (below && !below->isClosing())
                below->closeWith(true);
        };
        // The lists are refreshed once, when the deletion has succeeded: before its answer
        // they would still show the task.
        CommonServices::deleteTask(reference, opener, std::move(onDeleted));
        // For the same reason deleteTask was given the opening screen as its widget, not this
        // dialog.
        self->closeWith(true);
    });
    // The dialog is the connection's context object, so the connection ends with it. Declining
    // closes the confirmation alone and leaves the dialog below open.
    QObject::connect(no, &QPushButton::clicked, dialog, [self] {
        if (self)
            self->closeWith(false);
    });
    dialog->setContent(row);
    dialog->openOverWindow();
    return dialog;
}

QString TaskAlertDialogs::actionText(std::optional<int> action)
{
    if (!action)
        return QStringLiteral("Tamamla");
    // The same words as the state-change buttons; deleting is no state change here.
    if (*action == TaskActionButton::deleteCode)
        return QString();
    // A code outside the button table gives the empty text here, too.
    return TaskActionButton::_mapStatusText(*action);
}

QString TaskAlertDialogs::actionPastForm(std::optional<int> action)
{
    // The texts complete "Görev ": code 4 reads "Görev Başlatıldı", and no action reads like 7,
    // "Görev Tamamlandı". Codes beyond 11, the delete code 100 among them, reach the default.
    switch (action.value_or(7)) {
    case 0:
        return QStringLiteral("Ataması Yapıldı");
    case 1:
    case 2:
        return QStringLiteral("Kabul Edildi");
    case 3:
        return QStringLiteral("Reddedildi");
    case 4:
        return QStringLiteral("Başlatıldı");
    case 5:
        return QStringLiteral("Bekletildi");
    case 6:
        return QStringLiteral("Yeniden Açıldı");
    case 7:
    case 9:
        return QStringLiteral("Tamamlandı");
    case 8:
    case 11:
        return QStringLiteral("Başarısız Olarak İşaretlendi");
    case 10:
        return QStringLiteral("İptal Edildi");
    default:
        return QStringLiteral("de Bir Sorun Oluştu");
    }
}
