/*
 * Reads a period from a JSON map and writes it back as a map or as text, with dates that may be
 * absent on either side. All reading happens in the constructor. Equality and hash work on the
 * same six fields that toMap writes, so periods that compare equal also hash alike.
 */
#include "donem_response.h"

#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"

#include <QHash>

namespace {

JsonValue dateTimeToJson(const std::optional<QDateTime> &dateTime)
{
    if (!dateTime)
        return nullptr;
    return toJsonValue(dateTime->toString(Qt::ISODateWithMs));
}

QString dateWithoutLeadingZeros(const std::optional<QDateTime> &dateTime)
{
    if (!dateTime)
        return {};
    const QDate date = dateTime->date();
    return QString::number(date.year()) + QLatin1Char('.') + QString::number(date.month())
           + QLatin1Char('.') + QString::number(date.day());
}

// Two absent dates are equal, one absent date is not. QDateTime's == compares the moment alone, so
// 12:00 UTC would match 15:00 at +03:00; the second test keeps those apart, since toMap writes
// them as different text.
bool sameDateTime(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b && (a->timeSpec() == Qt::UTC) == (b->timeSpec() == Qt::UTC);
}

} // namespace

DonemResponse::DonemResponse(const JsonMap &map)
    : m_reference(UtilForMap::getAsInt(map, "reference", 0))
    , m_code(UtilForMap::getAsString(map, "code", QString()))
    , m_from(UtilForMap::getAsDateTime(map, "from"))
    , m_thru(UtilForMap::getAsDateTime(map, "thru"))
    , m_entityCode(UtilForMap::getAsString(map, "entity_code", QString()))
    , m_entityDesc(UtilForMap::getAsString(map, "entity_desc", QString()))
{}

DonemResponse DonemResponse::fromMap(const JsonMap &map)
{
    return DonemResponse(map);
}

JsonMap DonemResponse::toMap() const
{
    JsonMap map;
    map["reference"] = m_reference;
    map["code"] = toJsonValue(m_code);
    map["from"] = dateTimeToJson(m_from);
    map["thru"] = dateTimeToJson(m_thru);
    map["entity_code"] = toJsonValue(m_entityCode);
    map["entity_desc"] = toJsonValue(m_entityDesc);
    return map;
}

QString DonemResponse::toJson() const
{
    return UtilForJson::toJsonText(toMap());
}

std::optional<QString> DonemResponse::getFullDonemAsString() const
{
    if (!m_from && !m_thru)
        return std::nullopt;
    // With a start of 2024-01-05 and no end this gives "2024.1.5 - ".
    return dateWithoutLeadingZeros(m_from) + QStringLiteral(" - ")
           + dateWithoutLeadingZeros(m_thru);
}

bool DonemResponse::operator==(const DonemResponse &other) const
{
    return m_reference == other.m_reference && m_code == other.m_code
           && sameDateTime(m_from, other.m_from) && sameDateTime(m_thru, other.m_thru)
           && m_entityCode == other.m_entityCode && m_entityDesc == other.m_entityDesc;
}

std::size_t DonemResponse::hashCode() const
{
    // Hashes the moment without the UTC test of sameDateTime: periods that differ just in that
    // merely collide, which a hash may do.
    const auto dateHash = [](const std::optional<QDateTime> &dateTime) -> std::size_t {
        return dateTime ? qHash(dateTime->toMSecsSinceEpoch()) : 0;
    };
    return qHashMulti(
            0, m_reference, m_code, dateHash(m_from), dateHash(m_thru), m_entityCode, m_entityDesc);
}
