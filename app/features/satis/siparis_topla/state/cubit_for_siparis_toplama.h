#pragma once

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/state/siparis_belge_sayfalari.h"
#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The named arguments of an order load.
struct SiparisLoadOptions
{
    std::optional<int> nextMenuIndex;
    QString nextPage;
    std::function<QCoro::Task<bool>()> onLoadSuccess;
    QString templateName = QStringLiteral("lupradin");
    qint64 toplamaRef = 0;
};

// The order-picking flow: an open sales order is found, claimed on the server, read against its
// lines with the scanner, checked and saved by the server, and released on leaving.
class CubitForSiparisToplama : public CubitForLojistikFisiEdit
{
    Q_OBJECT

public:
    explicit CubitForSiparisToplama(QObject *parent = nullptr);

    // The line under edit was opened through the line list's readings action.
    bool openedFromList = false;
    std::shared_ptr<ListableItemSearchResult> productSearchResult
            = std::make_shared<ListableItemSearchResult>();
    MyBarcodeReaderUtil::Key barcodeReaderKey;
    // The target document of the check and save page: "fis", "irsaliye" or "fatura".
    QString hedefBelge = QStringLiteral("fis");
    // Counts the settings of the page "kayit": the save page posts once for each.
    int kayitSayaci = 0;

    QList<SimpleMenuItem> getBottomMenuList() override;
    QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) override;
    QCoro::Task<> onGoBack(QWidget *context) override;
    void onInit();

    QCoro::Task<> onBarcodeReaderSubmit(QWidget *context, QString text, int depth = 0);
    QCoro::Task<> callSatirGuncelleme(QWidget *context,
                                      qint64 satirReference,
                                      std::function<void(qint64)> onSuccess = {},
                                      QString srcType = QString());
    QCoro::Task<> loadSiparisFromRef(QWidget *context,
                                     qint64 reference,
                                     bool fisToplanacak,
                                     SiparisLoadOptions options = {});

    // A tap on an open-order card: refused, asked or loaded and claimed by who holds it.
    QCoro::Task<> siparisSec(QWidget *context, SimpleListableItem row);
    // Restores one of the user's picking records without a new claim.
    QCoro::Task<> geriYukle(QWidget *context, SimpleListableItem record);
    // Opens the page "kayit" (menu index 4) with the target document.
    void openKayit(const QString &target);

    // Claims the loaded order; only a granted claim lets the load go on.
    QCoro::Task<bool> claimLoadedOrder(QPointer<QWidget> context, qint64 reference);
    // Releases the loaded order when the user may; true when a release was sent and has ended.
    QCoro::Task<bool> releaseOrder();
    // The release the order pages hand to the page frame: not awaited, the route closes at once.
    void releaseOnLeave();

    // The claimer's (or assignee's) name: the full name, else the user name.
    static QString displayName(const QString &fullName, const QString &userName);

    static inline const QString kSiparisArama = QStringLiteral("siparis_arama");
    static inline const QString kSiparisInfo = SiparisBelgeSayfalari::kInfo;
    static inline const QString kSiparisListe = SiparisBelgeSayfalari::kListe;
    static inline const QString kUrunOkutma = SiparisBelgeSayfalari::kUrunOkutma;
    static inline const QString kKontrol = SiparisBelgeSayfalari::kKontrol;
    static inline const QString kKayit = SiparisBelgeSayfalari::kKayit;
    static inline const QString kStatus = QStringLiteral("Sipariş Toplama");

private:
    bool shelfGuard(QWidget *context);
    void setSiparisStatus();
};
