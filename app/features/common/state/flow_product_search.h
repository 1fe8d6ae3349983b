#pragma once

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "shared/base/my_json.h"
#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"

#include <QString>

#include <functional>
#include <memory>

class Ambar;
class CubitForLojistikFisiEdit;
class QWidget;

// The product search of a scanning document flow. A product the server selected becomes a line
// of quantity 1 while the scan field is on screen, several are listed in the flow's result,
// and an answer without products goes to the flow with the field's context (none when the
// field is not on screen). The field is found through `key` when the answer comes.
class FlowProductSearch
{
public:
    using OnNone = std::function<void(const ListableItemSearchResult &answer, QWidget *field)>;
    // A product the server selected, with the field on screen; instead of reading it.
    using OnSingle = std::function<void(const SimpleListableItem &item, QWidget *field)>;

    // The selected product is read with `readOptions`: by default a quantity of 1.
    static void run(CubitForLojistikFisiEdit &holder,
                    std::shared_ptr<ListableItemSearchResult> result,
                    const MyBarcodeReaderUtil::Key *key,
                    const QString &text,
                    JsonMap extraData,
                    OnNone onNone,
                    UrunOkutmaOptions readOptions = {.miktar = 1.0},
                    OnSingle onSingle = {});

    // The found list's guard: while the line under edit has a quantity in a warehouse that
    // requires shelf places, another product is refused and the list emptied, whatever the
    // line's places.
    static bool refusesPick(CubitForLojistikFisiEdit &holder,
                            ListableItemSearchResult &result,
                            QWidget *context,
                            qint64 reference,
                            const Ambar &warehouse);
    // A product picked from the found list: the field is emptied and the product read into a
    // line of quantity 1.
    static void readPicked(CubitForLojistikFisiEdit &holder,
                           const MyBarcodeReaderUtil::Key &key,
                           QWidget *context,
                           qint64 reference,
                           qint64 unit = 0,
                           UrunOkutmaOptions readOptions = {.miktar = 1.0});
};
