/*
 * Connects a typed text field to a DateEditingController. Parsed text goes to m_selected and from
 * there to the holder, while a change of the holder comes back through holderChanged(). The holder
 * is watched by a QPointer, so an owner may destroy it before the field.
 */
#include "app/features/gorev_yonetimi/form_fields/date_value_text_form_field.h"

#include "app/features/gorev_yonetimi/form_fields/date_editing_controller.h"
#include "shared/base/util_for_string.h"

// A holder made here is a child of the field and goes with it; one passed in stays the caller's.
DateValueTextFormField::DateValueTextFormField(const QString &label,
                                               bool readOnly,
                                               DateEditingController *controller,
                                               QString pattern,
                                               Comparison comparison,
                                               QWidget *parent)
    : TypedTextFormField(label, readOnly, parent)
    , m_controller(controller ? controller : new DateEditingController({}, this))
    , m_pattern(std::move(pattern))
    , m_comparison(comparison)
{
    connect(m_controller,
            &DateEditingController::changed,
            this,
            &DateValueTextFormField::holderChanged);
}

std::optional<QDateTime> DateValueTextFormField::held() const
{
    return m_controller ? m_controller->value() : std::nullopt;
}

void DateValueTextFormField::writeSelectedToHolder()
{
    if (m_controller)
        m_controller->setValue(m_selected);
}

QString DateValueTextFormField::holderText() const
{
    return UtilForString::getAsDateFormated(held(), m_pattern);
}

void DateValueTextFormField::choose(const std::optional<QDateTime> &value)
{
    if (!m_controller)
        return;
    m_controller->setValue(value);
    // setValue() is silent when the value is already held, yet the text may differ, as after a
    // mistyped date. The direct call brings the text back in that case too.
    holderChanged();
}
