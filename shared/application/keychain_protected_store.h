#pragma once

#include "shared/application/my_protected_store.h"

#include <QString>

// The protected store on the desktop's secret service (qtkeychain). No insecure fallback:
// when no secret service answers, nothing is kept.
class KeychainProtectedStore final : public MyProtectedStore
{
public:
    explicit KeychainProtectedStore(QString service = QStringLiteral("Lupradin"));

    QCoro::Task<std::optional<QString>> readSecret(QString key) override;
    QCoro::Task<bool> writeSecret(QString key, QString value) override;
    QCoro::Task<bool> removeSecret(QString key) override;

private:
    QString m_service;
};
