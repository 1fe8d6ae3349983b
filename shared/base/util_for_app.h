#pragma once

#include "shared/base/simple_colors.h"

#include <QLoggingCategory>
#include <QString>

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

// The system's one log. Never hand it a password, a token, login data or the server list.
class UtilForApp
{
public:
    static void log(const QString &text, const LogOptions &options = {});
    static void error(const QString &text);
    static void logCatchedError(const QString &errorText);
};
