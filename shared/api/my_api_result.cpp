#include "shared/api/my_api_result.h"

#include "shared/base/util_for_map.h"

MyApiResult::MyApiResult()
    : httpResult(std::make_shared<MyHttpResult>())
{}

void MyApiResult::setAsLoading(const QString &guid)
{
    loadingState = QStringLiteral("loading");
    if (!guid.isEmpty())
        requestGuid = guid;
}

void MyApiResult::setAsCanceled()
{
    requestGuid.clear();
    loadingState = QStringLiteral("canceled");
}

void MyApiResult::setAsReset(ResetOptions options)
{
    loadingState.clear();
    if (options.clearData)
        clear();
}

void MyApiResult::clear()
{
    httpResult->clear();
    isOk = false;
    hasEnvelope = false;
    statusCode = 0;
}

void MyApiResult::copyValuesOf(const MyApiResult &source)
{
    httpResult = source.httpResult;
    isOk = source.isOk;
    hasEnvelope = source.hasEnvelope;
    statusCode = source.statusCode;
    elapsed = source.elapsed;
    requestGuid.clear();
}

QString MyApiResult::getValueAsMapKeyValue(const JsonKey &key) const
{
    return UtilForMap::getAsString(getValueAsMap(), key, QString());
}

qint64 MyApiResult::getValueAsMapKeyValueAsInt(const JsonKey &key) const
{
    return UtilForMap::getAsInt(getValueAsMap(), key, 0);
}

QString MyApiResult::getValueAsString() const
{
    return UtilForMap::getAsString(httpResult->jsonData, "value", QString());
}

void MyApiResult::setValueAsString(const QString &text)
{
    JsonMap &data = httpResult->jsonData;
    if (JsonValue *value = data.if_contains("value"); value && value->is_object()) {
        value->get_object()["html"] = toJsonValue(text);
        return;
    }
    JsonMap html;
    html["html"] = toJsonValue(text);
    data["value"] = std::move(html);
}
