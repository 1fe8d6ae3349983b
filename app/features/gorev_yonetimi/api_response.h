#pragma once

#include "shared/base/my_json.h"

#include <functional>
#include <optional>

// The body of a task service envelope, read by the body's own reader.
template<typename T>
struct Envelope
{
    T body;

    // None when "Body" is missing or not an object.
    static std::optional<Envelope> fromJson(const JsonMap &json,
                                            const std::function<T(const JsonMap &)> &bodyReader)
    {
        const JsonValue *body = json.if_contains("Body");
        if (!body || !body->is_object())
            return std::nullopt;
        return Envelope{bodyReader(body->get_object())};
    }
};

// A task service answer in its envelope form: {"Envelope": {"Body": {...}}}.
template<typename T>
struct ApiResponse
{
    Envelope<T> envelope;

    // None when the answer is not of the envelope form.
    static std::optional<ApiResponse> fromJson(const JsonMap &json,
                                               const std::function<T(const JsonMap &)> &bodyReader)
    {
        const JsonValue *envelope = json.if_contains("Envelope");
        if (!envelope || !envelope->is_object())
            return std::nullopt;
        std::optional<Envelope<T>> read = Envelope<T>::fromJson(envelope->get_object(), bodyReader);
        if (!read)
            return std::nullopt;
        return ApiResponse{std::move(*read)};
    }
};
