#pragma once

#include "app/features/common/state/sayfa_siparis_arama_state.h"
#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <qcoro/qcorotask.h>

namespace siparis_aktar {

class CubitForSiparisAktarma;

// The open sales orders as cards, found by a simple or a detailed search. A tap on a card reads
// that order, unless another user is picking it.
class SayfaSiparisArama : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaSiparisArama(CubitForSiparisAktarma *holder, QWidget *parent = nullptr);

    void rebuild() override;
    const SayfaSiparisAramaState &pageState() const { return m_state; }
    MyBarcodeReader *reader() const { return m_reader; }

    // "siparis_toplayan_adsoyad", or the user name when that is empty or a single blank.
    static QString toplayanAdi(const SimpleListableItem &row);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QWidget *card(const SimpleListableItem &row, int index);
    void choose(const SimpleListableItem &row);
    void clearFilter();
    static QCoro::Task<> search(QPointer<SayfaSiparisArama> self, QString text);

    QPointer<CubitForSiparisAktarma> m_flow;
    SayfaSiparisAramaState m_state;
    // One field for the page's life: it keeps its text, its first-frame search and its focus
    // through the rebuilds of the frame.
    QPointer<MyBarcodeReader> m_reader;
    int m_scrollValue = 0;
};

} // namespace siparis_aktar
