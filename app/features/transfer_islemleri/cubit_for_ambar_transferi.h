#pragma once

#include "app/features/common/saved_document_rule.h"
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"

#include <QPointer>
#include <QString>

// Goods moved from a source warehouse to a target warehouse, in two readings: the first picks
// them at the source, the second puts them away at the target. The reading decides where the
// product search looks and which shelf place a scanned place fills.
class CubitForAmbarTransferi : public CubitForLojistikFisiEdit
{
    Q_OBJECT

public:
    explicit CubitForAmbarTransferi(QObject *parent = nullptr);
    ~CubitForAmbarTransferi() override;

    // The found products the product page lists.
    std::shared_ptr<ListableItemSearchResult> urunSearchResult
            = std::make_shared<ListableItemSearchResult>();
    // The product page's scan field; set by the page when it makes the field.
    MyBarcodeReaderUtil::Key barcodeKey;
    SavedDocumentRule savedRule{documentSaveState()};

    // The header page, and the signed-in user's warehouse as the source (awaited). The route's
    // screen registers the wedge handler, with itself as the scan's context.
    QCoro::Task<> onInit();

    QList<SimpleMenuItem> getBottomMenuList() override;
    QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) override;
    QCoro::Task<> onGoBack(QWidget *context) override;

    // A scanned or typed code. `buildContext` is the route's screen for a wedge scan and none
    // for the product page's own field: only a wedge scan waits for both warehouses.
    void onBarcodeReaderSubmit(const QString &text, QWidget *buildContext = nullptr, int depth = 0);
    // Opens a line for editing through the product page's menu step.
    QCoro::Task<> callSatirGuncelleme(QWidget *context, std::shared_ptr<FisSatiri> line);

    // A product picked from the found list.
    void onUrunSecildi(QWidget *context, const SimpleListableItem &item);
    // The place chosen in the line editor is where the goods go, in both readings.
    void setYerlestirmeStokYeri(const std::shared_ptr<FisSatiri> &line, const StokYeri &place);

    // The reading: "okuma" (picking, also when unset) or "yerlestirme" (put-away).
    QString getYapilanIslem() const;
    void setYapilanIslem(const QString &value);

    // The target warehouse requires a shelf place that the line under edit lacks.
    bool isShelfRuleRefusing(QWidget *context);

    static inline const QString kOkuma = QStringLiteral("okuma");
    static inline const QString kYerlestirme = QStringLiteral("yerlestirme");
    static inline const QString kRafYeriBos
            = QStringLiteral("Miktar Dolu İken Raf Yeri Boş Olamaz");
    static inline const QString kOnceAmbar = QStringLiteral("Önce ambar seçimi yapılmalıdır.");
    static inline const QString kAmbarSecili = QStringLiteral("Ambar seçili olmalıdır!");
    static inline const QString kSadeceKontrol
            = QStringLiteral("Bu sayfaya sadece kontrol sayfasından geçiş yapılabilir");
    static inline const QString kUrunBulunamadi = QStringLiteral("Ürün Bulunamadı !.");
    static inline const QString kOnceUrun = QStringLiteral("Lütfen önce ürünü okutunuz.");
    static inline const QString kOkunduToplama = QStringLiteral("Stok yeri okundu : Toplama");
    static inline const QString kOkunduYerlestirme
            = QStringLiteral("Stok yeri okundu : Yerleştirme");

private:
    // A saved document leaves, and an unplaced counted line stays: the step goes no further.
    bool endsStep(QWidget *context);
    void searchProduct(const QString &text);
    void applyShelfPlace(const ListableItemSearchResult &answer, QWidget *fieldContext);
};
