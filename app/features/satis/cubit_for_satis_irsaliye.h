#pragma once

#include "app/features/common/saved_document_rule.h"
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/satis/sales_flow_table.h"
#include "shared/ui/listable_item_search_result.h"
#include "shared/ui/my_barcode_reader_util.h"

#include <QString>

// The new sales waybill: customer and source warehouse on the header, products and shelf
// places scanned into lines, then the server's check and the save. The steps are written over
// the sales-flow table's row of the document's kind, so the other sales documents run them with
// their own row.
class CubitForSatisIrsaliye : public CubitForLojistikFisiEdit
{
    Q_OBJECT

public:
    explicit CubitForSatisIrsaliye(QObject *parent = nullptr);
    CubitForSatisIrsaliye(const SalesFlowRow &row, QObject *parent = nullptr);
    ~CubitForSatisIrsaliye() override;

    // The row of the document's kind; the waybill's for a kind without one.
    const SalesFlowRow &row() const;

    // The found products the product page lists.
    std::shared_ptr<ListableItemSearchResult> urunSearchResult
            = std::make_shared<ListableItemSearchResult>();
    // The product page's scan field; set by the page when it makes the field.
    MyBarcodeReaderUtil::Key barcodeKey;
    SavedDocumentRule savedRule;

    // Run once right after construction: the wedge listener resumed, the header page, and the
    // signed-in user's warehouse as the source (awaited).
    QCoro::Task<> onInit();
    // The flow's wedge handler, which its route's screen registers.
    static bool onWedgeToken(CubitForLojistikFisiEdit &holder, const QString &token);

    QList<SimpleMenuItem> getBottomMenuList() override;
    QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) override;
    QCoro::Task<> onGoBack(QWidget *context) override;

    // A scanned or typed code. Off the product page the flow moves there and submits the code
    // again a second later, one level deeper; from depth 11 on it is dropped.
    void onBarcodeReaderSubmit(const QString &text, int depth = 0);
    // Opens a line for editing through the product page's menu step.
    QCoro::Task<> callSatirGuncelleme(QWidget *context, std::shared_ptr<FisSatiri> line);

    // A product picked from the found list.
    void onUrunSecildi(QWidget *context, const SimpleListableItem &item);
    // The shelf place chosen in the line editor becomes the line's picked-from place.
    void setKarsilananStokYeri(const std::shared_ptr<FisSatiri> &line, const StokYeri &place);

    // The source warehouse requires a shelf place that the line under edit lacks.
    bool isShelfRuleRefusing(QWidget *context);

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
    void searchProduct(const QString &text);
    void applyShelfPlace(const ListableItemSearchResult &answer, QWidget *fieldContext);
};
