#pragma once

#include "shared/api/my_api_result.h"
#include "shared/objects/erp/urun.h"
#include "shared/ui/lists/listable_item_search_result.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class CustomPage;
class MyBarcodeReader;
class QVBoxLayout;

// A product looked up by barcode, code or text, and what the server says about it on four tabs:
// general information with the update buttons, stock, its shelf places and its picture.
class SayfaUrunBilgisi : public QWidget
{
    Q_OBJECT

public:
    enum Tab { genel = 0, stok = 1, rafAdresleri = 2, resim = 3 };

    explicit SayfaUrunBilgisi(QWidget *parent = nullptr);

    QCoro::Task<> search(QString text);
    void onMenuSelectForIndex(int index);
    // Back: a shown list goes, else the previous tab, else the page closes.
    void onGoBack();

    qint64 urunRef() const { return m_urunRef; }
    int tabIndex() const { return m_tab; }
    bool isBusy() const { return m_busy; }
    qint64 ambarRef() const { return m_ambarRef; }
    const Urun &urun() const { return *m_urun; }
    const ListableItemSearchResult &searchResult() const { return *m_result; }
    const MyApiResult &generalInfoResult() const { return *m_general; }
    const MyApiResult &stockInfoResult() const { return *m_stock; }
    const MyApiResult &pictureInfoResult() const { return *m_picture; }
    CustomPage *page() const { return m_page; }
    MyBarcodeReader *barcodeReader() const { return m_reader; }
    // The shelf-place or picture editor embedded on its tab, while one is shown.
    QWidget *editor() const { return m_editor; }

private:
    QCoro::Task<> getUrun(qint64 reference);
    QCoro::Task<> loadHtml(QString part, std::shared_ptr<MyApiResult> target, int serial);
    void clearUrunData(bool refresh = false);
    void select(const SimpleListableItem &row);
    void setBusy(bool busy);
    void redraw();
    void addAnswer(QVBoxLayout *column, const std::shared_ptr<MyApiResult> &answer);
    // The page's scanner handler answers on every tab but the shelf places, and never while
    // the shelf page of the update buttons is open.
    void applyWedge(bool wanted);

    qint64 m_urunRef = 0;
    int m_tab = genel;
    bool m_busy = false;
    std::shared_ptr<Urun> m_urun;
    std::shared_ptr<ListableItemSearchResult> m_result;
    qint64 m_ambarRef = 0;
    std::shared_ptr<MyApiResult> m_general;
    std::shared_ptr<MyApiResult> m_stock;
    std::shared_ptr<MyApiResult> m_picture;
    // Counts the products asked for, so that late answers for an earlier one are dropped.
    int m_serial = 0;
    bool m_rafPageOpen = false;
    // Set while the page empties its own field after a product was read.
    bool m_emptyingField = false;

    CustomPage *m_page = nullptr;
    MyBarcodeReader *m_reader = nullptr;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_editor;
    std::shared_ptr<Urun> m_editorUrun;
    int m_editorTab = -1;
};
