#pragma once

#include <QDateTime>
#include <QObject>

#include <optional>

// The date-time a date or time field edits, shared with the field's owner.
class DateEditingController : public QObject
{
    Q_OBJECT

public:
    explicit DateEditingController(std::optional<QDateTime> value = std::nullopt,
                                   QObject *parent = nullptr);

    const std::optional<QDateTime> &value() const { return m_value; }
    // Notifies only when the value changes (an invalid date-time is none).
    void setValue(const std::optional<QDateTime> &value);

Q_SIGNALS:
    void changed();

private:
    std::optional<QDateTime> m_value;
};
