#pragma once

#include "app/features/gorev_yonetimi/form_fields/typed_text_form_field.h"

#include <QDateTime>
#include <QPointer>

#include <optional>

class DateEditingController;

// The named arguments of a date or a time field whose kinds are `Kind`.
template<typename Kind, Kind defaultKind>
struct DateValueFieldParams
{
    QString labelText;
    bool readOnly = false;
    // The owner's; the field makes its own when none is given.
    DateEditingController *controller = nullptr;
    Kind kind = defaultKind;
};

// What the date and the time field share: a date-time holder, shown and read in one pattern
// and compared by the kind's fields.
class DateValueTextFormField : public TypedTextFormField
{
    Q_OBJECT

public:
    using Comparison = bool (*)(const std::optional<QDateTime> &, const std::optional<QDateTime> &);

    DateEditingController *controller() const { return m_controller; }
    const std::optional<QDateTime> &selectedValue() const { return m_selected; }

protected:
    // Without a controller the field makes its own.
    DateValueTextFormField(const QString &label,
                           bool readOnly,
                           DateEditingController *controller,
                           QString pattern,
                           Comparison comparison,
                           QWidget *parent);

    // None when the text does not parse.
    virtual std::optional<QDateTime> parseText(const QString &text) const = 0;
    // A value the field chose itself (menu entries, pickers): the holder takes it and the text
    // follows, also when the holder had it already.
    void choose(const std::optional<QDateTime> &value);
    // The held value, if any.
    std::optional<QDateTime> held() const;

    bool hasSelected() const override { return m_selected.has_value(); }
    void parseIntoSelected(const QString &text) override { m_selected = parseText(text); }
    bool selectedMatchesHolder() const override { return m_comparison(m_selected, held()); }
    void writeSelectedToHolder() override;
    QString holderText() const override;
    bool textParses(const QString &text) const override
    {
        return text.isEmpty() || parseText(text).has_value();
    }

private:
    QPointer<DateEditingController> m_controller;
    std::optional<QDateTime> m_selected;
    QString m_pattern;
    Comparison m_comparison;
};
