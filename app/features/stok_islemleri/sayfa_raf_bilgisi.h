#pragma once

#include "shared/api/my_api_result.h"
#include "shared/ui/listable_item_search_result.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class CustomPage;
class MyBarcodeReader;
class QVBoxLayout;

// A shelf place read or searched, and the server's information about it.
class SayfaRafBilgisi : public QWidget
{
    Q_OBJECT

public:
    explicit SayfaRafBilgisi(QWidget *parent = nullptr);

    QCoro::Task<> search(QString text);
    QCoro::Task<> onRafSelect(qint64 reference);
    // Back: a shown list goes, else the page closes.
    void onGoBack();

    qint64 stokYeriRef() const { return m_stokYeriRef; }
    const ListableItemSearchResult &searchResult() const { return m_result; }
    const MyApiResult &rafBilgisi() const { return *m_info; }
    CustomPage *page() const { return m_page; }
    MyBarcodeReader *barcodeReader() const { return m_reader; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void redraw();

    qint64 m_stokYeriRef = 0;
    ListableItemSearchResult m_result;
    std::shared_ptr<MyApiResult> m_info;
    bool m_started = false;

    CustomPage *m_page = nullptr;
    MyBarcodeReader *m_reader = nullptr;
    QVBoxLayout *m_column = nullptr;
};
