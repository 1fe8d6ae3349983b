#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"

#include <QPointer>

#include <memory>

class CubitForSiparisOlustur;

// The sales order's product page: its own scan field in the title area and, while a search has
// rows, the found products. A product goes into the document's one working line, a shelf place
// empties that line's product and becomes its place. The page never shows the lines.
class SayfaSiparisOlusturUrunArama : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaSiparisOlusturUrunArama(CubitForSiparisOlustur *holder,
                                          QWidget *parent = nullptr);

    MyBarcodeReader *field() const { return m_fieldKey; }
    const std::shared_ptr<ListableItemSearchResult> &searchResult() const { return m_searchResult; }

    // The field's text: a smart product search whose answer fills the working line.
    void onSubmit(const QString &text);
    // A found product into the working line: the same product counts one more, another takes
    // the line's place with quantity 0.
    void onUrunSelectAction(const SimpleListableItem &item);

    // The frame is drawn anew; the field keeps the focus it had.
    void rebuild() override;

    static inline const QString kUrunBulunamadi = QStringLiteral("Ürün Bulunamadı !.");
    static inline const QString kKayitNoYok = QStringLiteral("Ürün kayıt numarası belirtilmemiş.");

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    void applyShelfPlace(const ListableItemSearchResult &answer);
    void focusFieldLater();

    QPointer<CubitForSiparisOlustur> m_flow;
    std::shared_ptr<ListableItemSearchResult> m_searchResult
            = std::make_shared<ListableItemSearchResult>();
    MyBarcodeReaderUtil::Key m_fieldKey;
    bool m_built = false;
};
