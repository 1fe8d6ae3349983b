#include "app/lupradin_route_table.h"

#include "app/features/chat/chat_details.h"
#include "app/features/chat/chat_users.h"
#include "app/features/check_in_check_out/konum_bildir.h"
#include "app/features/gorev_yonetimi/gorev_yonetimi_main_page.h"
#include "app/features/gorev_yonetimi/task_alert_dialogs.h"
#include "app/features/liste/sayfa_liste.h"
#include "app/features/satin_alma/sayfa_satin_alma_faturasi.h"
#include "app/features/satin_alma/sayfa_satin_alma_irsaliye.h"
#include "app/features/satin_alma/sayfa_satin_alma_siparis_topla.h"
#include "app/features/satis/create_irsaliye_screen.h"
#include "app/features/satis/fatura/create_fatura_screen.h"
#include "app/features/satis/siparis_aktar/sayfa_siparis_aktarma.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol.h"
#include "app/features/satis/siparis_kontrol_sevk/view/sayfa_siparis_kontrol_sevk.h"
#include "app/features/satis/siparis_olustur/sayfa_siparis_olustur.h"
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_toplama.h"
#include "app/features/satis/teklif/sayfa_siparis_teklif_olustur.h"
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi.h"
#include "app/features/sayim/sayfa_sayim_ana_sayfa.h"
#include "app/features/stok_islemleri/sayfa_raf_bilgisi.h"
#include "app/features/stok_islemleri/sayfa_raf_yerlestirme.h"
#include "app/features/stok_islemleri/sayfa_urun_bilgisi.h"
#include "app/features/stok_islemleri/sayfa_urun_guncelleme.h"
#include "app/features/sys/api_url_screen.h"
#include "app/features/sys/app_exit_screen.h"
#include "app/features/sys/app_preferences_screen.h"
#include "app/features/sys/auth_view.h"
#include "app/features/sys/home_page_screen.h"
#include "app/features/sys/module_menu_page.h"
#include "app/features/sys/sayfa_ambar_secimi.h"
#include "app/features/sys/sayfa_donem_secimi.h"
#include "app/features/sys/sayfa_route_error.h"
#include "app/features/sys/sayfa_yetki_hatasi.h"
#include "app/features/sys/select_printer.h"
#include "app/features/sys/select_ware_house_period_view.h"
#include "app/features/sys/splash_view.h"
#include "app/features/transfer_islemleri/sayfa_ambar_transferi.h"
#include "app/features/transfer_islemleri/sayfa_talep_toplama.h"
#include "app/lupradin_application.h"

namespace {

using S = const MyRouteSettings &;

// The screen's factory; until the screen exists its row opens the route-error page.
constexpr std::nullptr_t kNotBuiltYet = nullptr;

// A screen constructed without arguments.
template<typename Screen>
QWidget *screen(S)
{
    return new Screen;
}

// A screen that knows the route it stands on.
template<typename Screen>
QWidget *routed(S settings)
{
    return new Screen(settings);
}

std::vector<LupradinRouteRow> makeRows()
{
    const auto row = [](QStringList names, QString status, std::function<QWidget *(S)> screen) {
        return LupradinRouteRow{std::move(names), std::move(status), std::move(screen)};
    };
    // clang-format off
    return {
            // Session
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
            // Sales
            row({"/Satis/AnaSayfa"}, "Satış Menüsü", screen<SellingScreen>),
            row({"/Satis/Irsaliye"}, "Satış Siparişi İrsaliyesi",
                [](S settings) { return new CreateIrsaliyeScreen(settings); }),
            row({"/Satis/Fatura"}, "Satış Siparişi Faturası",
                [](S settings) { return new CreateFaturaScreen(settings); }),
            row({"/Satis/TeklifOlustur"}, "",
                [](S settings) { return new SayfaSiparisTeklifOlustur(settings); }),
            row({"/Satis/SiparisOlustur"}, "",
                [](S settings) { return new SayfaSiparisOlustur(settings); }),
            row({"/Satis/SiparisTopla"},
                "Sipariş Toplama",
                [](S settings) { return new SayfaSiparisToplama(settings); }),
            row({"/Debug"}, "", [](S settings) { return new SayfaSiparisToplama(settings); }),
            row({"/Satis/ToplamaFisi"},
                "Toplama Fişi",
                [](S settings) { return new SayfaToplamaFisi(settings); }),
            row({"/Satis/SiparisKontrol"},
                "Satış Siparişi Kontrolü",
                [](S settings) { return new SayfaSiparisKontrol(settings); }),
            row({"/Satis/SiparisSevk"},
                "Satış Siparişi Sevki",
                [](S settings) { return new SayfaSiparisSevk(settings); }),
            row({"/Satis/KontrolSevk"},
                "",
                [](S settings) { return new SayfaSiparisKontrolSevk(settings); }),
            row({"/Satis/SiparisAktarim"},
                "",
                [](S settings) { return new siparis_aktar::SayfaSiparisAktarma(settings); }),
            // Purchasing
            row({"/Satinalma/AnaSayfa"}, "Satın Alma Menüsü", screen<SatinAlmaScreen>),
            row({"/Satinalma/Irsaliye"}, "Satın Alma İrsaliyesi",
                [](S settings) { return new SayfaSatinAlmaIrsaliye(settings); }),
            row({"/Satinalma/SiparisTopla"}, "Mal Kabul",
                [](S settings) { return new SayfaSatinAlmaSiparisTopla(settings); }),
            row({"/Satinalma/Fatura"}, "Satın Alma Faturası",
                [](S settings) { return new SayfaSatinAlmaFaturasi(settings); }),
            // Record lists
            row({"/KayitListesi/AnaSayfa"}, "", screen<ListeIslemleriHomePage>),
            row({"/KayitListesi/Toplama"}, "", routed<SayfaListeToplama>),
            row({"/KayitListesi/Dogrulama"}, "", routed<SayfaListeDogrulama>),
            row({"/KayitListesi/SatisFaturasi"}, "", routed<SayfaListeSatisFatura>),
            row({"/KayitListesi/SatisSiparisi"}, "", routed<SayfaListeSatisSiparis>),
            row({"/KayitListesi/SatisIrsaliyesi"}, "", routed<SayfaListeSatisIrsaliye>),
            row({"/KonumBildir"}, "", screen<KonumBildir>),
            // Stock, transfers and counting
            row({"/Stok/AnaSayfa"}, "Stok İşlemleri Menüsü", screen<StokIslemleriHomePage>),
            row({"/Stok/Bilgi"}, "Ürün Bilgisi", screen<SayfaUrunBilgisi>),
            row({"/Stok/RafBilgisi"}, "Raf Bilgisi", screen<SayfaRafBilgisi>),
            row({"/Stok/RafYerlestirme"}, "Raf Yerleştirme", screen<SayfaRafYerlestirme>),
            row({"/Stok/Resim"}, "Ürün Resim Güncelleme", screen<SayfaResimGuncelleme>),
            row({"/Stok/Barkod"}, "Ürün Barkod Güncelleme", screen<SayfaUrunBarkodGuncelleme>),
            row({"/Stok/Agirlik"}, "Ürün Ağırlık Güncelleme",
                screen<SayfaUrunAgirlikGuncelleme>),
            row({"/Transfer/AnaSayfa"}, "Transfer İşlemleri Menüsü",
                screen<TransferIslemleriHomePage>),
            row({"/Transfer/Ambar"}, "Ambar Transferi", SayfaAmbarTransferi::create),
            row({"/Transfer/Talep"}, "", [](S settings) { return new SayfaTalepToplama(settings); }),
            row({"/Sayim/AnaSayfa"}, "Sayım İşlemleri", SayfaSayimAnaSayfa::create),
            // Tasks and chat
            row({"/Chat/AnaSayfa"}, "", screen<ChatUsers>),
            // The conversation sets chatDetailsKey to itself.
            row({"/Chat"},
                "",
                [](S settings) {
                    return new ChatDetails(LupradinRouteTable::textArgument(settings));
                }),
            // The dialogs reach the open page through its key.
            row({"/Gorev/AnaSayfa"},
                "",
                [](S) {
                    auto *page = new GorevYonetimiMainPage;
                    TaskAlertDialogs::key() = page;
                    return page;
                }),
    };
    // clang-format on
}

std::vector<LupradinRouteRow> &table()
{
    static std::vector<LupradinRouteRow> rows = makeRows();
    return rows;
}

} // namespace

const std::vector<LupradinRouteRow> &LupradinRouteTable::rows()
{
    return table();
}

bool LupradinRouteTable::setScreenFor(const QString &name, ScreenFactory factory)
{
    for (auto &r : table()) {
        if (r.names.contains(name, Qt::CaseSensitive)) {
            r.screen = std::move(factory);
            return true;
        }
    }
    return false;
}

const LupradinRouteRow *LupradinRouteTable::find(const QString &name)
{
    for (const auto &r : rows()) {
        if (r.names.contains(name, Qt::CaseSensitive))
            return &r;
    }
    return nullptr;
}

QWidget *LupradinRouteTable::screenFor(const MyRouteSettings &settings)
{
    const QString name = settings.nameOrEmpty();
    const LupradinRouteRow *row = find(name);
    if (row && !row->status.isEmpty())
        LupradinApplication::setCurrentStatus(row->status);
    QWidget *screen = row && row->screen ? row->screen(settings) : nullptr;
    return screen ? screen : routeErrorPage(name);
}

QWidget *LupradinRouteTable::routeErrorPage(const QString &name)
{
    return new SayfaRouteError(QStringLiteral("SAYFA: ") + name,
                               QStringLiteral("SAYFA BULUNAMADI"));
}

QString LupradinRouteTable::textArgument(const MyRouteSettings &settings)
{
    return settings.arguments.typeId() == QMetaType::QString ? settings.arguments.toString()
                                                             : QString();
}
