// The shipping and control-dispatch answers of the fake document world.
#include "tests/support/fake_erp_documents.h"

// Lists the checked rows and, on request, removes one first, so a deletion and the refreshed list
// take a single call.
FakeErpAnswer FakeErpDocuments::kontrolEdilenlerAnswer(const FakeErpRequest &request)
{
    // The mere presence of the field decides, whatever its value, and it takes precedence over
    // delete_reference. The answer has no rows, while the stored ones are left as they are.
    if (request.hasField(QStringLiteral("delete_siparis")))
        return FakeErpAnswer::envelope({{"lines", boost::json::array()}});
    // A missing or non-numeric field converts to 0, which the test below treats as no deletion.
    const qint64 drop = request.field(QStringLiteral("delete_reference")).toLongLong();
    if (drop > 0) {
        // With references 1 and 2 stored, a drop of 1 keeps only row 2, and a drop of 9 keeps
        // both. Every row needs a numeric reference, since at and to_number throw otherwise.
        boost::json::array kept;
        for (const auto &row : kontrolEdilenler)
            if (row.as_object().at("reference").to_number<qint64>() != drop)
                kept.push_back(row);
        // The shortened list is stored, so later requests no longer see the dropped row.
        kontrolEdilenler = std::move(kept);
    }
    return FakeErpAnswer::envelope({{"lines", kontrolEdilenler}});
}

void FakeErpDocuments::addSevkHandlers()
{
    m_server.setHandler(QStringLiteral("Oku/siparis_satis/55"), [this](const FakeErpRequest &) {
        // The order is siparis101 under another identity, so changes to its lines show up here
        // too. The collection rows travel beside it in the attributes.
        boost::json::object order = siparis101();
        order["reference"] = siparis55;
        order["voucherNo"] = "S-55";
        return FakeErpAnswer::envelope(
                {{"value", order}, {"attributes", {{"toplama_satirlari", toplamaRows}}}});
    });
    m_server.setHandler(QStringLiteral("Listele/siparis_dogrulama"),
                        [this](const FakeErpRequest &) {
                            return FakeErpAnswer::envelope({{"lines", dogrulamalar}});
                        });
    // Shipping and control transfer share one handler, so a test has to tell them apart by the
    // request path.
    for (const char *process : {"siparis_sevk", "siparis_kontrol_aktarim"}) {
        m_server.setHandler(
                QStringLiteral("FisKayit/") + QString::fromLatin1(process),
                [this](const FakeErpRequest &request) {
                    const bool save
                            = request.field(QStringLiteral("dosave")) == QLatin1String("true");
                    const std::string target
                            = request.field(QStringLiteral("hedef_belge")).toStdString();
                    // The target document is echoed only when saving; a target of "fatura" gives
                    // "Kaydedildi: fatura". The reference 720 is sent for a check as well, so it
                    // is no proof of a save.
                    boost::json::object value{{"html",
                                               save ? "<p>Kaydedildi: " + target + "</p>"
                                                    : "<p>Sevk kontrolü tamam</p>"},
                                              {"reference", 720}};
                    // A button that is switched off has no key at all instead of a false value.
                    // With both flags off the attributes are an empty object.
                    boost::json::object attributes;
                    if (sevkIrsaliyeButonu)
                        attributes["show_btn_irsaliye"] = true;
                    if (sevkFaturaButonu)
                        attributes["show_btn_fatura"] = true;
                    return FakeErpAnswer::envelope({{"value", value}, {"attributes", attributes}});
                });
    }
}
