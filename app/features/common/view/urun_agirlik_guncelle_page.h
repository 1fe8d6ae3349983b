/*
 * Declares the weight form of the unit editor and names its two input fields for callers.
 */
#pragma once

#include "app/features/common/view/urun_birimi_editor.h"

// The package and shipping weights of one unit of a product.
class UrunAgirlikGuncellePage : public UrunBirimiEditor
{
    Q_OBJECT

public:
    UrunAgirlikGuncellePage(std::shared_ptr<Urun> urun,
                            std::shared_ptr<UrunBirimi> birim,
                            bool asPage,
                            QWidget *parent = nullptr);

    QCoro::Task<> getUrunAgirlik() { return readUnits(); }
    // The indexes follow the order of the fields given to the base constructor; a reordering there
    // must be repeated here.
    QLineEdit *gonderiAgirligiField() const { return fields().at(0); }
    QLineEdit *paketAgirligiField() const { return fields().at(1); }

protected:
    QStringList valuesOf(const UrunBirimi &birim) const override;
    QStringList saveKeys() const override;
};
