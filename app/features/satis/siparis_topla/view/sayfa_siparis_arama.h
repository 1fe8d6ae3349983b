#pragma once

#include "app/features/common/state/sayfa_siparis_arama_state.h"
#include "app/features/common/view/sayfa_siparis_arama_temel.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

class CubitForSiparisToplama;

// The order search of picking: open orders ("Sipariş Seç"), the detailed search and the user's
// active picks, one tab each by the flow's menu index.
class SayfaSiparisArama : public SayfaSiparisAramaTemel
{
    Q_OBJECT

public:
    explicit SayfaSiparisArama(CubitForSiparisToplama *holder);

    SayfaSiparisAramaState &pageState() { return m_state; }

    QCoro::Task<> search(QString text) override;
    // The active picks; with `deleteRef` that record (of order `siparisRef`) is removed first.
    QCoro::Task<> toplamaListemiYukle(qint64 deleteRef = 0, qint64 siparisRef = 0);
    // Removes one of the active picks (after the user confirmed).
    void removeRecord(const SimpleListableItem &record);

    // What an open-order card shows: number, customer, line counts and who picks it. The
    // order searches of several flows share it.
    static QWidget *orderCardContent(QWidget *context, const SimpleListableItem &row, int position);

protected:
    SayfaSiparisAramaState &searchState() override { return m_state; }
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QWidget *buildSearchTab(QWidget *context, int tab);
    QWidget *orderCard(QWidget *context, const SimpleListableItem &row, int position);

    QPointer<CubitForSiparisToplama> m_flow;
    SayfaSiparisAramaState m_state;
};
