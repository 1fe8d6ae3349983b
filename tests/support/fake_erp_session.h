#pragma once

#include "tests/support/fake_erp_server.h"

// A small ERP company for the session road: user "depo" / "1234", two periods of two
// companies, warehouses per period, and a saved preference that "UserInfo" reports back.
// "TercihGuncelle" answers only for a period and warehouse that exist.
class FakeErpSession
{
public:
    explicit FakeErpSession(FakeErpServer &server);

    static constexpr auto userName = "depo";
    static constexpr auto password = "1234";
    static constexpr auto token = "tok-depo-51";
    static constexpr int userRef = 51;

    // The rights "UserInfo" hands out (code, caption, colour); the default grants sales,
    // warehouse and transfer.
    void setPermissions(const boost::json::array &permissions);
    // The preference "UserInfo" reports (0: none chosen yet).
    void setPreference(qint64 period, qint64 warehouse);
    qint64 period() const { return m_period; }
    qint64 warehouse() const { return m_warehouse; }

    static boost::json::array periods();
    static boost::json::array wareHousesOf(qint64 period);

private:
    void publishUserInfo();

    FakeErpServer &m_server;
    boost::json::array m_permissions;
    qint64 m_period = 0;
    qint64 m_warehouse = 0;
};
