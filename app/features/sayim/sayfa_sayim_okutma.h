#pragma once

#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "app/features/sayim/sayim_field_focus.h"

#include <QPointer>

class CubitForSayim;
class MyBarcodeReader;

// The counting: the scan field in the title; the page asks for a shelf place, then for a
// product, lists the products a search found, and with both read shows the shelf code, the
// last save's answer, "SAYIM FİŞİNE KAYDET" and the line editor on the working line.
class SayfaSayimOkutma : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaSayimOkutma(CubitForSayim *flow, QWidget *parent = nullptr);

    // The field keeps the focus through the redraw.
    void rebuild() override;

    FisSatiriGuncellemeEkrani *editor() const { return m_editor; }
    MyBarcodeReader *field() const { return m_field; }

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QWidget *buildPrompt(QWidget *context);
    QWidget *buildCounting(QWidget *context);
    QWidget *buildHeader(QWidget *context);

    QPointer<CubitForSayim> m_flow;
    QPointer<MyBarcodeReader> m_field;
    SayimFieldFocus m_fieldFocus;
    // Kept while it edits the same product at the quantity it shows.
    QPointer<FisSatiriGuncellemeEkrani> m_editor;
    qint64 m_editorUrunRef = 0;
};
