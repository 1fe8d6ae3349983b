#pragma once

#include "app/features/common/saved_document_rule.h"
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The named arguments of a request read.
struct TalepLoadOptions
{
    QString nextPage;
    std::optional<int> nextMenuIndex;
    // Awaited after the read; false ends the load there.
    std::function<QCoro::Task<bool>()> onLoadSuccess;
};

// Fulfilment of a transfer request: another workplace's request is found, claimed on the server
// so that nobody else collects it, read against its lines with the shelf each product was taken
// from, checked and saved by the server, or released on the way back to the list.
class CubitForTransferTalep : public CubitForLojistikFisiEdit
{
    Q_OBJECT

public:
    explicit CubitForTransferTalep(QObject *parent = nullptr);

    std::shared_ptr<ListableItemSearchResult> productSearchResult
            = std::make_shared<ListableItemSearchResult>();
    MyBarcodeReaderUtil::Key barcodeReaderKey;
    SavedDocumentRule savedRule{documentSaveState()};

    void onInit();

    QList<SimpleMenuItem> getBottomMenuList() override;
    QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) override;
    QCoro::Task<> onGoBack(QWidget *context) override;

    QCoro::Task<> onBarcodeReaderSubmit(QWidget *context, QString text, int depth = 0);
    QCoro::Task<> loadTalepFisFromRef(QWidget *context,
                                      qint64 reference,
                                      bool fisToplanacak,
                                      TalepLoadOptions options = {});
    QCoro::Task<> callSatirGuncelleme(QWidget *context,
                                      qint64 satirReference,
                                      std::function<void(qint64)> onSuccess = {},
                                      QString srcType = QString());

    // A tap on a request card: refused when someone else collects it, else read and claimed.
    QCoro::Task<> talepSec(QWidget *context, SimpleListableItem row);
    // Claims the read request; only the server's granting answer lets it open.
    QCoro::Task<bool> claimTalep(QPointer<QWidget> context, qint64 reference, qint64 facilityRef);
    // Releases the request and returns to the list, whatever the server answers.
    QCoro::Task<> releaseTalep();
    // A product tapped in the found list.
    void onUrunSecildi(QWidget *context, const SimpleListableItem &item);
    // The source warehouse requires a shelf place the reading under edit lacks; says so.
    bool refusesForShelf(QWidget *context, const Ambar &ambar);

    static inline const QString kSiparisArama = QStringLiteral("siparis_arama");
    static inline const QString kSiparisInfo = QStringLiteral("siparis_info");
    static inline const QString kTasiyiciSecim = QStringLiteral("tasiyici_secim");
    static inline const QString kSiparisListe = QStringLiteral("siparis_liste");
    static inline const QString kUrunOkutma = QStringLiteral("siparis_urun_okutma");
    static inline const QString kKontrol = QStringLiteral("kontrol");
    static inline const QString kKayit = QStringLiteral("kayit");
    static inline const QString kStatusToplama = QStringLiteral("Talep Toplama");
    static inline const QString kStatusKarsilama = QStringLiteral("Talep Karşılama");
    static inline const QString kRafYeriBos
            = QStringLiteral("Miktar Dolu İken Raf Yeri Boş Olamaz");

private:
    // A saved request only leaves; an unplaced reading keeps the page. True: the step ends.
    bool endsStep(QWidget *context);
    // An empty request of this flow's kind, in fulfilment mode.
    void resetFis();
};
