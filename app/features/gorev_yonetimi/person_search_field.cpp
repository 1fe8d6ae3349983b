/*
 * Turns typing into an asynchronous personnel search and shows the answer in a completer popup. An
 * edit runs the typed callback and then search(), whose coroutine hands the people to offer(),
 * which fills m_suggestions and m_model side by side. Picking a row leads to choose(), which
 * updates the field and reports the person. Row numbers link the two lists, so they must be
 * refilled together.
 */
#include "app/features/gorev_yonetimi/person_search_field.h"

#include "app/features/gorev_yonetimi/common_services.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/scanner/focus_node_for_raw_keyboard_listener.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QPointer>
#include <QStandardItemModel>
#include <QTimer>

namespace {

QCoro::Task<> searchFor(QPointer<PersonSearchField> field,
                        QString text,
                        std::optional<QList<qint64>> excludes,
                        std::function<void(const QString &, QList<TaskPersonnel>)> offer)
{
    // Guarded pointers, because the field can be destroyed while the coroutine is suspended; after
    // the await the answer is then dropped.
    QPointer<QWidget> context(field.data());
    QList<TaskPersonnel> people
            = co_await CommonServices::getPersonnelsFromSoap(text, context, excludes);
    if (field)
        offer(text, std::move(people));
}

} // namespace

PersonSearchField::PersonSearchField(Params params, QWidget *parent)
    : QLineEdit(parent)
    , m_params(std::move(params))
    , m_completer(new QCompleter(this))
    , m_model(new QStandardItemModel(this))
{
    // The service filters; the list shows what it gave.
    m_completer->setModel(m_model);
    // Prefix filtering by the completer would hide people the service matched in some other way.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->popup()->setObjectName(QStringLiteral("personSuggestions"));
    setCompleter(m_completer);
    // The scanner listener keeps still while the user types here.
    new FocusNodeForRawKeyboardListener(this);
    connect(m_completer,
            qOverload<const QModelIndex &>(&QCompleter::activated),
            this,
            [this](const QModelIndex &index) {
                // The activated index belongs to the completer's own model, so the position in
                // m_suggestions travels with the item as user data.
                const int row = index.data(Qt::UserRole).toInt();
                // After the completer has put the chosen text into the field.
                QTimer::singleShot(0, this, [this, row] { choose(row); });
            });
    // textEdited fires for the user's edits but not for setText() or clear(), so a choice does not
    // start another search.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_params.onTyped)
            m_params.onTyped(text);
        search(text);
    });
}

void PersonSearchField::search(const QString &text)
{
    QPointer<PersonSearchField> self(this);
    // Asked anew for each search, so a changed exclusion list applies from the next edit on.
    std::optional<QList<qint64>> excludes
            = m_params.excludes ? m_params.excludes() : std::optional<QList<qint64>>();
    std::function<void(const QString &, QList<TaskPersonnel>)> offer
            = [self](const QString &asked, QList<TaskPersonnel> people) {
                  if (self)
                      self->offer(asked, std::move(people));
              };
    AppErrorHandler::detach(searchFor(self, text, std::move(excludes), std::move(offer)),
                            QStringLiteral("PersonSearchField.search"));
}

void PersonSearchField::offer(const QString &text, QList<TaskPersonnel> people)
{
    // The user typed on since this search was asked.
    if (text != this->text())
        return;
    m_suggestions = std::move(people);
    m_model->clear();
    for (qsizetype i = 0; i < m_suggestions.size(); ++i) {
        auto *item = new QStandardItem(m_suggestions[i].name);
        item->setData(int(i), Qt::UserRole);
        item->setEditable(false);
        m_model->appendRow(item);
    }
    // An answer that arrives after the focus has moved on refreshes the list without opening the
    // popup.
    if (m_suggestions.isEmpty())
        m_completer->popup()->hide();
    else if (hasFocus())
        m_completer->complete();
}

void PersonSearchField::choose(qsizetype index)
{
    if (index < 0 || index >= m_suggestions.size())
        return;
    // A copy, so the person stays valid even if the callback below causes m_suggestions to be
    // replaced.
    const TaskPersonnel person = m_suggestions[index];
    m_completer->popup()->hide();
    if (m_params.clearOnChoice)
        clear();
    else
        setText(person.name);
    if (m_params.onChosen)
        m_params.onChosen(person);
}
