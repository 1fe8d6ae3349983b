#pragma once

#include "app/features/gorev_yonetimi/form_fields/editing_types.h"
#include "app/features/gorev_yonetimi/form_fields/typed_text_form_field.h"

#include <QDateTime>
#include <QPointer>

#include <optional>

class DateEditingController;
class QToolButton;

// A time of day typed as "HH:mm" ("HH:mm:ss"), with a clock button unless read-only. The value
// is a date-time whose time part counts: the day of the held value, else the clock's today.
class TimeTextFormField : public TypedTextFormField
{
    Q_OBJECT

public:
    struct Params
    {
        QString labelText;
        bool readOnly = false;
        // The owner's; the field makes its own when none is given.
        DateEditingController *controller = nullptr;
        TimeEditingType kind = TimeEditingType::minute;
    };

    explicit TimeTextFormField(Params params, QWidget *parent = nullptr);

    DateEditingController *controller() const { return m_controller; }
    const std::optional<QDateTime> &selectedValue() const { return m_selected; }
    // nullptr when read-only.
    QToolButton *clockButton() const { return m_clock; }

    // The text's time; none when it does not parse.
    static std::optional<QTime> parse(const QString &text, TimeEditingType kind);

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
    // The time on the held day, else on the clock's today.
    QDateTime onHeldDay(QTime time) const;

    TimeEditingType m_kind;
    QPointer<DateEditingController> m_controller;
    std::optional<QDateTime> m_selected;
    QToolButton *m_clock = nullptr;
};
