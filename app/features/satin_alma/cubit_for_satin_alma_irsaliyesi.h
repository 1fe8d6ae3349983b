#pragma once

#include "app/features/common/saved_document_rule.h"
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "shared/ui/listable_item_search_result.h"
#include "shared/ui/my_barcode_reader_util.h"

#include <QString>

// A new purchase waybill: goods from a supplier into the target warehouse. The supplier and
// header data go on the header, products and their put-away shelf places are scanned into
// lines, then the server checks the document and saves it. Warehouse rules work on the target
// warehouse, and a smart barcode of the supplier's papers fills the header.
class CubitForSatinAlmaIrsaliyesi : public CubitForLojistikFisiEdit
{
    Q_OBJECT

public:
    // Applies a pending smart barcode of the purchasing kind to the new document, and clears it.
    explicit CubitForSatinAlmaIrsaliyesi(QObject *parent = nullptr);
    ~CubitForSatinAlmaIrsaliyesi() override;

    // The found products the product page lists.
    std::shared_ptr<ListableItemSearchResult> urunSearchResult
            = std::make_shared<ListableItemSearchResult>();
    // The product page's scan field; set by the page when it makes the field.
    MyBarcodeReaderUtil::Key barcodeKey;
    SavedDocumentRule savedRule;

    // Run once right after construction: the wedge listener resumed, the header page, and the
    // signed-in user's warehouse as the target (awaited).
    QCoro::Task<> onInit();
    // The flow's wedge handler, which its route's screen registers.
    static bool onWedgeToken(CubitForLojistikFisiEdit &holder, const QString &token);

    QList<SimpleMenuItem> getBottomMenuList() override;
    QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) override;
    QCoro::Task<> onGoBack(QWidget *context) override;

    // A scanned or typed code: a smart barcode of the purchasing kind fills the header, anything
    // else is a product or shelf place. Off the product page the flow moves there and submits
    // the code again a second later, one level deeper; from depth 11 on it is dropped.
    QCoro::Task<> onBarcodeReaderSubmit(QString text, int depth = 0);
    // Opens a line for editing through the product page's menu step.
    QCoro::Task<> callSatirGuncelleme(QWidget *context, std::shared_ptr<FisSatiri> line);

    // A product picked from the found list.
    void onUrunSecildi(QWidget *context, const SimpleListableItem &item);
    // The shelf place chosen in the line editor is where the line's goods are put away.
    void setYerlestirmeStokYeri(const std::shared_ptr<FisSatiri> &line, const StokYeri &place);

    // The target warehouse requires a shelf place that the line under edit lacks.
    bool isShelfRuleRefusing(QWidget *context);
    // A lookup answer that fills the header.
    static bool isPurchaseSmartResult(const MyFunctionResult &result);

    static inline const QString kRafYeriBos
            = QStringLiteral("Miktar Dolu İken Raf Yeri Boş Olamaz");
    static inline const QString kOnceCari = QStringLiteral("Önce cari seçimi yapılmalıdır.");
    static inline const QString kSadeceKontrol
            = QStringLiteral("Bu sayfaya sadece kontrol sayfasından geçiş yapılabilir");
    static inline const QString kUrunBulunamadi = QStringLiteral("Ürün Bulunamadı !.");
    static inline const QString kStokYeriOk = QStringLiteral("Stok yerı ok ");
    static inline const QString kSatirSecili
            = QStringLiteral("Raf Eklemek İçin Satır Seçili Olmalıdır!");

private:
    void submitProduct(const QString &text, int depth);
    void searchProduct(const QString &text);
    void applyShelfPlace(const ListableItemSearchResult &answer, QWidget *fieldContext);
};
