/*
 * Takes a service fault apart into nested optional parts and builds the same shape for the
 * client's own faults, so that text() works alike on both. Fault::fromJson goes down one level at
 * a time and hands a part's object to that part's reader; a missing level leaves what is below it
 * absent instead of failing.
 */
#include "app/features/gorev_yonetimi/fault.h"

namespace {

std::optional<QString> textOf(const JsonMap &json, std::string_view key)
{
    const JsonValue *value = json.if_contains(key);
    // An empty string still counts as present; a number or null does not.
    if (!value || !value->is_string())
        return std::nullopt;
    return toQString(value->get_string());
}

const JsonMap *objectOf(const JsonMap &json, std::string_view key)
{
    const JsonValue *value = json.if_contains(key);
    // The result points into `json` and is valid only as long as that object lives unchanged.
    return value ? value->if_object() : nullptr;
}

} // namespace

Code Code::fromJson(const JsonMap &json)
{
    return {textOf(json, "Value")};
}

ReasonText ReasonText::fromJson(const JsonMap &json)
{
    // "@lang" says only which language "$" is in.
    return {textOf(json, "$")};
}

Reason Reason::fromJson(const JsonMap &json)
{
    Reason reason;
    if (const JsonMap *text = objectOf(json, "Text"))
        reason.text = ReasonText::fromJson(*text);
    return reason;
}

Detail Detail::fromJson(const JsonMap &json)
{
    return {textOf(json, "Exception")};
}

Fault Fault::fromJson(const JsonMap &body)
{
    Fault fault;
    const JsonMap *json = objectOf(body, "Fault");
    if (!json)
        return fault;
    if (const JsonMap *code = objectOf(*json, "Code"))
        fault.code = Code::fromJson(*code);
    if (const JsonMap *reason = objectOf(*json, "Reason"))
        fault.reason = Reason::fromJson(*reason);
    if (const JsonMap *detail = objectOf(*json, "Detail"))
        fault.detail = Detail::fromJson(*detail);
    return fault;
}

Fault Fault::fromText(const QString &text, const std::optional<QString> &exception)
{
    Fault fault;
    fault.reason = Reason{ReasonText{text}};
    if (exception)
        fault.detail = Detail{exception};
    return fault;
}

std::optional<QString> Fault::text() const
{
    // Both levels have to be there before the message is read, and the message itself may still be
    // absent.
    if (!reason || !reason->text)
        return std::nullopt;
    return reason->text->message;
}

std::optional<QString> Fault::codeValue() const
{
    return code ? code->value : std::nullopt;
}
