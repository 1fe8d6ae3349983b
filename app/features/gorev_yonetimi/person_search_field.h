#pragma once

#include "app/features/gorev_yonetimi/task_personnel.h"

#include <QLineEdit>
#include <QList>

#include <functional>
#include <optional>

class QCompleter;
class QStandardItemModel;

// A search field for people of the task service: every edit asks the personnel search for the
// typed text and offers the names it gives as suggestions. An answer for an older text than the
// field's is dropped.
class PersonSearchField : public QLineEdit
{
    Q_OBJECT

public:
    struct Params
    {
        // The references to leave out of each search; none: no exclusion.
        std::function<std::optional<QList<qint64>>()> excludes;
        // The user typed (every edit, before the search starts).
        std::function<void(const QString &)> onTyped;
        // A suggestion was chosen.
        std::function<void(const TaskPersonnel &)> onChosen;
        // Empties the field once a suggestion was chosen.
        bool clearOnChoice = false;
    };

    explicit PersonSearchField(Params params, QWidget *parent = nullptr);

    // The people offered for the field's current text.
    const QList<TaskPersonnel> &suggestions() const { return m_suggestions; }
    // Chooses the suggestion at `index`, as a tap on it does.
    void choose(qsizetype index);
    QCompleter *suggestionList() const { return m_completer; }

private:
    void search(const QString &text);
    void offer(const QString &text, QList<TaskPersonnel> people);

    Params m_params;
    QCompleter *m_completer;
    QStandardItemModel *m_model;
    QList<TaskPersonnel> m_suggestions;
};
