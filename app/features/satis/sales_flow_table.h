#pragma once

#include "shared/objects/erp/fisler/temel_fis_turleri.h"

#include <QList>
#include <QString>

// What one sales document flow differs in; the flows share their steps and screens otherwise.
struct SalesFlowRow
{
    TemelFisTurleri kind = TemelFisTurleri::bilinmiyor;
    QString route;
    // The header screen's title.
    QString headerTitle;
    // The heading of the product screen and of the check and save screen.
    QString heading;
    // A found product other than the one under edit is refused while that line has a quantity
    // in a warehouse that requires shelf places.
    bool pickGuard = true;
    // The line editor shows the shelf place and opens the shelf-place page on a tap.
    bool shelfField = true;
};

class SalesFlowTable
{
public:
    static const QList<SalesFlowRow> &rows();
    // The row of that kind; none for a kind without a sales flow.
    static const SalesFlowRow *find(TemelFisTurleri kind);
    static const SalesFlowRow &irsaliye();
};
