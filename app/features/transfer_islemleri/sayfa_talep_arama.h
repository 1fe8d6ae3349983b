#pragma once

#include "app/features/common/state/sayfa_siparis_arama_state.h"
#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

class CubitForTransferTalep;
class MyBarcodeReader;

// The open transfer requests ("Sipariş Seç") and their search by date ("Detaylı Arama"). The
// list and the chosen range live as long as the page.
class SayfaTalepArama : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaTalepArama(CubitForTransferTalep *holder);

    SayfaSiparisAramaState &pageState() { return m_state; }
    MyBarcodeReader *searchField() const { return m_field; }

    QCoro::Task<> search(QString text);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QWidget *talepCard(QWidget *context, const SimpleListableItem &row, int position);

    QPointer<CubitForTransferTalep> m_flow;
    SayfaSiparisAramaState m_state;
    // Made once: it lists all requests once after its first frame.
    QPointer<MyBarcodeReader> m_field;
    QPointer<FilterMaterialState> m_filter;
};
