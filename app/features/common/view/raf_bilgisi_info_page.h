/*
 * Declares the read-only shelf page, which keeps only its product, warehouse filter and widgets;
 * the places and the default come from its base class.
 */
#pragma once

#include "app/features/common/view/raf_bilgisi_sayfasi.h"
#include "shared/objects/base/simple_listable_item.h"
#include "shared/objects/erp/urun.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class CustomPage;
class QVBoxLayout;

// The shelf places of one product in one warehouse, read only, default first.
class RafBilgisiInfoPage : public RafBilgisiSayfasi
{
    Q_OBJECT

public:
    RafBilgisiInfoPage(std::shared_ptr<Urun> urun, qint64 filterAmbar, QWidget *parent = nullptr);

    QCoro::Task<> loadPlaces();

    // 0 when no place is the default; redraw() then marks none.
    qint64 defaultRef() const { return m_defaultRef; }
    const QList<SimpleListableItem> &places() const { return m_places; }
    CustomPage *page() const { return m_page; }

private:
    void start() override;
    void redraw() override;

    // Never null: the constructor replaces a null product with an empty one.
    std::shared_ptr<Urun> m_urun;
    qint64 m_filterAmbar;
    CustomPage *m_page = nullptr;
    QVBoxLayout *m_placeBox = nullptr;
};
