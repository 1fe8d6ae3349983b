// Scans belong to the page on top: a page, dialog or picker over a flow keeps them from the
// document behind it, and the flow has them again once it is closed. With the listener off a
// flow's scan field keeps the focus, so that every scan a wedge types lands there. The scan
// fields empty themselves once the flow has their text, and one Enter sends one search.
#include "app/features/common/controls/fis_satir_karti.h"
#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/view/raf_bilgisi_ekleme_sayfasi.h"
#include "app/features/satis/create_irsaliye_screen.h"
#include "app/features/satis/cubit_for_satis_irsaliye.h"
#include "app/features/satis/sayfa_satis_irsaliye_urun_arama.h"
#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_arama.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_toplama.h"
#include "app/features/stok_islemleri/sayfa_raf_yerlestirme.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/ui/controls/custom_check_box.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/lists/listable_item_list_model.h"
#include "shared/ui/lists/object_selection_list_page.h"
#include "shared/ui/lists/slidable_row.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Docs = FakeErpDocuments;
using namespace FlowScreenFinders;

// scan() and the product tests send this one code again and again, so what shows that a scan
// arrived is the quantity on the lines, not a new kind of product.
const QString kBarcode = QString::fromUtf8(Docs::urun7Barcode);

// Looks at each top-level widget itself and then at the dialogs below it, and returns the first
// match. A dialog that is already closing does not count even if still visible, so a test that has
// just pressed a button does not pick up the old dialog. Null when none is open.
KitDialog *openDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<KitDialog *>(w); d && d->isVisible() && !d->isClosing())
            return d;
        for (auto *d : w->findChildren<KitDialog *>())
            if (d->isVisible() && !d->isClosing())
                return d;
    }
    return nullptr;
}

// Runs through all matches without stopping, so the last visible one wins, whereas withProperty()
// returns the first. Without a name the search gets a null QString, which matches widgets of any
// object name. A null root gives null, so polling loops can pass a page or editor that does not
// exist yet.
template<typename W>
W *visibleChild(QWidget *root, const char *name = nullptr)
{
    if (!root)
        return nullptr;
    W *found = nullptr;
    for (W *w : root->findChildren<W *>(name ? QString::fromLatin1(name) : QString()))
        if (w->isVisible())
            found = w;
    return found;
}

// Compares the property as text. A widget without the property yields an empty string and so does
// not match a non-empty value. A null root gives null, which lets callers poll while
// waybillEditor() has nothing to return.
QWidget *withProperty(QWidget *root, const char *property, const char *value)
{
    if (!root)
        return nullptr;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (w->isVisible() && w->property(property).toString() == QLatin1String(value))
            return w;
    return nullptr;
}

// The ASSERT leaves only this function: after a null widget the test is marked as failed but the
// caller runs on, unless it asks HasFatalFailure() itself. The click lands 8 pixels from the top
// left corner, not in the centre, so that point has to hit the part of the widget that reacts.
void tap(QWidget *w)
{
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, 8));
    settleWidgets();
}

// Sums over all lines, so a scan that raises an existing line is seen as well as one that adds a
// line. One line going from 1 to 2 changes the sum from 1 to 2 while the line count stays 1.
double totalQuantity(const TemelLojistikFisi &fis)
{
    double sum = 0;
    for (const auto &line : fis.satirlar)
        sum += line->miktar;
    return sum;
}

// GoogleTest builds a new object of this class for each test, so the request log, the clock and
// the open pages start afresh and no test depends on the order they run in. The helpers open a
// flow up to its scanning state and keep the page in a member for the later checks.
class ScanOwnershipTest : public ::testing::Test
{
protected:
    // The rights are granted before a test opens any route. The strings stok.raf, stok.barkod,
    // stok.resim and stok.agirlik are the same ones the first test looks for in the "right"
    // property of the editor's buttons, so the two lists have to change together.
    ScanOwnershipTest()
    {
        flow.fixture->root->resize(450, 700);
        flow.grant({"satis.irsaliye",
                    "satinalma.topla",
                    "stok.raf",
                    "stok.barkod",
                    "stok.resim",
                    "stok.agirlik",
                    "stok.rafyerlestir"});
    }

    // The listener off, as on a fresh install: no flow registers a handler, the fields type.
    void listenerOff()
    {
        // Tests call this before they open the flow under test, because the flag has to be off by
        // the time a page decides whether to listen. The window is then made active, since
        // QApplication::focusWidget(), on which typeScan() relies, needs an active window to
        // report a field.
        flow.app().rawKeboardListener = false;
        flow.root()->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(flow.root()->window()));
    }

    // A wedge with the listener off types into whatever holds the focus; with none, the keys
    // reach the window and are lost.
    void typeScan(const QString &code)
    {
        // The focus is read once for the code and again for the Enter, because typing may move it.
        // If a page took the focus away half way, the Enter would go to the new holder, just as
        // with a real keyboard.
        QWidget *target = QApplication::focusWidget();
        QTest::keyClicks(target ? target : flow.root()->window(), code);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : flow.root()->window(),
                        Qt::Key_Return);
        settleWidgets();
    }

    // One scan through the listener, and the second a flow waits before it submits a scan
    // that came on another of its pages.
    void scan()
    {
        // The second passes on the test clock, not in real time. The method does not wait for the
        // server's answers, so a caller follows it with settleRequests() or a qWaitFor() on the
        // result it expects.
        flow.wedge(kBarcode);
        flow.clock.advance(1000);
        settleWidgets();
    }

    // Counts product searches since the log was last cleared, so most checks take the number
    // before a scan and compare with it afterwards.
    int searches() const { return flow.erp.countOf("Listele/Urun"); }

    // The sales waybill with its customer chosen and one scanned line under edit.
    CubitForSatisIrsaliye *openWaybill()
    {
        // EXPECT is used throughout, since ASSERT needs a function that returns void. A wrong page
        // is therefore reported and answered with null, which the caller has to check before it
        // uses the holder.
        EXPECT_TRUE(flow.openRoute("/Satis/Irsaliye"));
        waybill = qobject_cast<CreateIrsaliyeScreen *>(flow.top());
        EXPECT_NE(waybill, nullptr);
        if (!waybill)
            return nullptr;
        auto *h = static_cast<CubitForSatisIrsaliye *>(waybill->holder());
        // The warehouse arrives by itself after the page has opened. The customer is set only once
        // it is there, so that the waybill is complete before the first scan and the late answer
        // does not fall into the middle of the test.
        EXPECT_TRUE(QTest::qWaitFor([&] { return h->getAmbarRef() == Docs::ambar4; }, 5000));
        h->setCariFromListableItem(SimpleListableItem::fromMap(
                {{"reference", 31}, {"code", "C-31"}, {"desc", "Kuzey Market"}}));
        settleWidgets();
        return h;
    }
    CubitForSatisIrsaliye *waybillHolder() const
    {
        return waybill ? static_cast<CubitForSatisIrsaliye *>(waybill->holder()) : nullptr;
    }
    // The editor exists only while the product page is the current page of the waybill. On a pick
    // page the cast fails and the result is null, and it may also change while answers redraw the
    // page, so callers ask again rather than keep the pointer.
    FisSatiriGuncellemeEkrani *waybillEditor() const
    {
        auto *products
                = waybill ? qobject_cast<SayfaSatisIrsaliyeUrunArama *>(waybill->currentPage())
                          : nullptr;
        return products ? products->editor() : nullptr;
    }
    // A scan the waybill takes: its search, then the line it adds to.
    bool waybillTakes(double quantityBefore)
    {
        // Waits for the sum to rise above the given value, up to five seconds of real time. With 0
        // it waits for the first scanned line. The widgets are settled on each pass so that the
        // answer to the search can reach the waybill before the sum is read.
        return QTest::qWaitFor(
                [&] {
                    settleWidgets();
                    return totalQuantity(waybillHolder()->fis()) > quantityBefore;
                },
                5000);
    }

    // Order picking on order 101, its scanning page with the scanned line under edit.
    CubitForSiparisToplama *openPicking()
    {
        // The steps build on each other: the order list has to be loaded before a card can be
        // found, and the tap on the card has to load the order's page before scans have a line to
        // go to. As in openWaybill(), failures are reported with EXPECT and a wrong page returns
        // null.
        EXPECT_TRUE(flow.openRoute("/Satis/SiparisTopla"));
        picking = qobject_cast<SayfaSiparisToplama *>(flow.top());
        EXPECT_NE(picking, nullptr);
        if (!picking)
            return nullptr;
        auto *h = static_cast<CubitForSiparisToplama *>(picking->holder());
        settleWidgets();
        flow.clock.advance(200);
        EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return flow.erp.countOf("Listele/siparis_satis") >= 1 && !h->isPageLoading();
                },
                5000));
        settleWidgets();
        flow.clock.advance(1000);
        // Order cards are recognised by their siparisRef property. The loop runs to the end but
        // keeps the first hit. With an empty list the card stays null and tap() reports the
        // failure.
        QWidget *card = nullptr;
        for (QWidget *w : picking->currentPage()->findChildren<QWidget *>())
            if (w->property("siparisRef").isValid() && !card)
                card = w;
        tap(card);
        EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return h->isPageNamed(CubitForSiparisToplama::kSiparisInfo)
                           && !h->isPageLoading();
                },
                5000));
        settleWidgets();
        return h;
    }
    // Null until a line is under edit and that line has its inner line, which is the state before
    // the first scan. Callers either wait for a result or count null as 0.
    std::shared_ptr<FisSatiri> pickingReading() const
    {
        auto *h = static_cast<CubitForSiparisToplama *>(picking->holder());
        const auto line = h->getSatirForEdit();
        return line ? line->getKarsilamaSatiriForEdit(true) : nullptr;
    }

    FlowFixture flow;
    // QPointers become null by themselves when the navigator deletes the page, so waybillHolder()
    // and waybillEditor() answer null after the flow is closed instead of following a dead
    // pointer.
    QPointer<CreateIrsaliyeScreen> waybill;
    QPointer<SayfaSiparisToplama> picking;
};

// What opens over a flow's scanning page, and how the user leaves it again.
struct Cover
{
    // Both steps return void so that ASSERT can be used inside them. Such an ASSERT ends only the
    // step, which is why the loop over the covers checks for a fatal failure after each call.
    const char *name;
    std::function<void()> open;
    std::function<void()> close;
};

// All covers run on one open waybill, one after the other. Each round ends with a scan that the
// waybill takes, which leaves it with a line under edit for the next round. The covers that need
// the line editor therefore come before the pick pages, which are opened through the holder.
TEST_F(ScanOwnershipTest, PagesDialogsAndPickersOverTheWaybillKeepItsScans)
{
    CubitForSatisIrsaliye *h = openWaybill();
    ASSERT_NE(h, nullptr);
    scan();
    ASSERT_TRUE(waybillTakes(0));
    ASSERT_NE(waybillEditor(), nullptr);

    // Distinguishes a cover pushed by the navigator from one that is shown inside the waybill. The
    // pick pages only replace the waybill's current page, so flow.top() stays the same and the
    // later check of the top page does not apply to them.
    const auto pushedOver = [this] {
        return flow.top() != waybill.data();
    };
    const auto popPage = [this] {
        flow.navigator()->pop();
        settleWidgets();
    };
    // Builds the opening step for a button found by property. The property and value are kept as
    // plain pointers, which works because the table passes string literals that live as long as
    // the program; a temporary string would be gone by the time the step runs.
    const auto editorButton = [this](const char *property, const char *value) {
        return [this, property, value] {
            ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return withProperty(waybillEditor(), property, value) != nullptr; },
                    5000));
            // The button is looked up again after the wait instead of being carried out of it,
            // since the editor may still be redrawn by answers.
            QAbstractButton *button = qobject_cast<QAbstractButton *>(
                    withProperty(waybillEditor(), property, value));
            ASSERT_NE(button, nullptr);
            button->click();
            settleWidgets();
        };
    };
    const auto pickPage = [this, h](const char *name) {
        return [this, h, name] {
            h->setPage(QString::fromLatin1(name), 0);
            settleWidgets();
            ASSERT_NE(qobject_cast<ObjectSelectionListPage *>(waybill->currentPage()), nullptr);
        };
    };
    // Leaves through the page's own back button. popPage would be wrong here, because nothing was
    // pushed and the pop would close the waybill itself.
    const auto pickBack = [this] {
        tap(visibleChild<QToolButton>(waybill->currentPage(), "objectSelectionBack"));
    };

    const Cover covers[] = {
            {"line editor's shelf page",
             [this] {
                 QLineEdit *shelf = nullptr;
                 ASSERT_TRUE(QTest::qWaitFor(
                         [&] {
                             shelf = visibleChild<QLineEdit>(waybillEditor(), "rafYeriField");
                             return shelf != nullptr;
                         },
                         5000));
                 tap(shelf);
                 ASSERT_NE(qobject_cast<RafBilgisiEklemeSayfasi *>(flow.top()), nullptr);
             },
             popPage},
            {"line editor's lot page", editorButton("ozellik", "lot"), popPage},
            {"line editor's project page", editorButton("ozellik", "project"), popPage},
            {"shelf update page", editorButton("right", "stok.raf"), popPage},
            {"barcode update page", editorButton("right", "stok.barkod"), popPage},
            {"picture update page", editorButton("right", "stok.resim"), popPage},
            {"weight update page", editorButton("right", "stok.agirlik"), popPage},
            {"back question",
             [this] {
                 // On the page as it stands once the last scan's answers have redrawn it.
                 ASSERT_TRUE(settleRequests());
                 settleWidgets();
                 // The Escape goes to the page widget directly, so it does not depend on where the
                 // focus is. The question appears as a dialog, which is awaited because it need
                 // not be open when the key event returns.
                 QTest::keyClick(visibleChild<CustomPage>(waybill->currentPage()), Qt::Key_Escape);
                 ASSERT_TRUE(QTest::qWaitFor([] { return openDialog() != nullptr; }, 2000));
             },
             [] {
                 ASSERT_NE(openDialog(), nullptr);
                 QPushButton *cancel = openDialog()->button(QString::fromUtf8("İptal"));
                 ASSERT_NE(cancel, nullptr);
                 cancel->click();
                 settleWidgets();
             }},
            {"line list's Bilgi",
             [this] {
                 // The line's shelf place chosen, back ends the editing: the line list. The
                 // last scan's answers may still be rebuilding the editor.
                 QLineEdit *shelf = nullptr;
                 ASSERT_TRUE(QTest::qWaitFor(
                         [&] {
                             shelf = visibleChild<QLineEdit>(waybillEditor(), "rafYeriField");
                             return shelf != nullptr;
                         },
                         5000));
                 // The way to the line list has three steps: the shelf field opens the shelf page,
                 // choosing A-01 returns to the editor with a place set, and the back arrow then
                 // ends the editing. Skipping the choice would leave the line without its place,
                 // and the list would not follow.
                 tap(shelf);
                 QAbstractButton *a01 = nullptr;
                 ASSERT_TRUE(QTest::qWaitFor(
                         [&] {
                             a01 = buttonWith(flow.top(), "A-01");
                             return a01 != nullptr;
                         },
                         5000));
                 tap(a01);
                 tap(visibleBackArrow(waybill->currentPage()));
                 auto *list = visibleChild<FisSatirListesi>(waybill->currentPage());
                 ASSERT_NE(list, nullptr);
                 ASSERT_FALSE(list->cards().isEmpty());
                 QPushButton *bilgi = nullptr;
                 // The button belongs to the first card's row actions and is found by its trimmed
                 // text, so blanks around the label do not matter. It is clicked by click() rather
                 // than by mouse, so the row need not be slid open first.
                 for (QPushButton *b : list->cards().at(0)->row()->actionButtons())
                     if (b->text().trimmed() == QLatin1String("Bilgi"))
                         bilgi = b;
                 ASSERT_NE(bilgi, nullptr);
                 bilgi->click();
                 settleWidgets();
             },
             popPage},
            {"customer pick page", pickPage("cari_secim"), pickBack},
            {"warehouse pick page", pickPage("ambar_secim"), pickBack},
    };
    for (const Cover &cover : covers) {
        SCOPED_TRACE(cover.name);
        cover.open();
        if (::testing::Test::HasFatalFailure())
            return;
        const bool page = pushedOver();
        // Requests that the cover itself sends on opening have to be finished before the count is
        // taken. Otherwise a late one would be blamed on the scan that follows.
        ASSERT_TRUE(settleRequests());
        const size_t sent = flow.erp.requests().size();
        const double quantity = totalQuantity(h->fis());
        const int lines = h->getSatirSayisi();

        scan();
        ASSERT_TRUE(settleRequests());
        // The total of all requests is compared, not only the product searches, so a cover that
        // reacts to the scan with a request of its own fails here too.
        EXPECT_EQ(flow.erp.requests().size(), sent) << "a request went out behind it";
        EXPECT_EQ(totalQuantity(h->fis()), quantity);
        EXPECT_EQ(h->getSatirSayisi(), lines);
        if (page) {
            EXPECT_NE(flow.top(), waybill.data()) << "the page on top stays";
        }

        cover.close();
        if (::testing::Test::HasFatalFailure())
            return;
        EXPECT_EQ(flow.top(), waybill.data());
        // Read only after the cover is closed, so that the increase belongs to the second scan.
        // With a quantity of 1 before the cover, the covered scan leaves 1 and this scan has to
        // bring it above 1.
        const int before = searches();
        scan();
        EXPECT_TRUE(QTest::qWaitFor([&] { return searches() > before; }, 5000))
                << "the flow has its scans again";
        EXPECT_TRUE(waybillTakes(quantity));
    }
}

TEST_F(ScanOwnershipTest, TheOrderLineViewsShelfPageKeepsThePickingsScans)
{
    CubitForSiparisToplama *h = openPicking();
    ASSERT_NE(h, nullptr);
    scan();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pickingReading() != nullptr; }, 5000));
    settleWidgets();
    // The line object is held through its shared pointer, and the later checks read the quantity
    // from this same object. They rely on the flow raising it in place: with 1 before, the scan
    // behind the shelf page leaves 1 and the one after it gives 2.
    const auto reading = pickingReading();
    const double before = reading->miktar;

    QLineEdit *shelf = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                shelf = visibleChild<QLineEdit>(picking->currentPage(), "rafYeriField");
                return shelf != nullptr;
            },
            5000));
    tap(shelf);
    ASSERT_NE(qobject_cast<RafBilgisiEklemeSayfasi *>(flow.top()), nullptr);
    ASSERT_TRUE(settleRequests());
    const int found = searches();
    scan();
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(searches(), found);
    EXPECT_EQ(reading->miktar, before);

    flow.navigator()->pop();
    settleWidgets();
    scan();
    EXPECT_TRUE(QTest::qWaitFor([&] { return reading->miktar == before + 1; }, 5000));
}

TEST_F(ScanOwnershipTest, TheGoodsReceiptsDatePickerKeepsItsScans)
{
    ASSERT_TRUE(flow.openRoute("/Satinalma/SiparisTopla"));
    QWidget *screen = flow.top();
    settleWidgets();
    flow.clock.advance(200);
    settleWidgets();
    QWidget *icon = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // The icon appears only once the page has its data, so the widgets are settled on
                // each pass and the search is repeated until a visible one is found.
                settleWidgets();
                icon = visibleChild<QWidget>(screen, "dateIcon");
                return icon != nullptr;
            },
            5000));
    tap(icon);
    ASSERT_NE(openDialog(), nullptr);
    ASSERT_TRUE(settleRequests());
    const size_t sent = flow.erp.requests().size();
    scan();
    ASSERT_TRUE(settleRequests());
    // The picker has no list to search and the receipt must not search either, so not a single
    // request may go out while the dialog is open.
    EXPECT_EQ(flow.erp.requests().size(), sent);

    openDialog()->button(QString::fromUtf8("İptal"))->click();
    settleWidgets();
    const int before = searches();
    scan();
    EXPECT_TRUE(QTest::qWaitFor([&] { return searches() > before; }, 5000));
}

TEST_F(ScanOwnershipTest, TheSettingsSwitchHoldsAtOnceForTheHomeMenu)
{
    const QString smart = QStringLiteral(R"({"t":"fis","ref":881})");
    flow.erp.script("SmartSearch",
                    FakeErpAnswer::envelope({{"attributes", {{"tip", "ambar_transferi"}}}}));
    // A fresh install: the switch is off and the home menu registered no main handler.
    flow.app().rawKeboardListener = false;
    flow.app().keyboardListener.unRegisterSubmitAction(
            QString::fromLatin1(RawKeyboardListenerForApp::kMainHandlerKey));
    ASSERT_TRUE(flow.openRoute("/HomePageScreen"));
    ASSERT_TRUE(flow.openRoute("/AyarlarAnaSayfa"));
    QWidget *settings = flow.top();
    // Finds the switch by its label text on each call. The page is captured by reference, so once
    // settings points to a newly opened settings page the same lambda searches that one. The cast
    // on the last return gives both returns one type, which the lambda needs.
    const auto box = [&] {
        for (auto *b : settings->findChildren<CustomCheckBox *>()) {
            auto *label = b->findChild<QLabel *>("customCheckBoxLabel");
            if (b->isVisible() && label
                && label->text() == QString::fromUtf8("Otomatik Klavye Dinle"))
                return b;
        }
        return static_cast<CustomCheckBox *>(nullptr);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return box() != nullptr; }, 5000));

    struct Step
    {
        bool on;
        // The count runs on over all steps and is not reset: ticked gives 1, unticked leaves it at
        // 1, ticked again gives 2.
        int searches;
    };
    for (const Step step : {Step{true, 1}, Step{false, 1}, Step{true, 2}}) {
        SCOPED_TRACE(step.on ? "ticked" : "unticked");
        // A tap only toggles, so the box first has to show the opposite of the wanted state.
        // Without this wait, a tap on a box that has not yet taken over the stored value could
        // switch the wrong way.
        ASSERT_TRUE(QTest::qWaitFor([&] { return box() && box()->box()->isChecked() != step.on; },
                                    5000));
        tap(box());
        ASSERT_TRUE(
                QTest::qWaitFor([&] { return flow.app().rawKeboardListener == step.on; }, 5000));
        // Back on the home menu, a smart barcode is searched, or not.
        flow.navigator()->pop();
        settleWidgets();
        flow.wedge(smart);
        ASSERT_TRUE(settleRequests());
        EXPECT_EQ(flow.erp.countOf("SmartSearch"), step.searches);
        ASSERT_TRUE(flow.openRoute("/AyarlarAnaSayfa"));
        settings = flow.top();
    }
}

TEST_F(ScanOwnershipTest, WithTheListenerOffTheScanFieldTakesEveryScanOfABurst)
{
    listenerOff();
    struct Burst
    {
        const char *flow;
        std::function<bool()> open;
        std::function<double()> counted;
    };
    const Burst bursts[] = {
            {"sales waybill",
             [this] {
                 CubitForSatisIrsaliye *h = openWaybill();
                 if (!h)
                     return false;
                 h->setPage("urun", 1);
                 settleWidgets();
                 return true;
             },
             [this] {
                 return totalQuantity(waybillHolder()->fis());
             }},
            {"order picking",
             [this] {
                 CubitForSiparisToplama *h = openPicking();
                 if (!h)
                     return false;
                 EXPECT_TRUE(flow.tapBottomEntry(2));
                 return true;
             },
             [this] {
                 const auto reading = pickingReading();
                 // Before the first scan there may be no line, which counts as 0. The first scan
                 // then has to bring 1, as for the waybill.
                 return reading ? reading->miktar : 0.0;
             }},
    };
    for (const Burst &burst : bursts) {
        SCOPED_TRACE(burst.flow);
        ASSERT_TRUE(burst.open());
        // The user arrives on the scanning page, whose field takes the focus.
        ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    // Being visible is not enough: the reader's own field must hold the focus, or
                    // the first typed scan would go elsewhere and the count would lag from the
                    // start.
                    settleWidgets();
                    auto *reader = visibleChild<MyBarcodeReader>(flow.top(), "mainBarcodeReader");
                    return reader && reader->barcodeFocusNode() == QApplication::focusWidget();
                },
                3000));
        const double first = burst.counted();
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(i);
            typeScan(kBarcode);
            ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        settleWidgets();
                        // The count has to match exactly: starting from 0, the third scan waits
                        // for 3. A scan that lands outside the field leaves it at 2 and the wait
                        // runs out, with the number of the scan in the trace.
                        return burst.counted() == first + i;
                    },
                    5000));
            // The 300 ms to the next scan of the burst.
            flow.clock.advance(300);
            settleWidgets();
        }
        // The condition accepts no route, so the popping does not stop at a page of this flow
        // before the next one is opened.
        flow.navigator()->popUntil([](const MyPageRoute &) { return false; });
        settleWidgets();
    }
}

TEST_F(ScanOwnershipTest, ThePutAwayFieldEmptiesForTheProductScan)
{
    listenerOff();
    // The shelf search gets one prepared answer with a single hit, so the page can take shelf 38
    // without asking the user to choose. The handler below then answers the request for that
    // shelf's information.
    flow.erp.enqueue("Listele/RafAdresleri",
                     FakeErpAnswer::envelope(
                             {{"lines", boost::json::array{{{"reference", 38}, {"code", "R-03"}}}},
                              {"attributes", {{"single_select", true}}}}));
    flow.erp.setHandler("UrunRafAdresi/38/HtmlGenelBilgi", [](const FakeErpRequest &) {
        return FakeErpAnswer::envelope({{"value", {{"html", "<p>R-03</p>"}}}});
    });
    ASSERT_TRUE(flow.openRoute("/Stok/RafYerlestirme"));
    auto *page = qobject_cast<SayfaRafYerlestirme *>(flow.top());
    ASSERT_NE(page, nullptr);
    settleWidgets();
    // One field serves both steps, first for the shelf and then for the product, so the pointer is
    // kept for the whole test.
    QLineEdit *field = page->barcodeReader()->barcodeFocusNode();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 2000));

    typeScan("R-03");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->stokYeriRef() == 38; }, 5000));
    settleWidgets();
    // Were the shelf code still there, the next scan would be typed behind it and the search text
    // would be R-03 followed by the barcode. The check of searchtext below covers the same rule
    // from the server's side.
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->placeholderText(), QString::fromUtf8("Ürün Okutunuz"));

    typeScan(kBarcode);
    ASSERT_TRUE(QTest::qWaitFor([&] { return searches() == 1; }, 5000));
    EXPECT_EQ(flow.erp.requestsTo("Listele/Urun").front().field("searchtext"), kBarcode);
    EXPECT_EQ(field->text(), "");
}

TEST_F(ScanOwnershipTest, TheWaybillsScanFieldEmptiesOnceTheProductIsAdded)
{
    listenerOff();
    // A scanner that ends its code with Enter, and one that sends none and leaves the submit
    // to the field's pause.
    flow.app().textFieldAutoSubmit = true;
    CubitForSatisIrsaliye *h = openWaybill();
    ASSERT_NE(h, nullptr);
    h->setPage("urun", 1);
    settleWidgets();
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "pause");
        // Looked up anew in each round, because adding the product may have redrawn the page since
        // the last one.
        auto *reader = visibleChild<MyBarcodeReader>(waybill->currentPage(), "mainBarcodeReader");
        ASSERT_NE(reader, nullptr);
        QLineEdit *field = reader->barcodeFocusNode();
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 2000));
        const double before = totalQuantity(h->fis());
        if (enter) {
            typeScan(kBarcode);
        } else {
            QTest::keyClicks(field, kBarcode);
            // No Enter is sent here. Moving the clock by a second lets the field's pause run out,
            // and with textFieldAutoSubmit on that alone has to submit the code.
            flow.clock.advance(1000);
        }
        ASSERT_TRUE(waybillTakes(before));
        settleWidgets();
        EXPECT_EQ(field->text(), "");
    }
}

TEST_F(ScanOwnershipTest, OneEnterInAPickSearchSendsOneSearch)
{
    listenerOff();
    CubitForSatisIrsaliye *h = openWaybill();
    ASSERT_NE(h, nullptr);
    struct Pick
    {
        const char *page;
        const char *list;
    };
    for (const Pick pick :
         {Pick{"cari_secim", "Listele/Cari"}, Pick{"ambar_secim", "Listele/Ambar"}}) {
        SCOPED_TRACE(pick.page);
        h->setPage(QString::fromLatin1(pick.page), 0);
        settleWidgets();
        auto *list = qobject_cast<ObjectSelectionListPage *>(waybill->currentPage());
        ASSERT_NE(list, nullptr);
        QLineEdit *field = list->barcodeReader()->barcodeFocusNode();
        tap(field);
        ASSERT_TRUE(settleRequests());
        // The page loads its list on opening. Those requests are finished and cleared first, so
        // only searches caused by the typing are left to count.
        flow.erp.clearRequests();
        QTest::keyClicks(field, "KUZ");
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(settleRequests());
        QStringList texts;
        // Each key changes the text, so searches for K and KU may be in the list as well. Only
        // entries equal to KUZ are counted, and the Enter must not add a second one.
        for (const FakeErpRequest &r : flow.erp.requestsTo(QString::fromLatin1(pick.list)))
            texts << r.field("searchtext");
        // One search for each change, none more for the Enter on the same text.
        EXPECT_EQ(texts.count("KUZ"), 1) << texts.join(',').toStdString();
        tap(visibleChild<QToolButton>(list, "objectSelectionBack"));
    }
}

TEST_F(ScanOwnershipTest, TheOrderFiltersClearIconEmptiesWhatTheSearchSends)
{
    ASSERT_TRUE(flow.openRoute("/Satis/SiparisTopla"));
    auto *screen = qobject_cast<SayfaSiparisToplama *>(flow.top());
    ASSERT_NE(screen, nullptr);
    settleWidgets();
    flow.clock.advance(200);
    settleWidgets();
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return flow.erp.countOf("Listele/siparis_satis") >= 1; }, 5000));
    // Opening the search page loads the orders again, so the list count goes from 1 to 2. The
    // submit further down is then recognised by the third request.
    ASSERT_TRUE(flow.tapBottomEntry(1));
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return flow.erp.countOf("Listele/siparis_satis") >= 2; }, 5000));
    settleWidgets();
    auto *search = qobject_cast<SayfaSiparisArama *>(screen->currentPage());
    ASSERT_NE(search, nullptr);
    QLineEdit *number = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                settleWidgets();
                number = visibleChild<QLineEdit>(search, "filterSiparisNo");
                return number != nullptr;
            },
            5000));
    QTest::keyClicks(number, "S12");
    // The typed number has not been submitted at this point. The icon has to clear the stored
    // filter along with the visible text, because the request is checked as well as the field.
    tap(visibleChild<QToolButton>(search, "filterSiparisNoClear"));
    EXPECT_EQ(number->text(), "");
    // The Enter goes to the page's general search field, not to the number field, so what is sent
    // for the number comes from the filter alone.
    QTest::keyClick(search->searchField()->findChild<QLineEdit *>(), Qt::Key_Return);
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return flow.erp.countOf("Listele/siparis_satis") >= 3; }, 5000));
    EXPECT_EQ(flow.erp.requestsTo("Listele/siparis_satis").back().field("fisno"), "");
}

TEST_F(ScanOwnershipTest, OrderControlsSearchSubmitsAfterItsPause)
{
    flow.app().textFieldAutoSubmit = true;
    flow.grant({"satis.siparis_kontrol"});
    ASSERT_TRUE(flow.openRoute("/Satis/SiparisKontrol"));
    QWidget *screen = flow.top();
    settleWidgets();
    flow.clock.advance(200);
    MyBarcodeReader *reader = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                settleWidgets();
                reader = visibleChild<MyBarcodeReader>(screen, "siparisAramaField");
                return reader != nullptr;
            },
            5000));
    ASSERT_TRUE(settleRequests());
    // Collects the search texts of all requests in the order they were sent, whichever list they
    // went to. Requests without such a field are left out, so other traffic does not disturb the
    // comparison.
    const auto sent = [&] {
        QStringList texts;
        for (const FakeErpRequest &r : flow.erp.requests())
            if (r.hasField("searchtext"))
                texts << r.field("searchtext");
        return texts;
    };
    const QStringList before = sent();
    QTest::keyClicks(reader->barcodeFocusNode(), "S-101");
    // Checks both sides of the limit: after 999 ms nothing new has gone out, and one more
    // millisecond, 1000 in all, sends S-101.
    flow.clock.advance(999);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(sent(), before);
    flow.clock.advance(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent().size() > before.size(); }, 5000));
    EXPECT_EQ(sent().back(), "S-101");
}

TEST_F(ScanOwnershipTest, AnEscapeBeforeAScanLeavesTheScanWhole)
{
    ASSERT_TRUE(flow.openRoute("/HomePageScreen"));
    QStringList tokens;
    // The probe takes each finished token and only records it, so the test sees exactly what the
    // listener made of the keys, apart from what a page would do with it.
    flow.app().keyboardListener.registerSubmitAction(
            QStringLiteral("probe"),
            [](const RawKeyboardHandler &, const QString &) { return true; },
            nullptr,
            [&tokens](const RawKeyboardHandler &, const QString &token) {
                tokens << token;
                return true;
            });
    // Sent to the window itself, which no page's back key handling sees.
    QWidget &elsewhere = *flow.root();
    QTest::keyClick(&elsewhere, Qt::Key_Escape);
    // The pause separates the Escape from the scan, so this part tests a key left over from
    // before. The second part sends the Escape between the digits without a pause.
    flow.clock.advance(1500);
    QTest::keyClicks(&elsewhere, "8690000000151");
    QTest::keyClick(&elsewhere, Qt::Key_Return);
    settleWidgets();
    EXPECT_EQ(tokens, QStringList{"8690000000151"});

    // Within a burst too, a control key never enters the token.
    tokens.clear();
    flow.clock.advance(1500);
    QTest::keyClicks(&elsewhere, "8690");
    QTest::keyClick(&elsewhere, Qt::Key_Escape);
    QTest::keyClicks(&elsewhere, "007");
    QTest::keyClick(&elsewhere, Qt::Key_Return);
    settleWidgets();
    // The Escape neither ends the token nor leaves a character in it: 8690, Escape and 007 arrive
    // as the one token 8690007.
    EXPECT_EQ(tokens, QStringList{"8690007"});
}

} // namespace
