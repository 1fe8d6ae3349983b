#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include <QPointer>

class CubitForSatinAlmaIrsaliyesi;
class FisSatirListesi;
class FisSatiriGuncellemeEkrani;
class MyBarcodeReader;
struct SatinAlmaFlowRow;

// The purchasing document's scanning page: the scan field in the title area, then the found
// products, the line under edit, the line list, or the waiting picture.
class SayfaSatinAlmaIrsaliyesiUrunArama : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    SayfaSatinAlmaIrsaliyesiUrunArama(CubitForSatinAlmaIrsaliyesi *flow,
                                      const SatinAlmaFlowRow &row,
                                      QWidget *parent = nullptr);

    MyBarcodeReader *field() const;
    FisSatiriGuncellemeEkrani *editor() const;
    FisSatirListesi *lineList() const;

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QWidget *buildEditor(QWidget *context);
    QWidget *buildLineList();
    // The editor's "Kaydet": the shelf rule, else the line list.
    void saveLine(QWidget *context);

    QPointer<CubitForSatinAlmaIrsaliyesi> m_flow;
    const SatinAlmaFlowRow &m_row;
    // Kept across the page's builds: they hold what the user typed and the list's order.
    QPointer<MyBarcodeReader> m_field;
    QPointer<FisSatiriGuncellemeEkrani> m_editor;
    QPointer<FisSatirListesi> m_list;
};
