#pragma once

#include "shared/base/my_json.h"
#include "shared/base/my_message_list.h"

#include <QString>

// The outcome of an operation: a flag, an optional value (null = none), messages for the
// user and named extra results.
class MyFunctionResult
{
public:
    MyFunctionResult() = default;
    virtual ~MyFunctionResult() = default;
    MyFunctionResult(const MyFunctionResult &) = default;
    MyFunctionResult &operator=(const MyFunctionResult &) = default;
    MyFunctionResult(MyFunctionResult &&) = default;
    MyFunctionResult &operator=(MyFunctionResult &&) = default;

    // addError also clears isOk; the other adders leave it.
    MyFunctionResult &addError(const QString &text);
    MyFunctionResult &addWarning(const QString &text);
    MyFunctionResult &addInfo(const QString &text);
    MyFunctionResult &addSuccess(const QString &text);

    void setAsOk() { isOk = true; }
    void setAsNotOk() { isOk = false; }
    // Appends the other's messages; nothing else changes.
    void merge(const MyFunctionResult &other);
    // An empty key is ignored.
    void setAttribute(const JsonKey &key, JsonValue attribute);
    // The attribute as text, "" when missing.
    QString getAttribute(const JsonKey &key) const;
    // isOk false, messages emptied; value and attributes stay.
    void clear();

    bool hasValue() const { return !value.is_null(); }

    bool isOk = false;
    JsonValue value;
    MyMessageList messages;
    JsonMap attributes;
};
