#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/view/siparis_satiri_gorunumu.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class FisSatiri;
class ListableItemSearchResult;
class SimpleListableItem;

// The scanning page of the order flows: the barcode field over the document's lines, the found
// products of a search, or the line under edit. A flow gives its texts and list rules as data
// and its own steps (the scan, the pick from the found list, opening and emptying a line) as
// overrides.
class SayfaUrunOkutma : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    MyBarcodeReader *myBarcodeReader() const { return m_reader; }
    FisSatirListesi *lineList() const { return m_lineList; }
    FisSatiriGuncellemeEkrani *editor() const { return m_editor; }

protected:
    struct Params
    {
        QString objectName;
        QString heading;
        // The flow's word in the reports of a failed step, e.g. "order".
        QString name;
        // The flow's own search result and scan field key; they live as long as the flow.
        std::shared_ptr<ListableItemSearchResult> found;
        MyBarcodeReaderUtil::Key *key = nullptr;
        // The flow's choice between a line's reading list and its editor; none: the editor.
        bool *openedFromList = nullptr;
        // The lines are always shown as a fulfilment, else as the document says.
        bool alwaysFulfilment = false;
        bool showReverseToggle = true;
        // A single tap opens a line, else a double tap.
        bool openOnTap = false;
        // The texts and shelf rules of the line under edit; its steps are the page's.
        SiparisSatiriGorunumu::Options lineView;
    };

    SayfaUrunOkutma(CubitForLojistikFisiEdit *holder, Params params);

    // The scan field's submit.
    virtual QCoro::Task<> submitScan(QString text) = 0;
    // A tap on a product of the found list.
    virtual void pickFound(QPointer<QWidget> context, const SimpleListableItem &item) = 0;
    // Opens line `satirReference` on this page: with `srcType` "list" the list of its readings.
    virtual QCoro::Task<> openLine(QWidget *context, qint64 satirReference, QString srcType) = 0;
    // "Sil" on a line: by default its readings are removed.
    virtual QCoro::Task<> clearLine(QWidget *context, qint64 satirReference);
    // A line that refuses every action of the list says why; by default none does.
    virtual bool refusesLine(QWidget *context, const FisSatiri &line);
    // A button before the heading; by default none.
    virtual QWidget *buildHeadingButton(QWidget *context);
    // The line editor's "Kaydet"; by default none: the editor keeps the reading on the device.
    virtual FisSatiriGuncellemeEkrani::SaveCallback readingSave(QWidget *context);

    // Reads a found product against the lines, then redraws.
    static void readFound(CubitForLojistikFisiEdit *holder, QWidget *context, qint64 reference);

    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QWidget *buildLines();
    QWidget *buildLineView(QWidget *context, const std::shared_ptr<FisSatiri> &line);
    QWidget *buildProducts(QWidget *context);

    Params m_params;
    // Kept for the page's life: the frame is drawn anew, these move into each new frame.
    QPointer<MyBarcodeReader> m_reader;
    QPointer<FisSatirListesi> m_lineList;
    QPointer<FisSatiriGuncellemeEkrani> m_editor;
};
