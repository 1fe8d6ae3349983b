/*
 * Builds the form of a new task row by row on top of TaskEditorPage, which supplies the
 * controllers, the row helpers and m_task. The constructor first gives m_task its starting values,
 * then adds the rows in the order they appear. The actions of the fields set up here write the
 * user's input straight into m_task, so it is there before the dialog saves the task. The
 * assigner's chooser takes its entries from DrawerModel::personnels as that list stands when the
 * page is made.
 */
#include "app/features/gorev_yonetimi/create_new_task_page.h"

#include "app/features/gorev_yonetimi/drawer_model.h"
#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "app/features/gorev_yonetimi/text_field_for_gorev.h"
#include "shared/base/util_for_app.h"
#include "shared/extensions/context_extension.h"
#include "shared/extensions/date_time_formatter.h"
#include "shared/ui/controls/my_text_controller.h"

#include <QComboBox>
#include <QVBoxLayout>

CreateNewTaskPage::CreateNewTaskPage(QWidget *parent)
    : TaskEditorPage(parent)
    , m_assigner(new QComboBox)
{
    setObjectName(QStringLiteral("CreateNewTaskPage"));
    // A new task: its viewers an empty list, assigned by the first worker (nobody: person 0).
    m_task.viewers.emplace();
    m_task.assigner
            = DrawerModel::personnels.isEmpty() ? TaskPersonnel() : DrawerModel::personnels.first();

    m_assigner->setObjectName(QStringLiteral("assignerChooser"));
    m_assigner->setStyleSheet(QStringLiteral("QComboBox { font-size: 15px; padding: 6px 8px; }"
                                             "QComboBox QAbstractItemView { font-size: 15px; }"));
    for (const TaskPersonnel &person : std::as_const(DrawerModel::personnels))
        m_assigner->addItem(person.name);
    // Entries were added in list order, so a list index is also an entry index. With no people the
    // lookup gives -1 and nothing is selected.
    m_assigner->setCurrentIndex(DrawerModel::personnels.indexOf(*m_task.assigner));
    // The signal comes from the user's choice, so setting the index in code does not change the
    // task. The bounds are checked because the shared list may have become shorter since the
    // entries were made, for example through DrawerModel::clear().
    connect(m_assigner, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < DrawerModel::personnels.size())
            m_task.assigner = DrawerModel::personnels.at(index);
    });
    addRow(QStringLiteral("person"), m_assigner);

    TextFieldForGorev::Params description;
    description.controller = taskDescriptionController;
    description.label = QStringLiteral("Görev Açıklaması");
    description.onChanged = [this](const QString &text) {
        m_task.description = text;
    };
    auto *descriptionField = new TextFieldForGorev(std::move(description));
    descriptionField->setObjectName(QStringLiteral("Görev Açıklaması"));
    m_descriptionFocus = descriptionField->focusNode();
    addRow(QStringLiteral("edit"), descriptionField);

    addRow(QStringLiteral("timer"),
           datePickRow(QStringLiteral("Başlangıç Tarihi"),
                       taskStartDateController,
                       [this](const QDateTime &moment) {
                           // The task keeps the full moment, while the field gets a formatted text
                           // of it.
                           m_task.startDate = moment;
                           UtilForApp::log(moment.toString(Qt::ISODateWithMs),
                                           {.category = &lcTasks()});
                           taskStartDateController->setText(
                                   DateTimeFormatter::toCustomString(moment));
                       }));
    addRow(QStringLiteral("timer"),
           datePickRow(QStringLiteral("Bitiş Tarihi"),
                       taskFinishDateController,
                       [this](const QDateTime &moment) {
                           m_task.completionTime = moment;
                           taskFinishDateController->setText(
                                   DateTimeFormatter::toCustomString(moment));
                       }));
    addAssigneeRow();
    addViewerRows(QStringLiteral("Görev İzleyecek Personel"));
    addChoosers({Chooser::impact, Chooser::priority, Chooser::flag});
    addNotesRow();
    addProgressRow();
    // Comes last, so that spare height gathers below the rows instead of spreading them apart.
    column()->addStretch(1);
}

void CreateNewTaskPage::showEvent(QShowEvent *event)
{
    TaskEditorPage::showEvent(event);
    // Each entry 55 % of the window's width.
    m_assigner->setMinimumWidth(int(ContextExtension::screenWidth(this, 0.55)));
}
