#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "shared/ui/my_barcode_reader.h"

#include <QPointer>

#include <memory>

class CubitForToplamaFisi;
class FisSatiri;

// The scanning page of picking slips: the barcode field over the slip's lines, the found
// products of a search, or the line under edit, whose readings are written one by one.
class SayfaToplamaFisiUrunOkutma : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaToplamaFisiUrunOkutma(CubitForToplamaFisi *holder);

    MyBarcodeReader *myBarcodeReader() const { return m_reader; }
    FisSatirListesi *lineList() const { return m_lineList; }
    FisSatiriGuncellemeEkrani *editor() const { return m_editor; }

    // The editor's "Kaydet": writes the reading and, when the server took it, reads the slip
    // again, with that line as the server now holds it.
    static QCoro::Task<bool> onSaveButttonClick(QPointer<CubitForToplamaFisi> holder,
                                                QPointer<QWidget> context,
                                                std::shared_ptr<FisSatiri> okuma,
                                                qint64 satirRef,
                                                qint64 fisRef);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    void callonOkey() override;

private:
    QWidget *buildLines(QWidget *context);
    QWidget *buildLineView(QWidget *context, const std::shared_ptr<FisSatiri> &line);
    QWidget *buildProducts(QWidget *context);

    QPointer<CubitForToplamaFisi> m_flow;
    // Kept for the page's life: the frame is drawn anew, these move into each new frame.
    QPointer<MyBarcodeReader> m_reader;
    QPointer<FisSatirListesi> m_lineList;
    QPointer<FisSatiriGuncellemeEkrani> m_editor;
};
