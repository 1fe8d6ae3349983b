/*
 * Answers product and shelf requests from lists held in memory: the units, the shelf places, and
 * the product's own places with their default. The constructor fills the first two and registers
 * three handlers that capture this, so the object has to outlive the server's use of them.
 * readProduct also adds and removes the product's shelves, depending on the template, while
 * writeProduct changes weights and barcodes. shelfPlaces lists what the shelf edits left, so an
 * edit through one endpoint can be seen through another.
 */
#include "tests/support/fake_erp_products.h"

#include <algorithm>

namespace {

// Gives -1 for absent or non-numeric text. No unit or place filled in below has that reference, so
// a lookup with it finds nothing.
qint64 number(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : -1;
}

// The server reads a weight typed with a decimal comma.
double weight(QString text)
{
    // The parameter is a copy, so the request keeps its text: 2,5 becomes 2.5. Text that is no
    // number gives 0, not an error.
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

FakeErpAnswer html(const QString &text)
{
    return FakeErpAnswer::envelope({{"value", {{"html", text.toStdString()}}}});
}

std::string s(const QString &text)
{
    return text.toStdString();
}

} // namespace

FakeErpProducts::FakeErpProducts(FakeErpServer &server)
    : m_server(server)
{
    units = {{1, QStringLiteral("ADET"), 0, 2.5, {QStringLiteral("8690001"), {}, {}}},
             {2,
              QStringLiteral("KOLI"),
              3,
              0,
              {QStringLiteral("8690002"), QStringLiteral("8690003"), QStringLiteral("8690004")}}};
    // Five places are in warehouse 4 and one in warehouse 6, so a search of either has something
    // to leave out. Searches keep this order, which is not sorted by code.
    places = {{3, QStringLiteral("A-03"), 4},
              {5, QStringLiteral("C-05"), 4},
              {9, QStringLiteral("B-09"), 4},
              {55, QStringLiteral("A-01"), 4},
              {56, QStringLiteral("A-02"), 4},
              {61, QStringLiteral("Z-01"), 6}};
    m_server.setHandler(QStringLiteral("Oku/Urun/7"),
                        [this](const FakeErpRequest &r) { return readProduct(r); });
    m_server.setHandler(QStringLiteral("Oku/urun/7"),
                        [this](const FakeErpRequest &r) { return writeProduct(r); });
    m_server.setHandler(QStringLiteral("Listele/RafAdresleri"),
                        [this](const FakeErpRequest &r) { return shelfPlaces(r); });
}

boost::json::object FakeErpProducts::product()
{
    return {{"reference", urunRef},
            {"code", "U-7"},
            {"desc", "Vida 4x40 Galvaniz"},
            {"displayName", "Vida 4x40"}};
}

boost::json::array FakeErpProducts::unitRows() const
{
    boost::json::array rows;
    for (const Unit &u : units) {
        rows.push_back({{"reference", u.reference},
                        {"code", s(u.code)},
                        {"carpan", 1},
                        {"bolen", 1},
                        {"paket_agirligi", u.paket},
                        {"gonderi_agirligi", u.gonderi},
                        {"barcode1", s(u.barcodes[0])},
                        {"barcode2", s(u.barcodes[1])},
                        {"barcode3", s(u.barcodes[2])}});
    }
    return rows;
}

// The pointer goes into places and holds until that vector is changed; nullptr means an unknown
// reference.
const FakeErpProducts::Place *FakeErpProducts::place(qint64 reference) const
{
    for (const Place &p : places) {
        if (p.reference == reference)
            return &p;
    }
    return nullptr;
}

FakeErpAnswer FakeErpProducts::readProduct(const FakeErpRequest &request)
{
    const QString templ = request.field(QStringLiteral("template"));
    if (templ == QLatin1String("agirlik") || templ == QLatin1String("barkod")) {
        boost::json::object value = product();
        value["units"] = unitRows();
        return FakeErpAnswer::envelope({{"value", value}});
    }
    // A request without stokyeri_reference gives -1 and a null p, which the branches below each
    // deal with in their own way.
    const qint64 ref = number(request.field(QStringLiteral("stokyeri_reference")));
    const Place *p = place(ref);
    if (templ == QLatin1String("stokyeri_guncelleme")) {
        if (!p)
            return FakeErpAnswer::failure(404, QStringLiteral("Raf yeri bulunamadı."));
        // Adding a shelf the product already has leaves the list alone, so the same request can
        // turn an existing shelf into the default. Without varsayilan set to true the default
        // stays as it was.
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
        // From {3, 9, 5} with default 9, deleting 9 leaves {3, 5} and default 0. An unknown place
        // changes nothing and gets the same text with a blank code.
        std::erase(productPlaces, ref);
        if (defaultPlace == ref)
            defaultPlace = 0;
        return html(QStringLiteral("<p><b>%1</b> rafı silindi.</p>").arg(p ? p->code : QString()));
    }
    return FakeErpAnswer::envelope({{"value", product()}});
}

FakeErpAnswer FakeErpProducts::writeProduct(const FakeErpRequest &request)
{
    const QString templ = request.field(QStringLiteral("template"));
    const qint64 unitRef = number(request.field(QStringLiteral("birim_reference")));
    Unit *unit = nullptr;
    // unit stays null for an unknown reference, and the weight and barcode saves then fall through
    // to the 400 at the end.
    for (Unit &u : units) {
        if (u.reference == unitRef)
            unit = &u;
    }
    if (templ == QLatin1String("agirlik_guncelleme") && unit) {
        unit->paket = weight(request.field(QStringLiteral("paket_agirligi")));
        unit->gonderi = weight(request.field(QStringLiteral("gonderi_agirligi")));
        return html(QStringLiteral("<p>%1 ağırlıkları kaydedildi.</p>").arg(unit->code));
    }
    if (templ == QLatin1String("barkod_guncelleme") && unit) {
        // Slots 0 to 2 take the fields barcode1 to barcode3. A field left out blanks its slot,
        // since field gives empty text for it.
        for (int i = 0; i < 3; ++i)
            unit->barcodes[i] = request.field(QStringLiteral("barcode%1").arg(i + 1));
        return html(QStringLiteral("<p>%1 barkodları kaydedildi.</p>").arg(unit->code));
    }
    if (templ == QLatin1String("resim_guncelleme")) {
        // The picture has to be present but is not stored, so later reads are the same as before.
        if (request.field(QStringLiteral("resim_base64")).isEmpty())
            return FakeErpAnswer::failure(400, QStringLiteral("Resim boş."));
        return html(QStringLiteral("<p>Ürün resmi kaydedildi.</p>"));
    }
    return FakeErpAnswer::failure(400, QStringLiteral("Geçersiz istek."));
}

FakeErpAnswer FakeErpProducts::shelfPlaces(const FakeErpRequest &request) const
{
    boost::json::array lines;
    const auto row = [](const Place &p) {
        return boost::json::object{{"reference", p.reference}, {"code", s(p.code)}};
    };
    // The presence of filter_urun picks the mode: with it the answer is the product's own shelves,
    // without it a search in one warehouse.
    if (request.hasField(QStringLiteral("filter_urun"))) {
        if (number(request.field(QStringLiteral("filter_urun"))) != urunRef)
            return FakeErpAnswer::envelope({{"lines", lines}});
        for (qint64 ref : productPlaces) {
            if (const Place *p = place(ref))
                lines.push_back(row(*p));
        }
        boost::json::object value;
        // The default goes out as text while the rows carry integers. With no default, value is an
        // empty object.
        if (defaultPlace)
            value["reference"] = s(QString::number(defaultPlace));
        return FakeErpAnswer::envelope({{"lines", lines}, {"value", value}});
    }
    const qint64 ambar = number(request.field(QStringLiteral("filter_ambar")));
    const QString text = request.field(QStringLiteral("searchtext"));
    for (const Place &p : places) {
        // Empty search text matches each place of the warehouse. In warehouse 4, a-0 finds A-03,
        // A-01 and A-02, in that order.
        if (p.ambar == ambar && p.code.contains(text, Qt::CaseInsensitive))
            lines.push_back(row(p));
    }
    return FakeErpAnswer::envelope({{"lines", lines}});
}
