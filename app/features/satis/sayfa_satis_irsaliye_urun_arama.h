#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include <QPointer>

class CubitForSatisIrsaliye;
class FisSatirListesi;
class FisSatiriGuncellemeEkrani;
class MyBarcodeReader;

// The sales document's scanning page: the scan field in the title area, then the found
// products, the line under edit, the line list, or the waiting picture.
class SayfaSatisIrsaliyeUrunArama : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaSatisIrsaliyeUrunArama(CubitForSatisIrsaliye *holder, QWidget *parent = nullptr);

    MyBarcodeReader *field() const;
    FisSatiriGuncellemeEkrani *editor() const;
    FisSatirListesi *lineList() const;

    static constexpr auto kIlkSatir = "ilk satırdasın";
    static constexpr auto kSonSatir = "son satırdasın";

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QWidget *buildFisIceginiGoster(QWidget *context);
    QWidget *buildEditor(QWidget *context);
    QWidget *buildLineList();
    void openRafAdresi(QWidget *context);

    QPointer<CubitForSatisIrsaliye> m_flow;
    // Kept across the page's builds: they hold what the user typed and the list's order.
    QPointer<MyBarcodeReader> m_field;
    QPointer<FisSatiriGuncellemeEkrani> m_editor;
    QPointer<FisSatirListesi> m_list;
};
