// Loading a document into the flow state holder: the request, the replay of an earlier picking,
// the server's two views of the document, and what a failed load tells the user.
#include "tests/unit/common/flow_engine_fixture.h"

#include "shared/base/util_for_map.h"
#include "shared/objects/erp/temel_fis_satir_karsilama.h"
#include "tests/support/refusing_port.h"
#include "tests/support/request_settle.h"

#include <QTcpServer>

namespace {

using Docs = FakeErpDocuments;

// Runs loadFisFromRef against a scripted ERP server and checks what was asked, what ended up in
// the document and what was published. A test either runs the load to its end, or starts it and
// moves the fake clock by hand to release held answers. Holder, server and sink live as long as
// the test, so loops over cases reset what they count before the next load. Checks that a request
// was not sent come after settleRequests, since a bare count right after the load could be taken
// too early.
QCoro::Task<bool> refuse()
{
    co_return false;
}

// Drops the text so that the task fits start() and run(), which take a QCoro::Task<>. The task is
// a by-value parameter, so it lives in the coroutine frame until the await is over.
QCoro::Task<> withoutText(QCoro::Task<QString> task)
{
    co_await std::move(task);
}

class FisLoadTest : public FlowEngineTest
{
protected:
    FisLoadTest()
    {
        // The base constructor has already built the holder, so it can be set up here. A test that
        // replaces the holder loses both settings and has to set the document type again.
        holder->setFisTuru(TemelFisTurleri::satisSiparisi);
        holder->setAsFisKarsilama();
    }

    // Options of a load that continues picking 5. toplamaRef is what asks for the replay; a test
    // that sets only this field to 0 gets the same load without it.
    FisLoadOptions picking5()
    {
        FisLoadOptions options;
        options.templateName = QStringLiteral("lupradin");
        options.fisToplanacak = true;
        options.toplamaRef = Docs::toplama5;
        return options;
    }

    // Readings of a line as (quantity, unit, note).
    std::vector<std::tuple<double, qint64, QString>> readings(qint64 reference)
    {
        // The list is empty for a line without readings and also for a line that is not in the
        // document. A test that expects an empty list must therefore check separately that the
        // line exists.
        std::vector<std::tuple<double, qint64, QString>> list;
        auto orderLine = line(reference);
        if (!orderLine || !orderLine->karsilama)
            return list;
        for (const auto &r : orderLine->karsilama->satirlar)
            list.emplace_back(r->miktar, r->birim->reference, r->aciklama);
        return list;
    }
};

TEST_F(FisLoadTest, PostsTheOrderAndReplaysTheRowsOfTheEarlierPicking)
{
    // A row for line 12 after line 13's row, and one for a line the order lacks.
    documents.toplamaRows.push_back(
            {{"satir_reference", 12}, {"urun_reference", 7}, {"miktar", 3}, {"birim", 2}});
    // Reference 99 matches no order line. The replay must report this row and still finish the
    // load with the other rows applied.
    documents.toplamaRows.push_back(
            {{"satir_reference", 99}, {"urun_reference", 7}, {"miktar", 1}, {"birim", 1}});

    // A true result of run() only says that the task ended within the time limit. Whether the load
    // succeeded is shown by the checks that follow.
    ASSERT_TRUE(run(holder->loadFisFromRef(screen.get(), Docs::siparisRef, picking5())));

    ASSERT_EQ(erp.countOf("Oku/siparis_satis/101"), 1);
    const FakeErpRequest request = erp.requestsTo("Oku/siparis_satis/101").front();
    // The lists are compared in order, so a missing, extra, renamed or moved field fails here,
    // even when the values checked below are right.
    EXPECT_EQ(request.fieldNames(),
              (QStringList{"template",
                           "fisToplanacak",
                           "toplamaRef",
                           "fis_ref",
                           "default_stokyeri_ref",
                           "bearer"}));
    EXPECT_EQ(request.field("template"), "lupradin");
    EXPECT_EQ(request.field("fisToplanacak"), "true");
    EXPECT_EQ(request.field("toplamaRef"), "5");
    EXPECT_EQ(request.field("fis_ref"), "101");
    EXPECT_EQ(request.field("default_stokyeri_ref"), "0");
    EXPECT_EQ(request.field("bearer"), "tok-7f3a");

    EXPECT_EQ(holder->getFisNo(), "S-101");
    EXPECT_EQ(readings(12),
              (std::vector<std::tuple<double, qint64, QString>>{{1, 1, ""}, {3, 2, ""}}));
    EXPECT_EQ(readings(13), (std::vector<std::tuple<double, qint64, QString>>{{2, 2, "koli"}}));
    // The rows of picking 5 carry lot 3 and place 55; the added row carries neither.
    for (const qint64 reference : {Docs::satir12, Docs::satir13}) {
        const auto &r = line(reference)->karsilama->satirlar.front();
        EXPECT_EQ(r->getUrunLotRef(), Docs::lot3);
        EXPECT_EQ(r->getUrunLotKodu(), Docs::lot3Code);
        EXPECT_EQ(r->karsilananStokYeri->reference, Docs::stokYeri55);
        EXPECT_EQ(r->karsilananStokYeri->code, Docs::stokYeri55Code);
        EXPECT_EQ(r->stokYeri->code, Docs::stokYeri55Code);
    }
    // The product, lot and place reads come from the answer cache after the first row.
    EXPECT_EQ(erp.countOf("Oku/Urun/7"), 1);
    EXPECT_EQ(erp.countOf("Oku/UrunLot/3"), 1);
    EXPECT_EQ(erp.countOf("Oku/StokYeri/55"), 1);
    ASSERT_EQ(sink.get()->shown.size(), 1u);
    EXPECT_EQ(sink->shown[0].text, "Siparişte okuttuğunuz ürün bulunamadı.");
    EXPECT_EQ(sink->shown[0].type, MessageTypes::error);
    EXPECT_TRUE(sink->shown[0].options.playSound);

    // The load options stay with the document as attributes. The fallback values -1, false and
    // empty text differ from the expected ones, so a missing key fails as well.
    EXPECT_EQ(UtilForMap::getAsInt(fis().attributes, "toplamaRef", -1), 5);
    EXPECT_TRUE(UtilForMap::getAsBool(fis().attributes, "fisToplanacak", false));
    EXPECT_EQ(UtilForMap::getAsString(fis().attributes, "template", QString()), "lupradin");
    // Busy at the start, ready at the end; the replay publishes nothing of its own.
    EXPECT_EQ(holder->published, (std::vector<int>{1, 2}));
    EXPECT_FALSE(holder->isPageLoading());
}

TEST_F(FisLoadTest, WithoutAnEarlierPickingTheRowsAreIgnored)
{
    // fisToplanacak stays true here, so the test shows that the picking reference alone decides
    // about the replay.
    FisLoadOptions options = picking5();
    options.toplamaRef = 0;
    ASSERT_TRUE(run(holder->loadFisFromRef(screen.get(), Docs::siparisRef, options)));
    EXPECT_EQ(erp.requestsTo("Oku/siparis_satis/101").front().field("toplamaRef"), "0");
    // Both order lines must be there, otherwise readings() would be empty for the wrong reason.
    ASSERT_EQ(holder->getSatirSayisi(), 2);
    EXPECT_TRUE(readings(12).empty());
    EXPECT_TRUE(readings(13).empty());
    ASSERT_TRUE(settleRequests());
    // The replay reads the product of a row, as the test above shows with one read of product 7.
    // No such read means that no replay began.
    EXPECT_EQ(erp.countOf("Oku/Urun/7"), 0);
}

TEST_F(FisLoadTest, TheInformationViewAnswersBeforeTheLineViewIsAskedFor)
{
    // Both views are asked for under this one path, and the queued answers are used up in order.
    // The information view gets the first one, held for 100 ms, and the line view the second, held
    // for 500 ms.
    const QString views = QStringLiteral("BilgiHtml/siparis_satis");
    erp.enqueue(views,
                FakeErpAnswer::envelope({{"value", {{"html", Docs::bilgiHtml}}}}).after(100));
    erp.enqueue(views, FakeErpAnswer::envelope({{"value", {{"html", Docs::listHtml}}}}).after(500));
    // The page size has to be set before the load starts, because the line view's request carries
    // it, written with one decimal: 450 becomes "450.0".
    fixture->app->pageWidth = 450;
    fixture->app->pageHeight = 700;
    auto done = start(holder->loadFisFromRef(screen.get(), Docs::siparisRef, picking5()));

    ASSERT_TRUE(QTest::qWaitFor([this] { return erp.countOf("BilgiHtml/siparis_satis") == 1; }));
    // Gives a second request real time to show up while the clock stands still. The count staying
    // at 1 proves that the line view waits for the information view's answer.
    settle();
    EXPECT_EQ(erp.countOf("BilgiHtml/siparis_satis"), 1);
    clock->advance(100);
    // The load ends with the first answer, although the line view's answer is still held for
    // another 500 ms of fake time.
    ASSERT_TRUE(waitFor(done));
    EXPECT_EQ(holder->getCachedHtmlForInfo(), Docs::bilgiHtml);
    ASSERT_TRUE(QTest::qWaitFor([this] { return erp.countOf("BilgiHtml/siparis_satis") == 2; }));
    const auto requests = erp.requestsTo(views);
    EXPECT_EQ(requests[0].fieldNames(), (QStringList{"reference", "template", "guid", "bearer"}));
    EXPECT_EQ(requests[0].field("reference"), "101");
    // The view templates are built from the template of the load: "lupradin" becomes
    // "lupradin_bilgi" for the information view and "lupradin_list" for the line view.
    EXPECT_EQ(requests[0].field("template"), "lupradin_bilgi");
    EXPECT_EQ(requests[0].field("guid"), fis().guid);
    EXPECT_EQ(requests[1].fieldNames(),
              (QStringList{"reference",
                           "template",
                           "sortColumn",
                           "sortType",
                           "pageWidth",
                           "pageHeight",
                           "bearer"}));
    EXPECT_EQ(requests[1].field("template"), "lupradin_list");
    EXPECT_EQ(requests[1].field("pageWidth"), "450.0");
    EXPECT_EQ(requests[1].field("pageHeight"), "700.0");

    // The load is over; its line view still lands when its answer comes.
    EXPECT_EQ(holder->getCachedHtmlForList(), "");
    // Taken before the second answer is released, so that the comparison at the end shows that the
    // late line view publishes nothing.
    const auto published = holder->published;
    clock->advance(500);
    // The load's own task is already over, so the cached text is the only sign that the late
    // answer has landed.
    ASSERT_TRUE(
            QTest::qWaitFor([this] { return holder->getCachedHtmlForList() == Docs::listHtml; }));
    EXPECT_EQ(holder->published, published);
}

TEST_F(FisLoadTest, PageChangeRefreshAndTypeOfALoad)
{
    // Inputs and expectations of one load: path is the request that must be sent once, page and
    // menuIndex are where the holder must stand afterwards.
    struct Case
    {
        const char *name;
        FisLoadOptions options;
        const char *path;
        const char *page;
        int menuIndex;
        std::vector<int> published;
    };
    FisLoadOptions nextPage;
    nextPage.nextPage = QStringLiteral("liste");
    nextPage.nextMenuIndex = 0;
    FisLoadOptions refresh;
    // With both views switched off, the third publish expected for this case cannot come from
    // them; a plain load gives only {1, 2}, as the forced type case shows.
    refresh.forceRefresh = true;
    refresh.loadInfoHtml = false;
    refresh.loadListHtml = false;
    FisLoadOptions forcedType;
    forcedType.forcedFisTuru = QStringLiteral("SiparisToplama");
    // The forced type replaces "siparis_satis" in the request path, so the server needs an answer
    // there as well. It serves the same order 101, which lets all the cases share their checks.
    erp.setHandler("Oku/SiparisToplama/101", [](const FakeErpRequest &) {
        return FakeErpAnswer::envelope({{"value", Docs::siparis101()}});
    });
    const Case cases[] = {
            {"nextPage", nextPage, "Oku/siparis_satis/101", "liste", 0, {1, 2, 3}},
            {"forceRefresh", refresh, "Oku/siparis_satis/101", "init", -1, {1, 2, 3}},
            {"forcedFisTuru", forcedType, "Oku/SiparisToplama/101", "init", -1, {1, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new holder starts its publish list and page afresh, which the exact counters and the
        // "init" page rely on. The type must be set again, because it chooses the request path.
        holder = std::make_unique<ProbeFlowHolder>();
        holder->setFisTuru(TemelFisTurleri::satisSiparisi);
        // "liste" sits at position 2: the given index must win over it.
        holder->pageState().pageNames = {"bilgi", "okuma", "liste"};
        erp.clearRequests();
        ASSERT_TRUE(run(holder->loadFisFromRef(screen.get(), Docs::siparisRef, c.options)));
        EXPECT_EQ(erp.countOf(QString::fromUtf8(c.path)), 1);
        EXPECT_EQ(holder->getFisReference(), Docs::siparisRef);
        EXPECT_EQ(holder->getCurrentPageName(), QString::fromUtf8(c.page));
        // For a load without a next page the index stays at -1, the value it has after
        // construction.
        EXPECT_EQ(holder->pageState().forcedMenuIndex, c.menuIndex);
        EXPECT_EQ(holder->published, c.published);
        EXPECT_FALSE(holder->isPageLoading());
    }
}

TEST_F(FisLoadTest, LoadSuccessHookGivingFalseEndsTheLoad)
{
    // The hook captures this counter by reference, which holds because run() waits for the load to
    // end before the test goes on.
    int calls = 0;
    FisLoadOptions options;
    options.nextPage = QStringLiteral("liste");
    // The lambda is a plain function that hands on the task made by refuse(). It does not suspend
    // itself, so its capture is not needed after it returns.
    options.onLoadSuccess = [&calls]() -> QCoro::Task<bool> {
        ++calls;
        return refuse();
    };
    ASSERT_TRUE(run(holder->loadFisFromRef(screen.get(), Docs::siparisRef, options)));
    EXPECT_EQ(calls, 1);
    // The document is stored before the hook is asked, so its reference is set even though the
    // hook gives false. What the false answer stops is the rest: the views and the change to page
    // "liste".
    EXPECT_EQ(holder->getFisReference(), Docs::siparisRef);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(erp.countOf("BilgiHtml/siparis_satis"), 0);
    EXPECT_TRUE(holder->isInitPage());
    EXPECT_FALSE(holder->isPageLoading());
}

TEST_F(FisLoadTest, ViewsWithForceShowThePlaceholderFirst)
{
    std::vector<QString> shown;
    // Records the information text at the moment of each change, which is what a listening screen
    // would read then. It does so for a change of any kind, not only of this text.
    QObject::connect(holder.get(), &CubitBase::changed, holder.get(), [this, &shown] {
        shown.push_back(holder->getCachedHtmlForInfo());
    });
    // The views are asked for directly, without a load before them, so the document gets its
    // reference by hand.
    fis().reference = Docs::siparisRef;
    erp.enqueue("BilgiHtml/siparis_satis",
                FakeErpAnswer::envelope({{"value", {{"html", Docs::bilgiHtml}}}}).after(100));
    auto done = start(withoutText(holder->getHtmlForBilgi(true)));
    ASSERT_TRUE(erp.waitForRequests(1));
    // The answer is still held by the clock, so the placeholder must have been published before
    // the request was answered.
    EXPECT_EQ(shown, (std::vector<QString>{CubitForLojistikFisiEdit::kLoadingHtml}));
    clock->advance(100);
    ASSERT_TRUE(waitFor(done));
    EXPECT_EQ(shown,
              (std::vector<QString>{CubitForLojistikFisiEdit::kLoadingHtml, Docs::bilgiHtml}));

    // A plain text value is kept as sent; without force nothing is published.
    erp.enqueue("BilgiHtml/siparis_satis",
                FakeErpAnswer::envelope({{"value", "Düz <i>metin</i>"}}));
    shown.clear();
    ASSERT_TRUE(run(withoutText(holder->getHtmlForBilgi(false))));
    EXPECT_EQ(holder->getCachedHtmlForInfo(), "Düz <i>metin</i>");
    EXPECT_TRUE(shown.empty());

    erp.enqueue("BilgiHtml/siparis_satis", FakeErpAnswer::envelope({{"value", "Satırlar"}}));
    ASSERT_TRUE(run(withoutText(holder->getHtmlForList(true))));
    EXPECT_EQ(holder->getCachedHtmlForList(), "Satırlar");
    // The recorder reads the information text, so for the line view only the number of entries
    // counts: one publish for the placeholder and one for the answer.
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(FisLoadTest, FailedLoadsTellTheUserAndKeepTheDocument)
{
    const RefusingPort closed;
    ASSERT_TRUE(closed.isReady());
    const QString refusing = QStringLiteral("http://127.0.0.1:%1/api/").arg(closed.port());

    // Chooses which record of the sink must hold the outcome: shown for a single message, lists
    // for a message list. The other record must stay empty.
    enum class Expect { none, list, single };
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        Expect expect;
        QStringList texts;
    };
    const Case cases[] = {
            {"two messages",
             [this] {
                 // The failed answer carries a value too, which must not reach the document. Its
                 // two messages are expected in the order of their keys, "0" before "1".
                 erp.script(
                         "Oku/siparis_satis/101",
                         FakeErpAnswer::json(
                                 {{"isok", false},
                                  {"statuscode", 409},
                                  {"value", {{"voucherNo", "S-101"}}},
                                  {"messages",
                                   {{"0", {{"text", "Sipariş kilitli."}, {"type", "warning"}}},
                                    {"1",
                                     {{"text", "Yöneticinize başvurun."}, {"type", "info"}}}}}}));
             },
             Expect::list,
             {"Sipariş kilitli.", "Yöneticinize başvurun."}},
            {"empty value",
             [this] {
                 // The answer has no document and no message in it, so the text the user sees
                 // comes from the client.
                 erp.script("Oku/siparis_satis/101", FakeErpAnswer::envelope({{"value", ""}}));
             },
             Expect::single,
             {"Fiş okunamadı.\n"}},
            {"refused connection",
             [this, refusing] { fixture->app->apiClient.setApiUrl(refusing); },
             Expect::list,
             {MyApiClient::noAnswerText}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The refused connection case points the client to another port. Restoring the address
        // first keeps the cases independent of their order.
        fixture->app->apiClient.setApiUrl(erp.baseUrl());
        navigator->stack = {screen.get()};
        sink->clear();
        // A document with a line of its own and reference 0 stands for the state before the load.
        // The comparison afterwards is by pointer, so even an equal copy of the line would fail.
        auto kept = std::make_shared<FisSatiri>(FisSatiri::Params{.reference = 44});
        fis().satirlar = {kept};
        fis().reference = 0;
        c.arrange();

        ASSERT_TRUE(run(holder->loadFisFromRef(screen.get(), Docs::siparisRef, picking5())));
        EXPECT_EQ(fis().satirlar, (QList<std::shared_ptr<FisSatiri>>{kept}));
        EXPECT_EQ(fis().reference, 0);
        EXPECT_FALSE(holder->isPageLoading());
        ASSERT_TRUE(settleRequests());
        // The requests are not cleared between the cases, so this zero covers the failed loads of
        // the earlier cases as well.
        EXPECT_EQ(erp.countOf("BilgiHtml/siparis_satis"), 0);
        switch (c.expect) {
        case Expect::none:
            EXPECT_TRUE(sink->isEmpty());
            break;
        case Expect::single:
            ASSERT_EQ(sink->shown.size(), 1u);
            EXPECT_TRUE(sink->lists.empty());
            EXPECT_EQ(sink->texts(), c.texts);
            EXPECT_EQ(sink->shown[0].type, MessageTypes::error);
            EXPECT_EQ(sink->shown[0].context, screen.get());
            break;
        case Expect::list: {
            ASSERT_EQ(sink->lists.size(), 1u);
            EXPECT_TRUE(sink->shown.empty());
            QStringList texts;
            for (const auto &[text, type] : sink->lists[0].messages)
                texts.append(text);
            // With one expected text the list may hold further messages. Only a case with several
            // texts fixes the whole list and its order.
            EXPECT_TRUE(texts.contains(c.texts.front())) << texts.join('|').toStdString();
            if (c.texts.size() > 1) {
                EXPECT_EQ(texts, c.texts);
                EXPECT_EQ(sink->lists[0].messages[0].second, MessageTypes::warning);
            }
            break;
        }
        }
    }
}

TEST_F(FisLoadTest, AScreenGoneBeforeTheAnswerIsToldNothing)
{
    // The two ways to lose a screen: false takes it off the navigator while the widget lives on,
    // true destroys the widget while its request is open.
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted);
        sink->clear();
        erp.clearRequests();
        // The test needs a widget of its own, since the deleted case destroys it during the load.
        auto asking = std::make_unique<QWidget>();
        navigator->stack = {asking.get()};
        // An empty value makes a load show an error when its screen is still there, so silence
        // here is due to the missing screen.
        erp.script("Oku/siparis_satis/101", FakeErpAnswer::envelope({{"value", ""}}).after(100));
        auto done = start(holder->loadFisFromRef(asking.get(), Docs::siparisRef, picking5()));
        // The request must be on its way before the screen goes, otherwise the load could notice
        // the loss before it asked anything.
        ASSERT_TRUE(erp.waitForRequests(1));
        if (deleted)
            asking.reset();
        else
            navigator->stack = {fixture->root};
        clock->advance(100);
        ASSERT_TRUE(waitFor(done));
        EXPECT_TRUE(sink->isEmpty());
        EXPECT_FALSE(holder->isPageLoading());
    }
}

TEST_F(FisLoadTest, ReferenceZeroAsksNothingAndLeavesBusyAsItWas)
{
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy);
        sink->clear();
        // Written straight into the page state, past setAsLoading, so that the flag is set without
        // a publish of its own.
        holder->pageState().busy = busy;
        holder->published.clear();
        ASSERT_TRUE(run(holder->loadFisFromRef(screen.get(), 0, picking5())));
        EXPECT_EQ(sink->texts(), QStringList{"Fiş kayıt numarası bulunamadı."});
        EXPECT_EQ(sink->shown[0].type, MessageTypes::error);
        EXPECT_EQ(sink->shown[0].options.durationInMs, 1000);
        ASSERT_TRUE(settleRequests());
        EXPECT_TRUE(erp.requests().empty());
        EXPECT_TRUE(holder->published.empty());
        // A load that was refused at the start must not end the busy state of something else: true
        // stays true and false stays false.
        EXPECT_EQ(holder->isPageLoading(), busy);
    }
}

} // namespace
