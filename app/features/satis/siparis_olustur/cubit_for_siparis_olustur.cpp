/*
 * Holds the state of a new sales order and its moves between customer, product, check and save.
 * onInit sets the source warehouse from the login, and the menu and back handlers both ask
 * savedRule before they do anything else.
 */
#include "app/features/satis/siparis_olustur/cubit_for_siparis_olustur.h"

#include "app/lupradin_application.h"
#include "shared/ui/kit_icons.h"

CubitForSiparisOlustur::CubitForSiparisOlustur(QObject *parent)
    : CubitForLojistikFisiEdit(parent)
{
    // Without a kind the check and the save would post to a path the server cannot know.
    setFisTuru(TemelFisTurleri::satisSiparisi);
}

QCoro::Task<> CubitForSiparisOlustur::onInit()
{
    co_await setAmbarFromRef(LupradinApplication::getLupradinApp().loginData.warehouseRef);
}

QList<SimpleMenuItem> CubitForSiparisOlustur::getBottomMenuList()
{
    const QColor ink(0xFF4A5A75);
    return {
            SimpleMenuItem(QStringLiteral("Cari Seçimi"), KitIcons::icon("cabin", ink)),
            SimpleMenuItem(QStringLiteral("Ürün Arama"), KitIcons::icon("list", ink)),
            SimpleMenuItem(QStringLiteral("Kontrol"), KitIcons::icon("check_box_outline", ink)),
            SimpleMenuItem(QStringLiteral("Kayıt"), KitIcons::icon("save", ink)),
    };
}

// The page names stand in the same order as the entries of getBottomMenuList, and the two must
// change together: a tap on index 2, "Kontrol", opens "kontrol".
QCoro::Task<> CubitForSiparisOlustur::onMenuSelectForIndex(QWidget *context, int index)
{
    // True means the order is saved and the rule has handled the tap, so no page may be opened
    // after it.
    if (savedRule.closeIfSaved(context))
        co_return;
    static const QStringList pages{QStringLiteral("cari"),
                                   QStringLiteral("urun_arama"),
                                   QStringLiteral("kontrol"),
                                   QStringLiteral("kayit")};
    // Nothing is refused: the order needs no customer, and its save opens from the menu.
    if (index >= 0 && index < pages.size())
        setPage(pages.at(index), index);
    else
        setMenuIndex(index);
    // Nothing is awaited here; this statement is what makes the method a coroutine if the early
    // return is ever removed.
    co_return;
}

QCoro::Task<> CubitForSiparisOlustur::onGoBack(QWidget *context)
{
    // Asked before the base's back step, which would otherwise lead from a saved order back to its
    // editing pages.
    if (savedRule.closeIfSaved(context))
        co_return;
    co_await CubitForLojistikFisiEdit::onGoBack(context);
}
