#pragma once

#include "app/features/gorev_yonetimi/form_fields/date_value_text_form_field.h"
#include "app/features/gorev_yonetimi/form_fields/editing_types.h"

class QMenu;
class QToolButton;

// A date, or a date and time, typed as "dd.MM.yyyy" ("dd.MM.yyyy HH:mm"), with a calendar
// button and the menu "Tarih Seçimi" ("Bugün", "Temizle") unless read-only.
class DateTextFormField : public DateValueTextFormField
{
    Q_OBJECT

public:
    using Params = DateValueFieldParams<DateEditingType, DateEditingType::date>;

    explicit DateTextFormField(Params params, QWidget *parent = nullptr);

    // nullptr when read-only.
    QToolButton *calendarButton() const { return m_calendar; }
    QToolButton *menuButton() const { return m_menu; }
    QMenu *dateMenu() const { return m_dateMenu; }

    // The text's date-time (at midnight for the date kinds); none when it does not parse.
    static std::optional<QDateTime> parse(const QString &text, DateEditingType kind);

protected:
    std::optional<QDateTime> parseText(const QString &text) const override
    {
        return parse(text, m_kind);
    }
    QString invalidMessage() const override;

private:
    void openPicker();
    // Under the button, inside the window.
    void openMenu();

    DateEditingType m_kind;
    QToolButton *m_calendar = nullptr;
    QToolButton *m_menu = nullptr;
    QMenu *m_dateMenu = nullptr;
};
