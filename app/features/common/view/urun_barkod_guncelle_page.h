/*
 * Declares the barcode form of the unit editor, whose values and keys go by field position.
 */
#pragma once

#include "app/features/common/view/urun_birimi_editor.h"

// The three barcodes of one unit of a product.
class UrunBarkodGuncellePage : public UrunBirimiEditor
{
    Q_OBJECT

public:
    UrunBarkodGuncellePage(std::shared_ptr<Urun> urun,
                           std::shared_ptr<UrunBirimi> birim,
                           bool asPage,
                           QWidget *parent = nullptr);

    // Another name for the base read: it fetches all units again, not just the barcodes.
    QCoro::Task<> getUrunBarcodes() { return readUnits(); }

protected:
    QStringList valuesOf(const UrunBirimi &birim) const override;
    QStringList saveKeys() const override;
};
