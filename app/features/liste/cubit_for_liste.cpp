/*
 * Decides the bottom menu, a menu tap and the back step of a record list by asking which of its
 * two pages is open; back steps it does not handle itself go to CubitForLojistikFisiEdit.
 */
#include "app/features/liste/cubit_for_liste.h"

#include "shared/extensions/theme_data.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/page_navigator.h"

namespace {

QIcon menuIcon(const char *name)
{
    return KitIcons::icon(QString::fromLatin1(name), ThemeData::current().colorScheme.onSurface);
}

} // namespace

CubitForListe::CubitForListe(ListeRow row, QObject *parent)
    : CubitForLojistikFisiEdit(parent)
    , m_row(std::move(row))
{}

QList<SimpleMenuItem> CubitForListe::getBottomMenuList()
{
    if (isPageNamed(kAramaPage))
        return {{QStringLiteral("Sipariş Seç"), menuIcon("menu")},
                {QStringLiteral("Detaylı Arama"), menuIcon("search")}};
    return {{QStringLiteral("İşlemler"), menuIcon("check_box_outline")}};
}

QCoro::Task<> CubitForListe::onMenuSelectForIndex(QWidget *context, int index)
{
    if (isPageNamed(kAramaPage)) {
        // The index also picks the search form: 0 sends the plain form, 1 the detailed one.
        setMenuIndex(index);
        co_return;
    }
    showMessage(context, QStringLiteral("Sipariş bulunamadı."), MessageTypes::error);
}

// Index 1 on the search page falls through to the base class; only index 0 leaves the screen from
// here.
QCoro::Task<> CubitForListe::onGoBack(QWidget *context)
{
    if (isPageNamed(kIslemlerPage)) {
        // The menu index stays: back to the same kind of search.
        setPage(kAramaPage);
        co_return;
    }
    if (isPageNamed(kAramaPage) && getMenuIndex() == 0) {
        PageNavigator::instance().pop(context);
        co_return;
    }
    co_await CubitForLojistikFisiEdit::onGoBack(context);
}
