#include "app/features/common/state/claim_answer.h"

#include "shared/api/my_api_result.h"
#include "shared/base/util_for_app.h"

namespace {

// The HTTP layer reports a status outside 200 to 299 as 500, and names the status it got in
// its first message.
bool isConflict(const MyApiResult &answer)
{
    if (answer.hasEnvelope)
        return false;
    for (const MyMessage &message : answer.httpResult->messages) {
        if (message.text.contains(QLatin1String("HTTP 409 ")))
            return true;
    }
    return false;
}

} // namespace

bool ClaimAnswer::isRefused(const MyApiResult &answer, const QString &claim)
{
    if (answer.succeeded())
        return false;
    if ((answer.hasEnvelope && !answer.isOk) || isConflict(answer))
        return true;
    const MyHttpResult &http = *answer.httpResult;
    UtilForApp::log(
            claim + QStringLiteral(" answered without an envelope, the document opens: ")
            + QString::number(http.httpStatus) + QLatin1Char(' ')
            + (http.rawString.isEmpty() ? http.messages.toString() : http.rawString.left(300)));
    return false;
}
