#pragma once

#include "shared/api/login_sunucu_adresi.h"

#include <QList>
#include <QString>

#include <utility>

// The known ERP servers by display name, in the stored order. Stored under the local key
// "sunucu_listesi"; it holds addresses and may hold tokens, so it is never logged.
class LoginSunucuListesi
{
public:
    void getListFromJson(const QString &text);
    QString toJsonString() const;
    void addSunucu(const QString &name, const QString &url);
    int getSunucuSayisi() const { return int(m_servers.size()); }
    QString getKeyAt(int index) const;
    LoginSunucuAdresi getServerAt(int index) const;
    // Pointers stay valid until the list changes.
    LoginSunucuAdresi *getServer(const QString &key);
    const LoginSunucuAdresi *getServer(const QString &key) const;
    LoginSunucuAdresi *selectServerWithKey(const QString &key);
    void removeServerWithKey(const QString &key);

private:
    QList<std::pair<QString, LoginSunucuAdresi>> m_servers;
};
