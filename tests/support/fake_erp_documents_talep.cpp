// The fake server's transfer requests.
#include "tests/support/fake_erp_documents.h"

namespace {

// Nests the markup as value.html inside a successful envelope, the shape both Html handlers below
// share.
FakeErpAnswer html(const char *text)
{
    return FakeErpAnswer::envelope({{"value", {{"html", text}}}});
}

// Missing or non-numeric text gives -1, so an absent field can be told from a real 0.
qint64 number(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : -1;
}

} // namespace

boost::json::object FakeErpDocuments::talepRow(qint64 reference, const char *voucherNo)
{
    return {{"reference", reference},
            {"voucherNo", voucherNo},
            {"desc", "Haftalık şube ihtiyacı"},
            {"talepeden_isyeri", "Şube 2"},
            {"talepeden_ambar", "Şube Deposu"},
            {"toplayan", 0},
            {"toplayan_kisi", ""},
            {"facility_reference", ambar3}};
}

boost::json::object FakeErpDocuments::talep9()
{
    // One urun10 object feeds the line's product, unit and base unit, so the three agree. With
    // unit and base unit equal, miktar and bazMiktar are both 5.
    boost::json::object product = urun(urun10);
    product["desc"] = "Un 5 kg";
    return {{"reference", talepRef},
            {"voucherNo", talepNo},
            {"description", "Haftalık şube ihtiyacı"},
            {"from", {{"ambar", {{"reference", 11}, {"code", "mrk-01"}, {"desc", "Ana Depo"}}}}},
            {"to", {{"ambar", {{"reference", 12}, {"code", "sb-02"}, {"desc", "Şube"}}}}},
            {"satirlar",
             {{{"reference", talepSatir21},
               {"code", "U-10"},
               {"urun", product},
               {"unit", product.at("baseunit")},
               {"baseUnit", product.at("baseunit")},
               {"miktar", 5},
               {"bazMiktar", 5}}}}};
}

void FakeErpDocuments::addTalepHandlers()
{
    // The handler reads this member through this at each request, so a change made after this call
    // shows in the next answer. Calling the method again resets the list to the one row.
    talepListesi = {talepRow(talepRef, talepNo)};
    m_server.setHandler(QStringLiteral("TalepAmbar/Liste"), [this](const FakeErpRequest &) {
        return FakeErpAnswer::envelope({{"lines", talepListesi}});
    });
    m_server.setHandler(QStringLiteral("TalepAmbar/Oku/9"), [](const FakeErpRequest &) {
        return FakeErpAnswer::envelope({{"value", talep9()}});
    });
    // Both endpoints get the same bare success and store nothing, so neither changes a later
    // answer.
    for (const char *claim : {"TalepAmbar/Islem/Toplaniyor", "TalepAmbar/Islem/ToplaniyorIptal"})
        m_server.setHandler(QString::fromLatin1(claim),
                            [](const FakeErpRequest &) { return FakeErpAnswer::envelope(); });
    m_server.setHandler(QStringLiteral("TalepAmbar/Html/Baslik"),
                        [](const FakeErpRequest &) { return html(talepBilgiHtml); });
    m_server.setHandler(QStringLiteral("TalepAmbar/Html/Satir"), [](const FakeErpRequest &) {
        return html("<table><tr><th><a href=\"sort://kod/asc\">Kod</a></th><th>Miktar</th></tr>"
                    "<tr><td><a href=\"satir_select://21\">U-10</a></td><td>5 AD</td></tr>"
                    "</table>");
    });
    m_server.setHandler(QStringLiteral("TalepAmbar/Kontrol"), [](const FakeErpRequest &request) {
        // The text true gives the saved message with reference 800; anything else, a missing field
        // included, gives the check message with reference 0.
        const bool save = request.field(QStringLiteral("dosave")) == QLatin1String("true");
        return FakeErpAnswer::envelope(
                {{"value",
                  {{"html", save ? "<p>Talep karşılandı: TL9</p>" : "<p>Kontrol tamam</p>"},
                   {"reference", save ? 800 : 0}}}});
    });
    // Warehouse 3 beside the warehouses the shared answers know.
    FakeErpServer::Handler ambar = m_server.handlerOf(QStringLiteral("Listele/Ambar"));
    // Wraps the handler already registered for this endpoint, taken before it is replaced.
    // handlerOf gives an empty Handler when there is none, so the shared answers have to be
    // registered before this method runs.
    m_server.setHandler(QStringLiteral("Listele/Ambar"), [ambar](const FakeErpRequest &request) {
        // A request without a reference becomes -1 here and goes on to the earlier handler, like
        // one for another warehouse.
        if (number(request.field(QStringLiteral("reference"))) == ambar3)
            return FakeErpAnswer::envelope({{"lines",
                                             {{{"reference", ambar3},
                                               {"code", "D-03"},
                                               {"desc", "Şube Deposu"},
                                               {"attributes", {{"force_location", false}}}}}}});
        return ambar(request);
    });
}
