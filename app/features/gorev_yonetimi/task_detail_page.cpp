/*
 * Shows one task as an editable form with its status and action buttons. The constructor builds
 * the fields empty; in the first turn of the event loop the page takes the task given to it or
 * loads it by its reference. Both ways run through fillFields and end in finishLoad, which redraws
 * the heading and buttons and emits loaded. Description and end-date edits go straight into
 * m_task, which the dialogs read when a button is pressed.
 */
#include "app/features/gorev_yonetimi/task_detail_page.h"

#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "app/features/gorev_yonetimi/task_action_button.h"
#include "app/features/gorev_yonetimi/task_alert_dialogs.h"
#include "app/features/gorev_yonetimi/task_state_button.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_app.h"
#include "shared/extensions/date_time_formatter.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/my_text_controller.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/flow_layout.h"
#include "shared/ui/page/page_navigator.h"
#include "shared/ui/scanner/focus_node_for_raw_keyboard_listener.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace {

// The task of a "load" answer; anything but an object gives the empty task.
TaskModel readTask(const JsonValue &answer)
{
    if (const JsonMap *object = answer.if_object())
        return TaskModel::fromJson(*object);
    return TaskModel();
}

} // namespace

TaskDetailPage::TaskDetailPage(qint64 reference, bool changeFlag, QWidget *parent)
    : TaskEditorPage(parent)
    , m_reference(reference)
    , m_changeFlag(changeFlag)
    , m_heading(new QLabel)
    , m_statusRow(new QWidget)
    , m_description(new QPlainTextEdit)
{
    setObjectName(QStringLiteral("TaskDetailPage"));
    m_heading->setObjectName(QStringLiteral("taskHeading"));
    m_heading->setWordWrap(true);
    m_heading->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    column()->addWidget(m_heading);

    m_statusRow->setObjectName(QStringLiteral("statusRow"));
    // The layout installs itself on the row; redraw fetches it again through
    // m_statusRow->layout().
    new FlowLayout(m_statusRow, 6);
    column()->addWidget(m_statusRow);

    // The assigner, read-only; shown once the task has one.
    m_assignerRow = readOnlyField(QString(), new MyTextController(this));
    m_assignerRow->setObjectName(QStringLiteral("assignerRow"));
    addRow(QStringLiteral("person"), m_assignerRow);

    m_description->setObjectName(QStringLiteral("Görev Açıklaması"));
    m_description->setTabChangesFocus(true);
    // No line limit: the field grows with its text, from two lines to eight, then scrolls.
    const auto fitDescription = [this] {
        // A plain text edit's document measures its height in lines, not pixels. With a line
        // spacing of 18, one line counts as two and gives 2 * 18 + 26 = 62 pixels, and twelve
        // lines count as eight and give 170.
        const int lines = qBound(2, int(m_description->document()->size().height()), 8);
        m_description->setFixedHeight(lines * m_description->fontMetrics().lineSpacing() + 26);
    };
    // Queued, so the height is read once the change to the document is complete. The signal is the
    // document's own, so the field still resizes while fillFields blocks the signals of
    // m_description.
    connect(m_description->document(),
            &QTextDocument::contentsChanged,
            this,
            fitDescription,
            Qt::QueuedConnection);
    // Sets the starting height, as no change has been signalled yet.
    fitDescription();
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] {
        m_task.description = m_description->toPlainText();
        taskDescriptionController->setText(m_task.description);
    });
    m_descriptionFocus = m_description;
    new FocusNodeForRawKeyboardListener(m_description);
    addRow(QStringLiteral("edit"), captioned(QStringLiteral("Görev Açıklaması"), m_description));

    addRow(QStringLiteral("timer"),
           readOnlyField(QStringLiteral("Başlangıç Tarihi"), taskStartDateController));
    addRow(QStringLiteral("timer"),
           datePickRow(QStringLiteral("Bitiş Tarihi"),
                       taskFinishDateController,
                       [this](const QDateTime &moment) {
                           // The picked moment is stored in the task as well as shown; setting the
                           // text alone would leave the task without it.
                           m_task.completionTime = moment;
                           taskFinishDateController->setText(chosenEndText(moment));
                       }));
    addAssigneeRow();
    addViewerRows(QStringLiteral("Görevi İzleyecek Personel"));
    addChoosers({Chooser::priority, Chooser::impact, Chooser::flag});
    addNotesRow();
    addProgressRow();
    column()->addStretch(1);
    redraw();

    // After the first frame.
    QTimer::singleShot(0, this, [this] {
        // A task handed over through useLoadedTask must have arrived before control returns to the
        // event loop, or the page loads it itself. The timer has the page as its context and does
        // not fire once that is destroyed.
        if (m_given) {
            m_task = std::move(*m_given);
            m_given.reset();
            fillFields();
            finishLoad();
            return;
        }
        AppErrorHandler::detach(loadTask(), QStringLiteral("TaskDetailPage.loadTask"));
    });
}

QString TaskDetailPage::chosenEndText(const QDateTime &moment)
{
    // No leading zeros: 5 March 2024 at 09:07 reads "5.3.2024 - 9:7".
    return moment.toString(QStringLiteral("d.M.yyyy - H:m"));
}

QCoro::Task<> TaskDetailPage::loadTask()
{
    // The page can be destroyed during the wait. After it, `self` is tested before any member is
    // touched.
    QPointer<TaskDetailPage> self(this);
    try {
        const QString path = QStringLiteral("task");
        const JsonMap body{{"method", "load"},
                           {"reference", toJsonValue(QString::number(m_reference))}};
        const std::function<TaskModel(const JsonValue &)> reader = readTask;
        const Result<TaskModel, Fault> result
                = co_await KavrentoSoapClient::getInstance().apiResult<TaskModel>(
                        path, reader, body);
        if (!self)
            co_return;
        if (result.value) {
            m_task = *result.value;
            fillFields();
        } else if (const std::optional<QString> text = result.fault->text();
                   text && !text->isEmpty() && PageNavigator::instance().isMounted(this)) {
            WidgetUtilForSnackBar::showMessage(this, *text, MessageTypes::warning);
        }
    } catch (const std::exception &error) {
        UtilForApp::log(QStringLiteral("An error occurred: ") + QString::fromUtf8(error.what()),
                        {.category = &lcTasks()});
    }
    // Reached after a fault or an exception as well, so the page counts as loaded and emits its
    // signal even when the task did not come.
    if (self)
        finishLoad();
}

void TaskDetailPage::finishLoad()
{
    // Set before the signal goes out, so that its receivers find the page already marked and
    // redrawn.
    m_loaded = true;
    redraw();
    Q_EMIT loaded();
}

void TaskDetailPage::fillFields()
{
    {
        // The loaded text is the task's own, not an edit.
        const QSignalBlocker quiet(m_description);
        m_description->setPlainText(m_task.description);
    }
    // Set by hand, because the blocked textChanged would otherwise have brought the controller up
    // to date.
    taskDescriptionController->setText(m_task.description);
    taskAssignToController->setText(m_task.assignedTo ? m_task.assignedTo->name : QString());
    // A missing date leaves the field's text as it is.
    if (m_task.endDate)
        taskFinishDateController->setText(DateTimeFormatter::toCustomString(*m_task.endDate));
    if (m_task.startDate)
        taskStartDateController->setText(DateTimeFormatter::toCustomString(*m_task.startDate));
    taskNotes->setText(m_task.notes);
    showViewers();
    showChoosers();
    showProgress();
}

void TaskDetailPage::redraw()
{
    // Reads like "42: description"; without a description the heading is hidden, so no bare number
    // shows.
    m_heading->setText(QString::number(m_task.reference) + QStringLiteral(": ")
                       + m_task.description);
    m_heading->setVisible(!m_task.description.isEmpty());

    QLayout *row = m_statusRow->layout();
    // takeAt hands the item to the caller, who must delete it, and deleting an item leaves its
    // widget alone. The widget goes through deleteLater, so a button still inside its click
    // handler can finish. An empty row returns null and ends the loop.
    while (QLayoutItem *item = row->takeAt(0)) {
        if (QWidget *old = item->widget())
            old->deleteLater();
        delete item;
    }
    row->addWidget(new TaskStateButton(m_task.taskStatus));
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedSize(9, 44);
    divider->setStyleSheet(QStringLiteral("color: #c4c4c4;"));
    row->addWidget(divider);
    if (m_changeFlag) {
        QPointer<TaskDetailPage> self(this);
        // A task without a list of next states gets no state buttons, only the delete button.
        for (const int code : m_task.nstates.value_or(QList<int>())) {
            row->addWidget(new TaskActionButton(code, [self, code] {
                // m_task is read at the press, not when the button was made. Passing the page as
                // context lets the dialog find the update dialog around it and close that after
                // success.
                if (self)
                    TaskAlertDialogs::updateFormAlertDialog(self, self->m_task, code);
            }));
        }
        // The page's own task: the button shows before the task has loaded.
        row->addWidget(new TaskActionButton(TaskActionButton::deleteCode, [self] {
            if (self)
                TaskAlertDialogs::deleteTaskConfirm(self, self->m_reference);
        }));
    }

    // The field's parent is hidden, not just the field, so that whatever addRow placed beside it
    // goes too.
    m_assignerRow->parentWidget()->setVisible(m_task.assigner.has_value());
    if (auto *field = m_assignerRow->findChild<QLineEdit *>())
        field->setText(m_task.assigner ? m_task.assigner->name : QString());
}
