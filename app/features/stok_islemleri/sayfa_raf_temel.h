#pragma once

#include "shared/api/my_api_result.h"
#include "shared/ui/lists/listable_item_search_result.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class CustomPage;
class MyBarcodeReader;
class QVBoxLayout;

// What the shelf information and put-away pages share: the frame with the field in the title
// bar, the shelf search and the server's information about the chosen shelf place.
class SayfaRafTemel : public QWidget
{
    Q_OBJECT

public:
    QCoro::Task<> searchRaf(QString text);
    QCoro::Task<> onRafSelect(qint64 reference);
    virtual void onGoBack() = 0;

    qint64 stokYeriRef() const { return m_stokYeriRef; }
    const ListableItemSearchResult &searchResult() const { return m_result; }
    const MyApiResult &rafBilgisi() const { return *m_info; }
    CustomPage *page() const { return m_page; }
    MyBarcodeReader *barcodeReader() const { return m_reader; }

protected:
    // The field starts as the shelf field ("Raf Okutunuz") in the title bar.
    explicit SayfaRafTemel(QWidget *parent);
    virtual void redraw() = 0;
    virtual void onFieldSubmit(const QString &text) = 0;
    virtual void onFieldClear() {}

    // The progress indicator of a search, whose cancel gives up the shelf list.
    QWidget *rafSearchProgress();
    // The found places as buttons; a tap chooses one.
    void addRafList(QVBoxLayout *column);
    // A reload of the shelf information and its HTML.
    void addRafBilgisi(QVBoxLayout *column);

    qint64 m_stokYeriRef = 0;
    ListableItemSearchResult m_result;
    std::shared_ptr<MyApiResult> m_info;
    QVBoxLayout *m_column = nullptr;

private:
    CustomPage *m_page = nullptr;
    MyBarcodeReader *m_reader = nullptr;
};
