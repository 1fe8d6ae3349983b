#include "app/features/gorev_yonetimi/web_form/value_variant.h"

#include "shared/base/util_for_string.h"

ValueVariant::ValueVariant(JsonValue value)
    : m_json(std::move(value))
{}

ValueVariant ValueVariant::ofDateTime(const QDateTime &dateTime, DateKind kind)
{
    ValueVariant v;
    if (dateTime.isValid()) {
        v.m_dateTime = dateTime;
        v.m_kind = kind;
    }
    return v;
}

QString ValueVariant::toString() const
{
    if (m_dateTime)
        return UtilForString::getAsDateFormated(*m_dateTime,
                                                QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (m_json.is_null())
        return QStringLiteral("null");
    return UtilForString::getAsString(m_json);
}

JsonValue ValueVariant::toJson() const
{
    if (m_dateTime)
        return toJsonValue(m_kind == DateKind::date ? UtilForString::getAsDbDate(*m_dateTime)
                                                    : UtilForString::getAsDbDateTime(*m_dateTime));
    return m_json;
}

bool operator==(const ValueVariant &a, const ValueVariant &b)
{
    return a.m_dateTime == b.m_dateTime && (!a.m_dateTime || a.m_kind == b.m_kind)
           && a.m_json == b.m_json;
}
