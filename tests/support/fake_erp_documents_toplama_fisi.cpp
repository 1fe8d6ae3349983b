// The picking-slip answers of the fake document world.
#include "tests/support/fake_erp_documents.h"

#include "shared/base/util_for_map.h"

#include <QByteArray>

namespace {

boost::json::object slipRow(qint64 reference, const char *code, const char *html)
{
    return {{"reference", reference}, {"code", code}, {"attributes", {{"html", html}}}};
}

} // namespace

// The handlers that capture this read the lists, refusals and totals at request time, so a test
// can change those members between requests. The object has to outlive the server's use of these
// handlers.
void FakeErpDocuments::addToplamaFisiHandlers()
{
    // Filled here, so a list set before this call is overwritten.
    toplamaFisleri = {slipRow(toplamaFisi345, "TF-345", toplamaFisiHtml),
                      slipRow(toplamaFisi346, "TF-346", "<p><b>TF-346</b> 1 satır</p>")};
    m_server.setHandler(QStringLiteral("Listele/toplama_fisi"), [this](const FakeErpRequest &) {
        return FakeErpAnswer::envelope(
                {{"lines", toplamaFisleri}, {"attributes", toplamaFisiAttributes}});
    });
    m_server.setHandler(QStringLiteral("Listele/toplama_fisi_toplama"),
                        [this](const FakeErpRequest &) {
                            return FakeErpAnswer::envelope({{"lines", aktifToplamaFisleri}});
                        });
    m_server.setHandler(QStringLiteral("Listele/kavrento_toplama_fisi"),
                        [](const FakeErpRequest &) { return FakeErpAnswer::envelope(); });
    m_server.setHandler(QStringLiteral("ToplamaFisi/ToplamaIptal"),
                        [](const FakeErpRequest &) { return FakeErpAnswer::envelope(); });
    m_server.setHandler(QStringLiteral("ToplamaFisi/Toplaniyor"), [this](const FakeErpRequest &) {
        // A refusal text gives isok false while the envelope's statuscode stays 200, so a caller
        // that looks at statuscode alone sees no refusal.
        if (!toplamaFisiRed.isEmpty())
            return FakeErpAnswer::failure(200, toplamaFisiRed);
        return FakeErpAnswer::envelope();
    });
    m_server.setHandler(QStringLiteral("ToplamaFisi/SiparistenOlustur/101"),
                        [this](const FakeErpRequest &) {
                            // Refusal messages win over a created slip, and no attributes are sent
                            // with them.
                            if (!olusturmaRedMesajlari.empty())
                                return FakeErpAnswer::envelope(
                                        {{"isok", false}, {"messages", olusturmaRedMesajlari}});
                            boost::json::object attributes;
                            // Zero or less leaves toplama_reference out, though attributes still
                            // goes out as an empty object.
                            if (olusturulanToplamaFisi > 0)
                                attributes["toplama_reference"] = olusturulanToplamaFisi;
                            return FakeErpAnswer::envelope({{"attributes", attributes}});
                        });
    // Each slip gets two read endpoints and two line-writing endpoints, eight registrations in
    // all. slip and line are captured by value because the handlers run after these loops have
    // ended.
    for (const qint64 slip : {toplamaFisi345, toplamaFisi346}) {
        const QString ref = QString::number(slip);
        for (const char *kind : {"Oku/toplama_fisi/", "Oku/kavrento_toplama_fisi/"}) {
            m_server.setHandler(QString::fromLatin1(kind) + ref,
                                [this, slip](const FakeErpRequest &) { return toplamaFisi(slip); });
        }
        for (const qint64 line : {satir12, satir13}) {
            m_server.setHandler(
                    QStringLiteral("ToplamaFisi/SatirYaz/%1/%2").arg(line).arg(slip),
                    [this, line](const FakeErpRequest &request) {
                        // The refusal comes before the reading is decoded, so a refused write
                        // leaves okunanMiktarlar as it was.
                        if (!satirYazRedMesajlari.empty())
                            return FakeErpAnswer::envelope(
                                    {{"isok", false}, {"messages", satirYazRedMesajlari}});
                        // satir_json is base64 around JSON text, and boost::json::parse throws if
                        // the decoded text is not valid JSON.
                        const QByteArray json = QByteArray::fromBase64(
                                request.field(QStringLiteral("satir_json")).toLatin1());
                        const JsonMap reading = UtilForMap::getAsDynamicMapFromDynamic(
                                boost::json::parse(json.toStdString()));
                        // Readings add up: 2 and then 3 for one line give 5, and a reading without
                        // miktar adds 0. The key is the line alone, so both slips show the same
                        // total.
                        okunanMiktarlar[line] += UtilForMap::getAsDouble(reading, "miktar", 0);
                        return FakeErpAnswer::envelope();
                    });
        }
    }
    for (const qint64 line : {satir12, satir13}) {
        m_server.setHandler(QStringLiteral("ToplamaFisi/SatirTemizle/%1").arg(line),
                            [this, line](const FakeErpRequest &) {
                                // Erasing the entry instead of zeroing it makes toplamaFisi stop
                                // setting okunan_miktar for the line, and the next write counts
                                // from 0 again.
                                okunanMiktarlar.erase(line);
                                return FakeErpAnswer::envelope();
                            });
    }
    m_server.setHandler(QStringLiteral("BilgiHtml/kavrento_toplama_fisi"),
                        [](const FakeErpRequest &request) {
                            // One template value picks the list markup; any other, or none, gets
                            // the markup of the slip itself.
                            const bool list = request.field(QStringLiteral("template"))
                                              == QLatin1String("lupradin_list");
                            return FakeErpAnswer::envelope(
                                    {{"value", {{"html", list ? listHtml : toplamaFisiHtml}}}});
                        });
    m_server.setHandler(QStringLiteral("ToplamaFisi/FisKayit"),
                        [this](const FakeErpRequest &request) { return fisKayit(request); });
}

// Builds the slip anew at each read from the lines of siparis101, laying the read totals over
// copies of them. A write therefore shows in the next read without the order being changed.
FakeErpAnswer FakeErpDocuments::toplamaFisi(qint64 reference) const
{
    boost::json::array lines;
    const boost::json::object order = siparis101();
    for (const auto &item : order.at("satirlar").as_array()) {
        boost::json::object line = item.as_object();
        const qint64 satir = line.at("reference").as_int64();
        // Slip 346 carries just satir12, while slip 345 takes every line of the order.
        if (reference == toplamaFisi346 && satir != satir12)
            continue;
        if (const auto read = okunanMiktarlar.find(satir); read != okunanMiktarlar.end())
            line["okunan_miktar"] = read->second;
        // The extras go in last, so a key they share with the line, okunan_miktar included,
        // replaces the value set above.
        if (satir == satir12) {
            for (const auto &extra : satir12Ekleri)
                line[extra.key()] = extra.value();
        }
        lines.push_back(std::move(line));
    }
    const std::string number
            = reference == toplamaFisi345 ? toplamaFisi345No.toStdString() : std::string("TF-346");
    return FakeErpAnswer::envelope(
            {{"value",
              {{"reference", reference},
               {"voucherNo", number},
               {"cari", {{"reference", 21}, {"code", "C-21"}, {"desc", "Kuzey Market"}}},
               {"satirlar", lines}}}});
}
