#pragma once

#include "app/features/common/view/raf_bilgisi_parts.h"
#include "app/features/common/view/raf_bilgisi_sayfasi.h"
#include "shared/objects/erp/urun.h"
#include "shared/ui/lists/listable_item_search_result.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class CustomPage;
class MyBarcodeReader;
class QStackedWidget;
class QVBoxLayout;
class SlidableRow;

// The shelf places of one product in one warehouse, default first: a search adds a place, a
// row's slide actions delete it or make it the default, each through the server.
class RafBilgisiGuncellePage : public RafBilgisiSayfasi
{
    Q_OBJECT

public:
    struct Options
    {
        std::shared_ptr<Urun> urun;
        qint64 filterAmbar = 0;
        // False: only the body, for a screen that embeds it.
        bool asPage = true;
        // The embedding screen scrolls.
        bool noScroll = false;
    };

    explicit RafBilgisiGuncellePage(Options options, QWidget *parent = nullptr);

    QCoro::Task<> loadPlaces();
    QCoro::Task<> search(QString text);
    // Adds the place ("varsayilan" false) or makes it the default (true).
    QCoro::Task<> update(qint64 stokYeriRef, bool varsayilan);
    QCoro::Task<> remove(qint64 stokYeriRef);

    qint64 defaultRef() const { return m_defaultRef; }
    const QList<SimpleListableItem> &places() const { return m_places; }
    const ListableItemSearchResult &searchResult() const { return m_result; }
    QList<SlidableRow *> placeRows() const { return m_rows; }
    CustomPage *page() const { return m_page; }
    MyBarcodeReader *searchField() const { return m_reader; }
    QWidget *answerView() const { return m_answer; }
    // True while the embedded body is only the progress indicator.
    bool showsProgress() const;

private:
    void start() override;
    void redraw() override;
    QCoro::Task<> act(JsonMap body);

    Options m_options;
    QString m_answerHtml;
    bool m_hasAnswer = false;

    CustomPage *m_page = nullptr;
    QStackedWidget *m_stack = nullptr;
    MyBarcodeReader *m_reader = nullptr;
    QVBoxLayout *m_placeBox = nullptr;
    QVBoxLayout *m_answerBox = nullptr;
    QVBoxLayout *m_searchBox = nullptr;
    QPointer<QWidget> m_answer;
    QList<SlidableRow *> m_rows;
};
