// Control-dispatch end to end against the fake server: the checked pickings and their cards,
// the opening of a picking by card and by smart barcode, and the server's check and save.
#include "app/features/satis/siparis_kontrol_sevk/state/cubit_for_siparis_kontrol_sevk.h"
#include "app/features/satis/siparis_kontrol_sevk/view/sayfa_siparis_kontrol_sevk.h"
#include "app/features/satis/siparis_kontrol_sevk/view/sayfa_siparis_kontrol_sevk_arama.h"
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_kontrol_and_save.h"
#include "shared/base/app_error_handler.h"
#include "tests/support/order_flow_test.h"
#include "tests/support/screenshot.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kRoute = QStringLiteral("/Satis/KontrolSevk");
const QString kSearch = QStringLiteral("Listele/siparis_dogrulama");
const QString kRead55 = QStringLiteral("Oku/siparis_satis/55");
const QString kAktarim = QStringLiteral("FisKayit/siparis_kontrol_aktarim");
using H = CubitForSiparisKontrolSevk;

class ControlDispatchTest : public OrderFlowTest<SayfaSiparisKontrolSevk, H>
{
protected:
    ControlDispatchTest()
    {
        // Three rows for three ways of showing a card: 9 is complete and has a picker; 10 sends
        // its counts as strings, 3 of 5, and picker 0; 11 has no total count and a picker
        // reference that is not a number.
        flow.documents.dogrulamalar
                = {FakeErpDocuments::listRow(9,
                                             "S-55",
                                             {{"siparis_reference", 55},
                                              {"cari_kod", "C-55"},
                                              {"cari_unvan", "Batı Ticaret"},
                                              {"karsilama_satir_sayisi", 5},
                                              {"karsilanan_satir_sayisi", 5},
                                              {"toplayan_kullanici_reference", 4},
                                              {"toplayan_kullanici_adsoyad", "Ayşe Kaya"},
                                              {"toplayan_kullanici_username", "ayse"},
                                              {"toplama_zamani", "2025-03-01 14:30:00"}}),
                   FakeErpDocuments::listRow(10,
                                             "S-56",
                                             {{"cari_kod", "C-56"},
                                              {"karsilama_satir_sayisi", "5"},
                                              {"karsilanan_satir_sayisi", "3"},
                                              {"toplayan_kullanici_reference", 0},
                                              {"toplayan_kullanici_username", "veli"}}),
                   FakeErpDocuments::listRow(11,
                                             "S-57",
                                             {{"karsilanan_satir_sayisi", 2},
                                              {"toplayan_kullanici_reference", "yok"},
                                              {"toplayan_kullanici_username", "can"}})};
    }

    // Opens the route and lets the loading page lead on to the search.
    H *open()
    {
        // Null tells the test that the route did not open; the tests stop on it with ASSERT_NE.
        if (!showScreen(kRoute))
            return nullptr;
        recordMessages();
        return holder();
    }
    // The route opened by a scanned smart barcode from the home menu.
    H *openBySmartBarcode(boost::json::object attributes)
    {
        // The attributes vary from test to test while the scanned text stays the same, so a
        // different outcome comes from the smart result and not from the barcode.
        openByScan("satis.kontrol_sevk",
                   FakeErpDocuments::toplama900Smart(std::move(attributes)),
                   R"({"tip":"siparis_dogrulama","ref":9})");
        return holder();
    }
    // value() gives null for an index past the last card instead of failing on it.
    QWidget *card(int index) const { return cards("toplamaRef", true).value(index); }
    // Lets the check or save container post (500 ms after it starts) and waits for its answer.
    void letPost(int count) { letSavePagePost<SayfaSiparisSevkKontrolAndSave>(kAktarim, count); }
};

TEST_F(ControlDispatchTest, TheSearchListsTheCheckedPickingsByTheirAttributes)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(flow.app().currentStatus, "Kontrol Sevk");
    ASSERT_TRUE(settleRequests());
    // With no request left open and the clock not yet moved, the search must not have been sent:
    // it waits for the advance below.
    EXPECT_EQ(flow.erp.countOf(kSearch), 0);
    // The delay of 100 starts with the request, so the loading state can be checked between the
    // advance of 200 that sends the search and the next one of 100 that lets the answer through.
    flow.erp.script(kSearch,
                    FakeErpAnswer::envelope({{"lines", flow.documents.dogrulamalar}}).after(100));
    flow.clock.advance(200);
    ASSERT_TRUE(waitFor(kSearch, 1));
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
    EXPECT_TRUE(h->isPageLoading());
    const FakeErpRequest first = flow.erp.requestsTo(kSearch).front();
    EXPECT_EQ(first.field("template"), "lupradin");
    EXPECT_EQ(first.field("source"), "siparis_sevk");
    // The fields must be missing altogether; an empty value would fail too.
    for (const char *absent : {"filter_template", "searchtext", "fisno"})
        EXPECT_FALSE(first.hasField(QString::fromLatin1(absent))) << absent;
    flow.clock.advance(100);
    ASSERT_TRUE(QTest::qWaitFor([h] { return !h->isPageLoading(); }, 5000));
    settleWidgets();

    const QStringList shown = texts();
    // Equal counts shrink to one, "5 SATIR"; unequal ones show collected and total, "3 SATIR / 5
    // SATIR". The leading number is the place in the list, and "2025-03-01 14:30:00" becomes
    // "01-03-2025 14:30".
    for (const char *text : {"SİPARİŞ KONTROL SEVK",
                             "Lütfen Sevk İçin Siparişi Seçiniz",
                             "1. Sipariş No : S-55",
                             "C-55",
                             "Batı Ticaret",
                             "5 SATIR",
                             "Ayşe Kaya @ 01-03-2025 14:30",
                             "2. Sipariş No : S-56",
                             "3 SATIR / 5 SATIR",
                             "3. Sipariş No : S-57"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
    // Picker 0 or no number shows no picker; a missing count shows no count.
    EXPECT_EQ(shown.count("Toplayan: "), 1);
    // contains() compares whole texts. The third row has 2 collected lines but no total, so
    // neither a lone "2 SATIR" nor a unit without its number may appear.
    EXPECT_FALSE(shown.contains("2 SATIR"));
    EXPECT_FALSE(shown.contains(" SATIR"));
    shootTheCards("control_dispatch_search");

    struct PickerCase
    {
        const char *reference;
        bool shown;
    };
    // The whole part decides: "4.7" counts as 4 and has a picker, while "0.5" counts as 0 and has
    // none. Empty and non-numeric text behave like 0.
    for (const PickerCase &c : {PickerCase{"4", true},
                                PickerCase{"4.7", true},
                                PickerCase{"0", false},
                                PickerCase{"0.5", false},
                                PickerCase{"", false},
                                PickerCase{"abc", false}})
        EXPECT_EQ(SayfaSiparisKontrolSevkArama::hasPicker(QString::fromLatin1(c.reference)),
                  c.shown)
                << c.reference;
}

TEST_F(ControlDispatchTest, ACardOpensThePickingsCheckAndBothTargetsReachTheSave)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    flow.clock.advance(200);
    ASSERT_TRUE(waitFor(kSearch, 1));
    ASSERT_TRUE(QTest::qWaitFor([h] { return !h->isPageLoading(); }, 5000));
    settleWidgets();
    flow.clock.advance(1000);
    tap(card(0));
    ASSERT_TRUE(waitForPage(H::kDogrulamaAktarim));
    EXPECT_EQ(h->getMenuIndex(), 0);
    // The card's picking is remembered in the holder and sent with the read of its order.
    EXPECT_EQ(h->secilenToplamaRef, 9);
    const FakeErpRequest read = flow.erp.requestsTo(kRead55).front();
    EXPECT_EQ(read.field("toplamaRef"), "9");
    EXPECT_EQ(read.field("fisToplanacak"), "false");
    EXPECT_EQ(flow.app().currentStatus, "Satış Siparişi Sevki");
    EXPECT_EQ(flow.app().subPage, "S-55");
    // The order arrives with quantities already collected; without them the check would have
    // nothing to pass on.
    EXPECT_GT(h->fis().getSatirFromReference(12)->getKarsilananMiktar(), 0);

    // Running number of posts to the endpoint, since letPost() waits for a total. The first check
    // is 1, the waybill's save and new check are 2 and 3, the invoice's 4 and 5, and the check
    // after the search is 6.
    int posts = 1;
    letPost(posts);
    EXPECT_EQ(flow.erp.requestsTo(kAktarim).back().field("toplama_reference"), "9");
    // No target has been chosen yet, so the check posts the waybill as its default.
    EXPECT_EQ(flow.erp.requestsTo(kAktarim).back().field("hedef_belge"), "irsaliye");
    EXPECT_TRUE(texts().contains("Sipariş Satır Sayısı : 2"));
    shoot("control_dispatch_check");
    // Entry 1 is the save, as selectedEntry() shows below. Picked from the menu it must be
    // refused, with the check still on screen; the two buttons lead there.
    ASSERT_NO_FATAL_FAILURE(expectEntryRefused(1, H::kDogrulamaAktarim));

    // Both targets run in one visit, so the second save also shows that a target can be changed
    // after an earlier save.
    for (const char *target : {"irsaliye", "fatura"}) {
        SCOPED_TRACE(target);
        const QString caption = QString::fromLatin1(target) == QLatin1String("fatura")
                                        ? QStringLiteral("Fatura Olarak Kaydet")
                                        : QStringLiteral("İrsaliye Olarak Kaydet");
        tap(buttonNamed(caption));
        ASSERT_TRUE(h->isPageNamed(H::kDogrulamaAktarimKayit));
        EXPECT_EQ(selectedEntry(), 1);
        letPost(++posts);
        const FakeErpRequest save = flow.erp.requestsTo(kAktarim).back();
        EXPECT_EQ(save.field("dosave"), "true");
        EXPECT_EQ(save.field("hedef_belge"), target);
        EXPECT_EQ(save.field("toplama_reference"), "9");
        // Back from the save checks again.
        AppErrorHandler::detach(h->onGoBack(screen), "test");
        settleWidgets();
        ASSERT_TRUE(h->isPageNamed(H::kDogrulamaAktarim));
        letPost(++posts);
        // The renewed check goes to the same endpoint as the save, and "dosave" is what tells them
        // apart.
        EXPECT_EQ(flow.erp.requestsTo(kAktarim).back().field("dosave"), "false");
    }

    // Back from the check: the search's first tab, which searches again.
    flow.clock.advance(1000);
    AppErrorHandler::detach(h->onGoBack(screen), "test");
    settleWidgets();
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
    EXPECT_EQ(h->getMenuIndex(), 0);
    // The title differs from the "Kontrol Sevk" of the first opening and from the check's "Satış
    // Siparişi Sevki", so it shows that going back sets its own.
    EXPECT_EQ(flow.app().currentStatus, "Satış Siparişi Kontrol Sevki");
    ASSERT_TRUE(waitFor(kSearch, 2));
    ASSERT_TRUE(QTest::qWaitFor([h] { return !h->isPageLoading(); }, 5000));
    settleWidgets();

    // The check entered again starts from the waybill once more.
    tap(card(0));
    ASSERT_TRUE(waitForPage(H::kDogrulamaAktarim));
    letPost(++posts);
    // The loop ended on "fatura", so a target kept from the last visit would show up here.
    EXPECT_EQ(flow.erp.requestsTo(kAktarim).back().field("hedef_belge"), "irsaliye");
}

TEST_F(ControlDispatchTest, TheSmartBarcodeOfACheckedPickingOpensItsCheck)
{
    // "siparisRef" is the order to read and "reference" the picking, the same pair, 55 and 9, that
    // the first card carries.
    H *h = openBySmartBarcode({{"tip", "siparis_dogrulama"}, {"siparisRef", 55}, {"reference", 9}});
    ASSERT_NE(h, nullptr);
    // The opened screen has taken the result, so it cannot be applied a second time.
    EXPECT_FALSE(flow.app().pendingSmartResult.has_value());
    ASSERT_TRUE(waitForPage(H::kDogrulamaAktarim));
    // The same advance that sends the search in the other tests; here the page must stay on the
    // check and no search may follow.
    flow.clock.advance(200);
    settleWidgets();
    EXPECT_TRUE(h->isPageNamed(H::kDogrulamaAktarim));
    // This field is filled by the tap on a card. On this way in it stays 0, yet the read and the
    // post below still carry 9, so code that needs the picking's number must not rely on this
    // field alone.
    EXPECT_EQ(h->secilenToplamaRef, 0);
    ASSERT_EQ(flow.erp.countOf(kRead55), 1);
    EXPECT_EQ(flow.erp.requestsTo(kRead55).front().field("toplamaRef"), "9");
    EXPECT_EQ(flow.erp.requestsTo(kRead55).front().field("fisToplanacak"), "false");
    letPost(1);
    const FakeErpRequest check = flow.erp.requestsTo(kAktarim).back();
    EXPECT_EQ(check.field("toplama_reference"), "9");
    EXPECT_EQ(check.field("hedef_belge"), "irsaliye");
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf(kSearch), 0);
}

TEST_F(ControlDispatchTest, ASmartResultWithoutAPickingOpensTheSearch)
{
    // The order is given but the picking is not. That is not enough for the check: the order is
    // not even read, and the user gets the search as on a normal opening.
    H *h = openBySmartBarcode({{"tip", "siparis_dogrulama"}, {"siparisRef", 55}});
    ASSERT_NE(h, nullptr);
    flow.clock.advance(200);
    ASSERT_TRUE(waitForPage(H::kSiparisArama));
    EXPECT_TRUE(waitFor(kSearch, 1));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf(kRead55), 0);
    EXPECT_EQ(h->getFisReference(), 0);
}

TEST_F(ControlDispatchTest, ASmartResultWhoseOrderCannotBeReadOpensTheSearch)
{
    // The answer arrives as a normal envelope but its value is an empty object, so the failure
    // lies in the content and not in the request.
    flow.erp.script(kRead55, FakeErpAnswer::envelope({{"value", boost::json::object()}}));
    H *h = openBySmartBarcode({{"tip", "siparis_dogrulama"}, {"siparisRef", 55}, {"reference", 9}});
    ASSERT_NE(h, nullptr);
    // Unlike the case without a picking, the order is asked for first, and the search follows once
    // the read has brought nothing.
    ASSERT_TRUE(waitFor(kRead55, 1));
    flow.clock.advance(200);
    ASSERT_TRUE(waitForPage(H::kSiparisArama));
    EXPECT_EQ(h->getMenuIndex(), 0);
    EXPECT_TRUE(waitFor(kSearch, 1));
    flow.clock.advance(2000);
    settleWidgets();
    // contains() compares whole entries, so the message is accepted both with and without its
    // closing line break. On failure the cards that did appear are printed.
    EXPECT_TRUE(flow.cards.contains("Fiş okunamadı.\n") || flow.cards.contains("Fiş okunamadı."))
            << flow.cards.join(" | ").toStdString();
}

} // namespace
