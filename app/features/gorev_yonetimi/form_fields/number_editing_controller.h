#pragma once

#include "shared/base/my_json.h"

#include <QObject>

#include <optional>
#include <variant>

// The number a number field edits, shared with the field's owner: a whole number (int and
// long kinds, 64 bits) or a real number (the double kind).
class NumberEditingController : public QObject
{
    Q_OBJECT

public:
    using Number = std::variant<qint64, double>;

    explicit NumberEditingController(std::optional<Number> value = std::nullopt,
                                     QObject *parent = nullptr);

    const std::optional<Number> &value() const { return m_value; }
    // Notifies only when the value changes.
    void setValue(const std::optional<Number> &value);
    void clear() { setValue(std::nullopt); }

    bool isDouble() const { return m_value && std::holds_alternative<double>(*m_value); }
    // The number as JSON: a whole number, a real number, or null for none.
    JsonValue toJson() const;

    // The same number, whichever of the two forms either holds.
    static bool equals(const std::optional<Number> &a, const std::optional<Number> &b);

Q_SIGNALS:
    void changed();

private:
    std::optional<Number> m_value;
};
