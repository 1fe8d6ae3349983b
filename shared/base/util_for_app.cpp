#include "shared/base/util_for_app.h"

#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"
#include "shared/api/my_url.h"
#include "shared/base/late_module.h"
#include "shared/base/late_sound_entry.h"
#include "shared/base/my_clock.h"
#include "shared/base/my_date.h"
#include "shared/base/util_for_assets.h"
#include "shared/base/util_for_map.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>

#include <qcoro/qcorosignal.h>

#include <memory>

Q_LOGGING_CATEGORY(lcApp, "lupradin.app")

namespace {

void writeLine(const QLoggingCategory &category, const QString &line)
{
    if (category.isDebugEnabled())
        QMessageLogger(nullptr, 0, nullptr, category.categoryName()).debug().noquote() << line;
}

// A player that nothing stops is still let go after this long.
constexpr qint64 kPlayerLifetimeMs = 60'000;

// Tells the awaiting call that playing started or failed; the player lives on until its end.
class PlayStart : public QObject
{
    Q_OBJECT

public:
    void settle(bool hasStarted)
    {
        if (m_settled)
            return;
        m_settled = true;
        started = hasStarted;
        Q_EMIT settled();
    }
    bool isSettled() const { return m_settled; }

    bool started = false;

Q_SIGNALS:
    void settled();

private:
    bool m_settled = false;
};

void logSoundFailure(const QString &asset, const QString &errorText)
{
    UtilForApp::log(QStringLiteral("Ses çalma hatası (") + asset + QStringLiteral("): ")
                            + errorText,
                    {.logType = QStringLiteral("playSound")});
}

} // namespace

void UtilForApp::log(const QString &text, const LogOptions &options)
{
    if (options.level && *options.level < 0)
        return;
    const QLoggingCategory &category = options.category ? *options.category : lcApp();
    const auto colored = [&options](const QString &line) {
        return options.color
                       ? SimpleColorsCodes::code(*options.color) + line + SimpleColorsCodes::reset()
                       : line;
    };
    const QString bar = QStringLiteral("===============  ");
    const QString barEnd = QStringLiteral("  ===============");
    if (!options.logType.isEmpty())
        writeLine(category, colored(bar + options.logType + barEnd));
    writeLine(category, colored(text));
    if (!options.logType.isEmpty())
        writeLine(category, colored(bar + QStringLiteral("END OF ") + options.logType + barEnd));
}

void UtilForApp::error(const QString &text)
{
    log(text, {.logType = QStringLiteral("ERROR")});
}

void UtilForApp::logCatchedError(const QString &errorText)
{
    log(QString(44, QLatin1Char('-')));
    log(QStringLiteral("TRY CATCHED ERROR @ ") + MyDate::nowAsString());
    log(errorText);
}

JsonMap &UtilForApp::values()
{
    static JsonMap map;
    return map;
}

QString UtilForApp::soundAssetFor(MessageTypes type)
{
    switch (type) {
    case MessageTypes::info:
        return QStringLiteral("sounds/info_sound.mp3");
    case MessageTypes::warning:
        return QStringLiteral("sounds/warning_sound.mp3");
    case MessageTypes::success:
        return QStringLiteral("sounds/success_sound.mp3");
    default:
        return QStringLiteral("sounds/error_sound.mp3");
    }
}

QCoro::Task<bool> UtilForApp::playAsset(QString asset)
{
    const QString file = UtilForAssets::path(asset);
    if (!QFileInfo::exists(file)) {
        logSoundFailure(asset, QStringLiteral("Resource not found: ") + file);
        co_return false;
    }
    const auto play = reinterpret_cast<LateSoundPlay>(LateModule::sound().resolve(kLateSoundPlay));
    if (!play) {
        logSoundFailure(asset,
                        QStringLiteral("Ses bileşeni yüklenemedi: ")
                                + LateModule::sound().errorString());
        co_return false;
    }
    auto start = std::make_unique<PlayStart>();
    QPointer<PlayStart> waiter(start.get());
    // Set once the module hands its player over; events before that come from play() itself.
    auto player = std::make_shared<QPointer<QObject>>();
    auto failed = std::make_shared<bool>(false);
    const auto listener
            = [player, failed, asset, waiter](LateSoundEvent event, const QString &errorText) {
                  switch (event) {
                  case LateSoundEvent::failed:
                      // The back end may report one failure in several steps: log the first.
                      if (*failed)
                          return;
                      *failed = true;
                      logSoundFailure(asset, errorText);
                      if (waiter)
                          waiter->settle(false);
                      if (*player)
                          (*player)->deleteLater();
                      break;
                  case LateSoundEvent::playing:
                      if (waiter)
                          waiter->settle(true);
                      break;
                  case LateSoundEvent::stopped:
                      if (waiter)
                          waiter->settle(false);
                      if (*player)
                          (*player)->deleteLater();
                      break;
                  }
              };
    // One player per call, so sounds started close together may overlap.
    QObject *playerObject = play(QUrl::fromLocalFile(file), listener);
    *player = playerObject;
    // However the player ends, the awaiting call must not wait for it any longer.
    QObject::connect(playerObject, &QObject::destroyed, start.get(), [waiter] {
        if (waiter)
            waiter->settle(false);
    });
    MyClock::after(
            kPlayerLifetimeMs, playerObject, [playerObject] { playerObject->deleteLater(); });
    // A failure inside play() came before the player was handed over.
    if (*failed)
        playerObject->deleteLater();
    if (!start->isSettled())
        co_await qCoro(start.get(), &PlayStart::settled);
    co_return start->started;
}

QCoro::Task<> UtilForApp::playSound(MessageTypes type, int vibrationMs)
{
    // Awaited into locals: g++ 12 leaks the frame of a co_await inside a condition.
    const bool sound = co_await hasSound();
    if (sound) {
        const QString asset = soundAssetFor(type);
        co_await playAsset(asset);
    }
    if (vibrationMs > 0)
        co_await vibrate();
}

QCoro::Task<bool> UtilForApp::hasSound()
{
    co_return true;
}

QCoro::Task<bool> UtilForApp::hasVibrator()
{
    JsonMap &map = values();
    if (UtilForMap::hasKey(map, "hasVibrator"))
        co_return UtilForMap::getAsBool(map, "hasVibrator", false);
    map["hasVibrator"] = false;
    co_return false;
}

QCoro::Task<> UtilForApp::vibrate()
{
    // No device here has a vibrator; asking is all there is to do.
    co_await hasVibrator();
}

std::optional<QString> UtilForApp::browserAddress(const QString &url)
{
    const MyUrl web(url);
    if (web.isHttpOrHttps())
        return web.isHttpUrlIsValid() ? std::optional(web.getFullUrl()) : std::nullopt;
    // Mail and phone addresses have no host: the request-address builder does not apply.
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.path().isEmpty()
        || (scheme != QLatin1String("mailto") && scheme != QLatin1String("tel")))
        return std::nullopt;
    return address.toString(QUrl::FullyEncoded);
}

namespace {

void logRefusedAddress(const QString &url)
{
    // Only the kind of address is logged: the rest may carry personal data.
    UtilForApp::log(QStringLiteral("Tarayıcıda açılmadı; izin verilmeyen adres türü: \"")
                            + QUrl(url.trimmed()).scheme() + QLatin1Char('"'),
                    {.logType = QStringLiteral("urlOnBrowser")});
}

QJsonObject launchArguments(const QString &address)
{
    return QJsonObject{{QStringLiteral("url"), address}};
}

} // namespace

QCoro::Task<bool> UtilForApp::urlOnBrowser(QString url)
{
    const std::optional<QString> address = browserAddress(url);
    if (!address) {
        logRefusedAddress(url);
        co_return false;
    }
    // The opener's answer is not looked at: an address it cannot open changes nothing.
    const QString method = QStringLiteral("launch");
    co_await engine::Messenger::instance()->call(
            engine::channels::urlLauncher, method, launchArguments(*address));
    co_return true;
}

#include "util_for_app.moc"
