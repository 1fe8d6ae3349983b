/*
 * Writes session messages to one logging category, at level 0 or, for errors, in red at level 1.
 */
#include "app/features/sys/session_log.h"

#include "shared/base/util_for_app.h"

Q_LOGGING_CATEGORY(lcSessionRoad, "lupradin.session.road")

void sessionLog(const QString &text, bool isError)
{
    UtilForApp::log(text,
                    {.color = isError ? std::optional(SimpleColors::red) : std::nullopt,
                     .level = isError ? 1 : 0,
                     .logType = QStringLiteral("SESSION"),
                     .category = &lcSessionRoad()});
}
