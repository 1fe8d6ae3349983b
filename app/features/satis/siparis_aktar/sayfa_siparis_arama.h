#pragma once

#include "app/features/common/view/kart_arama_sayfasi.h"

#include <qcoro/qcorotask.h>

namespace siparis_aktar {

class CubitForSiparisAktarma;

// The open sales orders as cards, found by a simple or a detailed search. A tap on a card reads
// that order, unless another user is picking it.
class SayfaSiparisArama : public KartAramaSayfasi
{
    Q_OBJECT

public:
    explicit SayfaSiparisArama(CubitForSiparisAktarma *holder, QWidget *parent = nullptr);

    // "siparis_toplayan_adsoyad", or the user name when that is empty or a single blank.
    static QString toplayanAdi(const SimpleListableItem &row);

protected:
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QCoro::Task<> search(QString text) override;
    QWidget *card(const SimpleListableItem &row, int index) override;
    void choose(const SimpleListableItem &row) override;

private:
    QPointer<CubitForSiparisAktarma> m_flow;
};

} // namespace siparis_aktar
