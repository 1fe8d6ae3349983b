#pragma once

#include "app/features/common/view/raf_bilgisi_sayfasi.h"
#include "shared/objects/erp/ambar.h"
#include "shared/objects/erp/stok_yeri.h"
#include "shared/ui/lists/listable_item_search_result.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class CubitForLojistikFisiEdit;
class CustomPage;
class MyBarcodeReader;
class QLabel;
class QVBoxLayout;

// A search of the shelf places of one warehouse; a tapped place goes to `onSelect` and the
// page closes.
class RafBilgisiEklemeSayfasi : public RafBilgisiSayfasi
{
    Q_OBJECT

public:
    using OnSelect = std::function<void(std::shared_ptr<StokYeri>)>;

    // Without `ambar` the warehouse comes from the flow's document: its target, else its source.
    RafBilgisiEklemeSayfasi(CubitForLojistikFisiEdit *holder,
                            OnSelect onSelect,
                            std::shared_ptr<Ambar> ambar = nullptr,
                            QWidget *parent = nullptr);

    QCoro::Task<> search(QString text);

    bool hasNoWarehouse() const { return m_noWarehouse; }
    std::shared_ptr<Ambar> searchWarehouse() const { return m_searchAmbar; }
    const ListableItemSearchResult &searchResult() const { return m_result; }
    CustomPage *page() const { return m_page; }
    MyBarcodeReader *searchField() const { return m_reader; }
    // The text under the field ("Ambar Anlaşılamadı!", "Raf Yeri Bulunamadı!" or none).
    QString noticeText() const;

private:
    void start() override;
    void redraw() override;
    void choose(const SimpleListableItem &row);

    QPointer<CubitForLojistikFisiEdit> m_holder;
    OnSelect m_onSelect;
    std::shared_ptr<Ambar> m_ambar;
    std::shared_ptr<Ambar> m_searchAmbar;
    bool m_noWarehouse = false;
    CustomPage *m_page = nullptr;
    MyBarcodeReader *m_reader = nullptr;
    QVBoxLayout *m_rowBox = nullptr;
    QLabel *m_notice = nullptr;
};
