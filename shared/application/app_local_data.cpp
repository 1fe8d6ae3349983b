#include "shared/application/app_local_data.h"

#include "shared/base/util_for_app.h"
#include "shared/base/util_for_string.h"

#include <QLoggingCategory>
#include <QSettings>

Q_LOGGING_CATEGORY(lcLocalData, "lupradin.localdata")

AppLocalData::AppLocalData(std::shared_ptr<MyProtectedStore> protectedStore, QString settingsFile)
    : m_settingsFile(std::move(settingsFile))
    , m_protected(std::move(protectedStore))
{}

AppLocalData::~AppLocalData() = default;

bool AppLocalData::isProtectedKey(const QString &key)
{
    return key == QLatin1String("userPass") || key == QLatin1String("authToken");
}

bool AppLocalData::isSecretKey(const QString &key)
{
    return isProtectedKey(key) || key == QLatin1String("login_data")
           || key == QLatin1String("sunucu_listesi");
}

void AppLocalData::setProtectedStore(std::shared_ptr<MyProtectedStore> store)
{
    m_protected = std::move(store);
}

std::unique_ptr<QSettings> AppLocalData::openSettings(const QString &settingsFile)
{
    // The place is named here, not taken from the application's organisation and name: the
    // program sets neither, and Qt refuses a user-scope store without an organisation.
    auto settings = settingsFile.isEmpty()
                            ? std::make_unique<QSettings>(QSettings::IniFormat,
                                                          QSettings::UserScope,
                                                          QStringLiteral("lupradin"),
                                                          QStringLiteral("lupradin"))
                            : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
    // A file that does not exist yet is fine (NoError, and writable once its folder can be
    // made); an unreadable or malformed file, or a folder that cannot be made, is not.
    if (settings->status() != QSettings::NoError || !settings->isWritable()) {
        qCWarning(lcLocalData).noquote()
                << "local store unavailable:" << settings->fileName() << int(settings->status());
        return nullptr;
    }
    return settings;
}

QCoro::Task<bool> AppLocalData::ensureInit()
{
    if (m_initialised && m_settings)
        co_return true;
    if (!m_settings) {
        m_settings = openSettings(m_settingsFile);
        m_initialised = m_settings != nullptr;
    }
    co_return m_initialised;
}

// Every co_await here is awaited into a local: g++ 12 leaks the frame of a coroutine that
// co_awaits inside a condition (seen under AddressSanitizer).
QCoro::Task<bool> AppLocalData::setValue(QString key, QString value)
{
    bool stored = false;
    if (isProtectedKey(key)) {
        if (m_protected)
            stored = co_await m_protected->writeSecret(key, value);
        co_return stored;
    }
    const bool open = co_await ensureInit();
    if (open) {
        m_settings->setValue(key, value);
        m_settings->sync();
        stored = m_settings->status() == QSettings::NoError;
    }
    co_return stored;
}

QCoro::Task<bool> AppLocalData::setValue(QString key, JsonValue value)
{
    const QString text
            = value.is_string() ? toQString(value.get_string()) : UtilForString::toStr(value);
    const bool stored = co_await setValue(std::move(key), text);
    co_return stored;
}

QCoro::Task<bool> AppLocalData::removeValue(QString key)
{
    bool removed = true;
    if (isProtectedKey(key)) {
        if (m_protected)
            removed = co_await m_protected->removeSecret(key);
        co_return removed;
    }
    const bool open = co_await ensureInit();
    if (open) {
        m_settings->remove(key);
        m_settings->sync();
    }
    co_return open && m_settings->status() == QSettings::NoError;
}

QCoro::Task<QString> AppLocalData::getValueAsString(QString key)
{
    QString value;
    if (isProtectedKey(key)) {
        if (m_protected)
            value = (co_await m_protected->readSecret(key)).value_or(QString());
        co_return value;
    }
    const bool open = co_await ensureInit();
    if (!open)
        co_return value;
    value = m_settings->value(key).toString();
    if (!isSecretKey(key)) {
        UtilForApp::log(QStringLiteral("AppLocalData.getValue => ") + key + QStringLiteral(" as ")
                                + value,
                        {.category = &lcLocalData()});
    }
    co_return value;
}

QCoro::Task<bool> AppLocalData::getValueAsBool(QString key)
{
    const QString text = co_await getValueAsString(std::move(key));
    co_return UtilForString::getAsBool(text, false);
}
