#include "shared/api/login_sunucu_listesi.h"

#include "shared/base/util_for_app.h"
#include "shared/base/util_for_json.h"

void LoginSunucuListesi::getListFromJson(const QString &text)
{
    m_servers.clear();
    if (text.isEmpty())
        return;
    try {
        const QByteArray utf8 = text.toUtf8();
        const JsonValue document
                = boost::json::parse(std::string_view(utf8.constData(), size_t(utf8.size())));
        const JsonMap *object = document.if_object();
        if (!object) {
            // The text itself may hold tokens: say only what went wrong.
            UtilForApp::logCatchedError(QStringLiteral("sunucu_listesi is not a JSON object"));
            return;
        }
        qint64 count = 0;
        for (const auto &member : *object) {
            const JsonMap *entryMap = member.value().if_object();
            if (!entryMap)
                continue;
            LoginSunucuAdresi entry = LoginSunucuAdresi::fromMap(*entryMap);
            entry.sortindex = ++count;
            m_servers.append({toQString(member.key()), entry});
        }
    } catch (const std::exception &error) {
        UtilForApp::logCatchedError(QStringLiteral("sunucu_listesi could not be read: ")
                                    + QString::fromUtf8(error.what()));
    }
}

QString LoginSunucuListesi::toJsonString() const
{
    QString text = QStringLiteral("{");
    for (qsizetype i = 0; i < m_servers.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += UtilForJson::toJsonText(toJsonValue(m_servers[i].first)) + QStringLiteral(" : ")
                + m_servers[i].second.toJsonString();
    }
    return text + QLatin1Char('}');
}

void LoginSunucuListesi::addSunucu(const QString &name, const QString &url)
{
    if (LoginSunucuAdresi *existing = getServer(name)) {
        existing->setServerNameAndUrl(name, url);
        return;
    }
    LoginSunucuAdresi entry;
    entry.setServerNameAndUrl(name, url);
    m_servers.append({name, entry});
}

QString LoginSunucuListesi::getKeyAt(int index) const
{
    return index >= 0 && index < m_servers.size() ? m_servers[index].first : QString();
}

LoginSunucuAdresi LoginSunucuListesi::getServerAt(int index) const
{
    return index >= 0 && index < m_servers.size() ? m_servers[index].second : LoginSunucuAdresi();
}

LoginSunucuAdresi *LoginSunucuListesi::getServer(const QString &key)
{
    for (auto &entry : m_servers) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

const LoginSunucuAdresi *LoginSunucuListesi::getServer(const QString &key) const
{
    return const_cast<LoginSunucuListesi *>(this)->getServer(key);
}

LoginSunucuAdresi *LoginSunucuListesi::selectServerWithKey(const QString &key)
{
    LoginSunucuAdresi *chosen = getServer(key);
    if (!chosen)
        return nullptr;
    for (auto &entry : m_servers)
        entry.second.selected = 0;
    chosen->selected = 1;
    return chosen;
}

void LoginSunucuListesi::removeServerWithKey(const QString &key)
{
    m_servers.removeIf([&key](const auto &entry) { return entry.first == key; });
}
