#pragma once

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "shared/api/my_api_result.h"
#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"

#include <QString>

#include <memory>

// A stock count against a count document the server opened. The document holds one working
// line: the shelf place being counted and the product read last, with its quantity. The server
// keeps the count; each counted line is saved on its own, by the button or, with the right
// "sayim.otomatik_kaydet", before another product takes the line.
class CubitForSayim : public CubitForLojistikFisiEdit
{
    Q_OBJECT

public:
    explicit CubitForSayim(QObject *parent = nullptr);
    ~CubitForSayim() override;

    // The scanning page's field; set by the page when it makes the field.
    MyBarcodeReaderUtil::Key barcodeReaderKey;
    // The products of the last search, listed on the scanning page.
    std::shared_ptr<ListableItemSearchResult> urunSearchResult
            = std::make_shared<ListableItemSearchResult>();
    // The answer of the last line save; a new, empty one for each chosen product.
    std::shared_ptr<MyApiResult> satirKayitResult = std::make_shared<MyApiResult>();

    // The right decides the automatic save; the wedge listener is resumed when in use.
    void onInit();

    QList<SimpleMenuItem> getBottomMenuList() override;
    QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) override;
    QCoro::Task<> onGoBack(QWidget *context) override;

    // A scanned or typed code. Off the scanning page it opens that page and comes back 1 s
    // later, at most 10 times.
    void onBarcodeReaderSubmit(const QString &text, int depth = 0);
    // A product row chosen from a search.
    void onUrunSelectAction(const SimpleListableItem &item, QWidget *context);
    // Saves the working line; true when the server accepted it. The answer stays in
    // satirKayitResult, with the client's own text when a failed answer brought none.
    QCoro::Task<bool> sayimFisineKaydet(bool urunDegisimi = false);

    // A current count's row of "Listele/Sayim"; a row without a reference does nothing.
    void chooseCount(const JsonMap &row);
    // The working line, made empty when the document has none.
    std::shared_ptr<FisSatiri> workingLine();
    // Takes the shelf place from the working line; the product and quantity stay.
    void clearShelfPlace();

    static inline const QString kArama = QStringLiteral("sayim_arama");
    static inline const QString kInfo = QStringLiteral("sayim_info");
    static inline const QString kOkutma = QStringLiteral("sayim_okutma");
    static inline const QString kListe = QStringLiteral("sayim_liste");
    static inline const QString kOneri = QStringLiteral("sayim_oneri");
    static inline const QString kStatus = QStringLiteral("Sayım İşlemleri");
    static inline const QString kFisYok = QStringLiteral("Sayım fişi bulunamadı.");
    static inline const QString kUrunRefYok = QStringLiteral("Ürün kayıt numarası belirtilmemiş.");
    static inline const QString kRafBulunamadi = QStringLiteral("Raf Bulunamadı !.");
    static inline const QString kUrunBulunamadi = QStringLiteral("Ürün Bulunamadı !.");
    static inline const QString kKayitBasarisiz
            = QStringLiteral("Sayım satırı kaydedilemedi. Lütfen tekrar kaydediniz.");

private:
    void onNothingFound(const ListableItemSearchResult &answer, QWidget *field);
};
