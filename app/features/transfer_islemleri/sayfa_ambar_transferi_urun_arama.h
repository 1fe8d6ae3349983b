#pragma once

#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include "shared/ui/scanner/my_barcode_reader.h"

#include <QPointer>

class CubitForAmbarTransferi;

// The transfer's product page: the scan field, the reading's mark, and the found products, the
// line under edit or the line list.
class SayfaAmbarTransferiUrunArama : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaAmbarTransferiUrunArama(CubitForAmbarTransferi *flow, QWidget *parent = nullptr);

    FisSatiriGuncellemeEkrani *editor() const { return m_editor; }
    FisSatirListesi *lineList() const { return m_list; }

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QWidget *buildFisIceginiGoster(QWidget *context);
    void openShelfPage(QWidget *context);

    QPointer<CubitForAmbarTransferi> m_flow;
    // Kept across builds: they keep their own state while the flow redraws.
    QPointer<FisSatiriGuncellemeEkrani> m_editor;
    QPointer<FisSatirListesi> m_list;
    QPointer<MyBarcodeReader> m_field;
};
