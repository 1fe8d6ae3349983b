/*
 * Steps through two nested JSON objects to the session id, returning early with the id unset when
 * either is absent or not an object; a non-string id becomes an empty string.
 */
#include "app/features/gorev_yonetimi/login_response.h"

LoginResponse LoginResponse::fromJson(const JsonMap &body)
{
    LoginResponse response;
    const JsonValue *outer = body.if_contains("loginForUIResponse");
    if (!outer || !outer->is_object())
        return response;
    const JsonValue *inner = outer->get_object().if_contains("loginForUI");
    if (!inner || !inner->is_object())
        return response;
    const JsonValue *id = inner->get_object().if_contains("SessionId");
    response.sessionId = id && id->is_string() ? toQString(id->get_string()) : QString();
    return response;
}
