#pragma once

#include "shared/application/my_protected_store.h"
#include "shared/base/my_json.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class QSettings;

// The local key-value store: every value a text, kept in the preferences (QSettings, INI).
// The secrets "userPass" and "authToken" go to the protected store instead; callers see no
// difference, except that without a protected store they are not kept at all.
class AppLocalData
{
public:
    // `settingsFile` empty: lupradin/lupradin.ini under the user's config folder.
    explicit AppLocalData(std::shared_ptr<MyProtectedStore> protectedStore = nullptr,
                          QString settingsFile = QString());
    ~AppLocalData();
    AppLocalData(const AppLocalData &) = delete;
    AppLocalData &operator=(const AppLocalData &) = delete;

    QCoro::Task<bool> ensureInit();
    QCoro::Task<bool> setValue(QString key, QString value);
    // Any other value as UtilForString::toStr gives it (true is "TRUE").
    QCoro::Task<bool> setValue(QString key, JsonValue value);
    QCoro::Task<bool> removeValue(QString key);
    QCoro::Task<QString> getValueAsString(QString key);
    QCoro::Task<bool> getValueAsBool(QString key);

    void setProtectedStore(std::shared_ptr<MyProtectedStore> store);
    bool isInitialised() const { return m_initialised; }

    static bool isProtectedKey(const QString &key);
    // Keys whose values are never written to the log.
    static bool isSecretKey(const QString &key);

private:
    static std::unique_ptr<QSettings> openSettings(const QString &settingsFile);

    bool m_initialised = false;
    QString m_settingsFile;
    std::unique_ptr<QSettings> m_settings;
    std::shared_ptr<MyProtectedStore> m_protected;
};
