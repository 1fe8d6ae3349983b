#pragma once

#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/ui/my_barcode_reader.h"

#include <QPointer>

#include <memory>

class CubitForTransferTalep;
class FisSatiri;

// The reading page of a transfer request: the barcode field over the request's lines, the found
// products of a search, or the line under edit.
class SayfaTalepUrunOkutma : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaTalepUrunOkutma(CubitForTransferTalep *holder);

    MyBarcodeReader *getBarcodeReader() const { return m_reader; }
    FisSatirListesi *lineList() const { return m_lineList; }
    FisSatiriGuncellemeEkrani *editor() const { return m_editor; }

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QWidget *buildLines();
    QWidget *buildSiparisIceriginiGoster(QWidget *context, const std::shared_ptr<FisSatiri> &line);
    QWidget *buildProducts(QWidget *context);

    QPointer<CubitForTransferTalep> m_flow;
    // Kept for the page's life: the frame is drawn anew, these move into each new frame.
    QPointer<MyBarcodeReader> m_reader;
    QPointer<FisSatirListesi> m_lineList;
    QPointer<FisSatiriGuncellemeEkrani> m_editor;
};
