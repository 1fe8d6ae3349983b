#pragma once

#include "shared/objects/base/simple_listable_item.h"
#include "shared/ui/lists/listable_item_search_result.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class MyBarcodeReader;

// What the shelf-place pages share: they start once they are first shown, and their product's
// place list and their place search each keep the page busy while the server answers.
class RafBilgisiSayfasi : public QWidget
{
    Q_OBJECT

public:
    bool isBusy() const { return m_busy; }

protected:
    explicit RafBilgisiSayfasi(QWidget *parent = nullptr);

    void showEvent(QShowEvent *event) override;
    // Runs once, after the first show has been drawn.
    virtual void start() = 0;
    virtual void redraw() = 0;

    // The product's places in the warehouse, default first, into m_places and m_defaultRef.
    QCoro::Task<> loadPlacesOf(qint64 filterAmbar, qint64 urunRef);
    // The warehouse's places that match `text` into m_result.
    QCoro::Task<> searchPlacesOf(qint64 filterAmbar, QString text);
    // The place search field named `name`: a submitted text goes to `search`, emptying the field
    // empties m_result.
    MyBarcodeReader *placeSearchReader(const QString &name,
                                       std::function<QCoro::Task<>(QString)> search);

    bool m_busy = false;
    qint64 m_defaultRef = 0;
    QList<SimpleListableItem> m_places;
    ListableItemSearchResult m_result;

private:
    bool m_started = false;
};
