/*
 * Answers the sales flows: reading a product, checking and saving an invoice, an offer or an
 * order, and finding a product by its code. addSatisHandlers registers the reading and voucher
 * answers with the server, while satisUrunArama is a plain lookup that returns an answer or
 * nothing. Both build their products through satisUrunu, so a product found by search matches the
 * one read afterwards. A voucher request is a check unless its dosave field is "true", and only
 * the check can be refused through satisKontrolBasarili.
 */
#include "tests/support/fake_erp_documents.h"

namespace {

// Starts from the shared product and replaces its "desc". Any reference other than urun10 gets the
// sugar text, so a third product would need a case of its own.
boost::json::object satisUrunu(qint64 reference)
{
    boost::json::object item = FakeErpDocuments::urun(reference);
    item["desc"] = reference == FakeErpDocuments::urun10 ? "Un 5 kg" : "Şeker 1 kg";
    return item;
}

} // namespace

void FakeErpDocuments::addSatisHandlers()
{
    // Two paths are registered per product that differ only in the case of one letter: Oku/Urun/
    // returns the product object and Oku/urun/ returns an HTML text.
    for (const qint64 reference : {urun10, urun11}) {
        m_server.setHandler(QStringLiteral("Oku/Urun/") + QString::number(reference),
                            [reference](const FakeErpRequest &) {
                                return FakeErpAnswer::envelope({{"value", satisUrunu(reference)}});
                            });
        // The line editor's view of the product.
        m_server.setHandler(QStringLiteral("Oku/urun/") + QString::number(reference),
                            [reference](const FakeErpRequest &) {
                                const std::string text
                                        = reference == urun10
                                                  ? "<p><b>U-10</b> Un 5 kg: stok 80</p>"
                                                  : "<p><b>U-11</b> Şeker 1 kg: stok 35</p>";
                                return FakeErpAnswer::envelope({{"value", {{"html", text}}}});
                            });
    }
    const std::pair<const char *, const char *> kinds[] = {
            {"fatura_satis", "fatura"}, {"satis_teklifi", "teklif"}, {"siparis_satis", "sipariş"}};
    for (const auto &[kind, word] : kinds) {
        // The word becomes a std::string that the handler owns by copy. The texts below rely on
        // that type, since two plain character pointers can't be joined with +.
        const std::string name(word);
        m_server.setHandler(
                QStringLiteral("FisKayit/") + QString::fromLatin1(kind),
                [this, name](const FakeErpRequest &request) {
                    if (request.field(QStringLiteral("dosave")) != QLatin1String("true")) {
                        // The flag is read per request, so a test can have the first check refused
                        // and then let a repeated one pass.
                        if (!satisKontrolBasarili)
                            return FakeErpAnswer::envelope(
                                    {{"isok", false},
                                     {"value", {{"html", "<p>Cari riski aşıldı</p>"}}}});
                        return FakeErpAnswer::envelope(
                                {{"value",
                                  {{"html",
                                    "<p>Kontrol tamam: " + name + " kaydedilebilir.</p>"}}}});
                    }
                    // satisKayitRef appears in the text and as the reference, so the record a user
                    // reads about is the one a client can open.
                    return FakeErpAnswer::envelope(
                            {{"value",
                              {{"html",
                                "<p><b>" + std::to_string(satisKayitRef) + "</b> numaralı " + name
                                        + " kaydedildi.</p>"}}},
                             {"attributes", {{"reference", satisKayitRef}}}});
                });
    }
}

// An empty optional means the text is none of the three codes known here, and the caller has to
// find its own answer. That differs from an answer with no rows, which would say that the search
// was done and found nothing.
std::optional<FakeErpAnswer> FakeErpDocuments::satisUrunArama(const QString &text) const
{
    // Wraps a row as a search result with "single_select" set, so the three hits share one shape.
    const auto selected = [](boost::json::object row) {
        return FakeErpAnswer::envelope(
                {{"lines", {row}}, {"attributes", {{"single_select", true}}}});
    };
    if (text == QLatin1String(urun10Barcode))
        return selected(satisUrunu(urun10));
    if (text == QLatin1String(urun11Barcode))
        return selected(satisUrunu(urun11));
    // This row has no "reference" key, which gives the case of a product that is found but can't
    // be read by its reference.
    if (text == QLatin1String(referanssizUrun))
        return selected({{"code", "U-?"}, {"desc", "Kaydı olmayan ürün"}});
    return std::nullopt;
}
