#pragma once

#include "app/features/common/saved_document_rule.h"
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"

#include <QPointer>
#include <QString>

#include <optional>

// The steps of the flows that make a new document of an account's goods: the header ("cari")
// with its picks, products and shelf places scanned into lines ("urun"), the server's check
// ("kontrol") and the save ("kayit"), which only the check's "Fiş Kaydet" opens. The sales
// documents work on their source warehouse and a scanned place is where a line's goods are
// picked from; the purchasing ones work on their target warehouse and a scanned place is where
// a line's goods are put away.
class CubitForFisOlusturma : public CubitForLojistikFisiEdit
{
    Q_OBJECT

public:
    ~CubitForFisOlusturma() override;

    // The found products the product page lists.
    std::shared_ptr<ListableItemSearchResult> urunSearchResult
            = std::make_shared<ListableItemSearchResult>();
    // The product page's scan field; set by the page when it makes the field.
    MyBarcodeReaderUtil::Key barcodeKey;
    SavedDocumentRule savedRule{documentSaveState()};

    // Run once right after construction: the wedge listener resumed, the header page, and the
    // signed-in user's warehouse as the flow's own side (awaited). The route's screen registers
    // the wedge handler, under its own route's name.
    QCoro::Task<> onInit();

    QList<SimpleMenuItem> getBottomMenuList() override;
    QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) override;
    QCoro::Task<> onGoBack(QWidget *context) override;

    // A scanned or typed code, as the flow takes it at that depth of resubmission.
    virtual void submitCode(const QString &text, int depth = 0) = 0;
    // Opens a line for editing through the product page's menu step; while the shelf rule
    // refuses, the unplaced line stays under edit.
    QCoro::Task<> callSatirGuncelleme(QWidget *context, std::shared_ptr<FisSatiri> line);
    // A product picked from the found list.
    void onUrunSecildi(QWidget *context, const SimpleListableItem &item);
    // The shelf place chosen in the line editor, on the line's side.
    void setStokYeri(const std::shared_ptr<FisSatiri> &line, const StokYeri &place);

    // The flow's warehouse: the source of a sales document, the target of a purchasing one.
    std::shared_ptr<Ambar> kuralAmbari() const;
    // The flow's warehouse requires a shelf place that the line under edit lacks.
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

protected:
    // `fromSource`: the rules and the place chosen in the line editor are on the source
    // warehouse's side. `ownSide`: the side the signed-in user's warehouse starts on, by
    // default the same.
    CubitForFisOlusturma(bool fromSource,
                         QObject *parent,
                         std::optional<bool> ownSide = std::nullopt);

    // The caption of the header's menu entry.
    virtual QString headerCaption() const { return QStringLiteral("Cari Seçimi"); }
    // Why the header does not let the other pages open yet; empty when it does.
    virtual QString missingHeader() const;
    // A product or shelf-place code: searched on the product page; elsewhere the flow moves
    // there, without the menu's rules, and hands the code to `resubmitCode` a second later,
    // one level deeper, with `context`. From depth 11 on, and once saved, it is dropped.
    void scanProduct(const QString &text, int depth, QPointer<QWidget> context = {});
    virtual void resubmitCode(const QString &text, int depth, QWidget *context);
    // Found products other than the one under edit are refused while that line has a quantity
    // in a warehouse that requires shelf places.
    virtual bool guardsFoundProducts() const { return true; }
    // The product search of a code on the product page, with the flow's `searchExtra`.
    void searchProduct(const QString &text);
    virtual JsonMap searchExtra() const { return {}; }
    // An answer without products: a shelf place, or nothing found.
    virtual void applyShelfPlace(const ListableItemSearchResult &answer, QWidget *fieldContext);

    static constexpr int kMaxResubmitDepth = 11;

private:
    // A saved document only leaves, and an unplaced counted line stays: true, the step goes no
    // further. Else the found list is emptied.
    bool endsStep(QWidget *context);

    const bool m_fromSource;
    const bool m_ownSide;
};
