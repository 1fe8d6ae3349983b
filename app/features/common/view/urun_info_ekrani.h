#pragma once

#include "shared/objects/erp/urun.h"

#include <QWidget>

#include <functional>
#include <memory>

class QVBoxLayout;

// The product update buttons: shelf places, barcodes, picture and weights, each only for a user
// who holds its right. Built from the rights at every redraw.
class UrunInfoEkrani : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        std::shared_ptr<Urun> urun;
        // The shelf page's warehouse.
        qint64 ambarRef = 0;
        // Run just before the shelf page opens and once it has closed, however it closed.
        std::function<void()> onRafPageOpen;
        std::function<void()> onRafPageClose;
    };

    explicit UrunInfoEkrani(Options options, QWidget *parent = nullptr);

    // Builds the buttons anew from the current rights.
    void redraw();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void push(QWidget *page);

    Options m_options;
    QVBoxLayout *m_column;
};
