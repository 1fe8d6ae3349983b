/*
 * Holds the application's menu as one nested literal, built once and handed out by const
 * reference. The tree has two levels: sections, and below them the flows, whose codes begin with
 * the code of their section and a dot, as "stok.raf" does under "stok". The last four sections
 * have no flows and are opened directly through their own route. Nothing here checks codes or
 * routes, so a typing mistake shows up only where they are used.
 */
#include "app/core/lupradin_menu_table.h"

// The vector lives until the process ends, so a caller may keep its address. That matters because
// LupradinMenusu::setTable stores a pointer to the entries it gets and makes no copy.
const std::vector<LupradinMenuEntry> &lupradinMenuTable()
{
    // Built on the first call; the language makes sure this happens once even if several threads
    // arrive together. The fields are positional: code, route, caption, sub-menu. The first three
    // are all texts, so swapping two of them still compiles. Routes are not derived from codes:
    // "liste.toplama" belongs to "/KayitListesi/Toplama". LupradinRouteTable::find compares names
    // with their case, so a route must be spelled here exactly as in its row there.
    static const std::vector<LupradinMenuEntry> table = {
            {"satis",
             "/Satis/AnaSayfa",
             "Satış",
             {
                     {"satis.toplama_fisi", "/Satis/ToplamaFisi", "Toplama Fişi", {}},
                     {"satis.siparis_topla", "/Satis/SiparisTopla", "Sipariş Topla", {}},
                     {"satis.siparis_kontrol", "/Satis/SiparisKontrol", "Sipariş Kontrol", {}},
                     {"satis.kontrol_sevk", "/Satis/KontrolSevk", "Kontrol Sevk", {}},
                     {"satis.siparis_sevk", "/Satis/SiparisSevk", "Sipariş Sevk", {}},
                     {"satis.siparis_aktar", "/Satis/SiparisAktarim", "Sipariş Aktarım", {}},
                     {"satis.teslimat", "/Satis/Teslimat", "Teslimat", {}},
                     {"satis.irsaliye", "/Satis/Irsaliye", "Satış İrsaliyesi", {}},
                     {"satis.fatura", "/Satis/Fatura", "Satış Faturası", {}},
                     {"satis.teklif", "/Satis/TeklifOlustur", "Teklif Oluştur", {}},
                     {"satis.siparis", "/Satis/SiparisOlustur", "Sipariş Oluştur", {}},
             }},
            {"satinalma",
             "/Satinalma/AnaSayfa",
             "Satınalma",
             {
                     {"satinalma.topla", "/Satinalma/SiparisTopla", "Mal Kabul", {}},
                     {"satinalma.topla2", "/Satinalma/TopluMalKabul", "Toplu Mal Kabul", {}},
                     {"satinalma.teklif", "/Satinalma/TeklifOlustur", "Teklif Oluştur", {}},
                     {"satinalma.siparis", "/Satinalma/SiparisOlustur", "Sipariş Oluştur", {}},
                     {"satinalma.irsaliye", "/Satinalma/Irsaliye", "Satınalma İrsaliyesi", {}},
                     {"satinalma.fatura", "/Satinalma/Fatura", "Satınalma Faturası", {}},
             }},
            {"stok",
             "/Stok/AnaSayfa",
             "Stok İşlemleri",
             {
                     {"stok.urun", "/Stok/Bilgi", "Ürün Bilgisi", {}},
                     {"stok.raf", "/Stok/RafBilgisi", "Raf Bilgisi", {}},
                     {"stok.rafyerlestir", "/Stok/RafYerlestirme", "Raf Yerlestirme", {}},
                     {"stok.resim", "/Stok/Resim", "Ürün Resim Güncelleme", {}},
                     {"stok.barkod", "/Stok/Barkod", "Ürün Barkod Güncelleme", {}},
                     {"stok.agirlik", "/Stok/Agirlik", "Ürün Ağırlık Güncelleme", {}},
             }},
            {"transfer",
             "/Transfer/AnaSayfa",
             "Transfer İşlemleri",
             {
                     {"transfer.talep", "/Transfer/Talep", "Talep Karşılama", {}},
                     {"transfer.ambar", "/Transfer/Ambar", "Ambar Transferi", {}},
                     {"transfer.uretim", "/Transfer/UretimTalep", "Üretim Talep Karşılama", {}},
             }},
            {"liste",
             "/KayitListesi/AnaSayfa",
             "Kayıt Listeleri",
             {
                     {"liste.toplama", "/KayitListesi/Toplama", "Toplama Listesi", {}},
                     {"liste.dogrulama", "/KayitListesi/Dogrulama", "Doğrulama Listesi", {}},
                     {"liste.satissiparis", "/KayitListesi/SatisSiparisi", "Satış Siparişleri", {}},
                     {"liste.satisirsaliyesi", "/KayitListesi/SatisIrsaliyesi", "Satış İrsaliyesi", {}},
                     {"liste.satisfaturasi", "/KayitListesi/SatisFaturasi", "Satış Faturası", {}},
             }},
            {"chat",
             "/Chat/AnaSayfa",
             "Sohbet (Chat)",
             {
                     {"chat.user", "/Chat", "Sohbet Kullanıcısı", {}},
             }},
            {"sayim",
             "/Sayim/AnaSayfa",
             "Sayım İşlemleri",
             {
                     // Rights rather than screens: their route has no page.
                     {"sayim.stok_gizle", "/None/None", "Sayımda Stokları Gizle", {}},
                     {"sayim.otomatik_kaydet", "/None/None", "Sayımda Otomatik Kaydet", {}},
                     {"sayim.yoneticisi", "/None/None", "Sayım Yöneticisi", {}},
             }},
            {"ik", "/Ik/AnaSayfa", "İnsan Kaynakları", {}},
            {"gorev", "/Gorev/AnaSayfa", "Görev Kullanıcısı", {}},
            {"ayarlar", "/AyarlarAnaSayfa", "Ayarlar", {}},
            {"exit", "/Cikis", "Programdan Çıkış", {}},
    };
    // Handed out as const: the order and the content of the entries are fixed once the literal
    // above is built.
    return table;
}
