#pragma once

#include "app/features/gorev_yonetimi/form_fields/editing_types.h"
#include "app/features/gorev_yonetimi/form_fields/typed_text_form_field.h"

#include <QDateTime>
#include <QPointer>

#include <optional>

class DateEditingController;
class QToolButton;

// A date, or a date and time, typed as "dd.MM.yyyy" ("dd.MM.yyyy HH:mm"), with a calendar
// button and the menu "Tarih Seçimi" ("Bugün", "Temizle") unless read-only.
class DateTextFormField : public TypedTextFormField
{
    Q_OBJECT

public:
    struct Params
    {
        QString labelText;
        bool readOnly = false;
        // The owner's; the field makes its own when none is given.
        DateEditingController *controller = nullptr;
        DateEditingType kind = DateEditingType::date;
    };

    explicit DateTextFormField(Params params, QWidget *parent = nullptr);

    DateEditingController *controller() const { return m_controller; }
    const std::optional<QDateTime> &selectedValue() const { return m_selected; }
    // nullptr when read-only.
    QToolButton *calendarButton() const { return m_calendar; }
    QToolButton *menuButton() const { return m_menu; }

    // The text's date-time (at midnight for the date kinds); none when it does not parse.
    static std::optional<QDateTime> parse(const QString &text, DateEditingType kind);

protected:
    bool hasSelected() const override { return m_selected.has_value(); }
    void parseIntoSelected(const QString &text) override;
    bool selectedMatchesHolder() const override;
    void writeSelectedToHolder() override;
    QString holderText() const override;
    bool textParses(const QString &text) const override;
    QString invalidMessage() const override;

private:
    void openPicker();
    void choose(const std::optional<QDateTime> &value);

    DateEditingType m_kind;
    QPointer<DateEditingController> m_controller;
    std::optional<QDateTime> m_selected;
    QToolButton *m_calendar = nullptr;
    QToolButton *m_menu = nullptr;
};
