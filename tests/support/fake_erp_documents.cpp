/*
 * Registers canned JSON and HTML answers on a fake ERP server, one handler per request path, and
 * keeps the little state that lets a later read show an earlier write. The constructor installs
 * the handlers; each looks at the request's fields, picks a case and wraps the result in an
 * envelope or a failure. Fixed records come from the static builders, while changeable ones come
 * from the object's members. Those members are read when a request arrives, so a value set between
 * two requests shows in the next answer. The weight, barcode and shelf requests of product 7
 * change units, productPlaces and defaultPlace, which unitRows() and shelfPlaces() then read back.
 */
#include "tests/support/fake_erp_documents.h"

#include <QFile>

namespace {

// The first barcode is built from the reference: unit 1 gets "8690001" and unit 2 gets "8690002".
// These equal the first barcodes the constructor puts into the units member, so both forms of
// product 7 agree until a barcode is saved.
boost::json::object unit(qint64 reference, const char *code)
{
    return {{"reference", reference},
            {"code", code},
            {"multiplier", 1},
            {"divider", 1},
            {"amountPrecision", 0},
            {"barcode1", std::string("869000") + std::to_string(reference)}};
}

// One quantity fills both "miktar" and "bazMiktar", which holds only because unit() gives every
// unit a factor of 1/1. The base unit stays unit 1 even on a line in unit 2, and with 0 sent the
// whole quantity is still open.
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

std::string s(const QString &text)
{
    return text.toStdString();
}

// Text that is no whole number, empty text included, becomes -1. No record here has that
// reference, so the callers' comparisons simply fail and need no error path of their own.
qint64 number(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : -1;
}

// The server reads a weight typed with a decimal comma.
double weight(QString text)
{
    // The parameter is a copy because replace() edits in place. "2,5" becomes 2.5; text that still
    // is no number, such as "1.234,5" turned into "1.234.5", gives 0.
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

FakeErpAnswer html(const QString &text)
{
    return FakeErpAnswer::envelope({{"value", {{"html", text.toStdString()}}}});
}

// Rows of a list whose code or description holds the search text.
boost::json::array matching(const boost::json::array &rows, const QString &text)
{
    // An empty search text is contained in every string, so it keeps all rows. Each row must be an
    // object with string "code" and "desc" values, because at() and as_string() throw otherwise.
    boost::json::array lines;
    for (const auto &row : rows) {
        const auto &o = row.as_object();
        const QString code = QString::fromUtf8(o.at("code").as_string().c_str());
        const QString desc = QString::fromUtf8(o.at("desc").as_string().c_str());
        if (code.contains(text, Qt::CaseInsensitive) || desc.contains(text, Qt::CaseInsensitive))
            lines.push_back(row);
    }
    return lines;
}

} // namespace

// Many handlers capture this object's address, so it has to stay alive as long as the server may
// still call them. A copy would not take them over: they would go on reading the members of the
// original.
FakeErpDocuments::FakeErpDocuments(FakeErpServer &server)
    : m_server(server)
{
    // Unit 1 leaves its second and third barcode empty and unit 2 fills all three, so a reader
    // meets both cases. writeUrun7() edits these entries in place.
    units = {{birim1, QStringLiteral("AD"), 0, 2.5, {QStringLiteral("8690001"), {}, {}}},
             {birim2,
              QStringLiteral("KL"),
              3,
              0,
              {QStringLiteral("8690002"), QStringLiteral("8690003"), QStringLiteral("8690004")}}};
    // The stored order is also the order of search results, and it is sorted neither by code nor
    // by warehouse. Place 61 is the one outside warehouse 4, so a search there must not return it.
    places = {{3, QStringLiteral("A-03"), ambar4},
              {5, QStringLiteral("C-05"), ambar4},
              {9, QStringLiteral("B-09"), ambar4},
              {stokYeri55, QString::fromUtf8(stokYeri55Code), ambar4},
              {56, QStringLiteral("A-02"), ambar4},
              {61, QStringLiteral("Z-01"), 6}};
    addPickingHandlers();
    addSatisHandlers();
    addKontrolHandlers();
    addPurchasingHandlers();
    addListeHandlers();
    addToplamaFisiHandlers();
    addSevkHandlers();
    // The order is rebuilt for each request, but toplamaRows is taken from the member at that
    // moment, so replacing the rows affects the next load without registering the handler again.
    m_server.setHandler(QStringLiteral("Oku/siparis_satis/101"), [this](const FakeErpRequest &) {
        return FakeErpAnswer::envelope(
                {{"value", siparis101()}, {"attributes", {{"toplama_satirlari", toplamaRows}}}});
    });
    // This path and the next differ only in the case of one letter, and the server must keep them
    // apart: "Urun" gives the product as data, "urun" gives its HTML view and refuses a template
    // other than "lupradin".
    m_server.setHandler(QStringLiteral("Oku/Urun/8"), [](const FakeErpRequest &) {
        return FakeErpAnswer::envelope({{"value", urun(urun8)}});
    });
    m_server.setHandler(QStringLiteral("Oku/urun/8"), [](const FakeErpRequest &request) {
        if (request.field(QStringLiteral("template")) != QLatin1String("lupradin"))
            return FakeErpAnswer::failure(400, QString::fromUtf8("Geçersiz istek."));
        return FakeErpAnswer::envelope({{"value", {{"html", urun8Html}}}});
    });
    m_server.setHandler(QStringLiteral("Listele/UrunLot"), [this](const FakeErpRequest &request) {
        boost::json::array lines;
        // Another product, or a reference that is no number, gets a successful answer with an
        // empty list, not a failure.
        if (number(request.field(QStringLiteral("item_reference"))) == urun7) {
            for (const OzellikSatiri &lot : urunLotlari)
                lines.push_back({{"reference", lot.reference}, {"code", s(lot.code)}});
        }
        return FakeErpAnswer::envelope({{"lines", lines}});
    });
    // Both names serve the bytes of the same file, read once here and captured by value because
    // the handlers outlive the loop. If the file can't be opened, the answer is still status 200,
    // with an empty body.
    for (const char *gif : {"anim_barcode.gif", "anim_search.gif"}) {
        QFile file(QStringLiteral(LUPRADIN_SOURCE_DIR "/assets/gifs/info.gif"));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        m_server.setHandler(QStringLiteral("GetAsset/Images/") + QString::fromUtf8(gif),
                            [bytes](const FakeErpRequest &) {
                                return FakeErpAnswer::raw(200, bytes, "image/gif");
                            });
    }
    m_server.setHandler(QStringLiteral("Oku/Urun/7"),
                        [this](const FakeErpRequest &r) { return readUrun7(r); });
    m_server.setHandler(QStringLiteral("Oku/urun/7"),
                        [this](const FakeErpRequest &r) { return writeUrun7(r); });
    m_server.setHandler(QStringLiteral("Listele/RafAdresleri"),
                        [this](const FakeErpRequest &r) { return shelfPlaces(r); });
    m_server.setHandler(QStringLiteral("Listele/Cari"), [](const FakeErpRequest &request) {
        const boost::json::array carriers{
                {{"reference", 31}, {"code", "K-31"}, {"desc", "Hızlı Kargo"}},
                {{"reference", 32}, {"code", "K-32"}, {"desc", "Yurtiçi Taşıma"}}};
        const boost::json::array customers{
                {{"reference", 21}, {"code", "C-21"}, {"desc", "Kuzey Market"}},
                {{"reference", 22}, {"code", "C-22"}, {"desc", "Güney Gıda"}}};
        // Only the exact value "kargo" selects the carriers; any other "tip", or none, searches
        // the customers. So "31" finds K-31 with "kargo" and nothing without it.
        const bool kargo = request.field(QStringLiteral("tip")) == QLatin1String("kargo");
        return FakeErpAnswer::envelope({{"lines",
                                         matching(kargo ? carriers : customers,
                                                  request.field(QStringLiteral("searchtext")))}});
    });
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
    m_server.setHandler(
            QStringLiteral("Listele/SatirOzellikArama"), [](const FakeErpRequest &request) {
                const QString text = request.field(QStringLiteral("searchtext"));
                boost::json::array lines;
                // The search looks at the code alone, since the description is made up from the
                // code afterwards. For the template "raf", the text "a-0" gives places 55 and 56
                // but not "RAFSIZ".
                for (const OzellikSatiri &row :
                     ozellikSatirlari(request.field(QStringLiteral("template")))) {
                    if (row.code.contains(text, Qt::CaseInsensitive))
                        lines.push_back({{"reference", row.reference},
                                         {"code", s(row.code)},
                                         {"desc", s(QString::fromUtf8("Açıklama ") + row.code)}});
                }
                return FakeErpAnswer::envelope({{"lines", lines}});
            });
    m_server.setHandler(QStringLiteral("Listele/Ambar"), [](const FakeErpRequest &request) {
        // A request that carries a "reference" skips this case whatever its "islem" says, and is
        // looked up in the second list below. The transfer list offers warehouse 8 in place of
        // warehouse 6.
        if (!request.hasField(QStringLiteral("reference"))
            && request.field(QStringLiteral("islem")) == QLatin1String("siparis_aktarim")) {
            // The warehouses an order may move to: no shipping warehouse.
            const boost::json::array targets{{{"reference", ambar4},
                                              {"code", "D-04"},
                                              {"desc", "Raflı Depo"},
                                              {"attributes", {{"force_location", true}}}},
                                             {{"reference", ambar8},
                                              {"code", "D-08"},
                                              {"desc", "Şube Deposu"},
                                              {"attributes", {{"force_location", false}}}}};
            return FakeErpAnswer::envelope(
                    {{"lines", matching(targets, request.field(QStringLiteral("searchtext")))}});
        }
        const boost::json::array all{{{"reference", ambar4},
                                      {"code", "D-04"},
                                      {"desc", "Raflı Depo"},
                                      {"attributes", {{"force_location", true}}}},
                                     {{"reference", ambar6},
                                      {"code", "D-06"},
                                      {"desc", "Sevkiyat Deposu"},
                                      {"attributes", {{"force_location", false}}}}};
        if (!request.hasField(QStringLiteral("reference")))
            return FakeErpAnswer::envelope(
                    {{"lines", matching(all, request.field(QStringLiteral("searchtext")))}});
        // A lookup by reference ignores the search text and gives one row or none; text that is no
        // number turns into -1 and matches nothing.
        boost::json::array lines;
        for (const auto &row : all) {
            if (row.as_object().at("reference").as_int64()
                == number(request.field(QStringLiteral("reference"))))
                lines.push_back(row);
        }
        return FakeErpAnswer::envelope({{"lines", lines}});
    });
    m_server.setHandler(QStringLiteral("Listele/Urun"), [this](const FakeErpRequest &request) {
        const QString text = request.field(QStringLiteral("searchtext"));
        // The sales search is asked first and its answer wins. An empty optional means it does not
        // know the text, and the cases below get their turn.
        if (std::optional<FakeErpAnswer> answer = satisUrunArama(text))
            return *answer;
        const auto row = [](qint64 reference, boost::json::object attributes = {}) {
            boost::json::object item = urun(reference);
            item["attributes"] = std::move(attributes);
            return item;
        };
        // The comparisons from here on are exact and case-sensitive, so "u-8" finds nothing and
        // the order of the cases does not matter. This one marks the row as a single selection and
        // names unit 2 in the row's own attributes, although the product's base unit is unit 1.
        if (text == QLatin1String(urun7Barcode))
            return FakeErpAnswer::envelope({{"lines", {row(urun7, {{"birim", birim2}})}},
                                            {"attributes", {{"single_select", true}}}});
        if (text == QLatin1String("U-8"))
            return FakeErpAnswer::envelope({{"lines", {row(urun8)}}});
        if (text == QLatin1String("U") || text == QLatin1String("URUN"))
            return FakeErpAnswer::envelope({{"lines", {row(urun7), row(urun8)}}});
        // A shelf place comes back in "value" beside an empty "lines" array, so a reader that
        // looks only at the rows would take it for no hit. Reference 0 here stands against 55 in
        // the next case.
        if (text == QLatin1String(stokYeriSiz))
            return FakeErpAnswer::envelope(
                    {{"lines", boost::json::array()},
                     {"value", {{"return_type", "stok_yeri"}, {"reference", 0}, {"code", "?"}}}});
        if (text == QLatin1String(stokYeri55Code))
            return FakeErpAnswer::envelope({{"lines", boost::json::array()},
                                            {"value",
                                             {{"return_type", "stok_yeri"},
                                              {"reference", stokYeri55},
                                              {"code", stokYeri55Code}}}});
        // Unknown text is a successful answer without rows and without a "value", which sets it
        // apart from the shelf place answers.
        return FakeErpAnswer::envelope({{"lines", boost::json::array()}});
    });
    m_server.setHandler(QStringLiteral("FisKayit/siparis_aktarim"),
                        [this](const FakeErpRequest &request) {
                            // The delay is read for each request and applies to refusals as well
                            // as to transfers that go through.
                            FakeErpAnswer answer = aktarim(request);
                            return answer.after(aktarimDelayMs);
                        });
    m_server.setHandler(
            QStringLiteral("BilgiHtml/siparis_satis"), [](const FakeErpRequest &request) {
                if (number(request.field(QStringLiteral("reference"))) != siparisRef)
                    return FakeErpAnswer::failure(404, QStringLiteral("Fiş bulunamadı."));
                // Any template other than "lupradin_list", a missing one included, gets the
                // information view.
                const bool list = request.field(QStringLiteral("template"))
                                  == QLatin1String("lupradin_list");
                return FakeErpAnswer::envelope(
                        {{"value", {{"html", list ? listHtml : bilgiHtml}}}});
            });
    addTalepHandlers();
    addSayimHandlers();
}

void FakeErpDocuments::addPickingHandlers()
{
    m_server.setHandler(QStringLiteral("Listele/siparis_satis"), [this](const FakeErpRequest &) {
        return FakeErpAnswer::envelope(
                {{"lines", acikSiparisler}, {"attributes", acikSiparisAttributes}});
    });
    m_server.setHandler(QStringLiteral("Siparis/Toplaniyor"), [this](const FakeErpRequest &) {
        // The refusal is given status 200, unlike the 400 and 404 refusals elsewhere, so a client
        // has to recognise it by the body and not by the status.
        if (!toplamaRed.isEmpty())
            return FakeErpAnswer::failure(200, toplamaRed);
        return FakeErpAnswer::envelope();
    });
    m_server.setHandler(QStringLiteral("Siparis/ToplamaIptal"),
                        [](const FakeErpRequest &) { return FakeErpAnswer::envelope(); });
    m_server.setHandler(QStringLiteral("Listele/siparis_toplama"),
                        [this](const FakeErpRequest &request) {
                            const QString filter = request.field(QStringLiteral("filter_template"));
                            // The order of the cases counts: "kayitli" wins even if the request
                            // also has "delete_siparis", and "delete_siparis" goes to the control
                            // answer under any other filter. What is left lists the active picks.
                            if (filter == QLatin1String("kayitli"))
                                return kayitliToplamalarAnswer();
                            if (filter == QLatin1String("sadece_kontrol_edilenler")
                                || request.hasField(QStringLiteral("delete_siparis")))
                                return kontrolEdilenlerAnswer(request);
                            return FakeErpAnswer::envelope({{"lines", toplamaKayitlari}});
                        });
    m_server.setHandler(QStringLiteral("FisKayit/siparis_toplama"),
                        [this](const FakeErpRequest &request) { return fisKayit(request); });
}

// Nothing is stored: a check and a save both answer with reference 700, and saving twice gives the
// same reference again. A "dosave" other than exactly "true" counts as a check.
FakeErpAnswer FakeErpDocuments::fisKayit(const FakeErpRequest &request) const
{
    const bool save = request.field(QStringLiteral("dosave")) == QLatin1String("true");
    // kontrolBasarili affects checks alone, so a save goes through even while it is false. The
    // refusal is an ordinary envelope with "isok" false and HTML to show, not a failure with a
    // message.
    if (!save && !kontrolBasarili)
        return FakeErpAnswer::envelope(
                {{"isok", false}, {"value", {{"html", "<p>Eksik satırlar var</p>"}}}});
    const std::string target = request.field(QStringLiteral("hedef_belge")).toStdString();
    boost::json::object value{
            {"html", save ? "<p>Kaydedildi: " + target + "</p>" : "<p>Kontrol tamam</p>"},
            {"reference", 700}};
    boost::json::object attributes;
    // The button flags are sent on a save, also when false; after a check the attributes are an
    // empty object.
    if (save) {
        attributes["show_btn_irsaliye"] = kayitIrsaliyeButonu;
        attributes["show_btn_fatura"] = kayitFaturaButonu;
    }
    return FakeErpAnswer::envelope({{"value", value}, {"attributes", attributes}});
}

std::vector<FakeErpDocuments::OzellikSatiri> FakeErpDocuments::ozellikSatirlari(
        const QString &templateName)
{
    // The last row has reference 0, so a reader meets a selectable row that names no shelf place.
    if (templateName == QLatin1String("raf"))
        return {{stokYeri55, QString::fromUtf8(stokYeri55Code)},
                {56, QStringLiteral("A-02")},
                {0, QStringLiteral("RAFSIZ")}};
    if (templateName == QLatin1String("lot"))
        return {{lot3, QString::fromUtf8(lot3Code)}, {4, QStringLiteral("L-2026-04")}};
    if (templateName == QLatin1String("project") || templateName == QLatin1String("proje"))
        return {{31, QStringLiteral("PRJ-31")}};
    if (templateName == QLatin1String("masrafmerkezi"))
        return {{41, QStringLiteral("MM-41")}};
    return {};
}

// Both lines hold product 7 and differ in line reference, unit and quantity, so the product alone
// does not identify a line. The source warehouse is 11, which is in neither warehouse list built
// in the constructor.
boost::json::object FakeErpDocuments::siparis101()
{
    return {{"reference", siparisRef},
            {"voucherNo", siparisNo},
            {"cari", {{"reference", 21}, {"code", "C-21"}, {"desc", "Kuzey Market"}}},
            {"nereden", {{"ambar", {{"reference", 11}, {"code", "mrk-01"}, {"desc", "Ana Depo"}}}}},
            {"satirlar",
             {orderLine(satir12, birim1, "AD", 2), orderLine(satir13, birim2, "KL", 3)}}};
}

// Every reference is accepted: the code follows from it, so 8 gives "U-8", and everything but
// product 7 shares the second description. The units carry no weights; readUrun7() replaces them
// where weights are wanted.
boost::json::object FakeErpDocuments::urun(qint64 reference)
{
    const std::string code = "U-" + std::to_string(reference);
    return {{"reference", reference},
            {"code", code},
            {"desc", reference == urun7 ? "Zeytinyağı 1 L" : "Çay 500 g"},
            {"baseunit", unit(birim1, "AD")},
            {"units", {unit(birim1, "AD"), unit(birim2, "KL")}}};
}

boost::json::object FakeErpDocuments::listRow(qint64 reference,
                                              const char *code,
                                              boost::json::object attributes)
{
    return {{"reference", reference}, {"code", code}, {"attributes", std::move(attributes)}};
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

boost::json::array FakeErpDocuments::unitRows() const
{
    boost::json::array rows;
    for (const Unit &u : units) {
        // unit() supplies the factors and precision; its empty code and derived barcode are
        // overwritten below with the stored values, so a saved barcode is what the next read
        // shows.
        boost::json::object row = unit(u.reference, "");
        row["code"] = s(u.code);
        row["paket_agirligi"] = u.paket;
        row["gonderi_agirligi"] = u.gonderi;
        // Array index 0 goes to "barcode1" and index 2 to "barcode3". An empty slot is sent as
        // empty text, not left out.
        for (int i = 0; i < 3; ++i)
            row["barcode" + std::to_string(i + 1)] = s(u.barcodes[i]);
        rows.push_back(row);
    }
    return rows;
}

// The pointer leads into the places vector and is good only until that vector changes. An unknown
// reference gives null, as does the -1 of a field that is no number.
const FakeErpDocuments::Place *FakeErpDocuments::place(qint64 reference) const
{
    for (const Place &p : places) {
        if (p.reference == reference)
            return &p;
    }
    return nullptr;
}

// Despite being the read path, two of its templates change state: "stokyeri_guncelleme" adds a
// shelf place and may make it the default, "stokyeri_silme" removes one.
FakeErpAnswer FakeErpDocuments::readUrun7(const FakeErpRequest &request)
{
    const QString templ = request.field(QStringLiteral("template"));
    if (templ == QLatin1String("agirlik") || templ == QLatin1String("barkod")) {
        boost::json::object value = urun(urun7);
        value["units"] = unitRows();
        return FakeErpAnswer::envelope({{"value", value}});
    }
    const qint64 ref = number(request.field(QStringLiteral("stokyeri_reference")));
    const Place *p = place(ref);
    if (templ == QLatin1String("stokyeri_guncelleme")) {
        // Adding needs a known place, since the answer prints its code; the removal below accepts
        // an unknown one and prints an empty code.
        if (!p)
            return FakeErpAnswer::failure(404, QStringLiteral("Raf yeri bulunamadı."));
        // A place is kept once. Adding 55 to 3, 9, 5 gives 3, 9, 5, 55, and a second request
        // leaves that as it is but can still make 55 the default.
        if (std::find(productPlaces.begin(), productPlaces.end(), ref) == productPlaces.end())
            productPlaces.push_back(ref);
        const bool makeDefault
                = request.field(QStringLiteral("varsayilan")) == QLatin1String("true");
        if (makeDefault)
            defaultPlace = ref;
        return html(QStringLiteral("<p><b>%1</b> %2</p>")
                            .arg(p->code,
                                 makeDefault ? QStringLiteral("varsayılan raf yapıldı.")
                                             : QStringLiteral("rafı ürüne eklendi.")));
    }
    if (templ == QLatin1String("stokyeri_silme")) {
        std::erase(productPlaces, ref);
        // Removing the default place promotes no other: taking out 9 leaves 3 and 5 with default
        // 0, and shelfPlaces() then sends no default reference.
        if (defaultPlace == ref)
            defaultPlace = 0;
        return html(QStringLiteral("<p><b>%1</b> rafı silindi.</p>").arg(p ? p->code : QString()));
    }
    // This general read takes its units from urun(), so saved weights and barcodes do not appear
    // in it; they show under the templates "agirlik" and "barkod".
    boost::json::object value = urun(urun7);
    if (urun7LotTakipli)
        value["izleme_yontemi"] = "lot";
    return FakeErpAnswer::envelope({{"value", value}});
}

FakeErpAnswer FakeErpDocuments::writeUrun7(const FakeErpRequest &request)
{
    const QString templ = request.field(QStringLiteral("template"));
    if (templ == QLatin1String("lupradin"))
        return FakeErpAnswer::envelope({{"value", {{"html", urun7Html}}}});
    const qint64 unitRef = number(request.field(QStringLiteral("birim_reference")));
    // The pointer stays null for an unknown unit. The weight and barcode cases test it along with
    // the template, so such a save falls through to the 400 at the end and changes nothing.
    Unit *unit = nullptr;
    for (Unit &u : units) {
        if (u.reference == unitRef)
            unit = &u;
    }
    if (templ == QLatin1String("agirlik_guncelleme") && unit) {
        // Both weights are replaced by each save, and text that is no number is stored as 0.
        unit->paket = weight(request.field(QStringLiteral("paket_agirligi")));
        unit->gonderi = weight(request.field(QStringLiteral("gonderi_agirligi")));
        return html(QStringLiteral("<p>%1 ağırlıkları kaydedildi.</p>").arg(unit->code));
    }
    if (templ == QLatin1String("barkod_guncelleme") && unit) {
        // All three slots are overwritten together, so a barcode field sent empty clears its slot.
        for (int i = 0; i < 3; ++i)
            unit->barcodes[i] = request.field(QStringLiteral("barcode%1").arg(i + 1));
        return html(QStringLiteral("<p>%1 barkodları kaydedildi.</p>").arg(unit->code));
    }
    if (templ == QLatin1String("resim_guncelleme")) {
        // The picture is only checked for being present; it is not stored and no unit is needed.
        if (request.field(QStringLiteral("resim_base64")).isEmpty())
            return FakeErpAnswer::failure(400, QStringLiteral("Resim boş."));
        return html(QStringLiteral("<p>Ürün resmi kaydedildi.</p>"));
    }
    return FakeErpAnswer::failure(400, QStringLiteral("Geçersiz istek."));
}

FakeErpAnswer FakeErpDocuments::shelfPlaces(const FakeErpRequest &request) const
{
    boost::json::array lines;
    const auto row = [](const Place &p) {
        return boost::json::object{{"reference", p.reference}, {"code", s(p.code)}};
    };
    // "filter_urun" takes precedence: when it is there, the warehouse filter and the search text
    // are not looked at.
    if (request.hasField(QStringLiteral("filter_urun"))) {
        if (number(request.field(QStringLiteral("filter_urun"))) != urun7)
            return FakeErpAnswer::envelope({{"lines", lines}});
        // The product's own order is kept, so the starting state lists 3, 9, 5. A reference
        // without an entry in places is skipped.
        for (qint64 ref : productPlaces) {
            if (const Place *p = place(ref))
                lines.push_back(row(*p));
        }
        boost::json::object value;
        // The default goes out as text, "9" at the start, while the references in the rows are
        // numbers. With no default the "value" object is sent empty.
        if (defaultPlace)
            value["reference"] = s(QString::number(defaultPlace));
        return FakeErpAnswer::envelope({{"lines", lines}, {"value", value}});
    }
    // A warehouse that is missing or no number becomes -1 and matches no place, so the list is
    // empty. Warehouse 4 with "a-0" gives places 3, 55 and 56.
    const qint64 ambar = number(request.field(QStringLiteral("filter_ambar")));
    const QString text = request.field(QStringLiteral("searchtext"));
    for (const Place &p : places) {
        if (p.ambar == ambar && p.code.contains(text, Qt::CaseInsensitive))
            lines.push_back(row(p));
    }
    return FakeErpAnswer::envelope({{"lines", lines}});
}

// The transfer is only answered, not recorded: a later read of order 101 still shows warehouse 11.
FakeErpAnswer FakeErpDocuments::aktarim(const FakeErpRequest &request) const
{
    if (number(request.field(QStringLiteral("siparis_reference"))) != siparisRef)
        return FakeErpAnswer::failure(404, QStringLiteral("Sipariş bulunamadı."));
    // Text that is no number arrives as -1 and is refused together with 0. Any reference from 1 up
    // passes, whether or not a warehouse list holds it.
    if (number(request.field(QStringLiteral("yeni_ambar"))) < 1)
        return FakeErpAnswer::failure(400, QStringLiteral("Hedef ambar seçilmedi."));
    return FakeErpAnswer::envelope({{"messages", aktarimMessages}});
}
