#pragma once

#include "shared/api/my_cacheable_object.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <boost/json.hpp>

#include <optional>
#include <utility>

// A builder of request addresses: scheme, host, port, path, query parameters, form fields
// and the kind of answer expected.
class MyUrl : public MyCacheableObject
{
public:
    // The parsed address. An address typed without a scheme ("srv/api/", "10.0.0.5:8080/api/")
    // has an empty scheme and host and keeps the whole text as its path.
    struct Uri
    {
        QString scheme;
        QString host;
        int port = -1;                                 // -1: none given
        QString path;                                  // percent-encoded
        QList<std::pair<QString, QString>> queryItems; // decoded, as written
    };

    explicit MyUrl(const QString &url = QString());

    QString urlText;
    std::optional<Uri> uri;
    QString expectedResult = QStringLiteral("auto");
    boost::json::object query;
    boost::json::object postData;

    MyUrl &setFromUrl(const QString &text);
    bool isOK() const;
    QString getProtocol() const;
    bool hasProtocol() const { return !getProtocol().isEmpty(); }
    bool isProtocol(const QString &name) const;
    bool isHttp() const { return isProtocol(QStringLiteral("http")); }
    bool isHttps() const { return isProtocol(QStringLiteral("https")); }
    bool isHttpOrHttps() const { return isHttp() || isHttps(); }
    bool isHttpUrlIsValid() const;
    QString getHost() const;

    MyUrl &setProtocol(const QString &name);
    MyUrl &setProtocolAsHttp() { return setProtocol(QStringLiteral("http")); }
    MyUrl &setProtocolAsHttps() { return setProtocol(QStringLiteral("https")); }
    MyUrl &addToPath(const QString &text);
    MyUrl &addPostParameter(const QString &key, const boost::json::value &value);
    MyUrl &addPostParameter(const QString &key, const QString &value);
    bool hasPostData() const { return !postData.empty(); }
    MyUrl &setExpectedResultAsJson();

    QString getFullUrl() const;
    QString toString() const { return getFullUrl(); }
    QUrl toUri() const;
    MyUrl myClone() const;

    QString toCacheKeyAsString() const override;

    // "a=1&b=x+y": pairs split at "&" and their first "="; "+" is a blank; a pair that begins
    // with "=" is skipped.
    static QList<std::pair<QString, QString>> splitQueryString(const QString &text);
    // The text form of a value in an address or a form field: texts as they are, numbers in
    // decimal, truth values "true"/"false", null "", objects and arrays as JSON text.
    static QString valueText(const boost::json::value &value);
};
