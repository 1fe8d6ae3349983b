/*
 * Looks options up by key in a JSON map and reads two fixed ones through DataConverter, as an
 * integer and as a truth value.
 */
#include "app/features/gorev_yonetimi/web_form/entity_map_bean.h"

#include "app/features/gorev_yonetimi/web_form/data_converter.h"

bool EntityMapBean::contains(const JsonKey &key) const
{
    return m_options.contains(key.view());
}

ValueVariant EntityMapBean::value(const JsonKey &key) const
{
    const JsonValue *v = m_options.if_contains(key.view());
    // A key that holds null still counts as present and is wrapped as it is; only a missing key
    // gives the default variant.
    return v ? ValueVariant(*v) : ValueVariant();
}

qint64 EntityMapBean::readInt() const
{
    return DataConverter::toInt(value("ef"));
}

bool EntityMapBean::readBoolean() const
{
    return DataConverter::toBoolean(value("title"));
}
