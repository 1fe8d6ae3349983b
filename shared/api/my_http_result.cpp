#include "shared/api/my_http_result.h"

#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"

JsonMap MyHttpResult::getValueAsMap() const
{
    return UtilForMap::getAsDynamicMap(jsonData, "value");
}

JsonMap MyHttpResult::getAttributeAsMap(const JsonKey &key) const
{
    return UtilForMap::getAsDynamicMap(attributes, key);
}

JsonMapList MyHttpResult::getAttributeAsList(const JsonKey &key) const
{
    return UtilForMap::getAsListOfDynamicMap(attributes, key);
}

bool MyHttpResult::getAttributeAsBool(const JsonKey &key, bool defaultValue) const
{
    return UtilForMap::getAsBool(attributes, key, defaultValue);
}

qint64 MyHttpResult::getAttributeAsInt(const JsonKey &key) const
{
    return UtilForMap::getAsInt(attributes, key, 0);
}

QString MyHttpResult::toString() const
{
    QStringList lines;
    lines << QStringLiteral("QuarnoHttpResult => {");
    lines << QStringLiteral("   IsOK : ")
                     + (isOk ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    if (hasValue())
        lines << QStringLiteral("   Value : ") + UtilForString::getAsString(value);
    lines << QStringLiteral("   Status : ") + QString::number(httpStatus);
    lines << QStringLiteral("   Data Type : ") + dataType;
    if (!jsonData.empty()) {
        lines << QStringLiteral("   Data Size : ") + QString::number(jsonData.size());
        lines << QStringLiteral("   Data : ") + UtilForJson::toJsonText(jsonData);
    }
    lines << QStringLiteral("   MessageSize : ") + QString::number(messages.size());
    if (!messages.isEmpty())
        lines << QStringLiteral("   Messages : ") + messages.toString();
    if (!attributes.empty()) {
        lines << QStringLiteral("   AttributeSize : ") + QString::number(attributes.size());
        lines << QStringLiteral("   Attributes : ") + UtilForJson::toJsonText(attributes);
    }
    lines << QStringLiteral("   Value : ") + UtilForString::getAsString(value);
    lines << QStringLiteral("}");
    return lines.join(QStringLiteral("\r\n"));
}
