#pragma once

#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "shared/ui/controls/widget_util_for_text.h"

#include <QColor>
#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class CubitForLojistikFisiEdit;
class ListableItemSearchResult;
class MyBarcodeReader;
class QWidget;

// The named arguments of the order-line view.
struct SiparisIcerigiOptions
{
    // The order line read; an empty one when none.
    std::shared_ptr<FisSatiri> siparisSatiri;
    std::shared_ptr<TemelLojistikFisi> fis;
    // The list of the readings, also while one is under edit.
    bool listOnly = false;
    FisSatiriGuncellemeEkrani::SatirCallback onPrevSatir;
    FisSatiriGuncellemeEkrani::SatirCallback onNextSatir;
    bool autoNextOnSave = false;
    std::function<void()> onAtFirstSatir;
    std::function<void()> onAtLastSatir;
    // A reading tapped in the list, or the new one of "Yeni Okuma".
    FisSatiriGuncellemeEkrani::SatirCallback onSelectKarsilama;
    std::function<void()> onEditDone;
    bool showRafYeri = false;
    // Called on every build.
    std::function<void()> onRebuild;
    FisSatiriGuncellemeEkrani::SaveCallback onSaveBtnClick;
    std::function<void()> onTapRafAdresi;
    // The editor of the page's previous build: it is handed the reading and keeps its state.
    QPointer<FisSatiriGuncellemeEkrani> editor;
};

// What the scanning pages of the document flows share: their barcode field, the view of one
// order line while it is read, and the colours of result cards.
class WidgetUtilForTemelLojistikFisi
{
public:
    using SatirCallback = FisSatiriGuncellemeEkrani::SatirCallback;

    // The scanning page's field. `key` is set to the new field.
    static MyBarcodeReader *getBarcodeReader(
            QPointer<MyBarcodeReader> &key,
            std::function<void(MyBarcodeReader *)> onClear,
            std::function<void(const QString &, MyBarcodeReader *)> onSubmit);
    // The scan field of a flow's product search: emptying it closes the search's results
    // (`found`) and redraws the flow; a submitted text goes to `onSubmit`.
    static MyBarcodeReader *getUrunBarcodeReader(QPointer<MyBarcodeReader> &key,
                                                 CubitForLojistikFisiEdit *flow,
                                                 std::shared_ptr<ListableItemSearchResult> found,
                                                 std::function<void(const QString &)> onSubmit);

    // The line editor on the reading under edit, or, in list mode and when no reading is under
    // edit, the list of the readings with "Yeni Okuma".
    static QWidget *buildSiparisIceriginiGoster(QWidget *context, SiparisIcerigiOptions options);

    // The warning picture over "Sipariş Bulunamadı" (or `text`): a search without rows.
    static QWidget *siparisBulunamadi(QWidget *context,
                                      TextTemplate style,
                                      const QString &text = QStringLiteral("Sipariş Bulunamadı"));

    static const QList<QColor> &getColorPaletteFor();
    // Card `index` (from 0) of a search page.
    static QColor paletteColorFor(int index);
};
