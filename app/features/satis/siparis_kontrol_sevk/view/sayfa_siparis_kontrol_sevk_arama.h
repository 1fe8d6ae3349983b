#pragma once

#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_arama.h"

class CubitForSiparisKontrolSevk;

// The search of checked pickings ("siparis_dogrulama"): a simple and a detailed tab, one card
// per picking read from its "attributes"; a tap opens the picking's check.
class SayfaSiparisKontrolSevkArama : public SayfaSiparisSevkArama
{
    Q_OBJECT

public:
    explicit SayfaSiparisKontrolSevkArama(CubitForSiparisKontrolSevk *holder);

    // The card's picker: none unless the reference is a number whose whole part is not 0.
    static bool hasPicker(const QString &reference);

protected:
    QString listName() const override;
    JsonMap searchBody(bool detailed) const override;
    QWidget *orderCard(QWidget *context, const SimpleListableItem &row, int position) override;
};
