#include "shared/api/my_url.h"

#include "shared/base/util_for_json.h"
#include "shared/base/util_for_string.h"

namespace {

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("http"))
        return 80;
    if (scheme == QLatin1String("https"))
        return 443;
    return 0;
}

QString decodeComponent(QString text)
{
    text.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// Letters, digits and "-._~" as they are, a blank as "+", every other byte as %XX.
QString encodeQueryComponent(const QString &text)
{
    QByteArray encoded = text.toUtf8().toPercentEncoding(QByteArray(), QByteArray(), '%');
    encoded.replace("%20", "+");
    return QString::fromLatin1(encoded);
}

std::optional<MyUrl::Uri> parse(const QString &text)
{
    QUrl url(text, QUrl::StrictMode);
    bool bare = false;
    if (!url.isValid()) {
        // "10.0.0.5:8080/api/" is a valid reference whose first segment holds a ":"; QUrl
        // only refuses it because it could be mistaken for a scheme, so read it as a path.
        if (text.contains(QLatin1String("://")) || text.startsWith(QLatin1Char('/')))
            return std::nullopt;
        url = QUrl(QStringLiteral("./") + text, QUrl::StrictMode);
        if (!url.isValid() || !url.scheme().isEmpty() || !url.host().isEmpty())
            return std::nullopt;
        bare = true;
    }
    MyUrl::Uri uri;
    uri.scheme = url.scheme();
    uri.host = url.host(QUrl::FullyEncoded);
    uri.port = url.port(-1);
    uri.path = url.path(QUrl::FullyEncoded);
    if (bare)
        uri.path = uri.path.mid(2);
    if (url.hasQuery())
        uri.queryItems = MyUrl::splitQueryString(url.query(QUrl::FullyEncoded));
    return uri;
}

QString hostText(const QString &host)
{
    return host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
}

} // namespace

MyUrl::MyUrl(const QString &url)
{
    if (!url.isNull())
        setFromUrl(url);
}

MyUrl &MyUrl::setFromUrl(const QString &text)
{
    urlText.clear();
    uri.reset();
    if (text.isEmpty())
        return *this;
    uri = parse(text.trimmed());
    if (uri)
        urlText = text;
    return *this;
}

bool MyUrl::isOK() const
{
    return uri && !uri->scheme.isEmpty();
}

QString MyUrl::getProtocol() const
{
    return uri ? uri->scheme.toLower() : QString();
}

bool MyUrl::isProtocol(const QString &name) const
{
    return uri && uri->scheme.toLower() == name;
}

bool MyUrl::isHttpUrlIsValid() const
{
    return isHttpOrHttps() && !getHost().isEmpty();
}

QString MyUrl::getHost() const
{
    return uri ? uri->host : QString();
}

MyUrl &MyUrl::setProtocol(const QString &name)
{
    if (!uri)
        return *this;
    if (uri->host.isEmpty()) {
        const QString path = uri->path;
        const qsizetype slash = path.indexOf(QLatin1Char('/'));
        QString authority = slash < 0 ? path : path.left(slash);
        uri->path = slash < 0 ? QString() : path.mid(slash);
        const qsizetype colon = authority.lastIndexOf(QLatin1Char(':'));
        if (colon > 0 && !authority.contains(QLatin1Char(']'), Qt::CaseSensitive)) {
            bool ok = false;
            const int port = authority.mid(colon + 1).toInt(&ok);
            if (ok) {
                uri->port = port;
                authority = authority.left(colon);
            }
        }
        uri->host = QUrl::fromPercentEncoding(authority.toUtf8());
    }
    uri->scheme = name;
    return *this;
}

MyUrl &MyUrl::addToPath(const QString &text)
{
    if (uri) {
        // Keep what the caller wrote readable in the address; encode what must be encoded.
        uri->path += QString::fromLatin1(QUrl::toPercentEncoding(text, "/!$&'()*+,;=:@%"));
    }
    return *this;
}

MyUrl &MyUrl::addPostParameter(const QString &key, const boost::json::value &value)
{
    if (!key.isEmpty())
        postData[key.toStdString()] = value;
    return *this;
}

MyUrl &MyUrl::addPostParameter(const QString &key, const QString &value)
{
    return addPostParameter(key, boost::json::value(value.toStdString()));
}

MyUrl &MyUrl::setExpectedResultAsJson()
{
    expectedResult = QStringLiteral("json");
    return *this;
}

QString MyUrl::getFullUrl() const
{
    if (!uri)
        return {};
    const QString scheme = uri->scheme.toLower();
    QString text = uri->scheme + QStringLiteral("://") + hostText(uri->host);
    const int port = uri->port >= 0 ? uri->port : defaultPort(scheme);
    const bool usual = (scheme == QLatin1String("https") && port == 443)
                       || (scheme == QLatin1String("http") && port == 80);
    if (!usual)
        text += QLatin1Char(':') + QString::number(port);
    text += uri->path;

    QList<std::pair<QString, QString>> merged;
    const auto put = [&merged](const QString &key, const QString &value) {
        for (auto &entry : merged) {
            if (entry.first == key) {
                entry.second = value;
                return;
            }
        }
        merged.append({key, value});
    };
    for (const auto &[key, value] : uri->queryItems)
        put(key, value);
    for (const auto &entry : query)
        put(QString::fromStdString(std::string(entry.key())), valueText(entry.value()));
    for (qsizetype i = 0; i < merged.size(); ++i) {
        text += (i == 0 ? QLatin1Char('?') : QLatin1Char('&')) + merged[i].first + QLatin1Char('=')
                + encodeQueryComponent(merged[i].second);
    }
    return text;
}

QUrl MyUrl::toUri() const
{
    return QUrl(getFullUrl());
}

MyUrl MyUrl::myClone() const
{
    MyUrl clone;
    if (uri) {
        clone.uri = uri;
        clone.urlText = urlText;
    }
    clone.query = query;
    clone.postData = postData;
    return clone;
}

QString MyUrl::toCacheKeyAsString() const
{
    return getFullUrl() + QStringLiteral("@@") + UtilForJson::toJsonText(postData);
}

QList<std::pair<QString, QString>> MyUrl::splitQueryString(const QString &text)
{
    QList<std::pair<QString, QString>> pairs;
    const QStringList parts = text.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part.startsWith(QLatin1Char('=')))
            continue;
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const QString key = decodeComponent(eq < 0 ? part : part.left(eq));
        const QString value = eq < 0 ? QString() : decodeComponent(part.mid(eq + 1));
        bool replaced = false;
        for (auto &pair : pairs) {
            if (pair.first == key) {
                pair.second = value;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            pairs.append({key, value});
    }
    return pairs;
}

QString MyUrl::valueText(const boost::json::value &value)
{
    return UtilForString::getAsString(value);
}
