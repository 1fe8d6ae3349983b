/*
 * Holds an optional number that is either a 64-bit whole number or a real, signals its changes and
 * turns it into JSON.
 */
#include "app/features/gorev_yonetimi/form_fields/number_editing_controller.h"

NumberEditingController::NumberEditingController(std::optional<Number> value, QObject *parent)
    : QObject(parent)
    , m_value(std::move(value))
{}

void NumberEditingController::setValue(const std::optional<Number> &value)
{
    // Compares form as well as number, unlike equals(): replacing a whole 5 by a real 5.0 is a
    // change and signals.
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT changed();
}

JsonValue NumberEditingController::toJson() const
{
    if (!m_value)
        return nullptr;
    return std::visit([](auto n) { return JsonValue(n); }, *m_value);
}

bool NumberEditingController::equals(const std::optional<Number> &a, const std::optional<Number> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    if (!a)
        return true;
    // Two whole numbers are compared as such, because double would merge 9007199254740993 with
    // 9007199254740992. Only mixed forms are converted, so 5 equals 5.0.
    if (a->index() == b->index())
        return *a == *b;
    const auto asDouble = [](const Number &n) {
        return std::visit([](auto v) { return double(v); }, n);
    };
    return asDouble(*a) == asDouble(*b);
}
