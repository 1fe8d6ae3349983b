#pragma once

#include <QString>

#include <optional>
#include <utility>

// The outcome of a task service call: the reader's value or a fault, never both.
template<typename T, typename F>
struct Result
{
    std::optional<T> value;
    std::optional<F> fault;

    static Result ofValue(T v)
    {
        Result result;
        result.value = std::move(v);
        return result;
    }
    static Result ofFault(F f)
    {
        Result result;
        result.fault = std::move(f);
        return result;
    }

    bool isOk() const { return !fault.has_value(); }
};
