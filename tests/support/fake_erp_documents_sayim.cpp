/*
 * Plays the server's side of a stock count: the list of counts, three HTML texts, the saving of a
 * line, and the products and shelf a scanned code can lead to. The members sayimListesi and
 * satirKayit select the outcome and are read on each request, so a test can switch them between
 * calls. The product search is layered over the handler already registered for Listele/Urun: the
 * count's own codes are answered first and the rest is passed on. That handler must therefore be
 * registered before addSayimHandlers runs.
 */
#include "tests/support/fake_erp_documents.h"

namespace {

// Multiplier and divider are both 1, so an amount in this unit equals the base amount, and a
// precision of 0 stands for whole pieces.
boost::json::object sayimUnit()
{
    return {{"reference", 1},
            {"code", "AD"},
            {"multiplier", 1},
            {"divider", 1},
            {"amountPrecision", 0}};
}

// The code is derived from the reference, so 41 gives "U-41". The base unit is also the only entry
// in "units", which keeps the two consistent.
boost::json::object sayimUrunu(qint64 reference)
{
    return {{"reference", reference},
            {"code", "U-" + std::to_string(reference)},
            {"desc", reference == FakeErpDocuments::urunP ? "Un 5 kg" : "Şeker 1 kg"},
            {"baseunit", sayimUnit()},
            {"units", {sayimUnit()}}};
}

// The day is sent as "voucherTime" without a time of day. Facility and business unit are the same
// for every row.
boost::json::object countRow(qint64 reference, const char *number, const char *day)
{
    return {{"reference", reference},
            {"voucherNo", number},
            {"voucherTime", day},
            {"facility_code", "A1"},
            {"bizunit_code", "M"}};
}

FakeErpAnswer html(const char *text)
{
    return FakeErpAnswer::envelope({{"value", {{"html", text}}}});
}

} // namespace

void FakeErpDocuments::addSayimHandlers()
{
    m_server.setHandler(QStringLiteral("Listele/Sayim"), [this](const FakeErpRequest &request) {
        // The error is tested first, so it wins whatever template is asked for.
        if (sayimListesi == SayimListesi::hata)
            return FakeErpAnswer::failure(500, QStringLiteral("Sayım listesi okunamadı."));
        // Stays empty for a state other than dolu, and the answer is then a successful one with no
        // rows.
        boost::json::array lines;
        if (sayimListesi == SayimListesi::dolu) {
            // The archive template gets count SY-3 from another day, and any other template gets
            // the open count with sayimRef. The different rows show which of the two lists was
            // loaded.
            if (request.field(QStringLiteral("template")) == QLatin1String("arsiv"))
                lines.push_back(countRow(3, "SY-3", "2024-04-01"));
            else
                lines.push_back(countRow(sayimRef, sayimNo, "2024-05-07"));
        }
        return FakeErpAnswer::envelope({{"lines", lines}});
    });
    m_server.setHandler(QStringLiteral("BilgiHtml/sayim"),
                        [](const FakeErpRequest &) { return html(sayimBilgiHtml); });
    m_server.setHandler(QStringLiteral("Sayim/HtmlListem"),
                        [](const FakeErpRequest &) { return html(sayimListemHtml); });
    m_server.setHandler(QStringLiteral("Sayim/HtmlOneriler"),
                        [](const FakeErpRequest &) { return html(sayimOneriHtml); });
    m_server.setHandler(QStringLiteral("Sayim/SatirKaydet"), [this](const FakeErpRequest &) {
        FakeErpAnswer answer;
        // Each case assigns an answer and breaks to the shared delay at the end, except for the
        // silent one, which returns at once.
        switch (satirKayit) {
        case SatirKayit::kabulMesajli:
            answer = FakeErpAnswer::envelope(
                    {{"value", {{"html", satirKayitHtml}}},
                     {"messages", {{"0", {{"text", satirKayitMesaji}, {"type", "success"}}}}}});
            break;
        case SatirKayit::kabulMesajsiz:
            answer = FakeErpAnswer::envelope();
            break;
        case SatirKayit::red:
            // A refusal with no message and no text, so a client has to supply its own wording.
            answer = FakeErpAnswer::envelope({{"isok", false}});
            break;
        case SatirKayit::zarfsiz:
            // The status is 200 but the body is HTML instead of a JSON envelope, so a client that
            // looks at the status alone would take it for success.
            answer = FakeErpAnswer::raw(200, "<html>Bakım çalışması</html>");
            break;
        case SatirKayit::cevapsiz:
            // Leaves the handler directly, so satirKayitDelayMs plays no part here.
            return FakeErpAnswer::silent();
        }
        return answer.after(satirKayitDelayMs);
    });
    for (const qint64 reference : {urunP, urunQ}) {
        const QString path = QString::number(reference);
        m_server.setHandler(QStringLiteral("Oku/Urun/") + path,
                            [reference](const FakeErpRequest &) {
                                return FakeErpAnswer::envelope({{"value", sayimUrunu(reference)}});
                            });
        m_server.setHandler(QStringLiteral("Oku/urun/") + path,
                            [reference](const FakeErpRequest &) {
                                // The codes in these texts are written out, while sayimUrunu
                                // derives them from the reference. If urunP or urunQ changes, both
                                // places have to agree.
                                return html(reference == urunP ? "<p><b>U-41</b> Un 5 kg</p>"
                                                               : "<p><b>U-42</b> Şeker 1 kg</p>");
                            });
    }
    // The count's codes beside the product search the other flows use.
    FakeErpServer::Handler others = m_server.handlerOf(QStringLiteral("Listele/Urun"));
    // The earlier handler is captured by value, because setting this one takes its place under the
    // same path.
    m_server.setHandler(QStringLiteral("Listele/Urun"), [others](const FakeErpRequest &request) {
        const QString text = request.field(QStringLiteral("searchtext"));
        for (const qint64 reference : {urunP, urunQ}) {
            // Each product is compared with its own barcode, and the whole text has to match.
            if (text != QLatin1String(reference == urunP ? urunPBarcode : urunQBarcode))
                continue;
            boost::json::object row = sayimUrunu(reference);
            // sayimUrunu sets no attributes, so the search row gets an empty object, which the
            // read answer does not have.
            row["attributes"] = boost::json::object();
            return FakeErpAnswer::envelope(
                    {{"lines", {row}}, {"attributes", {{"single_select", true}}}});
        }
        // A shelf code yields no product rows. The shelf is described in "value", where
        // "return_type" tells it apart from a search that found nothing.
        if (text == QLatin1String(rafR01Code))
            return FakeErpAnswer::envelope({{"lines", boost::json::array()},
                                            {"value",
                                             {{"return_type", "stok_yeri"},
                                              {"reference", rafR01},
                                              {"code", rafR01Code}}}});
        // An empty handler means nothing was registered before, and calling it would throw, so an
        // empty result is sent instead.
        return others ? others(request)
                      : FakeErpAnswer::envelope({{"lines", boost::json::array()}});
    });
}
