#pragma once

#include "app/features/common/state/sayfa_siparis_arama_state.h"
#include "app/features/common/view/sayfa_siparis_arama_temel.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

class CubitForSiparisKontrol;

// The search of saved pickings: a simple and a detailed tab by the flow's menu index, one card
// per picking; a tap reads the picking and opens the order's summary.
class SayfaSiparisKontrolArama : public SayfaSiparisAramaTemel
{
    Q_OBJECT

public:
    explicit SayfaSiparisKontrolArama(CubitForSiparisKontrol *holder);

    SayfaSiparisAramaState &pageState() { return m_state; }

    QCoro::Task<> search(QString text) override;
    // "12 SATIR" when all lines are read, else "7 SATIR / 12 SATIR".
    static QString satirSayisiText(const JsonMap &attributes);

protected:
    SayfaSiparisAramaState &searchState() override { return m_state; }
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QWidget *pickingCard(QWidget *context, const SimpleListableItem &row, int position);

    QPointer<CubitForSiparisKontrol> m_flow;
    SayfaSiparisAramaState m_state;
};
