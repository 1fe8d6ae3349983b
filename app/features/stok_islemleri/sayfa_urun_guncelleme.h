#pragma once

#include "shared/objects/erp/urun.h"
#include "shared/ui/lists/listable_item_search_result.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class CustomPage;
class MyBarcodeReader;
class QVBoxLayout;

// A product lookup around one of the product editors (weights, barcodes or picture): the
// editor is embedded for the product found.
class SayfaUrunGuncelleme : public QWidget
{
    Q_OBJECT

public:
    enum class Editor { agirlik, barkod, resim };

    explicit SayfaUrunGuncelleme(Editor editor, QWidget *parent = nullptr);

    QCoro::Task<> search(QString text);
    // Back: a shown list goes, else the page closes.
    void onGoBack();

    qint64 urunRef() const { return m_urunRef; }
    const ListableItemSearchResult &searchResult() const { return *m_result; }
    CustomPage *page() const { return m_page; }
    MyBarcodeReader *barcodeReader() const { return m_reader; }
    // The embedded editor, while one is shown.
    QWidget *editor() const { return m_editor; }

private:
    QCoro::Task<> getUrun(qint64 reference);
    void clearUrunData(bool refresh);
    void redraw();
    void select(const SimpleListableItem &row);

    Editor m_kind;
    qint64 m_urunRef = 0;
    std::shared_ptr<Urun> m_urun;
    std::shared_ptr<ListableItemSearchResult> m_result;
    // Counts the searches and picks, so that a late product read of an earlier one is dropped.
    int m_serial = 0;
    std::shared_ptr<Urun> m_editorUrun;

    CustomPage *m_page = nullptr;
    MyBarcodeReader *m_reader = nullptr;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_editor;
};

class SayfaUrunAgirlikGuncelleme : public SayfaUrunGuncelleme
{
    Q_OBJECT

public:
    explicit SayfaUrunAgirlikGuncelleme(QWidget *parent = nullptr)
        : SayfaUrunGuncelleme(Editor::agirlik, parent)
    {}
};

class SayfaUrunBarkodGuncelleme : public SayfaUrunGuncelleme
{
    Q_OBJECT

public:
    explicit SayfaUrunBarkodGuncelleme(QWidget *parent = nullptr)
        : SayfaUrunGuncelleme(Editor::barkod, parent)
    {}
};

class SayfaResimGuncelleme : public SayfaUrunGuncelleme
{
    Q_OBJECT

public:
    explicit SayfaResimGuncelleme(QWidget *parent = nullptr)
        : SayfaUrunGuncelleme(Editor::resim, parent)
    {}
};
