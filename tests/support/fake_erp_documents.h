#pragma once

#include "tests/support/fake_erp_server.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

// A small document world for the document engine and its flows. Sales order 101 "S-101" has
// line 12 (product 7, 2 in unit 1) and line 13 (product 7, 3 in unit 2); both units have factor
// 1 and nothing is shipped. Product 8 is in no order. Lot 3, shelf place 55 "A-01", warehouse 4
// (lines need a shelf place, "force_location") and picking 5, whose rows "Oku/siparis_satis/101"
// hands back as "toplama_satirlari". "BilgiHtml/siparis_satis" answers both views of the order.
// "Listele/SatirOzellikArama" gives the rows of the line attribute page by "template", those
// whose code holds the "searchtext". The line editor's product view ("Oku/urun/7" and
// "Oku/urun/8" with "template" "lupradin"), the lots of product 7 ("Listele/UrunLot") and the
// two waiting pictures under "GetAsset/Images/".
//
// Product 7's master data: reads go to "Oku/Urun/7", writes to "Oku/urun/7" (the server's own
// letter case), both by their "template"; a save changes what the next read gives. The shelf
// places of warehouses 4 and 6 ("Listele/RafAdresleri", a search by "filter_ambar", or a
// product's places by "filter_urun"), and the warehouse and customer lists ("Listele/Ambar",
// "Listele/Cari"; carriers with "tip" "kargo"), and the product search ("Listele/Urun"). With
// "islem" "siparis_aktarim" the warehouse list offers the targets of an order transfer, 4 and 8.
// "FisKayit/siparis_aktarim" moves order 101 to a warehouse above 0 and answers with
// `aktarimMessages`, after `aktarimDelayMs` of the clock.
class FakeErpDocuments
{
public:
    struct Unit
    {
        qint64 reference;
        QString code;
        double paket;
        double gonderi;
        QString barcodes[3];
    };
    struct Place
    {
        qint64 reference;
        QString code;
        qint64 ambar;
    };

    explicit FakeErpDocuments(FakeErpServer &server);

    static constexpr qint64 siparisRef = 101;
    static constexpr auto siparisNo = "S-101";
    static constexpr qint64 satir12 = 12;
    static constexpr qint64 satir13 = 13;
    static constexpr qint64 urun7 = 7;
    static constexpr qint64 urun8 = 8;
    static constexpr qint64 birim1 = 1;
    static constexpr qint64 birim2 = 2;
    static constexpr qint64 lot3 = 3;
    static constexpr auto lot3Code = "L-2026-03";
    static constexpr qint64 stokYeri55 = 55;
    static constexpr auto stokYeri55Code = "A-01";
    static constexpr qint64 ambar4 = 4;
    static constexpr qint64 ambar6 = 6;
    // "Listele/Urun" selects product 7 in unit 2 for its barcode, lists product 8 alone for
    // "U-8" and both for "U" (or "URUN", long enough for a wedge burst), and reads "A-01" as
    // shelf place 55.
    static constexpr auto urun7Barcode = "8690007";
    static constexpr qint64 toplama5 = 5;
    static constexpr qint64 ambar8 = 8;
    static constexpr auto bilgiHtml = "<p><b>S-101</b> Müşteri: Kuzey Market</p>";
    static constexpr auto listHtml = "<table><tr><td>U-7</td><td>5 AD</td></tr></table>";

    // The order's value as "Oku/siparis_satis/101" answers it.
    static boost::json::object siparis101();
    // A row of a standard list: what is not the reference and the code sits in "attributes".
    static boost::json::object listRow(qint64 reference,
                                       const char *code,
                                       boost::json::object attributes = {});
    static boost::json::object urun(qint64 reference);
    // The rows of picking 5 in the order the server lists them: two rows of product 7 that
    // apply, then rows without a line, a product or a quantity.
    static boost::json::array toplama5Rows();

    // The rows "Oku/siparis_satis/101" hands back; tests may change them before a load.
    boost::json::array toplamaRows = toplama5Rows();

    struct OzellikSatiri
    {
        qint64 reference;
        QString code;
    };
    // The rows "Listele/SatirOzellikArama" gives, by template.
    static std::vector<OzellikSatiri> ozellikSatirlari(const QString &templateName);

    static constexpr auto urun7Html = "<p><b>U-7</b> Zeytinyağı 1 L: stok 42</p>";
    static constexpr auto urun8Html = "<p><b>U-8</b> Çay 500 g: stok 9</p>";
    // Product 7 read as tracked by lot.
    bool urun7LotTakipli = false;
    // The lots "Listele/UrunLot" gives for product 7 (none for other products).
    std::vector<OzellikSatiri> urunLotlari{{lot3, QString::fromUtf8(lot3Code)},
                                           {4, QStringLiteral("L-2026-04")}};

    // Product 7's units as the editors read them: 1 "AD" (package 0, shipping 2.5) and 2 "KL"
    // (package 3, shipping 0).
    std::vector<Unit> units;
    boost::json::array unitRows() const;
    // Every shelf place; a search lists those of its "filter_ambar".
    std::vector<Place> places;
    // The places product 7 has, in the server's order, and its default place (0: none).
    std::vector<qint64> productPlaces{3, 9, 5};
    qint64 defaultPlace = 9;

    // The messages of a transfer that went through: one of each type.
    boost::json::object aktarimMessages{
            {"0", {{"text", "Stok yetersiz: U-7"}, {"type", "error"}}},
            {"1", {{"text", "Sipariş D-04 ambarına aktarıldı."}, {"type", "success"}}},
            {"2", {{"text", "Sevk tarihi geçmiş."}, {"type", "warning"}}},
            {"3", {{"text", "Toplama listesi yenilendi."}, {"type", "info"}}}};
    qint64 aktarimDelayMs = 0;

    // Order picking. The open orders "Listele/siparis_satis" lists and its attributes; order
    // 101 free at first.
    boost::json::array acikSiparisler{{{"reference", siparisRef},
                                       {"voucherNo", siparisNo},
                                       {"party_code", "C-21"},
                                       {"party_desc", "Kuzey Market"},
                                       {"line_count", 2},
                                       {"line_awaiting", 2}}};
    boost::json::object acikSiparisAttributes;
    // "Siparis/Toplaniyor": granted while empty, else refused with this message.
    QString toplamaRed;
    // The active picks "Listele/siparis_toplama" lists.
    boost::json::array toplamaKayitlari;
    // A shelf address "Listele/Urun" reads as a place without a reference.
    static constexpr auto stokYeriSiz = "RAF-0";
    // "FisKayit/siparis_toplama": a check or a save, with the save-as buttons on a save.
    bool kayitIrsaliyeButonu = true;
    bool kayitFaturaButonu = false;
    bool kontrolBasarili = true;

    // Sales invoice, offer and order: "FisKayit/fatura_satis", "FisKayit/satis_teklifi" and
    // "FisKayit/siparis_satis" check (refused while `satisKontrolBasarili` is false) and save
    // as reference `satisKayitRef`. "Listele/Urun" selects product 10 or 11 for its barcode and
    // reads `referanssizUrun` as one selected row without a reference.
    static constexpr qint64 urun10 = 10;
    static constexpr qint64 urun11 = 11;
    static constexpr auto urun10Barcode = "8690010";
    static constexpr auto urun11Barcode = "8690011";
    static constexpr auto referanssizUrun = "U-YOK";
    static constexpr qint64 satisKayitRef = 902;
    bool satisKontrolBasarili = true;

    // Order control. The saved pickings "Listele/siparis_toplama" lists for "filter_template"
    // "kayitli" (picking 900 of order 101, all 2 lines read); "Oku/SiparisToplama/900" reads
    // order 101 and "BilgiHtml/siparis" answers both views of order 101 as plain HTML text.
    // "FisKayit/siparis_dogrulama" answers a check and a save with these flags, both.
    static constexpr qint64 toplama900 = 900;
    static constexpr auto kontrolBilgiHtml = "<p><b>S-101</b> Kontrol: Kuzey Market</p>";
    static constexpr auto kontrolListHtml = "<table><tr><td>U-7</td><td>2 AD</td></tr></table>";
    // What "SmartSearch" answers for the barcode of picking 900, for FakeErpServer::enqueue.
    static FakeErpAnswer toplama900Smart(boost::json::object attributes
                                         = {{"tip", "siparis_toplama"},
                                            {"siparisRef", siparisRef},
                                            {"reference", toplama900}});
    boost::json::array kayitliToplamalar{{{"reference", toplama900},
                                          {"code", siparisNo},
                                          {"attributes",
                                           {{"siparis_reference", siparisRef},
                                            {"cari_kod", "C-21"},
                                            {"cari_unvan", "Kuzey Market"},
                                            {"karsilama_satir_sayisi", 2},
                                            {"karsilanan_satir_sayisi", 2}}}}};
    bool dogrulamaIrsaliyeButonu = true;
    bool dogrulamaFaturaButonu = true;
    bool dogrulamaFisButonu = true;

    // Purchasing. "SmartSearch" answers the supplier's papers `satinalmaKodu` (supplier 5 "C5",
    // number "IRS1", plate, 7 May 2024, carrier 8 "K8", e-document number) and the same without
    // an e-document number, refuses `reddedilenKod` and reads `dogrulamaKodu` as an order
    // control (order 55, picking 9); any other text is unknown. "FisKayit/irsaliye_satinalma"
    // and "FisKayit/satinalma_faturasi" check and save; a save is document 902 with its print
    // button.
    static constexpr auto satinalmaKodu = R"({"tip":"satinalma_irsaliyesi","no":"IRS1"})";
    static constexpr auto satinalmaKoduEttnsiz = R"({"tip":"satinalma_irsaliyesi","no":"IRS2"})";
    static constexpr auto reddedilenKod = R"({"tip":"satinalma_irsaliyesi","no":"X"})";
    static constexpr auto dogrulamaKodu = R"({"tip":"siparis_dogrulama","ref":55})";
    static constexpr auto satinalmaEttn = "3f1c9a2e-ETTN";
    static constexpr auto satinalmaPlaka = "34 KVR 507";
    bool satinalmaKontrolRed = false;
    // Record lists. "KayitListesi/<key>" lists `kayitSatirlari` of its key (full rows with counts
    // and collectors for "SiparisToplama" and "SiparisDogrulama", short rows for the others),
    // refuses with `kayitListesiRed` while it is set, and answers after `kayitListesiDelayMs`.
    // "KayitListesi/SiparisToplama/IslemListesi" answers `islemListesi` (its "{erp}" stands for
    // the server's own base address) after `islemListesiDelayMs`; the operations
    // "Islem/Onayla", "Islem/Iptal" and "Islem/Yazdir" answer one message each after
    // `islemDelayMs`. "LocationReported" gives `konumAttributes`, or a failure while
    // `konumHatasi` is set.
    static boost::json::array kayitTamSatirlar();
    static boost::json::array kayitKisaSatirlar();
    static boost::json::object islemListesiVarsayilan();
    std::map<QString, boost::json::array> kayitSatirlari;
    QString kayitListesiRed;
    qint64 kayitListesiDelayMs = 0;
    boost::json::object islemListesi = islemListesiVarsayilan();
    qint64 islemListesiDelayMs = 0;
    qint64 islemDelayMs = 0;
    boost::json::object konumAttributes{{"bildirildi", false}};
    bool konumHatasi = false;

    // Transfer requests. Request 9 "TL9" asks warehouse 3 "D-03" (no shelf places) for 5 of
    // product 10 on line 21; its rows "TalepAmbar/Liste" lists (free at first). The claim is
    // granted, the release answered, the check passes and the save gives reference 800; the line
    // list's HTML holds the links sort://kod/asc and satir_select://21, and "Listele/Ambar"
    // reads warehouse 3.
    static constexpr qint64 talepRef = 9;
    static constexpr auto talepNo = "TL9";
    static constexpr qint64 talepSatir21 = 21;
    static constexpr qint64 ambar3 = 3;
    static constexpr auto talepBilgiHtml = "<p><b>TL9</b> Talep eden: Şube 2</p>";
    boost::json::array talepListesi;
    static boost::json::object talep9();
    static boost::json::object talepRow(qint64 reference, const char *voucherNo);

    // Picking slips. Slip 345 holds lines 12 and 13 of order 101, slip 346 line 12; both read
    // as "Oku/toplama_fisi/<ref>" (for picking) and "Oku/kavrento_toplama_fisi/<ref>", and
    // "BilgiHtml/kavrento_toplama_fisi" answers both views. "Listele/toplama_fisi" lists
    // `toplamaFisleri` with `toplamaFisiAttributes`, "Listele/toplama_fisi_toplama" the active
    // slips `aktifToplamaFisleri`. A written reading ("ToplamaFisi/SatirYaz/<line>/<slip>") adds
    // its quantity to the line's "okunan_miktar"; "ToplamaFisi/SatirTemizle/<line>" wipes it.
    // "ToplamaFisi/FisKayit" answers as "FisKayit/siparis_toplama".
    static constexpr qint64 toplamaFisi345 = 345;
    static constexpr qint64 toplamaFisi346 = 346;
    static constexpr auto toplamaFisiHtml = "<p><b>TF-345</b> 2 satır, Kuzey Market</p>";
    boost::json::array toplamaFisleri;
    boost::json::object toplamaFisiAttributes;
    boost::json::array aktifToplamaFisleri;
    QString toplamaFisi345No = QStringLiteral("TF-345");
    // "ToplamaFisi/Toplaniyor": granted while empty, else refused with this message.
    QString toplamaFisiRed;
    // "ToplamaFisi/SiparistenOlustur/101": the slip made ("toplama_reference", 0: left out),
    // or, while not empty, these messages of a refusal.
    qint64 olusturulanToplamaFisi = toplamaFisi345;
    boost::json::object olusturmaRedMesajlari;
    // "ToplamaFisi/SatirYaz/...": refused with these messages while not empty.
    boost::json::object satirYazRedMesajlari;
    // Keys added to line 12 of every slip read ("__disabled", "__disabled_msg").
    boost::json::object satir12Ekleri;
    // What the server holds read of each line.
    std::map<qint64, double> okunanMiktarlar;

    // Stock counting. "Listele/Sayim" lists count 4 "SY-4" of warehouse "A1" as current and
    // count 3 "SY-3" as past; "Listele/Urun" selects product P (41) and Q (42) by their
    // barcodes and reads "R-01" as shelf place 61. "Sayim/SatirKaydet" answers as `satirKayit`
    // says, after `satirKayitDelayMs` of the clock; the HTML pages answer with fixed HTML.
    static constexpr qint64 sayimRef = 4;
    static constexpr auto sayimNo = "SY-4";
    static constexpr qint64 urunP = 41;
    static constexpr qint64 urunQ = 42;
    static constexpr auto urunPBarcode = "8680041";
    static constexpr auto urunQBarcode = "8680042";
    static constexpr qint64 rafR01 = 61;
    static constexpr auto rafR01Code = "R-01";
    static constexpr auto sayimBilgiHtml = "<p><b>SY-4</b> Ambar A1 sayımı</p>";
    static constexpr auto sayimListemHtml = "<p>Saydığım ürünler: U-41</p>";
    static constexpr auto sayimOneriHtml = "<p>Öneri: R-02 rafını sayınız</p>";
    static constexpr auto satirKayitHtml = "<p>U-41 sayıldı</p>";
    static constexpr auto satirKayitMesaji = "Satır kaydedildi.";
    enum class SayimListesi { dolu, bos, hata };
    SayimListesi sayimListesi = SayimListesi::dolu;
    enum class SatirKayit { kabulMesajli, kabulMesajsiz, red, zarfsiz, cevapsiz };
    SatirKayit satirKayit = SatirKayit::kabulMesajli;
    qint64 satirKayitDelayMs = 0;

    // Shipping and control-dispatch. Order 55 "S-55" reads as order 101 does; picking 9 of it is
    // checked. "Listele/siparis_toplama" lists `kontrolEdilenler` for "filter_template"
    // "sadece_kontrol_edilenler", without the row of a "delete_reference" (dropped for good),
    // and answers a "delete_siparis" with no rows; "Listele/siparis_dogrulama" lists
    // `dogrulamalar`. "FisKayit/siparis_sevk" and "FisKayit/siparis_kontrol_aktarim" check with
    // these save-as flags (left out when false) and save as reference 720.
    static constexpr qint64 siparis55 = 55;
    static constexpr qint64 toplama9 = 9;
    boost::json::array kontrolEdilenler;
    boost::json::array dogrulamalar;
    bool sevkIrsaliyeButonu = true;
    bool sevkFaturaButonu = true;

private:
    void addSevkHandlers();
    FakeErpAnswer kontrolEdilenlerAnswer(const FakeErpRequest &request);
    void addSatisHandlers();
    std::optional<FakeErpAnswer> satisUrunArama(const QString &text) const;
    void addPurchasingHandlers();
    void addToplamaFisiHandlers();
    FakeErpAnswer toplamaFisi(qint64 reference) const;
    FakeErpAnswer fisKayit(const FakeErpRequest &request) const;
    void addPickingHandlers();
    void addKontrolHandlers();
    FakeErpAnswer kayitliToplamalarAnswer() const;
    void addTalepHandlers();
    void addListeHandlers();
    void addSayimHandlers();
    FakeErpAnswer readUrun7(const FakeErpRequest &request);
    FakeErpAnswer writeUrun7(const FakeErpRequest &request);
    FakeErpAnswer shelfPlaces(const FakeErpRequest &request) const;
    FakeErpAnswer aktarim(const FakeErpRequest &request) const;
    const Place *place(qint64 reference) const;

    FakeErpServer &m_server;
};
