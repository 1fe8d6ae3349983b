#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// The platform's store for secrets (the password and the session token). An implementation
// that cannot reach its secret service stores nothing: the values then live in memory for the
// session only, never in the plain preferences.
class MyProtectedStore
{
public:
    virtual ~MyProtectedStore() = default;

    // The stored secret; none when the store holds nothing under the key or did not answer.
    virtual QCoro::Task<std::optional<QString>> readSecret(QString key) = 0;
    // Whether the secret was stored.
    virtual QCoro::Task<bool> writeSecret(QString key, QString value) = 0;
    // Whether the key is gone afterwards (a missing key counts as removed).
    virtual QCoro::Task<bool> removeSecret(QString key) = 0;
};
