/*
 * Scripts a FakeErpServer as one small company with fixed periods and warehouses. The constructor
 * installs the credentials and three handlers, and the lists those handlers return are rebuilt
 * from static functions on each call. The chosen period, warehouse and permissions are the only
 * state kept here. Every change to them ends in publishUserInfo, which hands the server a complete
 * new set of attributes, so a later "UserInfo" shows the last preference saved through
 * "TercihGuncelle" or set directly by the test.
 */
#include "tests/support/fake_erp_session.h"

namespace {

// Returns a copy of the matching row, or an empty object when there is none; callers test empty()
// for "not found". Each row must carry an integer "reference", since at() and as_int64() throw
// otherwise.
boost::json::object find(const boost::json::array &list, qint64 reference)
{
    for (const auto &line : list) {
        const auto &object = line.as_object();
        if (object.at("reference").as_int64() == reference)
            return object;
    }
    return {};
}

// Missing or non-numeric text becomes -1, which no period or warehouse uses as its reference, so
// bad input ends as "not found" rather than needing its own check.
qint64 number(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : -1;
}

} // namespace

FakeErpSession::FakeErpSession(FakeErpServer &server)
    : m_server(server)
{
    // This replaces the server's own default user, so its built-in login accepts only this one
    // from here on.
    m_server.setCredentials(QString::fromUtf8(userName),
                            QString::fromUtf8(password),
                            QString::fromUtf8(token),
                            userRef);
    m_permissions = {
            {{"code", "satis"}, {"cap", "Satış İşlemleri"}, {"color", "#2E7D32"}, {"level", 1}},
            {{"code", "stok"}, {"cap", "Stok İşlemleri"}, {"color", "#EF6C00"}, {"level", 1}},
            {{"code", "transfer"},
             {"cap", "Transfer İşlemleri"},
             {"color", "#1565C0"},
             {"level", 1}},
    };
    m_server.setHandler(QStringLiteral("ListeleDonem"), [](const FakeErpRequest &) {
        return FakeErpAnswer::envelope({{"lines", periods()}});
    });
    m_server.setHandler(QStringLiteral("ListeleAmbar"), [](const FakeErpRequest &request) {
        return FakeErpAnswer::envelope(
                {{"lines", wareHousesOf(number(request.field(QStringLiteral("donem"))))}});
    });
    // This handler captures `this`, so the session has to outlive any request the server may still
    // pass to it. The token is read from the form field "bearer", not from a header.
    m_server.setHandler(QStringLiteral("TercihGuncelle"), [this](const FakeErpRequest &request) {
        if (request.field(QStringLiteral("bearer")) != QString::fromUtf8(token))
            return FakeErpAnswer::failure(401, QStringLiteral("Oturum geçersiz."));
        const qint64 period = number(request.field(QStringLiteral("donem")));
        const qint64 warehouse = number(request.field(QStringLiteral("ambar")));
        // The warehouse is looked up within the given period only. Period 2025 with warehouse 31
        // is refused, because 31 belongs to 3025, and a refused request leaves the saved
        // preference as it was.
        if (find(periods(), period).empty() || find(wareHousesOf(period), warehouse).empty())
            return FakeErpAnswer::failure(400, QStringLiteral("Dönem veya ambar bulunamadı."));
        setPreference(period, warehouse);
        return FakeErpAnswer::envelope();
    });
    // Comes after m_permissions is filled, so the first "UserInfo" already carries the default
    // rights, with period and warehouse 0.
    publishUserInfo();
}

// References 2024 and 2025 belong to MRK, 3025 to GNY. 2025 and 3025 cover the same dates, so only
// the reference or code tells them apart.
boost::json::array FakeErpSession::periods()
{
    return {
            {{"reference", 2024},
             {"code", "2024"},
             {"from", "2024-01-01"},
             {"thru", "2024-12-31"},
             {"entity_code", "MRK"},
             {"entity_desc", "Merkez Lojistik A.Ş."}},
            {{"reference", 2025},
             {"code", "2025"},
             {"from", "2025-01-01"},
             {"thru", "2025-12-31"},
             {"entity_code", "MRK"},
             {"entity_desc", "Merkez Lojistik A.Ş."}},
            {{"reference", 3025},
             {"code", "2025-G"},
             {"from", "2025-01-01"},
             {"thru", "2025-12-31"},
             {"entity_code", "GNY"},
             {"entity_desc", "Güney Dağıtım Ltd."}},
    };
}

// Both MRK periods share warehouses 11 to 13, GNY's 3025 has only 31, and an unknown period gives
// an empty array.
boost::json::array FakeErpSession::wareHousesOf(qint64 period)
{
    if (period == 3025)
        return {{{"reference", 31},
                 {"code", "gny-01"},
                 {"desc", "Adana Depo"},
                 {"bizunit_reference", 3},
                 {"bizunit_code", "ADN"},
                 {"bizunit_desc", "Adana Şube"},
                 {"entity_code", "GNY"}}};
    if (period != 2024 && period != 2025)
        return {};
    return {
            {{"reference", 11},
             {"code", "mrk-01"},
             {"desc", "Ana Depo"},
             {"bizunit_reference", 1},
             {"bizunit_code", "IST"},
             {"bizunit_desc", "İstanbul Merkez"},
             {"entity_code", "MRK"}},
            {{"reference", 12},
             {"code", "mrk-02"},
             {"desc", "İade Deposu"},
             {"bizunit_reference", 1},
             {"bizunit_code", "IST"},
             {"bizunit_desc", "İstanbul Merkez"},
             {"entity_code", "MRK"}},
            {{"reference", 13},
             {"code", "izm-01"},
             {"desc", "İzmir Depo"},
             {"bizunit_reference", 2},
             {"bizunit_code", "IZM"},
             {"bizunit_desc", "İzmir Bölge"},
             {"entity_code", "MRK"}},
    };
}

void FakeErpSession::setPermissions(const boost::json::array &permissions)
{
    m_permissions = permissions;
    publishUserInfo();
}

// Takes the pair unchecked, unlike "TercihGuncelle", so a test can set up a preference that does
// not exist.
void FakeErpSession::setPreference(qint64 period, qint64 warehouse)
{
    m_period = period;
    m_warehouse = warehouse;
    publishUserInfo();
}

void FakeErpSession::publishUserInfo()
{
    boost::json::object period = find(periods(), m_period);
    boost::json::object warehouse = find(wareHousesOf(m_period), m_warehouse);
    // An unset or unknown reference is published as an object holding only "reference" 0, so the
    // attribute stays present. After setPreference(2025, 31) the period is the full 2025 row and
    // the warehouse is {"reference": 0}.
    if (period.empty())
        period = {{"reference", 0}};
    if (warehouse.empty())
        warehouse = {{"reference", 0}};
    m_server.setUserInfoAttributes({
            {"user_reference", userRef},
            {"user",
             {{"reference", userRef},
              {"userName", userName},
              {"displayName", "Depo Sorumlusu Ayşe Yılmaz"}}},
            {"period", period},
            {"warehouse", warehouse},
            {"permissions", m_permissions},
    });
}
