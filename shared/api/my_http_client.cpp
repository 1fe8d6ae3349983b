#include "shared/api/my_http_client.h"

#include "shared/api/memory_cache.h"
#include "shared/api/one_shot_body.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"

#include <QHttpMultiPart>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <qcoro/qcorosignal.h>

Q_LOGGING_CATEGORY(lcHttp, "lupradin.http")

namespace {

MyHttpOptions &defaults()
{
    static MyHttpOptions options;
    return options;
}

// Owns one reply from send to end. Time-outs run on the clock seam; a generation number
// stands for the one check that still counts, since seam timers cannot be stopped.
class HttpExchange : public QObject
{
    Q_OBJECT

public:
    HttpExchange(QNetworkReply *reply, const MyHttpOptions &options, bool overTls)
        : m_reply(reply)
        , m_options(options)
        , m_overTls(overTls)
    {
        connect(reply, &QNetworkReply::finished, this, &HttpExchange::onFinished);
        connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &) {
            m_certificateRefused = true;
        });
        connect(reply, &QNetworkReply::encrypted, this, &HttpExchange::onConnected);
        connect(reply, &QNetworkReply::requestSent, this, &HttpExchange::onConnected);
        connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
            if (sent > 0)
                onConnected();
            else
                onActivity();
        });
        connect(reply, &QNetworkReply::metaDataChanged, this, &HttpExchange::onConnected);
        connect(reply, &QNetworkReply::readyRead, this, &HttpExchange::onConnected);
        connect(reply, &QNetworkReply::downloadProgress, this, &HttpExchange::onActivity);
        connect(reply, &QObject::destroyed, this, [this] {
            if (!m_done)
                complete(MyHttpFailure::other,
                         QStringLiteral("Bağlantı beklenmedik biçimde kapandı."));
        });
        m_lastActivityMs = MyClock::now();
        scheduleCheck(limit());
    }

    ~HttpExchange() override { dropReply(); }

    bool done() const { return m_done; }

    MyHttpFailure failure = MyHttpFailure::none;
    QString description;
    int status = 0;
    QString reasonPhrase;
    QByteArray body;
    QString contentType;

Q_SIGNALS:
    void completed();

private:
    qint64 limit() const
    {
        return m_connected ? m_options.receiveTimeoutMs : m_options.connectTimeoutMs;
    }

    // One pending check at a time; activity only moves the time it measures from.
    void scheduleCheck(qint64 ms)
    {
        const quint64 generation = ++m_generation;
        MyClock::after(ms, this, [this, generation] {
            if (m_done || generation != m_generation)
                return;
            const qint64 idle = MyClock::now() - m_lastActivityMs;
            if (idle < limit()) {
                scheduleCheck(limit() - idle);
                return;
            }
            if (!m_connected) {
                complete(MyHttpFailure::cannotConnect,
                         QStringLiteral("Sunucuya bağlanılamadı: bağlantı zaman aşımına uğradı."));
            } else {
                complete(MyHttpFailure::timeout,
                         QStringLiteral("Sunucu zamanında cevap vermedi (zaman aşımı)."));
            }
        });
    }

    void onConnected()
    {
        if (m_done)
            return;
        m_lastActivityMs = MyClock::now();
        if (!m_connected) {
            m_connected = true;
            scheduleCheck(limit());
        }
    }

    void onActivity()
    {
        if (!m_done && m_connected)
            m_lastActivityMs = MyClock::now();
    }

    // Our reply: disconnect first, so that abort() reports nothing to us, then let it go.
    void dropReply()
    {
        if (!m_reply)
            return;
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }

    void onFinished()
    {
        if (m_done || !m_reply)
            return;
        QNetworkReply *reply = m_reply;
        status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        body = reply->readAll();
        const QNetworkReply::NetworkError error = reply->error();
        const QString errorText = reply->errorString();
        if (status >= 200 && status <= 299 && error == QNetworkReply::NoError) {
            complete(MyHttpFailure::none, QString());
            return;
        }
        if (status > 0) {
            complete(MyHttpFailure::status,
                     QStringLiteral("Sunucu HTTP %1 durum koduyla cevap verdi.").arg(status));
            return;
        }
        if (m_certificateRefused) {
            complete(MyHttpFailure::certificate,
                     QStringLiteral("Sunucunun güvenlik sertifikası doğrulanamadı."));
            return;
        }
        switch (error) {
        case QNetworkReply::ConnectionRefusedError:
            complete(MyHttpFailure::cannotConnect,
                     QStringLiteral("Sunucuya bağlanılamadı: bağlantı reddedildi."));
            return;
        case QNetworkReply::HostNotFoundError:
            complete(MyHttpFailure::cannotConnect,
                     QStringLiteral("Sunucuya bağlanılamadı: sunucu bulunamadı."));
            return;
        case QNetworkReply::TimeoutError:
            complete(m_connected ? MyHttpFailure::timeout : MyHttpFailure::cannotConnect,
                     QStringLiteral("Sunucuya bağlanılamadı: zaman aşımı."));
            return;
        default:
            break;
        }
        if (!m_connected) {
            // No answer and no session: for https this is a server that does not speak TLS.
            complete(MyHttpFailure::cannotConnect,
                     m_overTls ? QStringLiteral("Sunucuyla güvenli bağlantı kurulamadı.")
                               : QStringLiteral("Sunucuya bağlanılamadı: ") + errorText);
            return;
        }
        complete(MyHttpFailure::other, QStringLiteral("Bağlantı hatası: ") + errorText);
    }

    void complete(MyHttpFailure kind, const QString &text)
    {
        if (m_done)
            return;
        m_done = true;
        failure = kind;
        description = text;
        dropReply();
        Q_EMIT completed();
    }

    QPointer<QNetworkReply> m_reply;
    MyHttpOptions m_options;
    bool m_overTls = false;
    bool m_done = false;
    bool m_connected = false;
    bool m_certificateRefused = false;
    quint64 m_generation = 0;
    qint64 m_lastActivityMs = 0;
};

struct DeleteLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

bool isJsonMediaType(const QString &contentType)
{
    const QString type = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return type == QLatin1String("application/json") || type == QLatin1String("text/json")
           || type.endsWith(QLatin1String("+json"));
}

QHttpMultiPart *buildForm(const JsonMap &postData, bool sendOnce)
{
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &entry : postData) {
        QString name = toQString(entry.key());
        name.replace(QLatin1Char('"'), QStringLiteral("%22"));
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QString(QStringLiteral("form-data; name=\"") + name + QLatin1Char('"')));
        QByteArray value = MyUrl::valueText(entry.value()).toUtf8();
        // Each field that went out refuses the rewind of a resend, and with it the whole form.
        if (sendOnce)
            part.setBodyDevice(new OneShotBody(std::move(value), form));
        else
            part.setBody(value);
        form->append(part);
    }
    return form;
}

// Steps of an answer with a status from 200 to 299.
void readAnswer(MyHttpResult &result,
                const QByteArray &body,
                const QString &contentType,
                const MyUrl &url)
{
    result.setAsOk();
    bool decoded = false;
    if (isJsonMediaType(contentType)) {
        try {
            const JsonValue document
                    = boost::json::parse(std::string_view(body.constData(), size_t(body.size())));
            decoded = true;
            if (const JsonMap *object = document.if_object()) {
                result.jsonData = *object;
                result.rawString = UtilForJson::toJsonText(*object);
                if (const JsonValue *value = object->if_contains("value"))
                    result.value = *value;
            } else {
                result.rawString = UtilForString::getAsString(document);
            }
        } catch (const std::exception &error) {
            qCDebug(lcHttp) << "answer is not JSON:" << error.what();
        }
    }
    if (!decoded)
        result.rawString = QString::fromUtf8(body);

    if (!result.jsonData.empty()) {
        if (const JsonValue *messages = result.jsonData.if_contains("messages")) {
            if (const auto *list = messages->if_array()) {
                for (const JsonValue &element : *list) {
                    const JsonMap *message = element.if_object();
                    if (message && message->contains("text") && message->contains("type")) {
                        result.messages.addMessage(UtilForMap::getAsString(*message, "text"),
                                                   UtilForMap::getAsString(*message, "type"));
                    }
                }
            }
        }
        if (result.jsonData.contains("tagName")) {
            if (UtilForMap::getAsString(result.jsonData, "tagName") == MyHttpClient::quarnoDataType
                || (result.jsonData.contains("__isok") && result.jsonData.contains("attributes")))
                result.dataType = MyHttpClient::quarnoDataType;
            if (result.dataType == MyHttpClient::quarnoDataType)
                MyHttpClient::parseQuarnoApiResult(result);
        }
    }
    if (url.expectedResult == QLatin1String("json") && result.jsonData.empty()) {
        result.setAsNotOk();
        result.addError(MyHttpClient::noJsonText);
    }
}

} // namespace

MyHttpOptions MyHttpClient::defaultOptions()
{
    return defaults();
}

void MyHttpClient::setDefaultOptions(const MyHttpOptions &options)
{
    defaults() = options;
}

QCoro::Task<std::shared_ptr<MyHttpResult>> MyHttpClient::getMyUrl(MyUrl url, bool useCache)
{
    co_return (co_await exchange(std::move(url), useCache, defaultOptions())).result;
}

QCoro::Task<std::shared_ptr<MyHttpResult>> MyHttpClient::getMyUrl(MyUrl url,
                                                                  bool useCache,
                                                                  MyHttpOptions options)
{
    co_return (co_await exchange(std::move(url), useCache, std::move(options))).result;
}

QCoro::Task<MyHttpOutcome> MyHttpClient::exchange(MyUrl url, bool useCache, MyHttpOptions options)
{
    MyHttpOutcome outcome;
    outcome.result = std::make_shared<MyHttpResult>();
    MyHttpResult &result = *outcome.result;
    const QString cacheKey = useCache ? url.toCacheKey() : QString();
    if (useCache) {
        if (auto cached = MemoryCache::getCached(cacheKey)) {
            UtilForApp::log(QStringLiteral("Cached data served for MyHttpClient for ")
                                    + url.getFullUrl(),
                            {.color = SimpleColors::red, .category = &lcHttp()});
            outcome.result = std::move(cached);
            co_return outcome;
        }
    }
    if (!url.isOK()) {
        outcome.failure = MyHttpFailure::notSent;
        co_return outcome;
    }
    if (!options.manager) {
        result.addError(QStringLiteral("Ağ bağlantısı hazır değil."));
        result.setAsNotOk();
        result.httpStatus = 500;
        result.addError(failedText);
        outcome.failure = MyHttpFailure::notSent;
        co_return outcome;
    }

    QNetworkRequest request(url.toUri());
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QNetworkReply *reply = nullptr;
    if (url.hasPostData()) {
        QHttpMultiPart *form = buildForm(url.postData, options.sendOnce);
        reply = options.manager->post(request, form);
        form->setParent(reply);
    } else {
        reply = options.manager->get(request);
    }
    std::unique_ptr<HttpExchange, DeleteLater> running(
            new HttpExchange(reply, options, url.isHttps()));
    if (!running->done())
        co_await qCoro(running.get(), &HttpExchange::completed);

    if (running->failure != MyHttpFailure::none) {
        result.addError(running->description);
        result.setAsNotOk();
        result.httpStatus = 500;
        result.addError(failedText);
        outcome.failure = running->failure;
        co_return outcome;
    }
    result.httpStatus = running->status;
    try {
        readAnswer(result, running->body, running->contentType, url);
    } catch (const std::exception &error) {
        qCDebug(lcHttp) << "reading the answer failed:" << error.what();
    }
    if (useCache && result.isOk)
        MemoryCache::setCached(cacheKey, result);
    co_return outcome;
}

QCoro::Task<MyHttpBodyAnswer> MyHttpClient::postBody(QUrl url,
                                                     QByteArray body,
                                                     MyHttpHeaders headers,
                                                     MyHttpOptions options)
{
    MyHttpBodyAnswer answer;
    if (!url.isValid() || url.host().isEmpty() || !options.manager) {
        answer.failure = MyHttpFailure::notSent;
        answer.description = options.manager ? QStringLiteral("Geçersiz adres.")
                                             : QStringLiteral("Ağ bağlantısı hazır değil.");
        co_return answer;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = nullptr;
    if (options.sendOnce) {
        auto *device = new OneShotBody(std::move(body));
        reply = options.manager->post(request, device);
        device->setParent(reply);
    } else {
        reply = options.manager->post(request, body);
    }
    const bool overTls = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    std::unique_ptr<HttpExchange, DeleteLater> running(new HttpExchange(reply, options, overTls));
    if (!running->done())
        co_await qCoro(running.get(), &HttpExchange::completed);
    answer.failure = running->failure;
    answer.description = running->description;
    answer.status = running->status;
    answer.reasonPhrase = running->reasonPhrase;
    answer.body = running->body;
    answer.contentType = running->contentType;
    co_return answer;
}

void MyHttpClient::parseQuarnoApiResult(MyHttpResult &result)
{
    if (result.dataType != quarnoDataType)
        return;
    const JsonMap &data = result.jsonData;
    if (UtilForMap::getAsBool(data, "__isok", false))
        result.setAsOk();
    else
        result.setAsNotOk();
    result.attributes = UtilForMap::getAsDynamicMap(data, JsonKey("attributes"));
    result.listData = UtilForMap::getAsListOfDynamicMap(data, "list");
    result.value = toJsonValue(UtilForMap::getAsString(data, "value"));
    const JsonMap messages = UtilForMap::getAsDynamicMap(data, JsonKey("messages"));
    for (const auto &entry : messages) {
        const JsonMap *message = entry.value().if_object();
        if (message && message->contains("text") && message->contains("type")) {
            result.messages.addMessage(UtilForMap::getAsString(*message, "text"),
                                       UtilForMap::getAsString(*message, "type"));
        }
    }
}

#include "my_http_client.moc"
