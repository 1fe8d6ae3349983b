#pragma once

#include "app/features/stok_islemleri/sayfa_raf_temel.h"

// A shelf place read or searched, and the server's information about it.
class SayfaRafBilgisi : public SayfaRafTemel
{
    Q_OBJECT

public:
    explicit SayfaRafBilgisi(QWidget *parent = nullptr);

    // Back: a shown list goes, else the page closes.
    void onGoBack() override;

protected:
    void redraw() override;
    void onFieldSubmit(const QString &text) override;
};
