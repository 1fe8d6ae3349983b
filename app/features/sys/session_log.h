#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcSessionRoad)

// One line of the session screens' log; never a password, token or login data.
void sessionLog(const QString &text, bool isError = false);
