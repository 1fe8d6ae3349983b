/*
 * Maps route names to the screens they open. The rows are made on first use and live in one vector
 * that the rest of the code sees as const, while setScreenFor can swap the factory of a row in
 * place. A lookup goes by name through find, and its caller has to deal with two misses: no row at
 * all, or a row whose factory is still empty. For these there is a page that shows the name that
 * could not be opened. textArgument reads a route's argument for screens that expect a text.
 */
#include "app/core/lupradin_route_table.h"

#include "app/features/chat/chat_details.h"
#include "app/features/chat/chat_users.h"
#include "app/features/sys/api_url_screen.h"
#include "app/features/sys/app_exit_screen.h"
#include "app/features/sys/app_preferences_screen.h"
#include "app/features/sys/auth_view.h"
#include "app/features/sys/home_page_screen.h"
#include "app/features/sys/sayfa_ambar_secimi.h"
#include "app/features/sys/sayfa_donem_secimi.h"
#include "app/features/sys/sayfa_route_error.h"
#include "app/features/sys/sayfa_yetki_hatasi.h"
#include "app/features/sys/select_printer.h"
#include "app/features/sys/select_ware_house_period_view.h"
#include "app/features/sys/splash_view.h"

namespace {

using S = const MyRouteSettings &;

// The screen's factory; until the screen exists its row opens the route-error page.
constexpr std::nullptr_t kNotBuiltYet = nullptr;

// A screen constructed without arguments.
template<typename Screen>
QWidget *screen(S)
{
    // The widget is created without a parent, so whoever calls the factory has to take ownership.
    // The route's settings are ignored here; a screen that needs its argument gets a lambda of its
    // own, as the conversation does below.
    return new Screen;
}

// A row can carry several names for one screen, such as "/AuthView" and "/Authview". Both
// setScreenFor and find stop at the first row that holds the name, so a name repeated in a later
// row would never be reached.
std::vector<LupradinRouteRow> makeRows()
{
    // The std::function parameter is what lets one helper take a function template, a lambda or
    // kNotBuiltYet; a null pointer becomes an empty function that tests as false.
    const auto row = [](QStringList names, QString status, std::function<QWidget *(S)> screen) {
        return LupradinRouteRow{std::move(names), std::move(status), std::move(screen)};
    };
    // clang-format off
    return {
            // Session (subsystem 3)
            row({"/"}, "", screen<SplashView>),
            row({"/AuthView", "/Authview"}, "", screen<AuthView>),
            row({"/ApiUrlView"}, "", screen<ApiUrlScreen>),
            row({"/Settings/SelectWarehouse"}, "", screen<SayfaAmbarSecimi>),
            row({"/Settings/SelectPeriod"}, "", screen<SayfaDonemSecimi>),
            row({"/SelectWarehouseAndPeriodView"}, "", screen<SelectWareHousePeriodView>),
            row({"/HomePageScreen"}, "Ana Menü", screen<HomePageScreen>),
            row({"/AyarlarAnaSayfa"}, "Ayarlar", screen<AppPreferencesScreen>),
            row({"/Cikis"}, "Programdan Çıkış", screen<AppExitScreen>),
            row({"/SelectPrinter"}, "", screen<SelectPrinter>),
            row({"/Ik/AnaSayfa",
                 "/Satinalma/SiparisKontrol",
                 "/Satinalma/SiparisSevk",
                 "/Satinalma/TeklifOlustur",
                 "/Satinalma/SiparisOlustur"},
                "",
                [](S) { return new SayfaYetkiHatasi; }),
            // Sales (subsystems 5 and 6)
            row({"/Satis/AnaSayfa"}, "Satış Menüsü", kNotBuiltYet), // SellingScreen
            row({"/Satis/Irsaliye"},
                "Satış Siparişi İrsaliyesi",
                kNotBuiltYet),                                               // CreateIrsaliyeScreen
            row({"/Satis/Fatura"}, "Satış Siparişi Faturası", kNotBuiltYet), // CreateFaturaScreen
            row({"/Satis/TeklifOlustur"}, "", kNotBuiltYet),  // SayfaSiparisTeklifOlustur
            row({"/Satis/SiparisOlustur"}, "", kNotBuiltYet), // SayfaSiparisOlustur
            row({"/Satis/SiparisTopla"}, "Sipariş Toplama", kNotBuiltYet), // SayfaSiparisToplama
            row({"/Debug"}, "", kNotBuiltYet),                             // SayfaSiparisToplama
            row({"/Satis/ToplamaFisi"}, "Toplama Fişi", kNotBuiltYet),     // SayfaToplamaFisi
            row({"/Satis/SiparisKontrol"},
                "Satış Siparişi Kontrolü",
                kNotBuiltYet), // SayfaSiparisKontrol
            row({"/Satis/SiparisSevk"}, "Satış Siparişi Sevki", kNotBuiltYet), // SayfaSiparisSevk
            row({"/Satis/KontrolSevk"}, "", kNotBuiltYet),    // SayfaSiparisKontrolSevk
            row({"/Satis/SiparisAktarim"}, "", kNotBuiltYet), // SayfaSiparisAktarma
                                                              // Purchasing (subsystem 6)
            row({"/Satinalma/AnaSayfa"}, "Satın Alma Menüsü", kNotBuiltYet), // SatinAlmaScreen
            row({"/Satinalma/Irsaliye"},
                "Satın Alma İrsaliyesi",
                kNotBuiltYet), // SayfaSatinAlmaIrsaliye
            row({"/Satinalma/SiparisTopla"},
                "Mal Kabul",
                kNotBuiltYet), // SayfaSatinAlmaSiparisTopla
            row({"/Satinalma/Fatura"},
                "Satın Alma Faturası",
                kNotBuiltYet),                                        // SayfaSatinAlmaFaturasi
                                                                      // Record lists (subsystem 6)
            row({"/KayitListesi/AnaSayfa"}, "", kNotBuiltYet),        // ListeIslemleriHomePage
            row({"/KayitListesi/Toplama"}, "", kNotBuiltYet),         // SayfaListeToplama
            row({"/KayitListesi/Dogrulama"}, "", kNotBuiltYet),       // SayfaListeDogrulama
            row({"/KayitListesi/SatisFaturasi"}, "", kNotBuiltYet),   // SayfaListeSatisFatura
            row({"/KayitListesi/SatisSiparisi"}, "", kNotBuiltYet),   // SayfaListeSatisSiparis
            row({"/KayitListesi/SatisIrsaliyesi"}, "", kNotBuiltYet), // SayfaListeSatisIrsaliye
            row({"/KonumBildir"}, "", kNotBuiltYet),                  // KonumBildir
                                                                      // Warehouse (subsystem 7)
            row({"/Stok/AnaSayfa"}, "Stok İşlemleri Menüsü", kNotBuiltYet), // StokIslemleriHomePage
            row({"/Stok/Bilgi"}, "Ürün Bilgisi", kNotBuiltYet),             // SayfaUrunBilgisi(0)
            row({"/Stok/RafBilgisi"}, "Raf Bilgisi", kNotBuiltYet),         // SayfaRafBilgisi
            row({"/Stok/RafYerlestirme"}, "Raf Yerleştirme", kNotBuiltYet), // SayfaRafYerlestirme
            row({"/Stok/Resim"}, "Ürün Resim Güncelleme", kNotBuiltYet),    // SayfaResimGuncelleme
            row({"/Stok/Barkod"},
                "Ürün Barkod Güncelleme",
                kNotBuiltYet), // SayfaUrunBarkodGuncelleme
            row({"/Stok/Agirlik"},
                "Ürün Ağırlık Güncelleme",
                kNotBuiltYet), // SayfaUrunAgirlikGuncelleme
            row({"/Transfer/AnaSayfa"},
                "Transfer İşlemleri Menüsü",
                kNotBuiltYet),                                         // TransferIslemleriHomePage
            row({"/Transfer/Ambar"}, "Ambar Transferi", kNotBuiltYet), // SayfaAmbarTransferi
            row({"/Transfer/Talep"}, "", kNotBuiltYet),                // SayfaTalepToplama
            row({"/Sayim/AnaSayfa"},
                "Sayım İşlemleri",
                kNotBuiltYet),                         // SayfaSayimAnaSayfa
                                                       // Tasks and chat (subsystem 8)
            row({"/Chat/AnaSayfa"}, "", screen<ChatUsers>),
            // The conversation sets chatDetailsKey to itself.
            row({"/Chat"},
                "",
                [](S settings) {
                    // An argument that is not a text reaches the conversation as an empty one.
                    return new ChatDetails(LupradinRouteTable::textArgument(settings));
                }),
            row({"/Gorev/AnaSayfa"},
                "",
                kNotBuiltYet), // GorevYonetimiMainPage, key TaskAlertDialogs::key
    };
    // clang-format on
}

// The one writable access to the rows. It stays inside this unnamed namespace, so changes from
// outside go through setScreenFor.
std::vector<LupradinRouteRow> &table()
{
    // Made on the first call rather than at program start, so it does not depend on the order in
    // which static objects of different files are initialised.
    static std::vector<LupradinRouteRow> rows = makeRows();
    return rows;
}

} // namespace

const std::vector<LupradinRouteRow> &LupradinRouteTable::rows()
{
    return table();
}

// Gives a row its screen from outside this table, and returns false, changing nothing, if no row
// has the name. The factory belongs to the row and not to the single name: setting one for
// "/Satinalma/SiparisOlustur" also changes "/Ik/AnaSayfa" and the three other names in that row.
bool LupradinRouteTable::setScreenFor(const QString &name, ScreenFactory factory)
{
    for (auto &r : table()) {
        // The comparison respects case, which is why two spellings of the sign-in route are listed
        // as separate names.
        if (r.names.contains(name, Qt::CaseSensitive)) {
            // Names and status text stay as they are. An empty factory puts the row back into the
            // state of a screen that does not exist yet.
            r.screen = std::move(factory);
            return true;
        }
    }
    return false;
}

// The pointer leads into the static vector. It stays valid because rows are neither added nor
// removed after makeRows, and a factory set later is visible through it. A row that was found may
// still have an empty screen, so test it before calling; calling an empty std::function throws.
const LupradinRouteRow *LupradinRouteTable::find(const QString &name)
{
    for (const auto &r : rows()) {
        if (r.names.contains(name, Qt::CaseSensitive))
            return &r;
    }
    // Unknown names are an ordinary result here, not an error; routeErrorPage can make the page
    // for them.
    return nullptr;
}

QWidget *LupradinRouteTable::routeErrorPage(const QString &name)
{
    // A new page for each call, without a parent, like the pages from the factories.
    return new SayfaRouteError(QStringLiteral("SAYFA: ") + name,
                               QStringLiteral("SAYFA BULUNAMADI"));
}

// Only an argument that really holds a QString counts. QVariant would also convert a number, so 5
// would become "5"; the type test turns it into an empty text instead.
QString LupradinRouteTable::textArgument(const MyRouteSettings &settings)
{
    return settings.arguments.typeId() == QMetaType::QString ? settings.arguments.toString()
                                                             : QString();
}
