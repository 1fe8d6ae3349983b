#pragma once

#include "shared/api/my_http_result.h"

#include <QString>

#include <memory>

struct ResetOptions
{
    bool clearData = false;
};

// The outcome of one API call. A call succeeded when hasEnvelope and isOk both hold. The HTTP
// result is shared: a cached answer hands out the same object.
class MyApiResult
{
public:
    MyApiResult();

    // loadingState "loading"; a non-empty guid becomes the request allowed to fill this.
    void setAsLoading(const QString &guid = QString());
    void setAsLoaded() { loadingState = QStringLiteral("loaded"); }
    // The running request can no longer fill this result.
    void setAsCanceled();
    void setAsReset(ResetOptions options = {});
    // Not OK, no envelope, status 0, messages emptied; the decoded answer stays.
    void clear();
    // Takes the source's HTTP result (the same object) and flags; requestGuid becomes "".
    void copyValuesOf(const MyApiResult &source);

    bool succeeded() const { return hasEnvelope && isOk; }

    bool getAttributeAsBool(const JsonKey &key, bool defaultValue) const
    {
        return httpResult->getAttributeAsBool(key, defaultValue);
    }
    qint64 getAttributeAsInt(const JsonKey &key) const
    {
        return httpResult->getAttributeAsInt(key);
    }
    JsonMapList getAttributeAsList(const JsonKey &key) const
    {
        return httpResult->getAttributeAsList(key);
    }
    JsonMap getAttributeAsMap(const JsonKey &key) const
    {
        return httpResult->getAttributeAsMap(key);
    }
    bool hasAttributeReference(const JsonKey &key) const
    {
        return httpResult->hasAttributeReference(key);
    }
    bool hasAttributeString(const JsonKey &key) const
    {
        return httpResult->hasAttributeString(key);
    }
    QString getAttributeAsString(const JsonKey &key) const { return httpResult->getAttribute(key); }
    JsonMap getValueAsMap() const { return httpResult->getValueAsMap(); }
    QString getValueAsMapKeyValue(const JsonKey &key) const;
    qint64 getValueAsMapKeyValueAsInt(const JsonKey &key) const;
    // The answer's "value" as text.
    QString getValueAsString() const;
    // Puts text into the answer's "value" object under "html".
    void setValueAsString(const QString &text);
    bool hasMessages() const { return !httpResult->messages.isEmpty(); }
    QString getRawString() const { return httpResult->rawString; }

    std::shared_ptr<MyHttpResult> httpResult;
    bool isOk = false;
    bool hasEnvelope = false;
    int statusCode = 0;
    double elapsed = 0;
    QString loadingState;
    QString requestGuid;
};
