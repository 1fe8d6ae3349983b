#pragma once

#include "shared/base/my_json.h"
#include "shared/objects/base/simple_menu_item.h"
#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class CubitForLojistikFisiEdit;
class QWidget;

// What the sales-order flows share on the pages of an opened order: the bottom menu "Bilgi",
// "Liste", "Ürün Okuma", "Kontrol", "Kayıt", the moves between those pages, and the steps of a
// scan before its product search.
class SiparisBelgeSayfalari
{
public:
    static inline const QString kInfo = QStringLiteral("siparis_info");
    static inline const QString kListe = QStringLiteral("siparis_liste");
    static inline const QString kUrunOkutma = QStringLiteral("siparis_urun_okutma");
    static inline const QString kKontrol = QStringLiteral("kontrol");
    static inline const QString kKayit = QStringLiteral("kayit");

    // An icon of the flows' bottom menus.
    static QIcon menuIcon(const char *name, const QColor &ink = Qt::white, int size = 24);
    static QList<SimpleMenuItem> menu(const QColor &ink = Qt::white);
    // Entry `index` of that menu opens its page with its index; without a loaded order nothing
    // opens. "Kayıt" only warns: the save is reached from the check's buttons. False for an
    // index beyond the menu, which the flow decides.
    static bool open(CubitForLojistikFisiEdit &holder, QWidget *context, int index);
    // The same for a flow's own menu: entry `index` opens page `pages[index]`, and the entry
    // `onlyFromCheck` (when in the menu) only warns.
    static bool open(CubitForLojistikFisiEdit &holder,
                     QWidget *context,
                     int index,
                     const QStringList &pages,
                     int onlyFromCheck = -1);

    // An order card that another user picks is refused with the picker's name; the user's own
    // or nobody's is not.
    static bool refusesOthersOrder(CubitForLojistikFisiEdit &holder,
                                   QWidget *context,
                                   qint64 picker,
                                   const QString &pickerName);
    // Gives the order back through list search `list` with `params`, sent once, when the user
    // holds the right to release. True when it was sent and has ended.
    static QCoro::Task<bool> release(QString list, JsonMap params);
    // The same on leaving the route, not awaited; a sent release shows the sales menu's status.
    static void releaseOnLeave(QString list,
                               JsonMap params,
                               QString label = QStringLiteral("order release"));
    // A scan while the scanning page (menu index 2) is not shown opens it and is handed to
    // `resubmit` a second later, one level deeper; false while the scanning page is shown.
    static bool deferToScanningPage(CubitForLojistikFisiEdit &holder,
                                    const QString &text,
                                    int depth,
                                    std::function<void(const QString &text, int depth)> resubmit);
    // The scan is the code of the reading under edit: it counts one more, without the server.
    static bool countRepeatedScan(CubitForLojistikFisiEdit &holder, const QString &text);
    // Opens line `satirReference` on the scanning page (menu index 2): with `srcType` "list" the
    // list of its readings, else the editor on a reading (a new one of `newReading` when none
    // has a quantity). The choice goes into the flow's `openedFromList` (when it has one); the
    // list leaves no reading under edit unless `listKeepsReading`. An unknown line is told.
    static QCoro::Task<> openLine(QPointer<CubitForLojistikFisiEdit> holder,
                                  QPointer<QWidget> context,
                                  qint64 satirReference,
                                  std::function<void(qint64)> onSuccess,
                                  QString srcType,
                                  bool *openedFromList,
                                  double newReading = 0,
                                  bool listKeepsReading = false);
    // How a flow takes the answer of a scan's product search.
    struct ScanRules
    {
        // A selected product is read with the answer's "miktar" as its quantity.
        bool readsListedQuantity = true;
        // The scan field is emptied after a selected product also when it was not on screen.
        bool clearsUnreadField = true;
        // A shelf place (reference and code) in an answer without products; by default it goes
        // on the reading under edit, else it becomes the document's default shelf.
        std::function<void(qint64 reference, const QString &code, QWidget *field)> onPlace;
    };

    // The product search of a scan on the scanning page: one selected product is read against
    // its order line, several are listed in `result`, a shelf place goes where `rules` say, and
    // anything else is not found. `field` is the scan field the scan came through: without it
    // nothing is read or told.
    static QCoro::Task<> searchScannedProduct(QPointer<CubitForLojistikFisiEdit> holder,
                                              std::shared_ptr<ListableItemSearchResult> result,
                                              const MyBarcodeReaderUtil::Key *key,
                                              QPointer<QWidget> field,
                                              QString text,
                                              ScanRules rules);

private:
    static void placeOnOrder(CubitForLojistikFisiEdit &holder,
                             const MyBarcodeReaderUtil::Key &key,
                             qint64 reference,
                             const QString &code,
                             QWidget *field);
};
