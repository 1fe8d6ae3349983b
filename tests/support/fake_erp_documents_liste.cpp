// The record lists, the operations of a record and the check-in question of the fake world.
#include "tests/support/fake_erp_documents.h"

namespace {

// The third text argument, called time, ends up under "description". The reference is always
// written, so a row without one can't be built here and has to be spelled out as a literal.
boost::json::object fullRow(qint64 reference,
                            const char *code,
                            const char *name,
                            const char *time,
                            boost::json::object attributes)
{
    return {{"reference", reference},
            {"code", code},
            {"displayName", name},
            {"description", time},
            {"attributes", std::move(attributes)}};
}

// The text goes into a "messages" object under the key "0", the same keyed shape that
// islemListesiVarsayilan uses for its two messages.
FakeErpAnswer message(const char *text, const char *type)
{
    return FakeErpAnswer::envelope(
            {{"messages", boost::json::object{{"0", {{"text", text}, {"type", type}}}}}});
}

} // namespace

// Row 1 sends its counts as JSON numbers and row 2 as the strings "3" and "2", so a reader of
// these rows has to cope with both forms. Row 3 marks the lack of a collector with reference 0,
// while its count keys are absent altogether.
boost::json::array FakeErpDocuments::kayitTamSatirlar()
{
    // 1: all 3 lines met, collected by Ayşe; 2: 2 of 3, a blank full name; 3: no counts and no
    // collector; 4: no reference.
    return {fullRow(1,
                    "S1",
                    "Kuzey Market",
                    "10.03.2025 09:15",
                    {{"karsilama_satir_sayisi", 3},
                     {"karsilanan_satir_sayisi", 3},
                     {"toplayan_kullanici_reference", 77},
                     {"toplayan_kullanici_adsoyad", "Ayşe Kaya"},
                     {"toplayan_kullanici_username", "ayse"},
                     {"toplama_zamani", "09:15"}}),
            fullRow(2,
                    "S2",
                    "Güney Gıda",
                    "10.03.2025 10:40",
                    {{"karsilama_satir_sayisi", "3"},
                     {"karsilanan_satir_sayisi", "2"},
                     {"toplayan_kullanici_reference", 51},
                     {"toplayan_kullanici_adsoyad", " "},
                     {"toplayan_kullanici_username", "depo51"},
                     {"toplama_zamani", "10:40"}}),
            fullRow(3, "S3", "Doğu Ticaret", "", {{"toplayan_kullanici_reference", 0}}),
            {{"code", "S4"}, {"displaymame", "Batı Pazarlama"}, {"desc", "11:05"}}};
}

// These rows carry their second text under "desc" instead of "description" and have no attributes.
// The second row keeps the key with an empty text.
boost::json::array FakeErpDocuments::kayitKisaSatirlar()
{
    return {{{"reference", 11},
             {"code", "F-11"},
             {"displayName", "Kuzey Market"},
             {"desc", "Teslim: Depo 4"}},
            {{"reference", 12}, {"code", "F-12"}, {"displayName", "Güney Gıda"}, {"desc", ""}}};
}

// The button addresses hold the placeholder {erp}, because this static-looking data knows nothing
// of the server's address. The IslemListesi handler fills it in for each request.
boost::json::object FakeErpDocuments::islemListesiVarsayilan()
{
    // The path is joined to the placeholder without a slash, so "Islem/Onayla" becomes
    // "{erp}Islem/Onayla". The paths passed in must match the handlers registered in
    // addListeHandlers, or a pressed button finds no answer.
    const auto button = [](const char *caption, const char *path, const char *type) {
        return boost::json::object{{"baslik", caption},
                                   {"tip", "islem"},
                                   {"url", std::string("{erp}") + path},
                                   {"btn_type", type}};
    };
    return {{"value", {{"html", "<p><b>S1</b> Kuzey Market: 3 satır toplandı</p>"}}},
            {"attributes", {{"fisno", "S1"}}},
            {"lines",
             {button("Onayla", "Islem/Onayla", "success"),
              button("İptal Et", "Islem/Iptal", "danger"),
              button("Yazdır", "Islem/Yazdir", "warning")}},
            {"messages",
             {{"0", {{"text", "Toplama tamamlandı."}, {"type", "success"}}},
              {"1", {{"text", "Sevk tarihi geçmiş."}, {"type", "warning"}}}}}};
}

// Calling this overwrites the rows held for the five list keys, so a test that wants its own rows
// must set them afterwards. The flags, texts and delays are read when a request arrives and can be
// changed between requests.
void FakeErpDocuments::addListeHandlers()
{
    for (const char *key : {"SiparisToplama", "SiparisDogrulama"})
        kayitSatirlari[QString::fromLatin1(key)] = kayitTamSatirlar();
    for (const char *key : {"SatisSiparisleri", "SatisIrsaliyeleri", "SatisFaturalari"})
        kayitSatirlari[QString::fromLatin1(key)] = kayitKisaSatirlar();
    // A handler is registered for each key the map holds at this moment. A key added later gets
    // none from here, though new rows under an existing key are picked up by the next request.
    for (const auto &[key, rows] : kayitSatirlari) {
        // The handler outlives this loop, so it captures its own copy of the key instead of the
        // loop's reference.
        const QString list = key;
        m_server.setHandler(QStringLiteral("KayitListesi/") + key,
                            [this, list](const FakeErpRequest &) {
                                // One refusal text covers all the record lists. While it is not
                                // empty each of them answers 400 with it, after the same delay as
                                // a normal answer.
                                if (!kayitListesiRed.isEmpty())
                                    return FakeErpAnswer::failure(400, kayitListesiRed)
                                            .after(kayitListesiDelayMs);
                                return FakeErpAnswer::envelope({{"lines", kayitSatirlari[list]}})
                                        .after(kayitListesiDelayMs);
                            });
    }
    m_server.setHandler(QStringLiteral("KayitListesi/SiparisToplama/IslemListesi"),
                        [this](const FakeErpRequest &) {
                            // Working on the serialized text replaces the placeholder wherever it
                            // stands, in nested values too, and leaves the stored islemListesi
                            // unchanged for the next request.
                            std::string text = boost::json::serialize(islemListesi);
                            const std::string own = m_server.baseUrl().toStdString();
                            // The search resumes behind the inserted address, so that text is not
                            // scanned again. The 5 is the length of "{erp}" and must change with
                            // it.
                            for (std::size_t at = text.find("{erp}"); at != std::string::npos;
                                 at = text.find("{erp}", at + own.size()))
                                text.replace(at, 5, own);
                            // The top level has to be a JSON object, since as_object throws for
                            // any other kind.
                            return FakeErpAnswer::envelope(boost::json::parse(text).as_object())
                                    .after(islemListesiDelayMs);
                        });
    m_server.setHandler(QStringLiteral("Islem/Onayla"), [this](const FakeErpRequest &) {
        return message("Kayıt onaylandı.", "success").after(islemDelayMs);
    });
    m_server.setHandler(QStringLiteral("Islem/Iptal"), [this](const FakeErpRequest &) {
        // The refusal to cancel travels as an envelope with a message of type "error", not as a
        // failure answer, so a client learns of it from the message type.
        return message("Kayıt iptal edilemez: faturalanmış.", "error").after(islemDelayMs);
    });
    m_server.setHandler(QStringLiteral("Islem/Yazdir"), [this](const FakeErpRequest &) {
        return message("Yazıcıya gönderildi.", "info").after(islemDelayMs);
    });
    m_server.setHandler(QStringLiteral("LocationReported"), [this](const FakeErpRequest &) {
        // The flag is checked on each request, so a test can let one check-in question fail with
        // 500 and the next one succeed with konumAttributes.
        if (konumHatasi)
            return FakeErpAnswer::failure(500, QStringLiteral("Konum sorgulanamadı."));
        return FakeErpAnswer::envelope({{"attributes", konumAttributes}});
    });
}
