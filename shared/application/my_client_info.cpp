/*
 * Hands out one shared identity per process, whose uuid is the stored text or, when that is empty,
 * a random GUID.
 */
#include "shared/application/my_client_info.h"

#include "shared/application/app_local_data.h"

#include <QUuid>

namespace {

std::shared_ptr<MyClientInfo> &instance()
{
    static std::shared_ptr<MyClientInfo> info;
    return info;
}

} // namespace

QCoro::Task<std::shared_ptr<MyClientInfo>> MyClientInfo::getInfo(AppLocalData &localData)
{
    // A copy: QCoro 0.8 would move out of the lvalue given to co_return.
    if (instance())
        co_return std::shared_ptr<MyClientInfo>(instance());
    auto info = std::make_shared<MyClientInfo>();
    instance() = info;
    const QString stored = co_await localData.getValueAsString(QStringLiteral("device_guid"));
    info->uuid = stored.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : stored;
    co_return info;
}

void MyClientInfo::resetInstance()
{
    // Drops only the shared reference: callers still holding the old object keep it, and the next
    // getInfo() builds another from the store.
    instance().reset();
}
