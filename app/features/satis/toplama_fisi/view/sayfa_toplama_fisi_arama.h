#pragma once

#include "app/features/common/state/sayfa_siparis_arama_state.h"
#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class CubitForToplamaFisi;
class MyBarcodeReader;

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
class SayfaToplamaFisiArama : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaToplamaFisiArama(CubitForToplamaFisi *holder);

    SayfaToplamaFisiAramaState &pageState() { return m_state; }
    MyBarcodeReader *searchField() const { return m_field; }

    QCoro::Task<> search(QString text);
    QCoro::Task<> searchOrders(QString text);
    // The active slips; with `deleteRef` above 0 that slip is cancelled first.
    QCoro::Task<> toplamaListemiYukle(std::optional<qint64> deleteRef = std::nullopt);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QWidget *buildSearchTab(QWidget *context, int tab);
    QWidget *buildActiveSlips(QWidget *context);
    QWidget *buildOrdersTab(QWidget *context);
    QWidget *slipCard(QWidget *context, const SimpleListableItem &row, int position);
    QWidget *orderCard(QWidget *context, const SimpleListableItem &row, int position);
    void ensureField(int tab);

    QPointer<CubitForToplamaFisi> m_flow;
    SayfaToplamaFisiAramaState m_state;
    // Made anew when the tab changes: each opening of a search tab lists its rows.
    QPointer<MyBarcodeReader> m_field;
    int m_fieldTab = -1;
};
