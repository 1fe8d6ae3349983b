#pragma once

#include "shared/objects/base/simple_listable_item.h"
#include "shared/ui/lists/listable_item_search_result.h"

#include <QList>

#include <qcoro/qcorotask.h>

class MyBarcodeReader;
class QVBoxLayout;
class QWidget;

// What the shelf-place pages share: the product's place list with its default first, and the
// place buttons.
namespace RafBilgisiParts {

struct PlaceList
{
    QList<SimpleListableItem> rows;
    // 0: the server named no default.
    qint64 defaultRef = 0;
};

// The first row of the default reference first, its further copies dropped, the rest in the
// server's order; the list as it came when no row has that reference.
QList<SimpleListableItem> defaultFirst(const QList<SimpleListableItem> &rows, qint64 defaultRef);

// "Listele/RafAdresleri" with the warehouse and the product. The rows whatever the envelope
// says; `previousDefault` stays the default when the answer's "value" is empty.
QCoro::Task<PlaceList> loadPlaces(qint64 filterAmbar, qint64 urunRef, qint64 previousDefault);

// "Listele/RafAdresleri" of the warehouse's places that match `text`, at most 100.
QCoro::Task<ListableItemSearchResult> searchPlaces(qint64 filterAmbar, QString text);

// The place search field named `name`: a submitted text goes to `onSubmit`, a cleared field to
// `onClear`.
MyBarcodeReader *placeSearchReader(const QString &name,
                                   std::function<void(const QString &)> onSubmit,
                                   std::function<void()> onClear);

// Empties a list of rows. The old rows stay on screen until they go, so a list redrawn with
// the same rows never shows empty in between.
void clearRows(QVBoxLayout *box);

// A place as a big button: the default green with a star, the others blue. No tap of its own.
QWidget *placeButton(QWidget *context, const QString &code, bool isDefault);
// A search row: a grey big button with the place's code.
QWidget *searchRowButton(QWidget *context, const QString &code, std::function<void()> onTap);

} // namespace RafBilgisiParts
