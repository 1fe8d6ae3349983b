/*
 * Ties each record list to a screen class of its own. SayfaListe does the work with a holder
 * factory; SayfaListeOf supplies that factory for one holder type, and the five classes at the end
 * only name the type and inherit the constructor. Which list a screen shows is thus decided by its
 * holder's row alone.
 */
#pragma once

#include "app/features/common/view/flow_root_screen.h"
#include "app/features/liste/cubit_for_liste.h"

#include <functional>
#include <memory>

// The screen of a record list's route: the loading page, 200 ms later the search, and the
// operations of the record chosen there. It takes no scans of its own.
class SayfaListe : public FlowRootScreen
{
    Q_OBJECT

public:
    SayfaListe(const MyRouteSettings &settings,
               std::function<std::unique_ptr<CubitForListe>()> createHolder,
               QWidget *parent = nullptr);

    static std::optional<FlowPageSpec> buildPage(CubitForLojistikFisiEdit *holder,
                                                 const QString &pageName);
};

// No Q_OBJECT here, since moc does not support class templates; the classes derived from it carry
// the macro instead. Holder must derive from CubitForListe and be constructible without arguments.
template<typename Holder>
class SayfaListeOf : public SayfaListe
{
public:
    explicit SayfaListeOf(const MyRouteSettings &settings, QWidget *parent = nullptr)
        : SayfaListe(
                settings, [] { return std::make_unique<Holder>(); }, parent)
    {}
};

class SayfaListeToplama : public SayfaListeOf<CubitForListeToplama>
{
    Q_OBJECT
public:
    using SayfaListeOf::SayfaListeOf;
};

class SayfaListeDogrulama : public SayfaListeOf<CubitForListeDogrulama>
{
    Q_OBJECT
public:
    using SayfaListeOf::SayfaListeOf;
};

class SayfaListeSatisSiparis : public SayfaListeOf<CubitForListeSatisSiparis>
{
    Q_OBJECT
public:
    using SayfaListeOf::SayfaListeOf;
};

class SayfaListeSatisIrsaliye : public SayfaListeOf<CubitForListeSatisIrsaliye>
{
    Q_OBJECT
public:
    using SayfaListeOf::SayfaListeOf;
};

class SayfaListeSatisFatura : public SayfaListeOf<CubitForListeSatisFatura>
{
    Q_OBJECT
public:
    using SayfaListeOf::SayfaListeOf;
};
