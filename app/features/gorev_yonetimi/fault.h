#pragma once

#include "shared/base/my_json.h"

#include <QString>

#include <optional>

// The parts of a task service fault, SOAP 1.2 written as JSON. A member that is missing or of
// another kind reads as absent.
struct Code
{
    std::optional<QString> value;

    static Code fromJson(const JsonMap &json);
};

struct ReasonText
{
    std::optional<QString> message;

    static ReasonText fromJson(const JsonMap &json);
};

struct Reason
{
    std::optional<ReasonText> text;

    static Reason fromJson(const JsonMap &json);
};

struct Detail
{
    std::optional<QString> exception;

    static Detail fromJson(const JsonMap &json);
};

// What a task service call failed with. Its text is the reason's text.
struct Fault
{
    std::optional<Code> code;
    std::optional<Reason> reason;
    std::optional<Detail> detail;

    // Reads "Fault" of an envelope's body; a body without one gives a fault without parts.
    static Fault fromJson(const JsonMap &body);
    // A fault of the client's own: only a reason, and a detail when one is given.
    static Fault fromText(const QString &text,
                          const std::optional<QString> &exception = std::nullopt);

    std::optional<QString> text() const;
    std::optional<QString> codeValue() const;
};
