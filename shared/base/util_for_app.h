#pragma once

#include "shared/base/message_types.h"
#include "shared/base/my_json.h"
#include "shared/base/simple_colors.h"

#include <QLoggingCategory>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcApp)

struct LogOptions
{
    std::optional<SimpleColors> color;
    std::optional<int> level;
    QString logType;
    // The module's category; the application's when none is given.
    const QLoggingCategory *category = nullptr;
};

// The system's one log, its message sounds and the browser opener. Never hand the log a
// password, a token, login data or the server list.
class UtilForApp
{
public:
    static void log(const QString &text, const LogOptions &options = {});
    static void error(const QString &text);
    static void logCatchedError(const QString &errorText);

    // Plays the sound of `type` from the assets and resumes once playing has started (or
    // failed, which is logged); then vibrates when vibrationMs is above 0.
    static QCoro::Task<> playSound(MessageTypes type, int vibrationMs);
    // The assets path of the sound of `type` ("sounds/success_sound.mp3").
    static QString soundAssetFor(MessageTypes type);
    // Plays one asset; false when it could not be started (the failure is logged).
    static QCoro::Task<bool> playAsset(QString asset);
    static QCoro::Task<bool> hasSound();
    static QCoro::Task<bool> hasVibrator();
    static QCoro::Task<> vibrate();

    // Hands an http, https, mailto or tel address to the platform's URL opener; any other
    // address is logged and refused. Resolves to whether it was handed over.
    static QCoro::Task<bool> urlOnBrowser(QString url);
    // The address the opener would receive, or nothing when it is refused.
    static std::optional<QString> browserAddress(const QString &url);

    // The process-wide values (the only key in use is "hasVibrator").
    static JsonMap &values();
};
