/*
 * Gathers an operation's messages, success flag and named extras. The flag starts false and only
 * setAsOk() or a direct write raises it, so adding a success message doesn't make the result a
 * success.
 */
#include "shared/base/my_function_result.h"

#include "shared/base/util_for_map.h"

MyFunctionResult &MyFunctionResult::addError(const QString &text)
{
    // Order counts: an error added after setAsOk() turns the result into a failure, while
    // setAsOk() after an error makes it pass with the error still listed.
    isOk = false;
    messages.add(MyMessage::error(text));
    return *this;
}

MyFunctionResult &MyFunctionResult::addWarning(const QString &text)
{
    messages.add(MyMessage::warning(text));
    return *this;
}

MyFunctionResult &MyFunctionResult::addInfo(const QString &text)
{
    messages.add(MyMessage::info(text));
    return *this;
}

MyFunctionResult &MyFunctionResult::addSuccess(const QString &text)
{
    messages.add(MyMessage::success(text));
    return *this;
}

void MyFunctionResult::merge(const MyFunctionResult &other)
{
    // Merging with itself needs a copy, since appending to the list being looped over would upset
    // the iteration.
    if (&other == this) {
        const MyMessageList copy = other.messages;
        for (const auto &m : copy)
            messages.add(m);
        return;
    }
    // The other's isOk is not taken over; a caller that wants its failure to count has to check
    // it.
    for (const auto &m : other.messages)
        messages.add(m);
}

void MyFunctionResult::setAttribute(const JsonKey &key, JsonValue attribute)
{
    UtilForMap::setData(attributes, key, std::move(attribute));
}

QString MyFunctionResult::getAttribute(const JsonKey &key) const
{
    return UtilForMap::getAsString(attributes, key, QString());
}

void MyFunctionResult::clear()
{
    // A reused result therefore counts as failed until setAsOk() is called again.
    isOk = false;
    messages.clear();
}
