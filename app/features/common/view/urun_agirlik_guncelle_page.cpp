/*
 * Sets up the shared unit editor for two numeric weights, and supplies the texts to show and the
 * keys to save under.
 */
#include "app/features/common/view/urun_agirlik_guncelle_page.h"

#include "shared/base/util_for_string.h"

namespace {

// A weight of 0 is no weight: the field stays empty.
QString weightText(double value)
{
    // A weight of 0 gives an empty text, while 2.5 gives its number as text.
    return value != 0 ? UtilForString::getAsCleanNumber(value) : QString();
}

} // namespace

UrunAgirlikGuncellePage::UrunAgirlikGuncellePage(std::shared_ptr<Urun> urun,
                                                 std::shared_ptr<UrunBirimi> birim,
                                                 bool asPage,
                                                 QWidget *parent)
    : UrunBirimiEditor(
            std::move(urun),
            std::move(birim),
            asPage,
            QStringLiteral("agirlik"),
            QStringLiteral("agirlik_guncelleme"),
            {{QStringLiteral("Gönderi Ağırlığı"), true}, {QStringLiteral("Paket Ağırlığı"), true}},
            parent)
{
    setObjectName(QStringLiteral("urunAgirlikGuncellePage"));
}

QStringList UrunAgirlikGuncellePage::valuesOf(const UrunBirimi &birim) const
{
    // Same order as the field list in the constructor: shipping weight first, package weight
    // second.
    return {weightText(birim.gonderiAgirligi), weightText(birim.paketAgirligi)};
}

QStringList UrunAgirlikGuncellePage::saveKeys() const
{
    // Paired with the fields by position, so swapping two keys would save each weight under the
    // other's name.
    return {QStringLiteral("gonderi_agirligi"), QStringLiteral("paket_agirligi")};
}
