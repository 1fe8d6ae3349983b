#pragma once

#include "app/features/common/state/sayfa_siparis_arama_state.h"
#include "app/features/common/view/sayfa_siparis_arama_temel.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class CubitForToplamaFisi;

// What the slip search keeps while it is shown: the order search's state (filters and the orders
// of tab 3) and the slips of the last slip search or active-slip load, which tabs 0 to 2 share.
class SayfaToplamaFisiAramaState : public SayfaSiparisAramaState
{
public:
    std::shared_ptr<ListableItemSearchResult> fisSearchResult
            = std::make_shared<ListableItemSearchResult>();
};

// The slip search of picking slips: slips ("Fiş Seç"), the detailed search, the active slips
// and the orders from which a slip is made, one tab each by the flow's menu index.
class SayfaToplamaFisiArama : public SayfaSiparisAramaTemel
{
    Q_OBJECT

public:
    explicit SayfaToplamaFisiArama(CubitForToplamaFisi *holder);

    SayfaToplamaFisiAramaState &pageState() { return m_state; }

    QCoro::Task<> search(QString text) override;
    QCoro::Task<> searchOrders(QString text);
    // The active slips; with `deleteRef` above 0 that slip is cancelled first.
    QCoro::Task<> toplamaListemiYukle(std::optional<qint64> deleteRef = std::nullopt);

protected:
    SayfaSiparisAramaState &searchState() override { return m_state; }
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QWidget *buildSearchTab(QWidget *context, int tab);
    QWidget *buildActiveSlips(QWidget *context);
    QWidget *buildOrdersTab(QWidget *context);
    QWidget *slipCard(QWidget *context, const SimpleListableItem &row, int position);
    QWidget *orderCard(QWidget *context, const SimpleListableItem &row, int position);
    // The field of a tab: the slips' on tabs 0 and 1, the orders' on tab 3.
    MyBarcodeReader *ensureField(int tab);

    QPointer<CubitForToplamaFisi> m_flow;
    SayfaToplamaFisiAramaState m_state;
};
