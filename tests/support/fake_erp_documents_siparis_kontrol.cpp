// The order-control answers of the fake document world.
#include "tests/support/fake_erp_documents.h"

// The caller supplies all attributes, so each test decides what the scanned code is said to be,
// and the accompanying value stays empty.
FakeErpAnswer FakeErpDocuments::toplama900Smart(boost::json::object attributes)
{
    return FakeErpAnswer::envelope({{"attributes", std::move(attributes)}, {"value", {}}});
}

// Reads the member at the time of the call, so rows changed by a test appear in the next answer.
FakeErpAnswer FakeErpDocuments::kayitliToplamalarAnswer() const
{
    return FakeErpAnswer::envelope({{"lines", kayitliToplamalar}});
}

void FakeErpDocuments::addKontrolHandlers()
{
    // The collection with number 900 is answered with the same order, siparis101, on which the
    // shipping answers base their order 55.
    m_server.setHandler(QStringLiteral("Oku/SiparisToplama/900"), [](const FakeErpRequest &) {
        return FakeErpAnswer::envelope({{"value", siparis101()}});
    });
    m_server.setHandler(QStringLiteral("BilgiHtml/siparis"), [](const FakeErpRequest &request) {
        // A reference that is not a number converts to 0 and is compared like any other.
        if (request.field(QStringLiteral("reference")).toLongLong() != siparisRef)
            return FakeErpAnswer::failure(404, QStringLiteral("Sipariş bulunamadı."));
        const bool list
                = request.field(QStringLiteral("template")) == QLatin1String("lupradin_list");
        // Here "value" is the HTML text itself and not an object with an "html" key, as in the
        // voucher answers below.
        return FakeErpAnswer::envelope({{"value", list ? kontrolListHtml : kontrolBilgiHtml}});
    });
    m_server.setHandler(
            QStringLiteral("FisKayit/siparis_dogrulama"), [this](const FakeErpRequest &request) {
                const bool save = request.field(QStringLiteral("dosave")) == QLatin1String("true");
                const std::string target
                        = request.field(QStringLiteral("hedef_belge")).toStdString();
                // The target document is echoed for the check as well as for the save, so either
                // answer shows which document the request named. Both carry the reference 710.
                boost::json::object value{{"html",
                                           save ? "<p>Kaydedildi: " + target + "</p>"
                                                : "<p>Kontrol tamam: " + target + "</p>"},
                                          {"reference", 710}};
                // These two flags are always sent, as true or false, whereas the invoice flag is
                // added only when it is on. A client thus meets both an explicit false and a
                // missing key.
                boost::json::object attributes{{"show_btn_irsaliye", dogrulamaIrsaliyeButonu},
                                               {"show_btn_fis", dogrulamaFisButonu}};
                if (dogrulamaFaturaButonu)
                    attributes["show_btn_fatura"] = true;
                return FakeErpAnswer::envelope({{"value", value}, {"attributes", attributes}});
            });
}
