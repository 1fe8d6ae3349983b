#pragma once

#include "app/features/gorev_yonetimi/form_fields/date_value_text_form_field.h"
#include "app/features/gorev_yonetimi/form_fields/editing_types.h"

class QToolButton;

// A time of day typed as "HH:mm" ("HH:mm:ss"), with a clock button unless read-only. The value
// is a date-time whose time part counts: the day of the held value, else the clock's today.
class TimeTextFormField : public DateValueTextFormField
{
    Q_OBJECT

public:
    using Params = DateValueFieldParams<TimeEditingType, TimeEditingType::minute>;

    explicit TimeTextFormField(Params params, QWidget *parent = nullptr);

    // nullptr when read-only.
    QToolButton *clockButton() const { return m_clock; }

    // The text's time; none when it does not parse.
    static std::optional<QTime> parse(const QString &text, TimeEditingType kind);

protected:
    std::optional<QDateTime> parseText(const QString &text) const override;
    QString invalidMessage() const override;

private:
    void openPicker();
    // The time on the held day, else on the clock's today.
    QDateTime onHeldDay(QTime time) const;

    TimeEditingType m_kind;
    QToolButton *m_clock = nullptr;
};
