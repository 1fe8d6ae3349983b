/*
 * Builds the scrolling form for one task and keeps m_task, the page's copy, in step with it. The
 * add methods stack rows in the order they are called. Edits travel from a widget through its
 * callback into m_task, and the show methods carry m_task back into the widgets. A show method
 * does nothing for a row that was never added, so it can run on a page without that row. Date rows
 * differ: they hand the chosen moment to a callback and leave m_task alone.
 */
#include "app/features/gorev_yonetimi/task_editor_page.h"

#include "app/features/gorev_yonetimi/dropdown_for_effect.h"
#include "app/features/gorev_yonetimi/form_fields/custom_date_time_picker.h"
#include "app/features/gorev_yonetimi/person_search_field.h"
#include "app/features/gorev_yonetimi/row_with_icon_widget.h"
#include "app/features/gorev_yonetimi/text_field_for_gorev.h"
#include "app/features/gorev_yonetimi/viewers_chips.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_date.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/my_text_controller.h"
#include "shared/ui/kit_icons.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Runs `onTap` when the watched field is released under the pointer.
class TapFilter : public QObject
{
public:
    // The filter is a child of `parent`, so one that is given the watched field as parent is freed
    // together with it.
    TapFilter(QObject *parent, std::function<void()> onTap)
        : QObject(parent)
        , m_onTap(std::move(onTap))
    {}

protected:
    // The tap is only observed: the base class returns false, so the field still receives the
    // release. An empty callback is skipped because calling an empty std::function throws.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && m_onTap)
            m_onTap();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onTap;
};

} // namespace

// The controllers are children of the page and go with it. m_column is set before this constructor
// ends, so a subclass can add rows from its own constructor.
TaskEditorPage::TaskEditorPage(QWidget *parent)
    : QWidget(parent)
    , taskDescriptionController(new MyTextController(this))
    , taskStartDateController(new MyTextController(this))
    , taskFinishDateController(new MyTextController(this))
    , taskAssignToController(new MyTextController(this))
    , taskViewersController(new MyTextController(this))
    , taskNotes(new MyTextController(this))
    , m_column(nullptr)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("taskFormScroll"));
    // Makes the body follow the viewport's width and grow with the column; without it the rows
    // would not stretch with the page.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("taskFormBody"));
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(0, 4, 8, 4);
    m_column->setSpacing(10);
    // The scroll area takes ownership of the body, and `outer` makes the scroll area a child of
    // the page, so neither needs a parent when it is created.
    scroll->setWidget(body);
    outer->addWidget(scroll);
}

QString TaskEditorPage::fieldStyle()
{
    // The focused border is one pixel thicker and the padding one pixel smaller, so the text does
    // not jump: 1 + 6 = 2 + 5 vertically and 1 + 8 = 2 + 7 horizontally. Change the two rules
    // together.
    return QStringLiteral("QLineEdit, QPlainTextEdit { border: 1px solid #7a7a7a;"
                          " border-radius: 4px; padding: 6px 8px; font-size: 16px;"
                          " background: white; }"
                          "QLineEdit:focus, QPlainTextEdit:focus { border: 2px solid %1;"
                          " padding: 5px 7px; }"
                          "QLineEdit:read-only { background: #f3f3f6; }")
            .arg(ThemeData::current().colorScheme.primary.name());
}

// The layout makes `field` a child of the returned box; the box itself has no parent until the
// caller places it. An empty label leaves out the caption.
QWidget *TaskEditorPage::captioned(const QString &label, QWidget *field)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    if (!label.isEmpty()) {
        auto *caption = new QLabel(label);
        caption->setObjectName(QStringLiteral("fieldLabel"));
        caption->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;")
                                       .arg(ThemeData::current().colorScheme.primary.name()));
        layout->addWidget(caption);
    }
    // Replaces any style sheet set on the field itself before this call.
    field->setStyleSheet(fieldStyle());
    layout->addWidget(field);
    return box;
}

void TaskEditorPage::addRow(const QString &icon, QWidget *child)
{
    // Adding to the column makes the row a child of the scrolling body, whatever parent it was
    // built with.
    m_column->addWidget(new RowWithIconWidget(icon, child, this));
}

QWidget *TaskEditorPage::readOnlyField(const QString &label, MyTextController *controller)
{
    auto *field = new QLineEdit;
    field->setReadOnly(true);
    field->setObjectName(label.isEmpty() ? QStringLiteral("readOnlyField") : label);
    controller->attach(field);
    return captioned(label, field);
}

// The row only reports a moment. Storing it in the task and showing it through `controller` is
// left to `onChosen`.
QWidget *TaskEditorPage::datePickRow(const QString &label,
                                     MyTextController *controller,
                                     std::function<void(const QDateTime &)> onChosen)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *field = new QLineEdit;
    field->setReadOnly(true);
    field->setObjectName(label);
    field->setCursor(Qt::PointingHandCursor);
    controller->attach(field);
    layout->addWidget(captioned(label, field), 1);

    // Shared because the tap filter, the picker's answer and the button all use the one callback;
    // the last holder frees it.
    auto chosen = std::make_shared<std::function<void(const QDateTime &)>>(std::move(onChosen));
    // The picker answers later, when the page may already be gone, so both the tap and the answer
    // check this pointer first.
    QPointer<TaskEditorPage> self(this);
    field->installEventFilter(new TapFilter(field, [self, chosen] {
        if (!self)
            return;
        CustomDateTimePicker::Chosen pick = [self, chosen](QDateTime moment) {
            if (self)
                (*chosen)(moment);
        };
        // The event filter cannot wait for the picker, so its task is detached here and the moment
        // arrives through `pick`.
        AppErrorHandler::detach(
                CustomDateTimePicker::showCustomDateTimePickerWithHour(self.data(), pick),
                QStringLiteral("TaskEditorPage.pickDate"));
    }));

    auto *today = new QToolButton;
    today->setObjectName(QStringLiteral("Bugünü seç"));
    today->setText(QStringLiteral("Bugünü seç"));
    today->setToolTip(QStringLiteral("Bugünü seç"));
    today->setIcon(
            KitIcons::icon(QStringLiteral("today"), ThemeData::current().colorScheme.primary));
    today->setIconSize(QSize(22, 22));
    today->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    today->setCursor(Qt::PointingHandCursor);
    today->setStyleSheet(QStringLiteral("QToolButton { border: none; font-size: 13px;"
                                        " padding: 4px; color: %1; }")
                                 .arg(ThemeData::current().colorScheme.primary.name()));
    // With the page as context, the connection ends when the page is destroyed.
    connect(today, &QToolButton::clicked, this, [chosen] { (*chosen)(MyDate::now()); });
    layout->addWidget(today, 0, Qt::AlignBottom);
    return row;
}

void TaskEditorPage::addAssigneeRow()
{
    PersonSearchField::Params params;
    // Typing leaves the task without assignee until a suggestion is chosen again.
    params.onTyped = [this](const QString &) {
        m_task.assignedTo.reset();
    };
    params.onChosen = [this](const TaskPersonnel &person) {
        m_task.assignedTo = person;
    };
    m_assignee = new PersonSearchField(std::move(params));
    m_assignee->setObjectName(QStringLiteral("Görev Atanacak Personel"));
    taskAssignToController->attach(m_assignee);
    // The QPointer is null before this and becomes null again if the field is destroyed, so users
    // of focusNodeforAssigner() must expect null.
    m_assignerFocus = m_assignee;
    addRow(QStringLiteral("person_add"),
           captioned(QStringLiteral("Görev Atanacak Personel"), m_assignee));
}

void TaskEditorPage::addViewerRows(const QString &label)
{
    PersonSearchField::Params params;
    // Built from m_task on each call, so it reflects viewers added or removed in the meantime. An
    // unset viewer list gives an empty list here, not nullopt.
    params.excludes = [this]() -> std::optional<QList<qint64>> {
        QList<qint64> references;
        for (const TaskPersonnel &viewer : m_task.viewers.value_or(QList<TaskPersonnel>()))
            references.append(viewer.reference);
        return references;
    };
    params.clearOnChoice = true;
    params.onChosen = [this](const TaskPersonnel &person) {
        // An unset list differs from an empty one: TaskModel::toJson() leaves out "viewers" only
        // when it is unset. The first choice therefore has to create the list.
        if (!m_task.viewers)
            m_task.viewers.emplace();
        m_task.viewers->append(person);
        showViewers();
    };
    auto *viewers = new PersonSearchField(std::move(params));
    viewers->setObjectName(QStringLiteral("viewerSearch"));
    taskViewersController->attach(viewers);
    addRow(QStringLiteral("people"), captioned(label, viewers));

    m_chipsRow = new QWidget;
    m_chipsRow->setObjectName(QStringLiteral("viewersRow"));
    m_chipsBox = new QVBoxLayout(m_chipsRow);
    m_chipsBox->setContentsMargins(0, 0, 0, 0);
    m_column->addWidget(m_chipsRow);
    showViewers();
}

// Rebuilds the chips as a whole from m_task, so call it after each change to the viewers.
void TaskEditorPage::showViewers()
{
    if (!m_chipsBox)
        return;
    // takeAt() hands over the layout item, which must be deleted here, but not the widget inside
    // it. The widget goes through deleteLater() so that events still on their way to it can
    // finish.
    while (QLayoutItem *item = m_chipsBox->takeAt(0)) {
        if (QWidget *old = item->widget())
            old->deleteLater();
        delete item;
    }
    const QList<TaskPersonnel> viewers = m_task.viewers.value_or(QList<TaskPersonnel>());
    // A hidden row also drops its spacing from the column, so a task without viewers shows no gap.
    m_chipsRow->setVisible(!viewers.isEmpty());
    if (viewers.isEmpty())
        return;
    m_chipsBox->addWidget(new ViewersChips(viewers, [this](const TaskPersonnel &person) {
        // Removing the last viewer leaves a set but empty list, which toJson() writes as "[]".
        if (m_task.viewers) {
            // The first equal entry.
            const qsizetype at = m_task.viewers->indexOf(person);
            if (at >= 0)
                m_task.viewers->removeAt(at);
        }
        // The chip that asked is still running its click.
        QMetaObject::invokeMethod(
                this, [this] { showViewers(); }, Qt::QueuedConnection);
    }));
}

void TaskEditorPage::addChoosers(const QList<Chooser> &order)
{
    for (const Chooser chooser : order) {
        DropdownForEffect::Params params;
        QString icon;
        switch (chooser) {
        case Chooser::priority:
            params = {m_task.priority, QStringLiteral("Önem"), [this](int v) {
                          m_task.priority = v;
                      }};
            icon = QStringLiteral("star_outline");
            break;
        case Chooser::impact:
            params = {m_task.impact, QStringLiteral("Etki"), [this](int v) {
                          m_task.impact = v;
                      }};
            icon = QStringLiteral("arrow_back");
            break;
        case Chooser::flag:
            params = {m_task.flag,
                      QStringLiteral("Bayrak"),
                      [this](int v) { m_task.flag = v; },
                      true};
            icon = QStringLiteral("flag");
            break;
        }
        auto *dropdown = new DropdownForEffect(std::move(params));
        // Remembered with its kind so that showChoosers() can later find which field of the task
        // belongs to which box.
        m_choosers.append({chooser, dropdown});
        addRow(icon, dropdown);
    }
}

void TaskEditorPage::showChoosers()
{
    for (const auto &[chooser, dropdown] : std::as_const(m_choosers)) {
        const int value = chooser == Chooser::priority ? m_task.priority
                          : chooser == Chooser::impact ? m_task.impact
                                                       : m_task.flag;
        // findData() gives -1 for a value the box does not hold, and index -1 leaves the box with
        // nothing selected.
        dropdown->comboBox()->setCurrentIndex(dropdown->comboBox()->findData(value));
    }
}

void TaskEditorPage::addNotesRow()
{
    TextFieldForGorev::Params params;
    params.controller = taskNotes;
    params.label = QStringLiteral("Not ekle");
    // Each change of the text goes straight into the task, so no separate step is needed before
    // the copy is read.
    params.onChanged = [this](const QString &text) {
        m_task.notes = text;
    };
    params.minLines = 3;
    auto *notes = new TextFieldForGorev(std::move(params));
    notes->setObjectName(QStringLiteral("Not ekle"));
    addRow(QStringLiteral("edit_note"), notes);
}

void TaskEditorPage::addProgressRow()
{
    m_column->addSpacing(6);
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_progress = new QSlider(Qt::Horizontal);
    m_progress->setObjectName(QStringLiteral("progressSlider"));
    m_progress->setRange(0, progressSteps);
    m_progress->setMinimumHeight(32);
    layout->addWidget(m_progress, 1);
    m_progressText = new QLabel;
    m_progressText->setObjectName(QStringLiteral("progressText"));
    m_progressText->setMinimumWidth(52);
    m_progressText->setStyleSheet(QStringLiteral("font-size: 15px;"));
    layout->addWidget(m_progressText);
    connect(m_progress, &QSlider::valueChanged, this, [this](int tenths) {
        // The percent the slider stands at, truncated.
        m_task.pc = tenths / 10;
        showProgress();
    });
    addRow(QStringLiteral("percent"), row);
    // The slider starts at 0 and connecting emits nothing, so the label gets its first text from
    // this call.
    showProgress();
}

void TaskEditorPage::showProgress()
{
    if (!m_progress)
        return;
    // Compared in whole percents, so a drag is not pulled back: at 457 the task holds 45, 457 / 10
    // is also 45, and the handle stays put. A loaded task with 60 differs and moves the slider to
    // 600.
    if (m_progress->value() / 10 != m_task.pc) {
        // Without the blocker, setValue() would emit valueChanged, whose handler writes m_task.pc
        // and calls this method again. The handle still moves while signals are blocked.
        const QSignalBlocker quiet(m_progress);
        m_progress->setValue(m_task.pc * 10);
    }
    m_progressText->setText(QStringLiteral("% ") + QString::number(m_task.pc));
}
