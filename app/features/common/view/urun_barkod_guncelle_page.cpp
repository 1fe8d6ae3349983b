/*
 * Sets up the shared unit editor for three barcodes, and supplies the values to show and the keys
 * to save under.
 */
#include "app/features/common/view/urun_barkod_guncelle_page.h"

// The fields leave numeric at false, so a barcode is edited as text and not as a number.
UrunBarkodGuncellePage::UrunBarkodGuncellePage(std::shared_ptr<Urun> urun,
                                               std::shared_ptr<UrunBirimi> birim,
                                               bool asPage,
                                               QWidget *parent)
    : UrunBirimiEditor(std::move(urun),
                       std::move(birim),
                       asPage,
                       QStringLiteral("barkod"),
                       QStringLiteral("barkod_guncelleme"),
                       {{QStringLiteral("BARKOD 1")},
                        {QStringLiteral("BARKOD 2")},
                        {QStringLiteral("BARKOD 3")}},
                       parent)
{
    setObjectName(QStringLiteral("urunBarkodGuncellePage"));
}

QStringList UrunBarkodGuncellePage::valuesOf(const UrunBirimi &birim) const
{
    // The order ties each barcode to its field and, in saveKeys(), to its key; change all three
    // lists together.
    return {birim.barcode1, birim.barcode2, birim.barcode3};
}

QStringList UrunBarkodGuncellePage::saveKeys() const
{
    return {QStringLiteral("barcode1"), QStringLiteral("barcode2"), QStringLiteral("barcode3")};
}
