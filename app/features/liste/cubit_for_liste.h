/*
 * Gives the five record lists one shared holder: CubitForListe keeps a ListeRow and overrides the
 * menu and back behaviour, and each subclass only picks the row. The subclasses take no arguments
 * because SayfaListeOf makes them with make_unique<Holder>(). The search page and SayfaListe read
 * the list's key, titles and flags back through row().
 */
#pragma once

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/liste/liste_row.h"

// The state holder of a record list: its page is the search or one record's operations, and
// its document carries only the open record's reference and number.
class CubitForListe : public CubitForLojistikFisiEdit
{
    Q_OBJECT

public:
    explicit CubitForListe(ListeRow row, QObject *parent = nullptr);

    const ListeRow &row() const { return m_row; }

    QList<SimpleMenuItem> getBottomMenuList() override;
    QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) override;
    QCoro::Task<> onGoBack(QWidget *context) override;

    // Both names are compared as text in SayfaListe::buildPage(), which gives no page for another
    // name.
    static inline const QString kAramaPage = QStringLiteral("siparis_arama");
    static inline const QString kIslemlerPage = QStringLiteral("islemler");

private:
    // A copy, set once in the constructor.
    ListeRow m_row;
};

class CubitForListeToplama : public CubitForListe
{
    Q_OBJECT
public:
    CubitForListeToplama()
        : CubitForListe(ListeRow::toplama)
    {}
};

class CubitForListeDogrulama : public CubitForListe
{
    Q_OBJECT
public:
    CubitForListeDogrulama()
        : CubitForListe(ListeRow::dogrulama)
    {}
};

class CubitForListeSatisSiparis : public CubitForListe
{
    Q_OBJECT
public:
    CubitForListeSatisSiparis()
        : CubitForListe(ListeRow::satisSiparis)
    {}
};

class CubitForListeSatisIrsaliye : public CubitForListe
{
    Q_OBJECT
public:
    CubitForListeSatisIrsaliye()
        : CubitForListe(ListeRow::satisIrsaliye)
    {}
};

class CubitForListeSatisFatura : public CubitForListe
{
    Q_OBJECT
public:
    CubitForListeSatisFatura()
        : CubitForListe(ListeRow::satisFatura)
    {}
};
