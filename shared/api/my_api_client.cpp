#include "shared/api/my_api_client.h"

#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"

#include <QNetworkAccessManager>
#include <QUuid>

MyApiClient::MyApiClient(QNetworkAccessManager *manager)
{
    m_http.manager = manager;
}

void MyApiClient::setNetworkAccessManager(QNetworkAccessManager *manager)
{
    m_http.manager = manager;
}

void MyApiClient::setTimeouts(qint64 connectMs, qint64 receiveMs)
{
    m_http.connectTimeoutMs = connectMs;
    m_http.receiveTimeoutMs = receiveMs;
}

MyHttpOptions MyApiClient::httpOptions() const
{
    MyHttpOptions options = m_http;
    if (!options.manager)
        options.manager = MyHttpClient::defaultOptions().manager;
    return options;
}

QCoro::Task<MyApiResult> MyApiClient::getApiResult(QString path, MyApiCallOptions options)
{
    co_return (co_await callApi(std::move(path), std::move(options))).result;
}

QCoro::Task<MyApiOutcome> MyApiClient::callApi(QString path, MyApiCallOptions options)
{
    MyApiOutcome outcome;
    MyApiResult &result = outcome.result;
    const QString guid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const std::shared_ptr<MyApiResult> target = options.targetResult;
    // Everything of this client is read before the first wait: the client may change (or go)
    // while the request runs.
    MyHttpOptions http = httpOptions();
    http.sendOnce = options.sendOnce;
    try {
        MyUrl url = options.apiBaseUrl ? options.apiBaseUrl->myClone() : urlApi.myClone();
        url.setExpectedResultAsJson();
        const qsizetype question = path.indexOf(QLatin1Char('?'));
        if (question >= 0) {
            url.addToPath(path.left(question));
            const QString queryText = path.mid(question + 1);
            for (const auto &[key, value] : MyUrl::splitQueryString(queryText))
                url.query[key.toStdString()] = toJsonValue(value);
        } else if (!path.isEmpty()) {
            url.addToPath(path);
        }
        if (!options.postData.empty())
            url.postData = options.postData;
        // The session token goes only to the ERP server's own origin, never to a print
        // service or another address the server lists.
        if (options.sendToken && !authToken.isEmpty()
            && (!options.apiBaseUrl || isSameOrigin(url, urlApi)))
            url.addPostParameter(QStringLiteral("bearer"), authToken);
        if (target)
            target->setAsLoading(guid);
        if (options.onStart)
            options.onStart();

        MyHttpOutcome http_ = co_await MyHttpClient::exchange(url, options.useCache, http);
        outcome.failure = http_.failure;
        result.httpResult = http_.result;
        MyHttpResult &httpResult = *result.httpResult;
        const JsonMap &data = httpResult.jsonData;
        if (httpResult.isOk && !data.empty() && data.contains("isok")
            && data.contains("statuscode")) {
            result.hasEnvelope = true;
            result.isOk = UtilForMap::getAsBool(data, "isok", true);
            result.statusCode = int(UtilForMap::getAsInt(data, "statuscode", 0));
            result.elapsed = UtilForMap::getAsDouble(data, "elapsed", 0);
            httpResult.attributes = UtilForMap::getAsDynamicMap(data, JsonKey("attributes"));
            httpResult.listData = UtilForMap::getAsListOfDynamicMap(data, "lines");
            const JsonMap messages = UtilForMap::getAsDynamicMap(data, JsonKey("messages"));
            if (!messages.empty()) {
                bool read = true;
                MyMessageList list = MyMessageList::fromMap(messages, &read);
                if (!read)
                    throw std::runtime_error(
                            "a message of the answer has a \"text\" that is not text");
                httpResult.messages = list;
            }
        } else {
            result.statusCode = 500;
            httpResult.addError(noAnswerText);
        }
    } catch (const std::exception &error) {
        UtilForApp::error(QStringLiteral("getApiResult FAILED !"));
        UtilForApp::error(QString::fromUtf8(error.what()));
    }
    if (target && target->requestGuid == guid) {
        target->setAsLoaded();
        target->copyValuesOf(result);
        outcome.result = *target;
    }
    co_return outcome;
}

bool MyApiClient::isSameOrigin(const MyUrl &url, const MyUrl &base)
{
    const QUrl a = url.toUri();
    const QUrl b = base.toUri();
    if (!a.isValid() || !b.isValid() || a.host().isEmpty())
        return false;
    const QString scheme = a.scheme().toLower();
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return scheme == b.scheme().toLower() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(defaultPort) == b.port(defaultPort);
}
