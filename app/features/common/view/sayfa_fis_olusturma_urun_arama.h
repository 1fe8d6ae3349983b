#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include <QPointer>
#include <QString>

class CubitForFisOlusturma;
class FisSatirListesi;
class FisSatiriGuncellemeEkrani;
class MyBarcodeReader;

// The scanning page of a new document: the scan field in the title area, then the found
// products, the editor of the line under edit, the line list, or the waiting picture.
class SayfaFisOlusturmaUrunArama : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    struct Options
    {
        // Above the content; none when empty.
        QString heading;
        QString atFirstLine = QStringLiteral("ilk satırdasın");
        QString atLastLine = QStringLiteral("son satırdasın");
        // The editor starts with its quantity field and "Kaydet".
        bool editModeAtStart = true;
        // The line's shelf place, which opens the flow warehouse's places.
        bool showRafYeri = true;
        // "Kaydet" moves to the next line; on the last one it ends the editing.
        bool autoNextOnSave = false;
        bool showReverseToggle = false;
    };

    SayfaFisOlusturmaUrunArama(CubitForFisOlusturma *flow,
                               Options options,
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

    QPointer<CubitForFisOlusturma> m_flow;
    Options m_options;
    // Kept across the page's builds: they hold what the user typed and the list's order.
    QPointer<MyBarcodeReader> m_field;
    QPointer<FisSatiriGuncellemeEkrani> m_editor;
    QPointer<FisSatirListesi> m_list;
};
