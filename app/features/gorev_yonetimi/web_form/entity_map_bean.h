#pragma once

#include "app/features/gorev_yonetimi/web_form/value_variant.h"
#include "shared/base/my_json.h"

// The options of a form entry: every key of the service's options object with its value.
class EntityMapBean
{
public:
    EntityMapBean() = default;
    explicit EntityMapBean(JsonMap options)
        : m_options(std::move(options))
    {}

    bool contains(const JsonKey &key) const;
    // None when the key is absent.
    ValueVariant value(const JsonKey &key) const;
    const JsonMap &options() const { return m_options; }

    // The option "ef" (which date or time field a date entry shows) as a whole number; 0 when
    // absent.
    qint64 readInt() const;
    // The option "title" (a caption line in bold) as a truth value; false when absent.
    bool readBoolean() const;

private:
    JsonMap m_options;
};
