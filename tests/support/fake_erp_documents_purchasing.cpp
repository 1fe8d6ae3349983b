// The purchasing flows' answers of the fake document world.
#include "tests/support/fake_erp_documents.h"

// The flow has two stages: SmartSearch turns a code into the papers of a delivery, and the
// FisKayit handlers then check or save the voucher.
void FakeErpDocuments::addPurchasingHandlers()
{
    m_server.setHandler(QStringLiteral("SmartSearch"), [](const FakeErpRequest &request) {
        const QString search = request.field(QStringLiteral("search"));
        // The papers are built anew for each request, so erasing or changing a field below affects
        // only the answer being made.
        boost::json::object papers{{"tip", "satinalma_irsaliyesi"},
                                   {"cari_ref", 5},
                                   {"cari_code", "C5"},
                                   {"cari_desc", "Doğu Tedarik"},
                                   {"fisno", "IRS1"},
                                   {"plaka", satinalmaPlaka},
                                   {"tarih", "2024-05-07"},
                                   {"ettn", satinalmaEttn},
                                   {"tasiyici_ref", 8},
                                   {"tasiyici_code", "K8"},
                                   {"tasiyici_desc", "Anadolu Nakliyat"}};
        if (search == QLatin1String(satinalmaKodu))
            return FakeErpAnswer::envelope({{"attributes", papers}});
        // This code gives the same papers with the "ettn" key missing and the voucher number IRS2.
        // The refused code below sends the key with an empty text instead, so absent and empty are
        // separate cases.
        if (search == QLatin1String(satinalmaKoduEttnsiz)) {
            papers.erase("ettn");
            papers["fisno"] = "IRS2";
            return FakeErpAnswer::envelope({{"attributes", papers}});
        }
        // The refusal is an envelope with "isok" false that still names its "tip", unlike an
        // unknown code, which falls through to the 404 at the end.
        if (search == QLatin1String(reddedilenKod))
            return FakeErpAnswer::envelope(
                    {{"isok", false},
                     {"attributes", {{"tip", "satinalma_irsaliyesi"}, {"ettn", ""}}}});
        // The siparisRef 55 leads on to the order that addSevkHandlers serves under
        // Oku/siparis_satis/55.
        if (search == QLatin1String(dogrulamaKodu))
            return FakeErpAnswer::envelope(
                    {{"attributes",
                      {{"tip", "siparis_dogrulama"}, {"siparisRef", 55}, {"reference", 9}}}});
        return FakeErpAnswer::failure(404, QStringLiteral("Bilinmeyen kod."));
    });
    // Both voucher kinds get the same behaviour, so their answers can't be told apart by content.
    for (const char *type : {"irsaliye_satinalma", "satinalma_faturasi"}) {
        m_server.setHandler(
                QStringLiteral("FisKayit/") + QString::fromUtf8(type),
                [this](const FakeErpRequest &request) {
                    // Only the exact text "true" saves; another value such as "1" counts as a
                    // check.
                    const bool save
                            = request.field(QStringLiteral("dosave")) == QLatin1String("true");
                    // The refusal applies to the check alone. A request with dosave "true" is
                    // still answered with record 902 while satinalmaKontrolRed is set.
                    if (!save && satinalmaKontrolRed)
                        return FakeErpAnswer::envelope(
                                {{"isok", false},
                                 {"value", {{"html", "<p>Tedarikçi kapalı</p>"}}}});
                    if (!save)
                        return FakeErpAnswer::envelope(
                                {{"value", {{"html", "<p>Kontrol tamam</p>"}}}});
                    // The print address is put together per request from the running server's base
                    // address, with no slash added between the two parts. The QString around the
                    // sum keeps toStdString available even where + yields a string builder.
                    const std::string print
                            = QString(m_server.baseUrl() + QStringLiteral("Yazdir/902"))
                                      .toStdString();
                    // The number 902 stands in the text, in the reference and in the print path,
                    // and the three have to stay equal.
                    return FakeErpAnswer::envelope(
                            {{"value", {{"html", "<p>Fiş kaydedildi: 902</p>"}}},
                             {"attributes",
                              {{"reference", 902},
                               {"show_btn_print", true},
                               {"yazdirma",
                                boost::json::array{{{"baslik", "Fiş Yazdır"}, {"url", print}}}}}}});
                });
    }
}
