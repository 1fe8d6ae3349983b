// The shelf-place pages against the fake ERP server: the warehouse search of the add page, the
// product's places with the default first, and the add, default and delete calls.
#include "app/features/common/view/raf_bilgisi_ekleme_sayfasi.h"
#include "app/features/common/view/raf_bilgisi_guncelle_page.h"
#include "app/features/common/view/raf_bilgisi_info_page.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/lists/slidable_row.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_erp_documents.h"
#include "tests/support/probe_flow_holder.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The caption is a child label and not the button's own text, so it is looked up by object name; a
// button without one gives an empty string.
QString captionOf(const QWidget *button)
{
    auto *label = button->findChild<QLabel *>(QStringLiteral("buttonCaption"));
    return label ? label->text() : QString();
}

// The place rows as shown: code, and "*" for the default.
QStringList placeRows(const RafBilgisiGuncellePage *page)
{
    QStringList rows;
    for (SlidableRow *row : page->placeRows()) {
        const QWidget *face = row->content();
        // The star comes from the dynamic property "placeRole" on the row's content, so a default
        // place B-09 reads "B-09*".
        rows << captionOf(face) + (face->property("placeRole") == "default" ? "*" : "");
    }
    return rows;
}

// Texts in the order of the row's buttons; the tests click by that same index, 0 for "Sil" and 1
// for "Varsayılan".
QStringList actionKeys(const SlidableRow *row)
{
    QStringList keys;
    for (QPushButton *b : row->actionButtons())
        keys << b->text();
    return keys;
}

// Visibility is judged relative to the given root, so hidden buttons are left out without the root
// itself having to be on screen.
QList<QPushButton *> roleButtons(QWidget *root, const char *role)
{
    QList<QPushButton *> list;
    for (QPushButton *b : root->findChildren<QPushButton *>()) {
        if (b->property("placeRole") == role && b->isVisibleTo(root))
            list << b;
    }
    return list;
}

// The documents take the server by reference and so are declared after it. The application is
// created once the server runs, because its address is needed for the API client.
class ShelfPagesTest : public ::testing::Test
{
protected:
    ShelfPagesTest()
    {
        EXPECT_TRUE(erp.start());
        fixture.emplace();
        app().apiClient.setApiUrl(erp.baseUrl());
        app().apiClient.setAuthToken(QStringLiteral("tok-depo-51"));
        fixture->root->show();
    }

    LupradinApplication &app() { return *fixture->app; }

    // A new object on every call, so pages in one test do not share a product. Its reference 7 is
    // the one in the "Oku/Urun/7" calls.
    std::shared_ptr<Urun> urun() { return Urun::fromMap(FakeErpDocuments::urun(7)); }

    template<typename Page>
    Page *open(Page *page)
    {
        fixture->navigator()->pushPage(page);
        settleWidgets();
        return page;
    }

    // The number is the total of requests to that endpoint since the start or the last clearing,
    // counted from 1. On a timeout the failure is recorded and an empty request returned, so the
    // caller's field checks fail instead of reading past the end.
    FakeErpRequest waitFor(const QString &endpoint, int n)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return erp.countOf(endpoint) >= n; }, 5000))
                << qPrintable(endpoint) << " " << n;
        const auto requests = erp.requestsTo(endpoint);
        return requests.size() >= size_t(n) ? requests.at(n - 1) : FakeErpRequest{};
    }

    // Handles pending widget work before it looks, so polling it also moves the page forward.
    template<typename Page>
    static bool idle(Page *page)
    {
        settleWidgets();
        return !page->isBusy();
    }

    FakeErpServer erp;
    FakeErpDocuments documents{erp};
    std::optional<AppFixture<>> fixture;
    ProbeFlowHolder holder;
};

TEST_F(ShelfPagesTest, AddPageSearchesTheDocumentsWarehouseAndHandsOverThePickedPlace)
{
    holder.setFisTuru(TemelFisTurleri::satisIrsaliyesi);
    holder.fis().nereden->ambar->reference = 4;
    std::vector<std::shared_ptr<StokYeri>> chosen;
    // The page closes itself after a pick, so it is held by a guarded pointer that turns null when
    // it is deleted.
    QPointer<RafBilgisiEklemeSayfasi> page = open(new RafBilgisiEklemeSayfasi(
            &holder, [&chosen](std::shared_ptr<StokYeri> p) { chosen.push_back(p); }));
    EXPECT_EQ(page->page()->options().title, "Raf Bilgisi Ekleme");
    const FakeErpRequest first = waitFor("Listele/RafAdresleri", 1);
    EXPECT_EQ(first.field("filter_ambar"), "4");
    EXPECT_EQ(first.field("pagesize"), "100");
    // A missing field may also read as empty, so its presence is checked on its own: the first
    // search sends an empty text and does not leave it out.
    EXPECT_TRUE(first.hasField("searchtext"));
    EXPECT_EQ(first.field("searchtext"), "");
    // The rows come with the answer, which can land after the page first reads idle.
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return idle(page.data()) && roleButtons(page, "search").size() == 5; }, 5000));
    EXPECT_EQ(page->noticeText(), "");

    // A search without rows, then a refused one: the same notice.
    for (const FakeErpAnswer &answer : {FakeErpAnswer::envelope({{"lines", boost::json::array{}}}),
                                        FakeErpAnswer::failure(500, "Hata")}) {
        const int before = erp.countOf("Listele/RafAdresleri");
        // Queued before the search is submitted, so that this answer meets that request.
        erp.enqueue("Listele/RafAdresleri", answer);
        page->searchField()->callOnSubmit("yok");
        waitFor("Listele/RafAdresleri", before + 1);
        ASSERT_TRUE(QTest::qWaitFor(
                [&] { return idle(page.data()) && page->noticeText() == "Raf Yeri Bulunamadı!"; },
                5000));
    }
    page->searchField()->callOnSubmit("A-0");
    // The fourth request: the one on opening, the two from the loop, and this one.
    EXPECT_EQ(waitFor("Listele/RafAdresleri", 4).field("searchtext"), "A-0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return roleButtons(page, "search").size() == 3; }, 5000));
    QPushButton *a01 = nullptr;
    // Found by caption, so the test does not depend on the order of the results.
    for (QPushButton *b : roleButtons(page, "search"))
        if (captionOf(b) == "A-01")
            a01 = b;
    ASSERT_NE(a01, nullptr);
    QTest::mouseClick(a01, Qt::LeftButton);
    // Checked straight after the click: the callback must have run within it, and only once.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0]->reference, 55);
    EXPECT_EQ(chosen[0]->code, "A-01");
    // Deferred deletes normally wait for control to return to the event loop; sending them here
    // removes the page before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull()) << "the page closes after the pick";
}

TEST_F(ShelfPagesTest, AddPageWithoutAWarehouseAsksNothing)
{
    struct Case
    {
        const char *name;
        qint64 nereden;
        qint64 nereye;
        std::shared_ptr<Ambar> given;
        const char *filter; // "" when nothing may be sent
    };
    // With 4 as source and 6 as target, the target is asked for; a warehouse of 6 given to the
    // page also goes before the source 4. A reference of 0 counts as none, so the first case has
    // nothing to search in.
    const Case cases[] = {
            {"neither", 0, 0, nullptr, ""},
            {"target first", 4, 6, nullptr, "6"},
            {"given warehouse", 4, 0, std::make_shared<Ambar>(Ambar::Params{.reference = 6}), "6"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Counting starts again for each case, so request 1 below belongs to the page just opened.
        erp.clearRequests();
        // The page holds the address of this local object, so it is popped and deleted at the end
        // of each round, before the object goes out of scope.
        ProbeFlowHolder flow;
        flow.setFisTuru(TemelFisTurleri::satisIrsaliyesi);
        flow.fis().nereden->ambar->reference = c.nereden;
        flow.fis().nereye->ambar->reference = c.nereye;
        auto *page = open(new RafBilgisiEklemeSayfasi(&flow, {}, c.given));
        if (*c.filter) {
            EXPECT_EQ(waitFor("Listele/RafAdresleri", 1).field("filter_ambar"), c.filter);
        } else {
            ASSERT_TRUE(QTest::qWaitFor([page] { return page->hasNoWarehouse(); }, 2000));
            EXPECT_EQ(page->noticeText(), "Ambar Anlaşılamadı!");
            QLineEdit *field = page->searchField()->barcodeFocusNode();
            // Typing and Return take the user's way into a search, which must stay silent without
            // a warehouse and leave the notice as it was.
            QTest::keyClicks(field, "A-01");
            QTest::keyClick(field, Qt::Key_Return);
            QTest::qWait(100);
            ASSERT_TRUE(settleRequests());
            EXPECT_EQ(erp.countOf("Listele/RafAdresleri"), 0);
            EXPECT_EQ(page->noticeText(), "Ambar Anlaşılamadı!");
            saveScreenshot(page, "shelf_add_no_warehouse");
        }
        fixture->navigator()->pop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ShelfPagesTest, UpdatePageShowsTheDefaultFirstAndOffersDefaultOnTheOthers)
{
    auto *page = open(new RafBilgisiGuncellePage({.urun = urun(), .filterAmbar = 4}));
    const FakeErpRequest load = waitFor("Listele/RafAdresleri", 1);
    EXPECT_EQ(load.field("filter_ambar"), "4");
    EXPECT_EQ(load.field("filter_urun"), "7");
    // Unlike the add page, which asks for 100 rows, the list of a product's places is requested
    // without a page size.
    EXPECT_FALSE(load.hasField("pagesize"));
    ASSERT_TRUE(QTest::qWaitFor([page] { return idle(page) && !page->places().isEmpty(); }, 5000));
    EXPECT_EQ(placeRows(page), (QStringList{"B-09*", "A-03", "C-05"}));
    const QList<SlidableRow *> rows = page->placeRows();
    EXPECT_EQ(actionKeys(rows[0]), QStringList{"Sil"});
    EXPECT_EQ(actionKeys(rows[1]), (QStringList{"Sil", "Varsayılan"}));
    EXPECT_EQ(actionKeys(rows[2]), (QStringList{"Sil", "Varsayılan"}));
    // One action takes 0.4 of the row and two take 0.7, cut to whole pixels: a row 405 wide gives
    // 162 and 283.
    EXPECT_EQ(rows[0]->paneWidth(), int(rows[0]->width() * 0.4));
    EXPECT_EQ(rows[1]->paneWidth(), int(rows[1]->width() * 0.7));
    EXPECT_EQ(rows[0]->side(), SlidablePaneSide::end);

    // A place row's own tap does nothing.
    QTest::mouseClick(rows[1]->content(), Qt::LeftButton);
    QTest::qWait(50);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(erp.countOf("Oku/Urun/7"), 0);

    rows[1]->open();
    // The pane slides open, so the test waits until the tile has moved left by the full pane
    // width.
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return rows[1]->tile()->x() == -rows[1]->paneWidth(); }, 2000));
    saveScreenshot(page, "shelf_update_open_pane");

    // "Varsayılan" on A-03: the server's answer shows and the list is read again.
    QTest::mouseClick(rows[1]->actionButtons().at(1), Qt::LeftButton);
    const FakeErpRequest makeDefault = waitFor("Oku/Urun/7", 1);
    EXPECT_EQ(makeDefault.field("template"), "stokyeri_guncelleme");
    // 3 is the reference of A-03, the row whose button was clicked.
    EXPECT_EQ(makeDefault.field("stokyeri_reference"), "3");
    EXPECT_EQ(makeDefault.field("varsayilan"), "true");
    // The change is followed by a second read of the list, and the new order is checked only after
    // that. A-03 moves to the front; B-09 loses its star and C-05 stays behind it.
    waitFor("Listele/RafAdresleri", 2);
    ASSERT_TRUE(QTest::qWaitFor([page] { return idle(page) && page->defaultRef() == 3; }, 5000));
    EXPECT_EQ(placeRows(page), (QStringList{"A-03*", "B-09", "C-05"}));
    ASSERT_NE(page->answerView(), nullptr);
    EXPECT_TRUE(qobject_cast<MyHtmlRenderWidget *>(page->answerView())
                        ->renderedHtml()
                        .contains("varsayılan raf yapıldı"));

    // A tapped search row adds its place ("varsayilan" false); the row stays.
    page->searchField()->callOnSubmit("A-0");
    // Searches and reads of the product's places share this endpoint, so this search is number 3
    // and the read after adding is number 4.
    EXPECT_EQ(waitFor("Listele/RafAdresleri", 3).field("searchtext"), "A-0");
    ASSERT_TRUE(QTest::qWaitFor([page] { return roleButtons(page, "search").size() == 3; }, 5000));
    QPushButton *a02 = nullptr;
    for (QPushButton *b : roleButtons(page, "search"))
        if (captionOf(b) == "A-02")
            a02 = b;
    ASSERT_NE(a02, nullptr);
    QTest::mouseClick(a02, Qt::LeftButton);
    const FakeErpRequest add = waitFor("Oku/Urun/7", 2);
    EXPECT_EQ(add.field("stokyeri_reference"), "56");
    EXPECT_EQ(add.field("varsayilan"), "false");
    waitFor("Listele/RafAdresleri", 4);
    ASSERT_TRUE(QTest::qWaitFor([page] { return idle(page) && page->places().size() == 4; }, 5000));
    // Drawn again, the rows show a turn of the event loop later.
    EXPECT_TRUE(QTest::qWaitFor([page] { return roleButtons(page, "search").size() == 3; }, 2000))
            << "the search rows stay";
    saveScreenshot(page, "shelf_update_default_star");

    // "Sil" on the default row.
    SlidableRow *first = page->placeRows().at(0);
    first->open();
    QTest::mouseClick(first->actionButtons().at(0), Qt::LeftButton);
    const FakeErpRequest remove = waitFor("Oku/Urun/7", 3);
    EXPECT_EQ(remove.field("template"), "stokyeri_silme");
    EXPECT_EQ(remove.field("stokyeri_reference"), "3");
    waitFor("Listele/RafAdresleri", 5);
    ASSERT_TRUE(QTest::qWaitFor([page] { return idle(page) && page->places().size() == 3; }, 5000));
}

TEST_F(ShelfPagesTest, DefaultMissingFromTheRowsOrGivenAsTextMarksAccordingly)
{
    struct Case
    {
        const char *name;
        boost::json::array lines;
        boost::json::value reference;
        QStringList shown;
    };
    const auto row = [](qint64 ref, const char *code) {
        return boost::json::object{{"reference", ref}, {"code", code}};
    };
    // A default of 9 is in no row, so nothing is starred and the order stays. The text "5.0" must
    // count as 5 and bring C-05 to the front. A place listed twice is shown once, with the star.
    const Case cases[] = {
            {"default not listed", {row(3, "A-03"), row(5, "C-05")}, "9", {"A-03", "C-05"}},
            {"numeric text", {row(3, "A-03"), row(5, "C-05")}, "5.0", {"C-05*", "A-03"}},
            {"twice listed",
             {row(5, "C-05"), row(3, "A-03"), row(5, "C-05")},
             5,
             {"C-05*", "A-03"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Queued before the page is opened, because opening it already sends the request.
        erp.enqueue("Listele/RafAdresleri",
                    FakeErpAnswer::envelope(
                            {{"lines", c.lines}, {"value", {{"reference", c.reference}}}}));
        auto *page = open(new RafBilgisiGuncellePage({.urun = urun(), .filterAmbar = 4}));
        ASSERT_TRUE(
                QTest::qWaitFor([page] { return idle(page) && !page->places().isEmpty(); }, 5000));
        EXPECT_EQ(placeRows(page), c.shown);
        fixture->navigator()->pop();
    }
}

TEST_F(ShelfPagesTest, EmbeddedUpdatePageShowsOnlyProgressWhileLoading)
{
    FakeClock clock;
    // The delayed answer waits on this clock, so the page stays in its loading state until the
    // test moves it by 1000 ms, however slow the machine is.
    MyClock::setInstance(&clock);
    auto *holderPage = new QWidget;
    auto *layout = new QVBoxLayout(holderPage);
    auto *page = new RafBilgisiGuncellePage(
            {.urun = urun(), .filterAmbar = 4, .asPage = false, .noScroll = true});
    // The page is a plain part of another widget here, so the outer widget is what gets pushed and
    // the inner one has no page frame of its own.
    layout->addWidget(page);
    erp.enqueue("Listele/RafAdresleri",
                FakeErpAnswer::envelope({{"lines", documents.unitRows()}}).after(1000));
    open(holderPage);
    // The request must have arrived before the clock moves, so that the delay is already running
    // when the 1000 ms pass.
    waitFor("Listele/RafAdresleri", 1);
    EXPECT_EQ(page->page(), nullptr);
    EXPECT_TRUE(page->showsProgress());
    EXPECT_FALSE(page->searchField()->isVisibleTo(page));
    clock.advance(1000);
    ASSERT_TRUE(QTest::qWaitFor([page] { return idle(page); }, 5000));
    EXPECT_FALSE(page->showsProgress());
    EXPECT_TRUE(page->searchField()->isVisibleTo(page));
    // The clock is a local object while the instance is process-wide, so it is taken out before it
    // goes out of scope.
    MyClock::setInstance(nullptr);
}

TEST_F(ShelfPagesTest, InfoPageListsThePlacesOrSaysThereAreNone)
{
    auto *page = open(new RafBilgisiInfoPage(urun(), 4));
    EXPECT_EQ(page->page()->options().title, "Ürün Raf Bilgisi");
    ASSERT_TRUE(QTest::qWaitFor([page] { return idle(page) && !page->places().isEmpty(); }, 5000));
    QStringList shown;
    for (QPushButton *b : page->findChildren<QPushButton *>())
        if (b->property("placeRole").isValid())
            shown << captionOf(b) + (b->property("placeRole") == "default" ? "*" : "");
    EXPECT_EQ(shown, (QStringList{"B-09*", "A-03", "C-05"}));
    fixture->navigator()->pop();

    // Queued only after the first page has its rows, so the failure meets the second page's
    // request. A refused read must end in the same text as an empty list.
    erp.enqueue("Listele/RafAdresleri", FakeErpAnswer::failure(500, "Hata"));
    auto *empty = open(new RafBilgisiInfoPage(urun(), 4));
    ASSERT_TRUE(QTest::qWaitFor(
            [empty] {
                // The label counts only once the page is idle and only if it is visible, so a
                // hidden label with this text does not pass.
                if (!idle(empty))
                    return false;
                for (QLabel *l : empty->findChildren<QLabel *>())
                    if (l->text() == "Raf Bilgisi Bulunamadı" && l->isVisibleTo(empty))
                        return true;
                return false;
            },
            5000));
}

} // namespace
