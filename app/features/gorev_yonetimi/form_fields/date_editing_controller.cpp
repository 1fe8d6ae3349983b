/*
 * Keeps one optional date-time, stores an invalid one as none in the constructor and the setter
 * alike, and signals after a real change.
 */
#include "app/features/gorev_yonetimi/form_fields/date_editing_controller.h"

DateEditingController::DateEditingController(std::optional<QDateTime> value, QObject *parent)
    : QObject(parent)
    , m_value(value && value->isValid() ? value : std::nullopt)
{}

void DateEditingController::setValue(const std::optional<QDateTime> &value)
{
    const std::optional<QDateTime> next = value && value->isValid() ? value : std::nullopt;
    if (next == m_value)
        return;
    // Stored before the signal, so a slot that reads value() gets the new one.
    m_value = next;
    Q_EMIT changed();
}
