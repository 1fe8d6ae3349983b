#pragma once

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/state/siparis_belge_sayfalari.h"
#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CustomAlertDialog;

// What an order flow sets once about its pages and its scans.
struct SiparisBelgesiOptions
{
    // The target of the check and save page as the check opens.
    QString hedefBelge;
    // The back question on the summary page.
    QString geriSorusu = QStringLiteral("Geriye gitmek istiyor musunuz?");
    // The icons of the bottom menu of an opened order.
    QColor menuInk = Qt::white;
    // A scan of "-" clears the document's default shelf (and, with `tireYeniler`, publishes).
    bool tireRafiTemizler = false;
    bool tireYeniler = false;
    // Names a scan handed on to the scanning page in the error log.
    QString scanLabel = QStringLiteral("scan re-submission");
};

// The order flows that open one document found on their search page ("siparis_arama") and read
// it line by line on the scanning page: the pages "Bilgi", "Liste", "Ürün Okuma", "Kontrol" and
// "Kayıt", the back road, the scan's steps before its product search, the opening of a line,
// and the claim on the server. A flow specialises them by its options and a few overrides.
class CubitForSiparisBelgesi : public CubitForLojistikFisiEdit
{
    Q_OBJECT

public:
    // The line under edit was opened through the line list's readings action.
    bool openedFromList = false;
    std::shared_ptr<ListableItemSearchResult> productSearchResult
            = std::make_shared<ListableItemSearchResult>();
    MyBarcodeReaderUtil::Key barcodeReaderKey;
    // The target document of the check and save page: "fis", "irsaliye" or "fatura".
    QString hedefBelge;
    // Counts the settings of the page "kayit": the save page posts once for each.
    int kayitSayaci = 0;

    QList<SimpleMenuItem> getBottomMenuList() override;
    QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) override;
    QCoro::Task<> onGoBack(QWidget *context) override;
    // Resumes the wedge listener.
    void onInit();

    QCoro::Task<> onBarcodeReaderSubmit(QWidget *context, QString text, int depth = 0);
    QCoro::Task<> callSatirGuncelleme(QWidget *context,
                                      qint64 satirReference,
                                      std::function<void(qint64)> onSuccess = {},
                                      QString srcType = QString());
    // Opens the page "kayit" (menu index 4) with the target document.
    void openKayit(const QString &target);

    static inline const QString kSiparisArama = QStringLiteral("siparis_arama");
    static inline const QString kSiparisInfo = SiparisBelgeSayfalari::kInfo;
    static inline const QString kSiparisListe = SiparisBelgeSayfalari::kListe;
    static inline const QString kUrunOkutma = SiparisBelgeSayfalari::kUrunOkutma;
    static inline const QString kKontrol = SiparisBelgeSayfalari::kKontrol;
    static inline const QString kKayit = SiparisBelgeSayfalari::kKayit;
    static inline const QString kRafYeriBos
            = QStringLiteral("Miktar Dolu İken Raf Yeri Boş Olamaz");

protected:
    CubitForSiparisBelgesi(SiparisBelgesiOptions options, QObject *parent);

    // The bottom menu of the search page.
    virtual QList<SimpleMenuItem> searchMenu() = 0;
    // A tap on the search page's menu.
    virtual void selectSearchTab(int index) { setMenuIndex(index); }
    // A menu index beyond the order's menu.
    virtual void selectOtherIndex(int index) { Q_UNUSED(index); }
    // Before a menu step or the back arrow: true when the step ends here. By default an unplaced
    // reading in a warehouse that requires shelf places keeps the page.
    virtual bool endsStep(QWidget *context);
    // The warehouse whose shelf rule the steps keep.
    virtual std::shared_ptr<Ambar> shelfRuleWarehouse() const { return getAmbar(true); }
    // "Tamam" on the summary page's back question; the flow closes `question`.
    virtual void leaveInfo(CustomAlertDialog *question) = 0;
    // Scans that go nowhere (a saved document).
    virtual bool dropsScans() const { return false; }
    // The product search of a scan on the scanning page; `field` is the scan field it came
    // through.
    virtual QCoro::Task<> searchScan(QPointer<QWidget> field, QString text);

    // Claims document `reference` through `path`; a refusal is told (the server's messages, else
    // `refusedText`). True when the document may open.
    QCoro::Task<bool> requestClaim(QPointer<QWidget> context,
                                   QString path,
                                   qint64 reference,
                                   QString refusedText);

    // A picking record another user made is refused: only its picker may restore it.
    bool refusesOthersRecord(QWidget *context, const JsonMap &attributes);

private:
    const SiparisBelgesiOptions m_options;
};
