// The sales order's creation through the application against the fake ERP server: the loading
// page, the product page with its own field and one working line, the menu that opens the check
// and the save at any time, and what may follow a save.
#include "app/core/lupradin_menusu.h"
#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/view/flow_bottom_bar.h"
#include "app/features/satis/siparis_olustur/cubit_for_siparis_olustur.h"
#include "app/features/satis/siparis_olustur/sayfa_siparis_kontrol_and_save.h"
#include "app/features/satis/siparis_olustur/sayfa_siparis_olustur.h"
#include "app/features/satis/siparis_olustur/sayfa_siparis_olustur_urun_arama.h"
#include "app/features/sys/module_menu_page.h"
#include "shared/ui/controls/custom_button_colored.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>

namespace {

using Docs = FakeErpDocuments;
using namespace FlowScreenFinders;

// The route under which a wedge handler of this screen would be listed; the tests only assert that
// no such name is there.
const QString kRoute = QStringLiteral("/Satis/SiparisOlustur");
// Check and save both post to this one path, so only the dosave field tells them apart.
const QString kPath = QStringLiteral("FisKayit/siparis_satis");

class SalesOrderCreateTest : public ::testing::Test
{
protected:
    // The permission has to be granted before a menu is opened. The menu object is a single
    // instance shared by the tests of the process, so its cache is cleared to keep one test's menu
    // out of the next.
    SalesOrderCreateTest()
    {
        flow.grant({"satis.siparis"});
        LupradinMenusu::getInstance().clearCache();
    }

    // From the sales menu's tile; the loading page first.
    CubitForSiparisOlustur *openFromMenu()
    {
        // findChild returns the first tile it meets, which is enough because the fixture grants
        // satis.siparis alone. A method that returns a value can't use ASSERT, so a failed step is
        // recorded with EXPECT and null is handed back; callers assert on the result.
        EXPECT_TRUE(flow.openRoute("/Satis/AnaSayfa"));
        menu = qobject_cast<ModuleMenuPage *>(flow.top());
        CustomButtonColored *tile = menu ? menu->findChild<CustomButtonColored *>() : nullptr;
        EXPECT_NE(tile, nullptr);
        if (!tile)
            return nullptr;
        advance(1500);
        QTest::mouseClick(tile, Qt::LeftButton);
        settleWidgets();
        screen = qobject_cast<SayfaSiparisOlustur *>(flow.top());
        EXPECT_NE(screen, nullptr);
        return screen ? static_cast<CubitForSiparisOlustur *>(screen->holder()) : nullptr;
    }
    // Opened, past the loading page and ready: the page leaves the loading page after its
    // fixed delay, not after the warehouse's answer, whose redraw takes the field's focus away
    // for one turn of the event loop.
    CubitForSiparisOlustur *openProductPage()
    {
        // Two kinds of time meet here: the loading page's delay runs on the fixture's clock and is
        // moved by 200 ms, while the warehouse's answer and the focus need the real event loop and
        // are waited for up to 5 seconds. The pointer is returned even if one of these
        // expectations failed.
        CubitForSiparisOlustur *order = openFromMenu();
        advance(200);
        EXPECT_NE(products(), nullptr);
        EXPECT_TRUE(order
                    && QTest::qWaitFor(
                            [&] {
                                return !order->isPageLoading() && fieldEdit()
                                       && fieldEdit()->hasFocus();
                            },
                            5000));
        return order;
    }
    // Asked anew at each call, so it follows every change of page; null when no screen is open.
    QWidget *page() const { return screen ? screen->currentPage() : nullptr; }
    // Null while any other page is current, which is how the tests tell that the loading page is
    // still up.
    SayfaSiparisOlusturUrunArama *products() const
    {
        return qobject_cast<SayfaSiparisOlusturUrunArama *>(page());
    }
    FlowBottomBar *bar() const { return visibleBottomBar(screen); }
    void back()
    {
        // The arrow is looked up inside the current page. An ASSERT here ends this helper only,
        // and the calling test goes on.
        QToolButton *arrow = visibleBackArrow(page());
        ASSERT_NE(arrow, nullptr);
        QTest::mouseClick(arrow, Qt::LeftButton);
        settleWidgets();
    }
    QLineEdit *fieldEdit() const
    {
        return products() && products()->field() ? products()->field()->barcodeFocusNode()
                                                 : nullptr;
    }
    // A code typed (or scanned) into the focused field; its search has been asked.
    void type(const QString &code)
    {
        // The field must already hold the focus. The count is taken before typing, so the wait is
        // for one search more than before, for example from 3 to 4. On return the search has been
        // asked but perhaps not answered; callers wait for its effect themselves.
        QLineEdit *edit = fieldEdit();
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->hasFocus());
        const int searches = flow.erp.countOf("Listele/Urun");
        QTest::keyClicks(edit, code);
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor(
                [&] { return flow.erp.countOf("Listele/Urun") == searches + 1; }, 5000));
    }
    template<typename Steps>
    QStringList cardsOf(Steps steps)
    {
        advance(2000); // no card waits for the one before
        flow.cards.clear();
        steps();
        for (int i = 0; i < 10; ++i)
            advance(500);
        return flow.cards;
    }
    void advance(qint64 ms)
    {
        // Moves the fixture's clock and lets the widgets catch up. It doesn't wait for the server,
        // so whatever depends on an answer also needs a qWaitFor.
        flow.clock.advance(ms);
        settleWidgets();
    }
    int saves(bool dosave) const
    {
        // Counts since the last clearRequests: true for saves, false for checks. A request whose
        // dosave is neither word is counted in neither.
        int n = 0;
        for (const FakeErpRequest &r : flow.erp.requestsTo(kPath))
            n += r.field("dosave") == (dosave ? "true" : "false");
        return n;
    }
    // "Kayıt" from the menu and its answer.
    void saveFromMenu()
    {
        // Entry 3 is "Kayıt". The button appears only with the outcome of the save, so the
        // requests can be counted as soon as this returns.
        ASSERT_TRUE(flow.tapBottomEntry(3));
        advance(500);
        ASSERT_TRUE(QTest::qWaitFor([&] { return buttonWith(page(), "Menüye Geri Dön"); }, 5000));
    }

    FlowFixture flow;
    // Both are QPointers because these widgets are closed during the tests: they turn null instead
    // of dangling.
    QPointer<ModuleMenuPage> menu;
    QPointer<SayfaSiparisOlustur> screen;
};

TEST_F(SalesOrderCreateTest, TheLoadingPageLeadsToTheFocusedFieldAndTheWedgeHasNoHandler)
{
    CubitForSiparisOlustur *order = openFromMenu();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(flow.app().currentStatus, "Satış Menüsü");
    EXPECT_TRUE(shows(page(), "Bilgiler Yükleniyor"));
    // This wait runs in real time and leaves the fixture's clock alone, so the 199 ms below still
    // count from the opening.
    ASSERT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf("Listele/Ambar") == 1; }, 5000));
    EXPECT_EQ(flow.erp.requestsTo("Listele/Ambar").front().field("reference"), "4");
    // The delay is pinned at its edge: at 199 ms there is no product page yet, and one more
    // millisecond brings it.
    advance(199);
    EXPECT_EQ(products(), nullptr);
    advance(1);
    ASSERT_NE(products(), nullptr);
    EXPECT_EQ(order->getCurrentPageName(), "cari");
    EXPECT_LT(order->pageState().forcedMenuIndex, 0);
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->selectedIndex(), 0);
    EXPECT_EQ(fieldEdit()->placeholderText(), "Ürün Barkodu / Raf");
    ASSERT_TRUE(QTest::qWaitFor([&] { return fieldEdit()->hasFocus(); }, 2000));
    saveScreenshot(flow.root(), "sales_order_products");
    EXPECT_EQ(order->fis().getFisTuruAsString(), "siparis_satis");

    // The wedge's bursts reach the application's main handler only.
    EXPECT_FALSE(flow.app().keyboardListener.handlerNames().contains(kRoute));
    // A search would need time to go out, so the clock is moved and the requests are settled
    // first; without that the zeros below could hold merely because they were read too early.
    flow.wedge(QString::fromUtf8(Docs::urun10Barcode));
    advance(1000);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);
    EXPECT_EQ(order->getSatirSayisi(), 0);
}

TEST_F(SalesOrderCreateTest, EachCodeGoesIntoTheOneWorkingLine)
{
    CubitForSiparisOlustur *order = openProductPage();
    ASSERT_NE(order, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fieldEdit()->hasFocus(); }, 2000));
    const QString p10 = QString::fromUtf8(Docs::urun10Barcode);
    const QString p11 = QString::fromUtf8(Docs::urun11Barcode);
    struct Step
    {
        QString code;
        qint64 product; // of line 1 afterwards
        double quantity;
        qint64 shelf;
        // Empty when the step must show no card.
        QString card;
    };
    // The order matters, as each step starts from the line the one before left. Product 10 is
    // chosen with quantity 0, then counted to 1 and 2; product 11 replaces it and starts at 0
    // again. The shelf's code sets the shelf and empties the product, and product 10 then keeps
    // that shelf. The last two codes fail: they show a card and leave the line as it was.
    const Step steps[] = {
            {p10, Docs::urun10, 0, 0, {}},
            {p10, Docs::urun10, 1, 0, {}},
            {p10, Docs::urun10, 2, 0, {}},
            {p11, Docs::urun11, 0, 0, {}},
            {QString::fromUtf8(Docs::stokYeri55Code), 0, 0, Docs::stokYeri55, {}},
            {p10, Docs::urun10, 0, Docs::stokYeri55, {}},
            {"XYZ-404", Docs::urun10, 0, Docs::stokYeri55, "Ürün Bulunamadı !."},
            {QString::fromUtf8(Docs::referanssizUrun),
             Docs::urun10,
             0,
             Docs::stokYeri55,
             "Ürün kayıt numarası belirtilmemiş."},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.code.toStdString());
        advance(2000); // no card waits for the one before
        flow.cards.clear();
        type(step.code);
        // The answer has come when the line or the cards show it.
        const auto answered = [&] {
            // After a failing code the line already matches, so the line alone would count as
            // answered at once; the card is what shows that the answer came.
            const std::shared_ptr<FisSatiri> line = order->fis().getSatir(false);
            return line->getUrunRef() == step.product && line->miktar == step.quantity
                   && line->stokYeri->reference == step.shelf
                   && (step.card.isEmpty() || flow.cards.contains(step.card));
        };
        EXPECT_TRUE(QTest::qWaitFor(answered, 5000));
        // Two more seconds on the clock let a late or second card appear before the whole list is
        // compared.
        for (int i = 0; i < 4; ++i)
            advance(500);
        EXPECT_EQ(order->getSatirSayisi(), 1);
        EXPECT_EQ(flow.cards, step.card.isEmpty() ? QStringList() : QStringList{step.card});
        // The next step types into this field without clearing or clicking it, so it must be left
        // empty and focused.
        EXPECT_EQ(fieldEdit()->text(), "");
        EXPECT_TRUE(fieldEdit()->hasFocus());
        // The lines are never shown.
        EXPECT_EQ(page()->findChild<FisSatirListesi *>(), nullptr);
        EXPECT_EQ(page()->findChild<FisSatiriGuncellemeEkrani *>(), nullptr);
    }
    EXPECT_EQ(flow.erp.requestsTo("Listele/Urun").front().field("smart"), "true");

    // Several rows are listed; a picked one goes into the working line, with the list gone.
    type("URUN");
    ASSERT_TRUE(QTest::qWaitFor([&] { return products()->searchResult()->hasItems(); }, 5000));
    settleWidgets();
    auto *found = page()->findChild<ArananUrunListesi *>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->cards().size(), 2);
    saveScreenshot(flow.root(), "sales_order_found_products");
    // The index counts from 0, so this picks the second of the two cards, product 8.
    found->select(1);
    settleWidgets();
    const std::shared_ptr<FisSatiri> line = order->fis().getSatir(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return line->getUrunRef() == Docs::urun8; }, 5000));
    // A picked product starts at 0, like one whose code is entered for the first time.
    EXPECT_EQ(line->miktar, 0);
    EXPECT_EQ(order->getSatirSayisi(), 1);
    settleWidgets();
    EXPECT_EQ(page()->findChild<ArananUrunListesi *>(), nullptr);
    EXPECT_EQ(fieldEdit()->text(), "");
}

TEST_F(SalesOrderCreateTest, TheMenuOpensEveryPageAndBackStepsDown)
{
    CubitForSiparisOlustur *order = openProductPage();
    ASSERT_NE(order, nullptr);
    // Kept to prove identity: a page built anew would differ from this pointer, or leave it null.
    QPointer<SayfaSiparisOlusturUrunArama> first = products();

    // Both entries show the one product page with their own entry marked.
    ASSERT_TRUE(flow.tapBottomEntry(1));
    EXPECT_EQ(order->getCurrentPageName(), "urun_arama");
    EXPECT_EQ(products(), first.data());
    EXPECT_EQ(bar()->selectedIndex(), 1);
    ASSERT_TRUE(flow.tapBottomEntry(0));
    EXPECT_EQ(order->getCurrentPageName(), "cari");
    EXPECT_EQ(products(), first.data());
    EXPECT_EQ(bar()->selectedIndex(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fieldEdit()->hasFocus(); }, 2000));

    // The check without customer or lines; a publish on it posts a new one.
    ASSERT_TRUE(flow.tapBottomEntry(2));
    ASSERT_NE(qobject_cast<siparis_olustur::SayfaSiparisKontrolAndSave *>(page()), nullptr);
    EXPECT_TRUE(shows(page(), "Kontrol"));
    advance(500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return saves(false) == 1; }, 5000));
    // A copy, so the second check posted further down doesn't change what is examined here.
    const FakeErpRequest check = flow.erp.requestsTo(kPath).front();
    EXPECT_EQ(check.fieldNames(),
              (QStringList{"fis", "reference", "template", "dosave", "bearer"}));
    EXPECT_EQ(check.field("template"), "lupradin");
    EXPECT_EQ(check.field("reference"), "0");
    EXPECT_THAT(check.field("fis").toStdString(),
                testing::HasSubstr("\"fis_turu\":\"siparis_satis\""));
    // Nothing in the order has changed; the publish alone takes the count of checks from 1 to 2.
    order->refreshScreen();
    settleWidgets();
    advance(500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return saves(false) == 2; }, 5000));

    // Back steps down the menu to the product page, where it asks.
    back();
    EXPECT_EQ(order->getCurrentPageName(), "urun_arama");
    EXPECT_EQ(bar()->selectedIndex(), 1);
    back();
    EXPECT_EQ(order->getCurrentPageName(), "cari");
    EXPECT_EQ(bar()->selectedIndex(), 0);
    back();
    KitDialog *question = nullptr;
    // The question need not be a child of the page, so all widgets of the application are searched
    // and hidden dialogs are passed over.
    for (QWidget *w : QApplication::allWidgets())
        if (auto *d = qobject_cast<KitDialog *>(w); d && d->isVisible())
            question = d;
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(shows(question, "Yapılan Değişiklikler Kaybolacak!"));
    tapWidget(buttonWith(question, "Tamam"), "Tamam");
    settleWidgets();
    EXPECT_EQ(flow.top(), menu.data());
    // Only checks were posted on the way; leaving through the question saves nothing.
    EXPECT_EQ(saves(true), 0);
}

TEST_F(SalesOrderCreateTest, AfterTheSaveEveryWayOnlyLeavesAndNothingIsSavedTwice)
{
    // -1: back, -2: "Menüye Geri Dön", else the menu entry.
    for (const int how : {-1, -2, 0, 1, 2, 3}) {
        SCOPED_TRACE(how);
        // Each round starts with no recorded requests, so the count of 1 and the use of front()
        // below hold for every round, not just the first.
        flow.erp.clearRequests();
        CubitForSiparisOlustur *order = openProductPage();
        ASSERT_NE(order, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fieldEdit()->hasFocus(); }, 2000));
        type(QString::fromUtf8(Docs::urun10Barcode));
        // type() returns before the answer, and a save sent too early would lack the product that
        // the posted fis is searched for.
        ASSERT_TRUE(QTest::qWaitFor(
                [&] { return order->fis().getSatir(false)->getUrunRef() == 10; }, 5000));

        // Straight from the menu, without a check.
        saveFromMenu();
        EXPECT_EQ(saves(false), 0);
        ASSERT_EQ(saves(true), 1);
        const FakeErpRequest save = flow.erp.requestsTo(kPath).front();
        EXPECT_EQ(save.field("template"), "lupradin");
        EXPECT_THAT(save.field("fis").toStdString(), testing::HasSubstr("U-10"));
        EXPECT_EQ(bar()->selectedIndex(), 3);
        if (how == -1)
            saveScreenshot(flow.root(), "sales_order_saved");
        // All six ways must end on the sales menu, even entry 3, the same "Kayıt" that has just
        // saved.
        if (how == -1)
            back();
        else if (how == -2)
            tapWidget(buttonWith(page(), "Menüye Geri Dön"), "Menüye Geri Dön");
        else
            ASSERT_TRUE(flow.tapBottomEntry(how));
        settleWidgets();
        EXPECT_EQ(flow.top(), menu.data());
        // Gives a second save the time to show itself before the count is read again.
        advance(1000);
        EXPECT_EQ(saves(true), 1);
        // Takes the sales menu off as well, so that the next round opens it afresh.
        flow.navigator()->pop();
        settleWidgets();
    }
}

} // namespace
