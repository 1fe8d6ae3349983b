#pragma once

#include "app/features/gorev_yonetimi/task_model.h"
#include "app/features/gorev_yonetimi/web_form/value_binding_registry.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QScrollArea>

#include <memory>
#include <optional>

class MyTextController;
class TextFieldForGorev;
class QVBoxLayout;

// The completion form of a task as editable controls: the task's description, the controls of
// each form entry, and a note field. Every control writes into its entry of the task at once,
// so the form is validated and collected from the same task. Each entry's controls stand one
// below the other, or in one row on a window wider than 600.
class WebFormBuilder : public QScrollArea
{
    Q_OBJECT

public:
    struct Params
    {
        // Shared with the dialog that validates and sends it.
        std::shared_ptr<TaskModel> task;
        // Emptied now and when the form goes, filled with the controls in between.
        std::shared_ptr<ValueBindingRegistry> registry;
        // Off: no entries at all, only the description and the note.
        bool showEntries = true;
    };

    static constexpr int wideAbove = 600;
    static constexpr int rowControlWidth = 200;

    explicit WebFormBuilder(Params params, QWidget *parent = nullptr);
    ~WebFormBuilder() override;

    // The text of the note field, sent as the state change's message.
    MyTextController *noteEditingController() const { return m_note; }
    TextFieldForGorev *noteField() const { return m_noteField; }
    // The controls of the entry at `index` of the task's form, in order; empty when it gives
    // none.
    QList<QWidget *> controlsOf(qsizetype index) const;
    bool isWide() const { return m_wide; }

    // A date entry's value read back: a date-time, or its text in "yyyy-MM-dd HH:mm:ss" or
    // "yyyy-MM-dd" (at midnight).
    static std::optional<QDateTime> dateValueOf(const WebFormEntry &entry);
    // A time entry's value: a date-time, or its text as a standard date-time.
    static std::optional<QDateTime> timeValueOf(const WebFormEntry &entry);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct EntryBox
    {
        qsizetype index = -1;
        QWidget *box = nullptr;
        QList<QWidget *> controls;
    };

    WebFormEntry *entryAt(qsizetype index) const;
    QList<QWidget *> controlsFor(qsizetype index, QWidget *box);
    void bind(const WebFormEntry &entry, QWidget *focusNode);
    void updateLayoutMode();
    void layOut(EntryBox &entry, bool wide);

    std::shared_ptr<TaskModel> m_task;
    std::shared_ptr<ValueBindingRegistry> m_registry;
    MyTextController *m_note;
    TextFieldForGorev *m_noteField = nullptr;
    QList<EntryBox> m_entries;
    QPointer<QWidget> m_watchedWindow;
    bool m_wide = false;
};
