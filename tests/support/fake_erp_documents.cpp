#include "tests/support/fake_erp_documents.h"

namespace {

boost::json::object unit(qint64 reference, const char *code)
{
    return {{"reference", reference},
            {"code", code},
            {"multiplier", 1},
            {"divider", 1},
            {"amountPrecision", 0},
            {"barcode1", std::string("869000") + std::to_string(reference)}};
}

boost::json::object orderLine(qint64 reference, qint64 unitRef, const char *unitCode, double qty)
{
    return {{"reference", reference},
            {"code", "U-7"},
            {"urun", FakeErpDocuments::urun(FakeErpDocuments::urun7)},
            {"unit", unit(unitRef, unitCode)},
            {"baseUnit", unit(FakeErpDocuments::birim1, "AD")},
            {"miktar", qty},
            {"bazMiktar", qty},
            {"quantity_sent", 0}};
}

qint64 number(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : -1;
}

} // namespace

FakeErpDocuments::FakeErpDocuments(FakeErpServer &server)
    : m_server(server)
{
    m_server.setHandler(QStringLiteral("Oku/siparis_satis/101"), [this](const FakeErpRequest &) {
        return FakeErpAnswer::envelope(
                {{"value", siparis101()}, {"attributes", {{"toplama_satirlari", toplamaRows}}}});
    });
    for (const qint64 reference : {urun7, urun8}) {
        m_server.setHandler(QStringLiteral("Oku/Urun/") + QString::number(reference),
                            [reference](const FakeErpRequest &) {
                                return FakeErpAnswer::envelope({{"value", urun(reference)}});
                            });
    }
    m_server.setHandler(QStringLiteral("Oku/UrunLot/3"), [](const FakeErpRequest &) {
        return FakeErpAnswer::envelope(
                {{"value", {{"reference", lot3}, {"code", "LOT3"}, {"lot__code2", lot3Code}}}});
    });
    m_server.setHandler(QStringLiteral("Oku/StokYeri/55"), [](const FakeErpRequest &) {
        return FakeErpAnswer::envelope({{"value",
                                         {{"reference", stokYeri55},
                                          {"stok_yeri__code", stokYeri55Code},
                                          {"code", "R55"}}}});
    });
    m_server.setHandler(QStringLiteral("Listele/Ambar"), [](const FakeErpRequest &request) {
        boost::json::array lines;
        if (number(request.field(QStringLiteral("reference"))) == ambar4) {
            lines.push_back({{"reference", ambar4},
                             {"code", "D-04"},
                             {"desc", "Raflı Depo"},
                             {"attributes", {{"force_location", true}}}});
        }
        return FakeErpAnswer::envelope({{"lines", lines}});
    });
    m_server.setHandler(
            QStringLiteral("BilgiHtml/siparis_satis"), [](const FakeErpRequest &request) {
                if (number(request.field(QStringLiteral("reference"))) != siparisRef)
                    return FakeErpAnswer::failure(404, QStringLiteral("Fiş bulunamadı."));
                const bool list = request.field(QStringLiteral("template"))
                                  == QLatin1String("lupradin_list");
                return FakeErpAnswer::envelope(
                        {{"value", {{"html", list ? listHtml : bilgiHtml}}}});
            });
}

boost::json::object FakeErpDocuments::siparis101()
{
    return {{"reference", siparisRef},
            {"voucherNo", siparisNo},
            {"cari", {{"reference", 21}, {"code", "C-21"}, {"desc", "Kuzey Market"}}},
            {"nereden", {{"ambar", {{"reference", 11}, {"code", "mrk-01"}, {"desc", "Ana Depo"}}}}},
            {"satirlar",
             {orderLine(satir12, birim1, "AD", 2), orderLine(satir13, birim2, "KL", 3)}}};
}

boost::json::object FakeErpDocuments::urun(qint64 reference)
{
    const std::string code = "U-" + std::to_string(reference);
    return {{"reference", reference},
            {"code", code},
            {"desc", reference == urun7 ? "Zeytinyağı 1 L" : "Çay 500 g"},
            {"baseunit", unit(birim1, "AD")},
            {"units", {unit(birim1, "AD"), unit(birim2, "KL")}}};
}

boost::json::array FakeErpDocuments::toplama5Rows()
{
    return {
            {{"satir_reference", satir12},
             {"urun_reference", urun7},
             {"miktar", 1},
             {"birim", birim1},
             {"lot_ref", lot3},
             {"stok_yeri", stokYeri55}},
            {{"satir_reference", "13"},
             {"urun_reference", urun7},
             {"miktar", "2"},
             {"birim", birim2},
             {"aciklama", "koli"},
             {"lot_ref", lot3},
             {"stok_yeri", stokYeri55}},
            {{"satir_reference", 0}, {"urun_reference", urun7}, {"miktar", 1}},
            {{"satir_reference", satir12}, {"urun_reference", 0}, {"miktar", 1}},
            {{"satir_reference", satir12}, {"urun_reference", urun7}, {"miktar", 0}},
    };
}
