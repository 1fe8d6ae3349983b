#pragma once

#include "app/features/gorev_yonetimi/form_fields/editing_types.h"
#include "app/features/gorev_yonetimi/form_fields/number_editing_controller.h"
#include "app/features/gorev_yonetimi/form_fields/typed_text_form_field.h"

#include <QPointer>

#include <optional>

class QToolButton;

// A number labelled "Değer": whole numbers of 10 (int) or 19 (long) digits, or a decimal number
// of up to 30 characters with the Turkish comma (a typed point becomes one). Beside it a menu
// button opens a sheet with "Aktar".
class NumberTextFormField : public TypedTextFormField
{
    Q_OBJECT

public:
    struct Params
    {
        bool readOnly = false;
        // The owner's; the field makes its own when none is given.
        NumberEditingController *controller = nullptr;
        NumberEditingType kind = NumberEditingType::int_;
    };

    explicit NumberTextFormField(Params params, QWidget *parent = nullptr);

    NumberEditingController *controller() const { return m_controller; }
    const std::optional<NumberEditingController::Number> &selectedValue() const
    {
        return m_selected;
    }
    QToolButton *menuButton() const { return m_menu; }

    // The text's number: digits (a leading minus for a value the service gave) as a 64-bit
    // whole number, or for the double kind a decimal with one comma; a text ending in the comma
    // is the number before it. None when it does not parse or does not fit.
    static std::optional<NumberEditingController::Number> parse(const QString &text,
                                                                NumberEditingType kind);
    // Whole numbers as digits; reals in their shortest exact form with a decimal comma.
    static QString format(const std::optional<NumberEditingController::Number> &value,
                          NumberEditingType kind);

protected:
    bool hasSelected() const override { return m_selected.has_value(); }
    void parseIntoSelected(const QString &text) override;
    bool selectedMatchesHolder() const override;
    void writeSelectedToHolder() override;
    QString holderText() const override;
    bool textParses(const QString &text) const override;
    QString invalidMessage() const override;

private:
    void openSheet();

    NumberEditingType m_kind;
    QPointer<NumberEditingController> m_controller;
    std::optional<NumberEditingController::Number> m_selected;
    QToolButton *m_menu = nullptr;
};
