/*
 * Builds a module's menu from the menu tree, keeping just the entries the user has a right to. The
 * constructor and the application's rootRebuilt signal both lead to rebuild(), which refills
 * m_items and then replaces the whole inner page. buildBody() reads m_items and sizes the tiles
 * from the window, so the list has to be ready before it runs. Tiles come from makeMenuTile(),
 * with the home screen's height rule and background.
 */
#include "app/features/sys/module_menu_page.h"

#include "app/core/lupradin_menusu.h"
#include "app/features/sys/home_page_screen.h"
#include "app/features/sys/menu_tile.h"
#include "app/features/sys/session_widgets.h"
#include "shared/application/kavrento_application.h"
#include "shared/application/kavrento_menu_item.h"
#include "shared/base/util_for_colors.h"
#include "shared/extensions/color_scheme.h"
#include "shared/extensions/context_extension.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/my_navigator.h"
#include "shared/ui/page/page_navigator.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

// clang-format off
const ModuleMenuRow ModuleMenuPage::satis{"/Satis/AnaSayfa", "SATIŞ İŞLEMLERİ", "satis", "Satış Menüsü"};
// The third field selects the submenu in rebuild(); the fourth is handed to the tiles as the
// status to set on return.
const ModuleMenuRow ModuleMenuPage::satinalma{"/Satinalma/AnaSayfa", "SATIN ALMA İŞLEMLERİ", "satinalma", "Satın Alma Menüsü"};
const ModuleMenuRow ModuleMenuPage::liste{"/KayitListesi/AnaSayfa", "KAYIT LİSTELERİ", "liste", "Kayıt Listeleri Menüsü"};
const ModuleMenuRow ModuleMenuPage::stok{"/Stok/AnaSayfa", "STOK İŞLEMLERİ", "stok", "Stok İşlemleri Menüsü"};
const ModuleMenuRow ModuleMenuPage::transfer{"/Transfer/AnaSayfa", "TRANSFER İŞLEMLERİ", "transfer", "Transfer İşlemleri Menüsü"};
// clang-format on

ModuleMenuPage::ModuleMenuPage(ModuleMenuRow row, QWidget *parent)
    : QWidget(parent)
    , m_row(std::move(row))
{
    setObjectName(QStringLiteral("ModuleMenuPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Needs the layout created above, because rebuild() puts the page into layout().
    rebuild();
    // Rights can change under an open menu (a refreshed sign-in).
    connect(&KavrentoApplication::getApp(), &KavrentoApplication::rootRebuilt, this, [this] {
        rebuild();
    });
}

QColor ModuleMenuPage::tileColor(KavrentoMenuItem &item, const QColor &surface)
{
    // A colour text that cannot be read gives no value and falls through to `surface`. fromRgba()
    // keeps the alpha part, which the plain QColor(QRgb) constructor would ignore.
    if (const std::optional<QRgb> color = UtilForColors::smart(item.getAsPermission().color))
        return QColor::fromRgba(*color);
    return surface;
}

// Safe to repeat: the list is cleared first, and the former page is taken out before the new one
// goes in.
void ModuleMenuPage::rebuild()
{
    m_items.clear();
    const std::shared_ptr<KavrentoMenu> menu
            = LupradinMenusu::getInstance().getSubMenuFor(m_row.subMenuCode);
    for (const auto &item : menu->items()) {
        if (item->hasPermission())
            m_items.append(item);
    }
    if (m_page) {
        layout()->removeWidget(m_page);
        // Hidden at once so that old and new page are not seen together; the deletion waits for
        // the event loop, as code of the old page may still be running.
        m_page->hide();
        m_page->deleteLater();
    }
    CustomPageOptions options;
    // The body brings its own back arrow and title, so the page's bars stay off.
    options.showAppBar = false;
    options.showNavBar = false;
    // Must come after m_items is filled, since the tiles are made from that list.
    options.body = buildBody();
    m_page = new CustomPage(std::move(options));
    layout()->addWidget(m_page);
}

QWidget *ModuleMenuPage::buildBody()
{
    // The window the screen is shown in; this widget may not be in it yet.
    MyNavigator *navigator = KavrentoApplication::getApp().navigator();
    const QSize screen = navigator && navigator->window()->size().isValid()
                                 ? navigator->window()->size()
                                 : ContextExtension::deviceSize(this);
    // By the rule of tileHeight(), a window 800 high gives 56, one of 600 gives 50 instead of 42,
    // and one of 1200 gives 70 instead of 84.
    const int h = HomePageScreen::tileHeight(screen.height());
    // The fraction is cut off: a width of 411 gives 369.
    const int tileWidth = int(screen.width() * 0.9);

    QVBoxLayout *column = nullptr;
    // `column` is an output argument: it is null until this call sets it to the layout inside the
    // scroll area.
    QScrollArea *scroll = SessionWidgets::scrollColumn(column);
    column->setContentsMargins(8, 8, 8, 16);
    column->setSpacing(0);

    QToolButton *back = KitIcons::iconButton(
            QStringLiteral("arrow_back"), Qt::white, 26, 40, QStringLiteral("Geri"));
    back->setObjectName(QStringLiteral("backButton"));
    connect(back, &QToolButton::clicked, this, [this] { PageNavigator::instance().pop(this); });
    column->addWidget(back, 0, Qt::AlignLeft);

    auto *title = new QLabel(m_row.title);
    title->setObjectName(QStringLiteral("moduleTitle"));
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 700; color: white;"));
    column->addWidget(title);
    column->addSpacing(16);

    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("menuPanel"));
    auto *tiles = new QVBoxLayout(panel);
    tiles->setContentsMargins(0, 0, 0, 0);
    // A quarter of the tile height in whole pixels: 56 gives 14, 70 gives 17.
    tiles->setSpacing(std::min(20, h / 4));
    const QColor surface = ContextExtension::colorScheme(this).surface;
    // `this` is the widget from which a tapped tile later looks up its navigator.
    const MenuTileColumn tileColumn{this, tileWidth, h, m_row.returnStatus};
    // Counts the tiles shown, not the entries of the tree, so entries without a right leave no gap
    // in the slide-in order.
    int position = 0;
    for (const auto &item : std::as_const(m_items)) {
        tiles->addWidget(makeMenuTile(tileColumn, *item, tileColor(*item, surface), position),
                         0,
                         Qt::AlignHCenter);
        ++position;
    }
    column->addWidget(panel);
    // Takes up the spare height, which keeps a short menu at the top.
    column->addStretch(1);
    return scroll;
}

void ModuleMenuPage::paintEvent(QPaintEvent *)
{
    HomePageScreen::paintBackground(this);
}
