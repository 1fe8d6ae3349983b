#pragma once

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/state/siparis_belge_sayfalari.h"
#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The named arguments of a picking load.
struct SiparisKontrolLoadOptions
{
    bool forceRefresh = false;
    std::optional<QString> forcedFisTuru;
    std::optional<int> nextMenuIndex;
    QString nextPage;
    QString templateName;
};

// The order-control flow: a second person reads a saved picking of a sales order again, scans
// the goods against the order's lines, chooses the carrier and lets the server check and save
// the control. It claims and releases nothing, and its document type stays unknown: the order's
// views come from "BilgiHtml/siparis" by the order's reference.
class CubitForSiparisKontrol : public CubitForLojistikFisiEdit
{
    Q_OBJECT

public:
    // Takes a pending smart result of a picking, once.
    explicit CubitForSiparisKontrol(QObject *parent = nullptr);

    // The line under edit was opened through the line list's readings action.
    bool openedFromList = false;
    std::shared_ptr<ListableItemSearchResult> productSearchResult
            = std::make_shared<ListableItemSearchResult>();
    MyBarcodeReaderUtil::Key barcodeReaderKey;
    // The target of the check and the save: "irsaliye", "fatura" or "fis".
    QString hedefBelge = QStringLiteral("irsaliye");
    // Counts the settings of the page "kayit": the save page posts once for each.
    int kayitSayaci = 0;

    QList<SimpleMenuItem> getBottomMenuList() override;
    QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) override;
    QCoro::Task<> onGoBack(QWidget *context) override;
    // With a smart result applied, loads its picking and opens the scanning page.
    void onInit(QWidget *buildContext);

    QCoro::Task<> loadSiparisFromRef(QWidget *context,
                                     qint64 toplamaRef,
                                     qint64 siparisRef,
                                     SiparisKontrolLoadOptions options = {});
    // The order's views; they store their text in "cache_info" and "cache_list" and publish
    // nothing.
    QCoro::Task<QString> getHtmlForBilgiKontrol(qint64 siparisRef);
    QCoro::Task<QString> getHtmlForListKontrol(qint64 siparisRef);
    // The reload buttons and sort links: the loading placeholder, then the view of the order
    // last loaded.
    QCoro::Task<> reloadHtmlForBilgi();
    QCoro::Task<> reloadHtmlForList();

    QCoro::Task<> onBarcodeReaderSubmit(QString text, int depth = 0);
    QCoro::Task<> callSatirGuncelleme(QWidget *context,
                                      qint64 satirReference,
                                      double miktar = 1.0,
                                      std::function<void(qint64)> onSuccess = {},
                                      QString srcType = QString());
    // Opens the page "kayit" (menu index 4) with the target document.
    void openKayit(const QString &target);

    // The order whose views were loaded last (0: none yet).
    qint64 siparisRef() const { return m_siparisRef; }

    static inline const QString kSiparisArama = QStringLiteral("siparis_arama");
    static inline const QString kSiparisInfo = SiparisBelgeSayfalari::kInfo;
    static inline const QString kTasiyiciSecim = QStringLiteral("tasiyici_secim");
    static inline const QString kSiparisListe = SiparisBelgeSayfalari::kListe;
    static inline const QString kUrunOkutma = SiparisBelgeSayfalari::kUrunOkutma;
    static inline const QString kKontrol = SiparisBelgeSayfalari::kKontrol;
    static inline const QString kKayit = SiparisBelgeSayfalari::kKayit;
    static inline const QString kStatus = QStringLiteral("Satış Siparişi Kontrolü");
    static inline const QString kProcess = QStringLiteral("siparis_dogrulama");

private:
    QCoro::Task<> reloadHtml(bool list);

    qint64 m_siparisRef = 0;
};
