#pragma once

#include "shared/objects/erp/fis_satiri.h"
#include "shared/objects/erp/fisler/temel_lojistik_fisi.h"
#include "shared/objects/erp/urun.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/lists/listable_item_search_result.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class MyBarcodeReader;
class QLineEdit;
class QVBoxLayout;

// The editor of one document line, or of one reading (fulfilment sub-line) of an order line:
// quantity, unit, note, shelf place, lot, project and cost centre, with the server's view of the
// product. It changes the line in place and reaches the flow only through its callbacks.
//
// One editor stays at its place while the flow rebuilds: setParams hands it the next
// construction (another line after a move) and keeps its state; the quantity and note fields
// are filled from a line only at start.
class FisSatiriGuncellemeEkrani : public QWidget
{
    Q_OBJECT

public:
    using SatirCallback = std::function<void(std::shared_ptr<FisSatiri>)>;
    using SaveCallback = std::function<QCoro::Task<bool>(
            std::shared_ptr<FisSatiri> satir, qint64 siparisSatirRef, qint64 fisRef)>;

    struct Params
    {
        std::shared_ptr<FisSatiri> satir;
        // The order line that `satir` fulfils; none for a plain document line.
        std::shared_ptr<FisSatiri> siparisSatiri;
        std::shared_ptr<TemelLojistikFisi> fis;
        // Shown above everything; the editor takes it.
        QWidget *header = nullptr;
        bool editMode = false;
        SatirCallback onNextSatir;
        SatirCallback onPrevSatir;
        std::function<void()> onAtLastSatir;
        std::function<void()> onAtFirstSatir;
        std::function<void(double step)> onMiktarStep;
        std::function<void()> onEditDone;
        std::function<void()> onTapRafAdresi;
        SaveCallback onSaveBtnClick;
        bool autoNextOnSave = false;
        bool showRafYeri = false;
    };

    // Where the current line stands among the document's lines.
    enum class SatirPosition { none, firstLast, first, last, middle };

    explicit FisSatiriGuncellemeEkrani(Params params, QWidget *parent = nullptr);
    ~FisSatiriGuncellemeEkrani() override;

    // The flow's rebuild: the next construction at the same place. The state stays.
    void setParams(Params params);
    const Params &params() const { return m_params; }

    // Quantity rules.
    void onMiktarEditFieldChange(const QString &text);
    void changeValueBy(double step);
    void changeValueToZero();
    void onEditButtonPress();
    void selectBirim(qint64 birimReference);
    // Navigation.
    SatirPosition findSatirIndex();
    void onNextArrow();
    void onPrevArrow();
    void stepToSatir(bool next);
    QCoro::Task<> onSaveButton();
    // Lot lookup.
    QCoro::Task<> searchLots();
    void chooseLot(const SimpleListableItem &lot);
    // Redraws from the line and the state.
    void rebuild();
    // Redraws once the event loop is back: the control that asks lies on the body a redraw
    // replaces.
    void rebuildLater();

    // The text of the shelf and navigation row.
    QString rafText() const;
    // The hint of the shelf field.
    QString rafYeriHint() const;

    std::shared_ptr<Urun> aktifUrun() const { return m_aktifUrun; }
    bool editMode() const { return m_editMode; }
    const ListableItemSearchResult &lotSearchResult() const { return m_lotSearchResult; }
    QLineEdit *miktarField() const { return m_miktarField; }
    QLineEdit *aciklamaField() const { return m_aciklamaField; }
    MyBarcodeReader *lotReader() const { return m_lotReader; }
    MyHtmlRenderWidget *urunHtmlWidget() const { return m_urunHtml; }
    QWidget *body() const { return m_body; }

    static constexpr auto kHtmlKey = "urunHtml";

private:
    QCoro::Task<> aktifUrunuYukle();
    void startProductRecheck();
    void parkKeptWidgets();
    QWidget *buildSatirMiktarWidget(QWidget *parent);
    void addButtons(QVBoxLayout *column);
    QWidget *rafYeriWidget();
    QWidget *buildNavigationRow();
    void checkUrunHtml(int timeout, qint64 urunRef);
    MyHtmlRenderWidget *createMyHtmlRenderWidget(qint64 urunRef);
    JsonMap htmlBody() const;
    bool isRafFieldShown() const;
    bool isLotTracked() const;
    void openPage(QWidget *page);
    void emptyMiktarField();
    // Writes the line's quantity into the field when the field reads otherwise.
    void showMiktar();
    void completeUnitCodes();
    qint64 siparisSatirRef() const;

    Params m_params;
    std::shared_ptr<Urun> m_aktifUrun;
    ListableItemSearchResult m_lotSearchResult;
    bool m_editMode = false;
    SatirPosition m_position = SatirPosition::none;
    std::shared_ptr<FisSatiri> m_nextSatir;
    std::shared_ptr<FisSatiri> m_prevSatir;
    // Kept across redraws: they hold what the user typed.
    QLineEdit *m_miktarField = nullptr;
    QLineEdit *m_aciklamaField = nullptr;
    MyBarcodeReader *m_lotReader = nullptr;
    QPointer<MyHtmlRenderWidget> m_urunHtml;
    QPointer<MyHtmlRenderWidget> m_mountedHtml;
    QPointer<QWidget> m_header;
    QVBoxLayout *m_outer = nullptr;
    QPointer<QWidget> m_body;
    // Programmatic writes of the quantity field are no typing.
    bool m_writingMiktar = false;
};
