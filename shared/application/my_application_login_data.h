#pragma once

#include "shared/base/my_json.h"
#include "shared/objects/base/donem_response.h"
#include "shared/objects/erp/ambar.h"

#include <QString>

#include <memory>
#include <optional>

class LoginSunucuAdresi;

// The session record. Kept as JSON text under the local key "login_data"; the password and
// the session token are secrets and never part of the stored text.
class MyApplicationLoginData
{
public:
    std::optional<QString> companyShortName;
    std::optional<QString> companyLegalName;
    std::optional<QString> userName;
    std::optional<QString> userPass; // in memory only
    std::optional<QString> baseUrl;
    std::optional<qint64> userRef;
    qint64 personelRef = 0;
    std::optional<QString> displayName;
    std::optional<QString> authToken;
    qint64 periodRef = 0;
    qint64 warehouseRef = 0;
    std::optional<QString> backgroundUrl;
    std::optional<QString> profileImageUrl;
    JsonMap attributes;
    JsonMap permissions;
    std::shared_ptr<Ambar> warehouse;
    std::optional<DonemResponse> period;

    // The members "userName", "userRef", "displayName", "companyShortName",
    // "companyLegalName", "personelRef", "attributes", "permissions", "authToken", "baseUrl"
    // in this order; a field that is none is null.
    QString toJsonString() const;
    // The same text with "authToken" null: the form written to the plain store.
    QString toStoredJsonString() const;
    MyApplicationLoginData &fromJson(const QString &text);
    MyApplicationLoginData &initFromJsonString(const QString &text);
    MyApplicationLoginData myClone(const std::optional<QString> &newBaseUrl = std::nullopt) const;

    bool isLoggedIn() const;
    MyApplicationLoginData &clearToken();
    MyApplicationLoginData &clear();
    MyApplicationLoginData &setLoginDataFromSunucuBilgisi(const LoginSunucuAdresi *entry);

private:
    JsonMap toMap() const;
};
