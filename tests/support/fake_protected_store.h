#pragma once

#include "shared/application/my_protected_store.h"

#include <QString>

#include <map>

// A protected store in memory. Unavailable, it answers like a desktop without a secret
// service: it stores nothing and reads nothing.
class FakeProtectedStore final : public MyProtectedStore
{
public:
    QCoro::Task<std::optional<QString>> readSecret(QString key) override
    {
        if (!available)
            co_return std::nullopt;
        const auto found = values.find(key);
        if (found == values.end())
            co_return std::nullopt;
        // QCoro 0.8 moves from an lvalue of another type given to co_return: hand it a copy.
        co_return std::optional<QString>(found->second);
    }
    QCoro::Task<bool> writeSecret(QString key, QString value) override
    {
        if (!available)
            co_return false;
        values[key] = value;
        co_return true;
    }
    QCoro::Task<bool> removeSecret(QString key) override
    {
        if (!available)
            co_return false;
        values.erase(key);
        co_return true;
    }

    bool available = true;
    std::map<QString, QString> values;
};
