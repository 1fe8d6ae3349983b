/*
 * Edits the fields of one unit of a product, with subclasses giving the field values and the save
 * keys by position. The first show starts readUnits(), which fetches the product's units, finds
 * the chosen one by reference and refills the fields. save() posts the typed texts, shows the
 * answer and reads again. The state sits in m_units, m_birim, m_busy and m_unitMissing; redraw()
 * turns it into what is visible, so a change to them needs a redraw() afterwards. Both coroutines
 * check after their request that the editor still exists.
 */
#include "app/features/common/view/urun_birimi_editor.h"

#include "app/features/common/view/urun_editor_parts.h"
#include "app/features/sys/session_widgets.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_message.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"
#include "shared/objects/base/my_select_option.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/feedback/widget_util_for_progress.h"
#include "shared/ui/html/my_html_renderer.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/focus_node_for_raw_keyboard_listener.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

// Null arguments become empty objects, so the other methods dereference them unchecked. The
// virtual valuesOf() belongs to a subclass that is not yet constructed here, so the given unit
// waits in m_initial and the fields are filled after the first show.
UrunBirimiEditor::UrunBirimiEditor(std::shared_ptr<Urun> urun,
                                   std::shared_ptr<UrunBirimi> birim,
                                   bool asPage,
                                   QString readTemplate,
                                   QString saveTemplate,
                                   QList<Field> fields,
                                   QWidget *parent)
    : QWidget(parent)
    , m_urun(urun ? std::move(urun) : std::make_shared<Urun>())
    , m_initial(birim ? std::move(birim) : std::make_shared<UrunBirimi>())
    , m_birim(std::make_shared<UrunBirimi>())
    , m_asPage(asPage)
    , m_readTemplate(std::move(readTemplate))
    , m_saveTemplate(std::move(saveTemplate))
{
    build(fields);
}

UrunBirimiEditor::~UrunBirimiEditor() = default;

void UrunBirimiEditor::build(const QList<Field> &fields)
{
    QVBoxLayout *column = nullptr;
    QScrollArea *scroll = SessionWidgets::scrollColumn(column);
    column->setContentsMargins(0, 0, 4, 8);
    column->setSpacing(8);
    UrunEditorParts::addProductLines(column, *m_urun);
    m_unitLine = new QLabel;
    m_unitLine->setObjectName(QStringLiteral("unitLine"));
    m_unitLine->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 15px;"));
    m_unitLine->setVisible(!m_asPage);
    column->addWidget(m_unitLine);
    // A layout of its own, so redraw() can replace the drop-down without touching its neighbours.
    m_unitBox = new QVBoxLayout;
    column->addLayout(m_unitBox);
    m_missingNote = WidgetUtilForAlert::myMessage(
            MyMessage(QString::fromUtf8("Seçilen birim ürünün birimleri arasında bulunamadı."),
                      QStringLiteral("error")));
    m_missingNote->setObjectName(QStringLiteral("unitMissing"));
    column->addWidget(m_missingNote);
    for (const Field &field : fields) {
        QLabel *label = UrunEditorParts::fieldLabel(field.label);
        column->addWidget(label);
        auto *edit = UrunEditorParts::field(field.numeric);
        // Typing here is no scan.
        new FocusNodeForRawKeyboardListener(edit);
        m_fields.push_back(edit);
        column->addWidget(edit);
        // Collected so that redraw() can hide the labels, the fields and the button together.
        m_unitParts << label << edit;
    }
    m_answerBox = new QVBoxLayout;
    column->addLayout(m_answerBox);
    QPointer<UrunBirimiEditor> self(this);
    QWidget *saveButton = UrunEditorParts::bigButton(
            this, QStringLiteral("KAYDET"), QStringLiteral("save"), [self] {
                if (self)
                    AppErrorHandler::detach(self->save(), QStringLiteral("unit save"));
            });
    column->addWidget(saveButton);
    m_unitParts << saveButton;
    column->addStretch(1);

    // The order counts: index 0 is the progress indicator and index 1 the form, and redraw() and
    // showsProgress() rely on these numbers.
    m_stack = new QStackedWidget;
    m_stack->addWidget(WidgetUtilForProgress::simple(this, {.size = 60}));
    m_stack->addWidget(scroll);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_asPage) {
        m_page = new CustomPage({.body = m_stack, .title = titleText(), .busyOverBodyOnly = true});
        layout->addWidget(m_page);
    } else {
        // m_page stays null in this case, which is why redraw() tests it; the unit line shows the
        // title instead.
        layout->addWidget(m_stack);
    }
    redraw();
}

QString UrunBirimiEditor::titleText() const
{
    return QStringLiteral("Güncellenecek Birim: ") + m_birim->code;
}

bool UrunBirimiEditor::showsProgress() const
{
    return m_stack->currentIndex() == 0;
}

void UrunBirimiEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again; the flag keeps later ones from
    // reading anew and dropping typed text.
    if (m_started)
        return;
    m_started = true;
    // After the first frame.
    QPointer<UrunBirimiEditor> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        // The unit must be set before the read, which looks for its reference among the answer's
        // units. setBirim() does not redraw, but readUnits() does so at once.
        self->setBirim(self->m_initial);
        AppErrorHandler::detach(self->readUnits(), QStringLiteral("unit read"));
    });
}

void UrunBirimiEditor::setBirim(std::shared_ptr<UrunBirimi> birim)
{
    m_birim = birim ? std::move(birim) : std::make_shared<UrunBirimi>();
    const QStringList values = valuesOf(*m_birim);
    // value(i) gives an empty string past the end, so a shorter list clears the remaining fields.
    for (int i = 0; i < m_fields.size(); ++i)
        m_fields.at(i)->setText(values.value(i));
}

void UrunBirimiEditor::redraw()
{
    // Progress stands during a read and before the first result. An answer with no units sets
    // m_unitMissing, so the form appears with its note instead of waiting on.
    m_stack->setCurrentIndex(m_busy || (m_units.isEmpty() && !m_unitMissing) ? 0 : 1);
    if (m_page) {
        m_page->setTitle(titleText());
        m_page->setShowBusyOverlay(m_busy);
    }
    m_unitLine->setText(titleText());
    m_missingNote->setVisible(m_unitMissing);
    for (QWidget *part : std::as_const(m_unitParts))
        part->setVisible(!m_unitMissing);
    // Taking an item out of a layout deletes neither it nor its widget, so both are deleted here,
    // the widget first because it is reached through the item.
    while (QLayoutItem *item = m_unitBox->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_units.isEmpty())
        return;
    QList<MySelectOption> options;
    for (const auto &unit : std::as_const(m_units))
        options.push_back({unit->code, QString::number(unit->reference)});
    QPointer<UrunBirimiEditor> self(this);
    // Options carry the reference as text: a unit with reference 7 has the value "7", and the
    // choice is matched back by the same conversion.
    QWidget *dropDown = WidgetUtilForButtons::selectButton(
            QString::number(m_birim->reference), options, [self](const MySelectOption &option) {
                if (!self)
                    return;
                for (const auto &unit : std::as_const(self->m_units)) {
                    if (QString::number(unit->reference) == option.value) {
                        // The last answer was about the unit left.
                        if (unit->reference != self->m_birim->reference)
                            self->setAnswer(nullptr);
                        self->m_unitMissing = false;
                        // Refills the fields from the unit as last read, so text typed but not
                        // saved is dropped.
                        self->setBirim(unit);
                        break;
                    }
                }
                // Not now: the drop-down that calls this is replaced by the redraw.
                QTimer::singleShot(0, self, [self] {
                    if (self)
                        self->redraw();
                });
            });
    // A unit that is not the product's is no entry: nothing is chosen until the user picks one.
    if (auto *combo = qobject_cast<QComboBox *>(dropDown); combo && m_unitMissing) {
        // A combo box shows its placeholder only while no entry is current, hence the index -1.
        combo->setPlaceholderText(QString::fromUtf8("Birim Seçiniz"));
        combo->setCurrentIndex(-1);
    }
    dropDown->setObjectName(QStringLiteral("unitDropDown"));
    dropDown->setMinimumHeight(40);
    dropDown->setStyleSheet(QStringLiteral("font-size: 16px;"));
    m_unitBox->addWidget(dropDown);
}

void UrunBirimiEditor::setAnswer(QWidget *view)
{
    // Hidden at once because deleteLater() removes the old view only when control is back in the
    // event loop. A null view just clears the answer.
    if (m_answer) {
        m_answer->hide();
        m_answer->deleteLater();
    }
    m_answer = view;
    if (view)
        m_answerBox->addWidget(view);
}

QCoro::Task<> UrunBirimiEditor::readUnits()
{
    QPointer<UrunBirimiEditor> self(this);
    m_busy = true;
    redraw();
    JsonMap body;
    body["template"] = m_readTemplate.toStdString();
    const QString path = QStringLiteral("Oku/Urun/") + QString::number(m_urun->reference);
    const MyApiResult answer = co_await KavrentoApplication::getDefApiResult(path, body);
    if (!self || !answer.succeeded())
        co_return; // a failed read leaves the editor busy
    const JsonMapList rows = UtilForMap::getAsListOfDynamicMap(answer.getValueAsMap(), "units");
    // Cleared only after a successful answer, so a failed read keeps the earlier units.
    m_units.clear();
    for (const JsonMap &row : rows)
        m_units.push_back(UrunBirimi::fromMap(row));
    // Missing until a match is found. With unit 7 chosen, units 5 and 7 clear the flag, while 5
    // and 6 leave it set: the fields are hidden and the drop-down offers the two.
    m_unitMissing = true;
    for (const auto &unit : std::as_const(m_units)) {
        if (unit->reference == m_birim->reference) {
            // The chosen unit becomes the newly read object, and the fields take its values over
            // whatever was typed.
            setBirim(unit);
            m_unitMissing = false;
            break;
        }
    }
    // A unit that is not the product's would be waited for in vain: the editor says so.
    m_busy = false;
    redraw();
}

QCoro::Task<> UrunBirimiEditor::save()
{
    QPointer<UrunBirimiEditor> self(this);
    JsonMap body;
    // The body is filled before the request is awaited, so a unit picked meanwhile does not change
    // what is sent.
    body["birim_reference"] = m_birim->reference;
    const QStringList keys = saveKeys();
    // Keys and fields pair by position, and the shorter list ends the loop. The texts go out as
    // typed, empty ones included.
    for (int i = 0; i < keys.size() && i < m_fields.size(); ++i)
        body[keys.at(i).toStdString()] = m_fields.at(i)->text().toStdString();
    body["template"] = m_saveTemplate.toStdString();
    const QString path = QStringLiteral("Oku/urun/") + QString::number(m_urun->reference);
    const MyApiResult answer = co_await KavrentoApplication::getDefApiResultOnce(path, body);
    if (!self)
        co_return;
    m_busy = false;
    // A refusal keeps the server's reasons on screen; either way the fields then show what
    // the server holds now.
    setAnswer(answer.succeeded() ? MyHtmlRenderer::smart(answer.getValueAsMapKeyValue("html"))
                                 : UrunEditorParts::refusal(answer));
    redraw();
    // Stays last: the editor may be destroyed during this read, and no member is touched after it.
    co_await readUnits();
}
