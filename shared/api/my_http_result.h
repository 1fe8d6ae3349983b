#pragma once

#include "shared/base/my_function_result.h"

#include <QString>

// What one HTTP exchange with the ERP server produced.
class MyHttpResult : public MyFunctionResult
{
public:
    MyHttpResult() = default;

    // "value" of jsonData: an object copied, an array keyed "0", "1", ...; else empty.
    JsonMap getValueAsMap() const;
    JsonMap getAttributeAsMap(const JsonKey &key) const;
    JsonMapList getAttributeAsList(const JsonKey &key) const;
    bool getAttributeAsBool(const JsonKey &key, bool defaultValue) const;
    qint64 getAttributeAsInt(const JsonKey &key) const;
    bool hasAttributeReference(const JsonKey &key) const { return getAttributeAsInt(key) > 0; }
    bool hasAttributeString(const JsonKey &key) const { return !getAttribute(key).isEmpty(); }
    void setAsLoading() { httpStatus = 0; }

    // A multi-line dump for the log (CR LF between lines).
    QString toString() const;

    QString dataType;
    int httpStatus = 0;
    QString rawString;
    JsonMap jsonData;
    JsonMapList listData;
};
