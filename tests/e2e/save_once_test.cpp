// Every flow that saves a document saves it once, driven through the flow's own pages against the
// fake ERP server: a double tap on the save button, leaving the save page while its answer is
// held and coming back, and an answer lost with its connection.
#include "app/features/common/view/flow_root_screen.h"
#include "app/features/satis/siparis_aktar/cubit_for_siparis_aktarma.h"
#include "app/features/satis/siparis_kontrol_sevk/state/cubit_for_siparis_kontrol_sevk.h"
#include "app/features/satis/siparis_sevk/state/cubit_for_siparis_sevk.h"
#include "app/features/transfer_islemleri/cubit_for_ambar_transferi.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/html/my_html_renderer.h"
#include "shared/ui/save/document_save_state.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"

#include <QAbstractButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Docs = FakeErpDocuments;
using namespace FlowScreenFinders;

// Crosses a table of save flows with three ways a save can be repeated, and runs one test for each
// pair. A row names the route to open, the endpoint that takes the save and the steps to the page
// offering it. The fixture's handler on that endpoint answers checks and saves, and holds or drops
// a save when the running step has asked for it through a member. The verdict rests on the
// requests the fake server recorded, together with what the flow believes about its own save.
// open() has to run first, since the helpers reach the flow through the screen it stores.
class SaveOnceTest;

// The rows fill this struct by position, so a field put in the middle shifts the values after it.
// Trailing fields left out of a row keep their defaults.
struct FlowRow
{
    // Becomes the first half of the test name, so it must be unique in the table and hold only
    // letters, digits or underscores. The text is not owned, so a row gives a string literal.
    const char *name;
    QStringList grants;
    QString route;
    QString endpoint; // where the check and the save post
    // Brings the opened flow to the page that offers the save.
    std::function<void(SaveOnceTest &)> toCheck;
    QString saveCaption; // the check page's save button; empty: the bottom bar's entry
    // Read only when saveCaption is empty; rows with a caption leave it at -1.
    int barSave = -1;
    // The post carries "dosave"; without it every post of the endpoint is a save.
    bool hasCheck = true;
    // The way back to the page that offers the save; empty: the page's back arrow.
    std::function<void(SaveOnceTest &)> backToCheck;
    // Whether the flow knows its save went through; empty: the flow's saves say so.
    std::function<bool(SaveOnceTest &)> saved;
};

// googletest finds this by argument lookup, so it must stay in the namespace of FlowRow. Without
// it a failing test prints the raw bytes of the row.
void PrintTo(const FlowRow &row, std::ostream *out)
{
    *out << row.name;
}

// A new value needs a case in the test's switch, a name in stepName() and an entry in the Values()
// list at the end.
enum class Step { doubleTap, backWhileHeld, lostAnswer };

// Builds the row that SetUp() seeds into the fake documents and that the ShippingCheckedPicking
// row hands to the flow directly, so both carry the same references. The row's own reference and
// that of its order are separate numbers.
boost::json::object checkedRow(qint64 reference, qint64 order)
{
    return {{"reference", reference},
            {"code", "S-55"},
            {"attributes",
             {{"siparis_reference", order},
              {"cari_kod", "C-55"},
              {"karsilama_satir_sayisi", 2},
              {"karsilanan_satir_sayisi", 2},
              {"toplayan_kullanici_reference", 4},
              {"toplayan_kullanici_username", "ayse"}}}};
}

// Members are public because the row callbacks are lambdas outside the class. googletest builds a
// new fixture for each test, so the hold and close settings start from their defaults every time.
class SaveOnceTest : public ::testing::TestWithParam<std::tuple<FlowRow, Step>>
{
public:
    const FlowRow &row() const { return std::get<0>(GetParam()); }

    // The grants are set before the route opens, so the flow is built with them in place. The cast
    // gives null when the top page is not a flow screen, and the assertion reports that.
    void open()
    {
        flow.grant(row().grants);
        ASSERT_TRUE(flow.openRoute(row().route));
        screen = qobject_cast<FlowRootScreen *>(flow.top());
        ASSERT_NE(screen, nullptr);
        advance(200);
        idle();
    }
    // Null in two cases: the screen is gone, or its holder is of another type. The row callbacks
    // check for null before they use the result.
    template<typename H>
    H *holder() const
    {
        return screen ? qobject_cast<H *>(screen->holder()) : nullptr;
    }
    // A plain holder() call picks this overload, because the template's type cannot be deduced and
    // must be written out.
    CubitForLojistikFisiEdit *holder() const { return screen ? screen->holder() : nullptr; }
    // Button and text searches start here and so cover the whole window, while card() and the back
    // arrow are looked up on the current page alone.
    QWidget *window() const { return flow.root()->window(); }
    // Moves the fixture's clock by hand and spends no fixed real time. Network traffic still needs
    // the event loop, which is why the steps follow an advance with qWaitFor().
    void advance(qint64 ms)
    {
        flow.clock.advance(ms);
        settleWidgets();
    }
    void idle()
    {
        // EXPECT records a page still loading after 5 s and lets the caller go on; the screen must
        // still be there, as the holder is used unchecked.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !holder()->isPageLoading(); }, 5000));
        settleWidgets();
    }
    void run(QCoro::Task<> task)
    {
        // The task is moved away and not awaited here; idle() below judges its end by the page no
        // longer loading.
        AppErrorHandler::detach(std::move(task), QStringLiteral("test"));
        settleWidgets();
        idle();
    }
    bool onPage(const QString &name)
    {
        // The name alone is not enough: a page can already be current while its data is still
        // loading. The result is returned, not asserted, so a failure is reported at the caller's
        // line.
        const bool ok = QTest::qWaitFor(
                [&] { return holder()->isPageNamed(name) && !holder()->isPageLoading(); }, 5000);
        settleWidgets();
        return ok;
    }
    // The button once it shows; its appearance may wait on the clock.
    QAbstractButton *waitButton(const QString &caption)
    {
        // Up to 40 rounds of 50 ms move the flow clock by 2000 ms at most, while real waiting
        // stays near 40 x 20 = 800 ms.
        for (int i = 0; i < 40; ++i) {
            if (QAbstractButton *b = buttonWith(window(), caption))
                return b;
            flow.clock.advance(50);
            QTest::qWait(20);
        }
        // One more look after the last round's wait, or a button that appeared during it would be
        // missed. Null when there is none.
        return buttonWith(window(), caption);
    }
    QWidget *card(const char *property, int index = 0)
    {
        // Counts only visible widgets that carry the property: i++ stands last in the condition,
        // so hidden or unrelated widgets do not use up an index. With index 1 the second visible
        // match is returned.
        int i = 0;
        for (QWidget *w : screen->currentPage()->findChildren<QWidget *>())
            if (w->isVisible() && w->property(property).isValid() && i++ == index)
                return w;
        return nullptr;
    }
    void tap(QWidget *w)
    {
        ASSERT_NE(w, nullptr);
        // The point is in the widget's own coordinates, so the widget must be larger than 10
        // pixels each way.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10));
        settleWidgets();
    }
    // Opens the document of a list card and waits for its summary.
    void openCard(const char *property, const QString &summary)
    {
        // The same status goes out at most once a second.
        advance(1000);
        tap(card(property));
        ASSERT_TRUE(onPage(summary));
    }
    // One tap on the save: the check page's button, or the bottom bar's entry.
    void tapSave()
    {
        if (row().saveCaption.isEmpty()) {
            ASSERT_TRUE(flow.tapBottomEntry(row().barSave));
            return;
        }
        // This wait may move the flow clock by up to 2000 ms before the tap, though not when the
        // button already shows.
        QAbstractButton *save = waitButton(row().saveCaption);
        ASSERT_NE(save, nullptr) << qPrintable(row().saveCaption);
        QTest::mouseClick(save, Qt::LeftButton);
        settleWidgets();
    }
    void backToCheck()
    {
        // A row's own way back replaces the arrow altogether.
        if (row().backToCheck) {
            row().backToCheck(*this);
            return;
        }
        QToolButton *arrow = visibleBackArrow(screen->currentPage());
        ASSERT_NE(arrow, nullptr);
        QTest::mouseClick(arrow, Qt::LeftButton);
        settleWidgets();
    }
    // Lists what reached the server, whatever the answer was: a save whose connection is closed
    // counts too.
    std::vector<FakeErpRequest> saves() const
    {
        std::vector<FakeErpRequest> found;
        for (const FakeErpRequest &r : flow.erp.requestsTo(row().endpoint))
            if (isSave(r))
                found.push_back(r);
        return found;
    }
    // The row's own test wins when it has one; otherwise the holder's save state decides.
    bool isSaved()
    {
        return row().saved ? row().saved(*this) : holder()->documentSaveState()->isAnySaved();
    }
    bool isSave(const FakeErpRequest &r) const
    {
        // The handler and saves() both sort requests through this line, so what is answered as a
        // save is also counted as one.
        return !row().hasCheck || r.field("dosave") == QLatin1String("true");
    }
    // Every timer of the pages run out, and every request they sent has reached the server.
    void settleAll()
    {
        // Four steps of 500 ms, not one jump of 2000, so a timer started by an earlier one also
        // gets its turn before the requests are settled.
        for (int i = 0; i < 4; ++i)
            advance(500);
        ASSERT_TRUE(settleRequests());
        settleWidgets();
    }
    bool showsUnknownOutcome()
    {
        // The message may be shown as an HTML alert or as plain text, so both forms are looked
        // for.
        const QString alert = MyHtmlRenderer::alertString(QStringLiteral("error"),
                                                          DocumentSaveState::unknownOutcomeText);
        return shownHtml(window()).contains(alert)
               || shownTexts(window()).contains(DocumentSaveState::unknownOutcomeText);
    }
    static QString guidOf(const FakeErpRequest &r)
    {
        // A request without "fis" has no guid to read, so its field names joined by commas plus
        // the value of yeni_ambar stand in for it. Two tries then match when they send the same
        // fields and the same yeni_ambar.
        if (!r.hasField(QStringLiteral("fis")))
            return r.fieldNames().join(QLatin1Char(',')) + r.field(QStringLiteral("yeni_ambar"));
        // With an error code the parser does not throw; malformed text gives a null value, which
        // ends as an empty string.
        boost::system::error_code error;
        const boost::json::value fis = boost::json::parse(r.field("fis").toStdString(), error);
        const boost::json::string *guid
                = fis.is_object() ? fis.as_object().if_contains("guid")->if_string() : nullptr;
        return guid ? QString::fromStdString(std::string(*guid)) : QString();
    }

    FlowFixture flow;
    // Turns null by itself when the screen is destroyed, which holder() relies on.
    QPointer<FlowRootScreen> screen;
    // Milliseconds of delay for the answer to a save; 0 answers at once.
    qint64 holdSaveMs = 0;
    // Works once: the handler clears it on the save it drops, so the next try is answered
    // normally.
    bool closeNextSave = false;

protected:
    void SetUp() override
    {
        flow.root()->resize(450, 700);
        flow.documents.dogrulamalar = {checkedRow(Docs::toplama9, Docs::siparis55)};
        const QString endpoint = row().endpoint;
        // The handler reads the two settings when a request arrives, so a step can set them after
        // the flow is open, just before its tap.
        flow.erp.setHandler(endpoint, [this](const FakeErpRequest &r) {
            const bool save = isSave(r);
            if (save && closeNextSave) {
                closeNextSave = false;
                return FakeErpAnswer::closed();
            }
            const std::string html = save ? "<p>Belge kaydedildi</p>" : "<p>Kontrol tamam</p>";
            // Checks and saves share one answer shape. All three show_btn flags are true so that
            // one answer serves flows with different save buttons, and the reference is 901 for a
            // save and 0 for a check.
            FakeErpAnswer answer = FakeErpAnswer::envelope({{"value", {{"html", html}}},
                                                            {"attributes",
                                                             {{"reference", save ? 901 : 0},
                                                              {"show_btn_irsaliye", true},
                                                              {"show_btn_fatura", true},
                                                              {"show_btn_fis", true}}}});
            // Only saves are held; a delayed check would keep back the page that offers the save.
            if (save && holdSaveMs > 0)
                answer.after(holdSaveMs);
            return answer;
        });
    }
};

TEST_P(SaveOnceTest, TheDocumentIsSavedOnce)
{
    open();
    row().toCheck(*this);
    // An assertion inside a helper ends that helper alone, so this check stops the test itself
    // when the save page was not reached.
    ASSERT_FALSE(HasFatalFailure());
    // Forgets the requests made on the way, so the counts below start at the first tap.
    flow.erp.clearRequests();
    switch (std::get<1>(GetParam())) {
    case Step::doubleTap: {
        // The second tap comes 60 ms after the first, on whatever the first left there.
        QAbstractButton *first
                = row().saveCaption.isEmpty() ? nullptr : waitButton(row().saveCaption);
        // Becomes null if the first tap destroys the button. The second tap then goes through
        // tapSave(), which looks for the save afresh, as it also does for a bottom bar entry.
        QPointer<QAbstractButton> again(first);
        tapSave();
        flow.clock.advance(60);
        if (again)
            QTest::mouseClick(again, Qt::LeftButton);
        else
            tapSave();
        settleWidgets();
        advance(500);
        // Waits for the first save, then settleAll() gives a second one time to arrive; counting
        // earlier could miss a late duplicate.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !saves().empty(); }, 5000));
        settleAll();
        EXPECT_EQ(saves().size(), 1u);
        break;
    }
    case Step::backWhileHeld: {
        // Within the 30 s the client waits for an answer.
        holdSaveMs = 10'000;
        // The advances after this tap add up to at least 500 + 500 + 10'000 = 11'000 ms, past the
        // hold even if the request arrives only after the first 500.
        tapSave();
        advance(500);
        // The save must have reached the server before the page is left, or the step would test
        // leaving before the save instead of during it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return saves().size() == 1; }, 5000));
        backToCheck();
        advance(500);
        // A transfer is made again on purpose once its answer is in: it is asked while held.
        if (!row().hasCheck)
            tapSave();
        // The answer comes while the save page is gone; the document is saved all the same.
        advance(10'000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return isSaved(); }, 5000));
        // Flows with a check tap again only now, when they already know the document is saved, and
        // the count must still be 1.
        if (row().hasCheck)
            tapSave();
        settleAll();
        EXPECT_EQ(saves().size(), 1u);
        break;
    }
    case Step::lostAnswer: {
        closeNextSave = true;
        tapSave();
        advance(500);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !saves().empty(); }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return showsUnknownOutcome(); }, 5000));
        settleAll();
        EXPECT_EQ(saves().size(), 1u) << "the network layer sent the save again on its own";
        // A lost answer must not be taken for a success, even though the server did receive the
        // request.
        EXPECT_FALSE(isSaved());
        // A new try is the same document again.
        backToCheck();
        advance(500);
        tapSave();
        advance(500);
        ASSERT_TRUE(QTest::qWaitFor([&] { return saves().size() == 2; }, 5000));
        // The same identity on both tries marks them as one document sent twice, not two
        // documents.
        EXPECT_EQ(guidOf(saves().at(1)), guidOf(saves().at(0)));
        // Two requests without a guid would both give an empty string and compare equal, so the
        // line above proves nothing without this one.
        EXPECT_FALSE(guidOf(saves().at(0)).isEmpty());
        break;
    }
    }
}

// A new sales or purchasing document with a customer, on its check page.
std::function<void(SaveOnceTest &)> newDocument(int checkIndex = 2)
{
    // Captures by value, because the callback runs long after newDocument() has returned.
    return [checkIndex](SaveOnceTest &t) {
        // The customer is set before the page changes, so the check page opens with it. The page
        // is set on the holder directly, without taps.
        t.holder()->setCariFromListableItem(SimpleListableItem::fromMap(
                {{"reference", 21}, {"code", "C-21"}, {"desc", "Kuzey Market"}}));
        t.holder()->setPage(QStringLiteral("kontrol"), checkIndex);
        settleWidgets();
        t.advance(500);
    };
}

// Both warehouse transfer rows share route, endpoint and steps, and differ only in the reading
// passed here.
std::function<void(SaveOnceTest &)> warehouseTransfer(QString reading)
{
    return [reading](SaveOnceTest &t) {
        auto *h = t.holder<CubitForAmbarTransferi>();
        ASSERT_NE(h, nullptr);
        h->setYapilanIslem(reading);
        h->setAmbarFromListableItem(
                SimpleListableItem::fromMap({{"reference", 6}, {"code", "D-06"}}), false);
        h->setPage(QStringLiteral("kontrol"), 2);
        settleWidgets();
        t.advance(500);
    };
}

// An order card, its summary, then the check from the bottom bar.
std::function<void(SaveOnceTest &)> orderCard(const char *property, int checkIndex)
{
    // Only the pointer of property is kept, so callers pass a string literal. checkIndex is the
    // bottom bar entry that leads to the check: 3 for OrderPicking, 2 for ShippingDirect.
    return [property, checkIndex](SaveOnceTest &t) {
        t.openCard(property, QStringLiteral("siparis_info"));
        ASSERT_TRUE(t.flow.tapBottomEntry(checkIndex));
        t.advance(500);
    };
}

const QString kIrsaliye = QStringLiteral("İrsaliye Olarak Kaydet");
const QString kFisKaydet = QStringLiteral("Fiş Kaydet");

std::vector<FlowRow> rows()
{
    std::vector<FlowRow> all;
    // Fills the first six fields and leaves the rest at their defaults. The kind "irsaliye_satis",
    // for example, gives the endpoint "FisKayit/irsaliye_satis".
    const auto sales
            = [&](const char *name, const char *grant, const char *route, const char *kind) {
                  all.push_back({name,
                                 {QString::fromLatin1(grant)},
                                 QString::fromLatin1(route),
                                 QStringLiteral("FisKayit/") + QString::fromLatin1(kind),
                                 newDocument(),
                                 kFisKaydet});
              };
    sales("SalesWaybill", "satis.irsaliye", "/Satis/Irsaliye", "irsaliye_satis");
    sales("SalesInvoice", "satis.fatura", "/Satis/Fatura", "fatura_satis");
    sales("SalesOffer", "satis.teklif", "/Satis/TeklifOlustur", "satis_teklifi");
    // The one row with an empty caption: its save is entry 3 of the bottom bar, so tapSave() never
    // looks for a button.
    all.push_back({"SalesOrder",
                   {"satis.siparis"},
                   "/Satis/SiparisOlustur",
                   "FisKayit/siparis_satis",
                   newDocument(),
                   QString(),
                   3});
    sales("PurchaseWaybill", "satinalma.irsaliye", "/Satinalma/Irsaliye", "irsaliye_satinalma");
    sales("GoodsReceipt", "satinalma.topla", "/Satinalma/SiparisTopla", "irsaliye_satinalma");
    sales("PurchaseInvoice", "satinalma.fatura", "/Satinalma/Fatura", "satinalma_faturasi");
    all.push_back({"OrderPicking",
                   {"satis.siparis_topla"},
                   "/Satis/SiparisTopla",
                   "FisKayit/siparis_toplama",
                   orderCard("siparisRef", 3),
                   kFisKaydet});
    all.push_back({"PickingSlip",
                   {"satis.toplama_fisi"},
                   "/Satis/ToplamaFisi",
                   "ToplamaFisi/FisKayit",
                   orderCard("fisRef", 3),
                   QStringLiteral("Kontrol Ettim  / Kaydet")});
    all.push_back({"OrderControl",
                   {"satis.siparis_kontrol"},
                   "/Satis/SiparisKontrol",
                   "FisKayit/siparis_dogrulama",
                   orderCard("toplamaRef", 3),
                   kIrsaliye});
    all.push_back({"ShippingDirect",
                   {"satis.siparis_sevk"},
                   "/Satis/SiparisSevk",
                   "FisKayit/siparis_sevk",
                   orderCard("siparisRef", 2),
                   kIrsaliye});
    all.push_back({"ShippingCheckedPicking",
                   {"satis.siparis_sevk"},
                   "/Satis/SiparisSevk",
                   "FisKayit/siparis_kontrol_aktarim",
                   [](SaveOnceTest &t) {
                       auto *h = t.holder<CubitForSiparisSevk>();
                       ASSERT_NE(h, nullptr);
                       // Keeps the same one-second distance as openCard(), which this row does not
                       // use.
                       t.advance(1000);
                       const SimpleListableItem picking = SimpleListableItem::fromMap(
                               checkedRow(Docs::toplama9, Docs::siparis55));
                       QWidget *context = t.screen;
                       // Calls the holder directly instead of tapping a card; run() then waits
                       // until loading ends.
                       t.run(h->toplamaAktar(context, picking));
                       ASSERT_TRUE(t.onPage(CubitForSiparisSevk::kToplamaAktar));
                       t.advance(500);
                   },
                   kIrsaliye});
    // Posts to the same endpoint as ShippingDirect but reaches the check through a line's link,
    // with a second grant set.
    all.push_back({"ShippingLineLink",
                   {"satis.siparis_sevk", "pref.tiklama_ile_secim"},
                   "/Satis/SiparisSevk",
                   "FisKayit/siparis_sevk",
                   [](SaveOnceTest &t) {
                       t.openCard("siparisRef", CubitForSiparisSevk::kSiparisInfo);
                       ASSERT_TRUE(t.flow.tapBottomEntry(1));
                       auto *view = t.screen->currentPage()->findChild<MyHtmlRenderWidget *>();
                       ASSERT_NE(view, nullptr);
                       ASSERT_TRUE(view->options().onLinkClick);
                       // Runs the link callback itself with a line address, so no position inside
                       // the rendered HTML has to be hit.
                       view->options().onLinkClick(view, QStringLiteral("satir_select://12"), {});
                       ASSERT_TRUE(t.onPage(CubitForSiparisSevk::kKontrol));
                       t.advance(500);
                   },
                   kIrsaliye});
    all.push_back({"ControlDispatch",
                   {"satis.kontrol_sevk"},
                   "/Satis/KontrolSevk",
                   "FisKayit/siparis_kontrol_aktarim",
                   [](SaveOnceTest &t) {
                       // The card opens straight onto the page that offers the save, so no bottom
                       // bar entry follows.
                       t.openCard("toplamaRef", CubitForSiparisKontrolSevk::kDogrulamaAktarim);
                       t.advance(500);
                   },
                   kIrsaliye});
    // The only row without a check: each post to its endpoint counts as a save, so the back step
    // repeats its tap while the answer is held. It also brings its own way back and its own test
    // for success.
    all.push_back({"OrderTransfer",
                   {"satis.siparis_aktar"},
                   "/Satis/SiparisAktarim",
                   "FisKayit/siparis_aktarim",
                   [](SaveOnceTest &t) {
                       auto *h = t.holder<siparis_aktar::CubitForSiparisAktarma>();
                       ASSERT_NE(h, nullptr);
                       const std::function<QCoro::Task<bool>()> none;
                       QWidget *context = t.screen;
                       t.run(h->loadSiparisFromRef(context, Docs::siparisRef, none));
                       h->setAmbarFromListableItem(
                               SimpleListableItem::fromMap({{"reference", 4}, {"code", "D-04"}}),
                               false);
                       ASSERT_TRUE(t.flow.tapBottomEntry(2));
                   },
                   QStringLiteral("Aktar"),
                   -1,
                   false,
                   [](SaveOnceTest &t) {
                       ASSERT_TRUE(t.flow.tapBottomEntry(0));
                       ASSERT_TRUE(t.flow.tapBottomEntry(2));
                   },
                   [](SaveOnceTest &t) {
                       auto *h = t.holder<siparis_aktar::CubitForSiparisAktarma>();
                       // The null test makes a missing holder read as not saved.
                       return h && h->aktarimSonucu->succeeded();
                   }});
    all.push_back(
            {"TransferRequest",
             {"transfer.talep"},
             "/Transfer/Talep",
             "TalepAmbar/Kontrol",
             [](SaveOnceTest &t) {
                 t.openCard("talepRef", QStringLiteral("siparis_info"));
                 // The summary can show before the warehouse is filled in, so the bar is tapped
                 // only once the holder has the expected reference.
                 ASSERT_TRUE(QTest::qWaitFor(
                         [&] { return t.holder()->getAmbarRef(false) == Docs::ambar3; }, 5000));
                 t.idle();
                 ASSERT_TRUE(t.flow.tapBottomEntry(3));
                 t.advance(500);
             },
             kFisKaydet});
    all.push_back({"WarehouseTransferPicking",
                   {"transfer.ambar"},
                   "/Transfer/Ambar",
                   "FisKayit/ambar_transferi",
                   warehouseTransfer(CubitForAmbarTransferi::kOkuma),
                   kFisKaydet});
    all.push_back({"WarehouseTransferPutAway",
                   {"transfer.ambar"},
                   "/Transfer/Ambar",
                   "FisKayit/ambar_transferi",
                   warehouseTransfer(CubitForAmbarTransferi::kYerlestirme),
                   kFisKaydet});
    return all;
}

std::string stepName(Step step)
{
    switch (step) {
    case Step::doubleTap:
        return "DoubleTap";
    case Step::backWhileHeld:
        return "BackWhileHeld";
    case Step::lostAnswer:
        return "LostAnswer";
    }
    // Reached only by a value outside the cases above; the names would then lack their second
    // half.
    return "";
}

// 18 rows times 3 steps give 54 tests, with names such as SalesWaybillDoubleTap. googletest
// refuses duplicate names, so each pair of row name and step name must stay unique.
INSTANTIATE_TEST_SUITE_P(EveryFlow,
                         SaveOnceTest,
                         ::testing::Combine(::testing::ValuesIn(rows()),
                                            ::testing::Values(Step::doubleTap,
                                                              Step::backWhileHeld,
                                                              Step::lostAnswer)),
                         [](const ::testing::TestParamInfo<SaveOnceTest::ParamType> &param) {
                             return std::string(std::get<0>(param.param).name)
                                    + stepName(std::get<1>(param.param));
                         });

} // namespace
