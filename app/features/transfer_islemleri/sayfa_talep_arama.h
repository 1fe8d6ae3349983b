#pragma once

#include "app/features/common/state/sayfa_siparis_arama_state.h"
#include "app/features/common/view/sayfa_siparis_arama_temel.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

class CubitForTransferTalep;

// The open transfer requests ("Sipariş Seç") and their search by date ("Detaylı Arama"). The
// list and the chosen range live as long as the page.
class SayfaTalepArama : public SayfaSiparisAramaTemel
{
    Q_OBJECT

public:
    explicit SayfaTalepArama(CubitForTransferTalep *holder);

    SayfaSiparisAramaState &pageState() { return m_state; }

    QCoro::Task<> search(QString text) override;

protected:
    SayfaSiparisAramaState &searchState() override { return m_state; }
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QWidget *talepCard(QWidget *context, const SimpleListableItem &row, int position);

    QPointer<CubitForTransferTalep> m_flow;
    SayfaSiparisAramaState m_state;
};
