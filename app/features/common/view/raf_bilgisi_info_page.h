#pragma once

#include "shared/objects/base/simple_listable_item.h"
#include "shared/objects/erp/urun.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class CustomPage;
class QVBoxLayout;

// The shelf places of one product in one warehouse, read only, default first.
class RafBilgisiInfoPage : public QWidget
{
    Q_OBJECT

public:
    RafBilgisiInfoPage(std::shared_ptr<Urun> urun, qint64 filterAmbar, QWidget *parent = nullptr);

    QCoro::Task<> loadPlaces();

    bool isBusy() const { return m_busy; }
    qint64 defaultRef() const { return m_defaultRef; }
    const QList<SimpleListableItem> &places() const { return m_places; }
    CustomPage *page() const { return m_page; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void redraw();

    std::shared_ptr<Urun> m_urun;
    qint64 m_filterAmbar;
    bool m_busy = false;
    bool m_started = false;
    qint64 m_defaultRef = 0;
    QList<SimpleListableItem> m_places;
    CustomPage *m_page = nullptr;
    QVBoxLayout *m_placeBox = nullptr;
};
