// The document save container against the fake ERP server: the check post, the save post,
// the print posts, unreadable and refused answers, cancel, reload and the guards against a
// second save.
#include "shared/api/my_api_client.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/html/my_html_renderer.h"
#include "shared/ui/save/temel_fis_save_container.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/refusing_port.h"
#include "tests/support/request_settle.h"
#include "tests/support/tracked_network_access_manager.h"

#include <QDir>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each call gives an equal document. The fixed guid matters for that: tests compare the posted
// "fis" text with the JSON of a fresh call. The type decides the default path,
// "FisKayit/irsaliye_satis".
TemelLojistikFisi salesWaybill()
{
    TemelLojistikFisi fis;
    fis.fisTuru = TemelFisTurleri::satisIrsaliyesi;
    fis.guid = QStringLiteral("9a1e");
    fis.description = QStringLiteral("Deneme irsaliyesi");
    return fis;
}

// A button's caption: its own text or the caption of a kit button.
QString captionOf(QPushButton *b)
{
    // A kit button shows its caption in a child label, so its own text() need not hold it; the
    // label is therefore asked first and the plain text is the fallback.
    if (auto *caption = b->findChild<QLabel *>("buttonCaption"))
        return caption->text();
    return b->text();
}

// Gives the first match, or null if there is none. isVisibleTo() asks whether the button would
// show if root did, so the result does not depend on the window being on screen, while buttons
// hidden inside root are passed over.
QPushButton *buttonNamed(QWidget *root, const QString &text)
{
    for (auto *b : root->findChildren<QPushButton *>())
        if (captionOf(b) == text && b->isVisibleTo(root))
            return b;
    return nullptr;
}

// Finds by object name where buttonNamed() finds by caption. Hidden buttons of the same name are
// skipped, so null means that the user is not offered the action at present.
QToolButton *toolButton(QWidget *root, const QString &name)
{
    for (auto *b : root->findChildren<QToolButton *>(name))
        if (b->isVisibleTo(root))
            return b;
    return nullptr;
}

// Top to bottom, as shown.
QStringList buttonTexts(QWidget *root)
{
    QList<QPushButton *> buttons;
    for (auto *b : root->findChildren<QPushButton *>())
        if (b->isVisibleTo(root))
            buttons << b;
    // findChildren() follows the object tree, not the layout, so the buttons are sorted by their
    // height within root. Two buttons at the same height have no defined order between them.
    std::sort(buttons.begin(), buttons.end(), [root](QPushButton *a, QPushButton *b) {
        return a->mapTo(root, QPoint()).y() < b->mapTo(root, QPoint()).y();
    });
    QStringList out;
    for (auto *b : buttons)
        out << captionOf(b);
    return out;
}

QString shownHtml(const TemelFisSaveContainer &c)
{
    // Takes just the renderers placed directly in the content widget and joins their HTML; one
    // nested deeper, for instance inside another panel, does not count. The result is empty when
    // nothing is shown.
    QString out;
    for (auto *v : c.contentWidget()->findChildren<MyHtmlRenderWidget *>())
        if (v->parentWidget() == c.contentWidget())
            out += v->renderedHtml();
    return out;
}

// Built from the container's own text constant, so the tests compare with the wording in use and
// not with a copy of it.
QString unknownAlert()
{
    return MyHtmlRenderer::alertString(QStringLiteral("error"),
                                       DocumentSaveState::unknownOutcomeText);
}

// Containers are shown in a real window and post through a real client to a local fake server,
// while their wait of 500 ms runs on the fake clock. The usual course of a test is to script an
// answer, show() a container, let post() move the clock and wait for the answer, and then read the
// container's buttons and HTML.
class SaveContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server's address and token exist for the client once it has started. A failed ASSERT
        // in SetUp() makes gtest skip the test's body.
        ASSERT_TRUE(server.start());
        client.setApiUrl(server.baseUrl());
        client.setAuthToken(server.token());
        window.resize(450, 700);
        (new QVBoxLayout(&window))->addStretch();
        // A hidden container does not post, as the end of the test about second saves shows, so
        // the window has to be shown before containers are put into it.
        window.show();
    }

    // Sets the client itself, whatever the caller passed. The window is the container's parent and
    // deletes it at the end of the test, but a test may delete it earlier, since Qt then takes it
    // out of its parent. Index 0 puts the newest container above the older ones.
    TemelFisSaveContainer *show(TemelFisSaveContainer::Options options)
    {
        options.apiClient = &client;
        auto *c = new TemelFisSaveContainer(std::move(options), &window);
        static_cast<QVBoxLayout *>(window.layout())->insertWidget(0, c);
        c->show();
        return c;
    }

    // Moves past the 500 ms wait and lets the post and its answer through.
    void post(TemelFisSaveContainer *c, int requests)
    {
        // The parameter requests is the total the server has seen since its last clearing, not the
        // number this container adds: the first container of a test passes 1 and a second one
        // passes 2.
        clock.advance(500);
        ASSERT_TRUE(server.waitForRequests(requests));
        waitLoaded(c);
    }

    static void waitLoaded(TemelFisSaveContainer *c)
    {
        // "loaded" means that the attempt has ended, not that it succeeded: refused and unreadable
        // answers reach this state too. Processing events afterwards lets queued work run before
        // the test reads the widgets.
        EXPECT_TRUE(QTest::qWaitFor(
                [c] { return c->kayitSonucu()->loadingState == QLatin1String("loaded"); }, 5000));
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order: the window goes first with its containers, then the
    // client they point to, then the manager that the client uses, and the server and the clock
    // last. Reordering them would leave containers with a dead client.
    FakeClock clock;
    FakeErpServer server;
    TrackedNetworkAccessManager manager;
    MyApiClient client{&manager};
    QWidget window;
};

TEST_F(SaveContainerTest, CheckPostsTheFormAfterHalfASecondAndAddsTheFlowsButtons)
{
    server.script("FisKayit/irsaliye_satis",
                  FakeErpAnswer::envelope({{"value", {{"html", "<b>Kontrol tamam</b>"}}},
                                           {"attributes", {{"show_btn_irsaliye", true}}}}));
    int kontrolCalls = 0;
    // The extra data names "dosave" and "fis" on purpose, with values that contradict the
    // container's own. The request must still carry "dosave" false and the real document; only
    // "hedef_belge" gets through as given.
    auto *c = show(
            {.fis = salesWaybill(),
             .dosave = false,
             .extraData = {{"dosave", true}, {"hedef_belge", "fatura"}, {"fis", "x"}},
             .onKontrolButtons
             = [&kontrolCalls](QWidget *, QList<QWidget *> &elements, const MyApiResult &answer) {
                   ++kontrolCalls;
                   if (answer.getAttributeAsBool("show_btn_irsaliye", false))
                       elements.append(new QPushButton("İrsaliye Kaydet"));
               }});
    EXPECT_TRUE(toolButton(c, "reloadIcon")) << "before the post: reload";
    // One millisecond short of the 500 ms wait. The state must not be "loading" yet, and post()
    // below then moves the clock past the limit.
    clock.advance(499);
    // The post starts on the clock's timer, so a post that came too early would run by now.
    EXPECT_NE(c->kayitSonucu()->loadingState, QStringLiteral("loading"));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(server.requests().size(), 0u);
    post(c, 1);

    // A copy and not a reference, because it is compared with the save's request after that one
    // has joined the server's list.
    const FakeErpRequest request = server.requests().at(0);
    EXPECT_EQ(request.method, QStringLiteral("POST"));
    EXPECT_EQ(request.endpoint, QStringLiteral("FisKayit/irsaliye_satis"));
    // Names and order are compared together. The extra fields that clash with fixed ones are not
    // expected a second time, and the session's "bearer" comes last.
    EXPECT_EQ(request.fieldNames(),
              (QStringList{"hedef_belge", "fis", "reference", "template", "dosave", "bearer"}));
    EXPECT_EQ(request.field("hedef_belge"), QStringLiteral("fatura"));
    EXPECT_EQ(request.field("fis"), salesWaybill().toJsonString()) << "the fixed fields win";
    EXPECT_EQ(request.field("reference"), QStringLiteral("0"));
    EXPECT_EQ(request.field("template"), QStringLiteral("lupradin"));
    EXPECT_EQ(request.field("dosave"), QStringLiteral("false"));
    EXPECT_EQ(request.field("bearer"), server.token());

    EXPECT_EQ(kontrolCalls, 1);
    EXPECT_TRUE(buttonNamed(c, "İrsaliye Kaydet"));
    EXPECT_EQ(shownHtml(*c), QStringLiteral("<b>Kontrol tamam</b>"));
    EXPECT_FALSE(buttonNamed(c, "Menüye Geri Dön")) << "only the save page has the way back";

    // A redraw does not post again (had it, the save's request below would not be the second).
    c->redraw();
    // Twice the usual delay passes, so a redraw that had started the wait again would have posted
    // by now.
    clock.advance(1000);
    EXPECT_EQ(c->kayitSonucu()->loadingState, QStringLiteral("loaded"));

    // The flow's button opens the save container: the same form, now with "dosave" true.
    server.script("FisKayit/irsaliye_satis",
                  FakeErpAnswer::envelope({{"value", {{"html", "<p>Kaydedildi</p>"}}},
                                           {"attributes", {{"reference", 41}}}}));
    TemelFisSaveContainer *saved = nullptr;
    QObject::connect(buttonNamed(c, "İrsaliye Kaydet"), &QPushButton::clicked, c, [&] {
        saved = show(
                {.fis = salesWaybill(), .dosave = true, .extraData = {{"hedef_belge", "fatura"}}});
    });
    // The connection is direct within one thread, so the slot has run and saved is set by the time
    // click() returns. The button is looked up again instead of being kept from before the redraw.
    buttonNamed(c, "İrsaliye Kaydet")->click();
    ASSERT_TRUE(saved);
    post(saved, 2);
    const FakeErpRequest &save = server.requests().at(1);
    // The second container was given neither "dosave" nor "fis" as extra data, and still sends the
    // same names in the same order as the check did.
    EXPECT_EQ(save.fieldNames(), request.fieldNames());
    EXPECT_EQ(save.field("fis"), request.field("fis"));
    EXPECT_EQ(save.field("dosave"), QStringLiteral("true"));
    EXPECT_TRUE(buttonNamed(saved, "Menüye Geri Dön"));
    EXPECT_EQ(shownHtml(*saved), QStringLiteral("<p>Kaydedildi</p>"));
}

TEST_F(SaveContainerTest, PathFollowsTypeNameOrTheFlowsOwnPath)
{
    // From weakest to strongest: with no name given, the document's own type makes
    // "FisKayit/irsaliye_satis"; a given name takes the place of the type; a path of the flow
    // replaces everything, the "FisKayit/" part included.
    const struct
    {
        QString fisTuruAdi;
        std::optional<QString> postPath;
        QString expected;
    } cases[] = {
            {"", std::nullopt, "FisKayit/irsaliye_satis"},
            {"siparis_sevk", std::nullopt, "FisKayit/siparis_sevk"},
            {"siparis_sevk", QString("TalepAmbar/Kontrol"), "TalepAmbar/Kontrol"},
    };
    for (const auto &c : cases) {
        TemelFisSaveContainer container(
                {.fis = salesWaybill(), .fisTuruAdi = c.fisTuruAdi, .postPath = c.postPath});
        EXPECT_EQ(container.postPathForFis(), c.expected);
    }
}

TEST_F(SaveContainerTest, SaveShowsBackButtonFlowElementsPrintButtonsAndPrints)
{
    // It listens on a port of its own, and a different port is a different origin even on the same
    // host. That is what separates the two print addresses below.
    FakeErpServer printer; // a print service elsewhere: it never sees the session token
    ASSERT_TRUE(printer.start());
    const QString ownPrint = server.baseUrl() + "Yazdir/7";
    const QString otherPrint = printer.baseUrl() + "Etiket";
    // Three print entries for three cases: one at the session's own server, one at another origin
    // and one without "url", which still gets its button.
    server.script(
            "FisKayit/irsaliye_satis",
            FakeErpAnswer::envelope(
                    {{"value", {{"html", "<p>Kaydedildi</p>"}}},
                     {"attributes",
                      {{"reference", 77},
                       {"show_btn_print", true},
                       {"coklu_yazdirma", true},
                       {"yazdirma",
                        boost::json::array{
                                {{"baslik", "İrsaliye Yazdır"}, {"url", toJsonValue(ownPrint)}},
                                {{"baslik", "Etiket Yazdır"}, {"url", toJsonValue(otherPrint)}},
                                {{"baslik", "Adressiz"}}}}}}}));
    server.setHandler("Yazdir/7", [](const FakeErpRequest &) {
        return FakeErpAnswer::envelope(
                {{"value", {{"html", "<i>Yazıcıya gönderildi</i>"}}},
                 {"messages", {{"0", {{"text", "3 adet"}, {"type", "success"}}}}}});
    });
    printer.setHandler("Etiket", [](const FakeErpRequest &) {
        return FakeErpAnswer::failure(500, "Yazıcı bulunamadı");
    });
    std::vector<qint64> kayitButtons, kayitReferences;
    auto *c = show(
            {.fis = salesWaybill(),
             .dosave = true,
             .onKayitButtons =
                     [&](QWidget *, qint64 ref, QList<QWidget *> &elements, const MyApiResult &) {
                         kayitButtons.push_back(ref);
                         elements.append(new QPushButton("Yeni Belge"));
                     },
             .onKayitReference =
                     [&](QWidget *, qint64 ref, QList<QWidget *> &) {
                         kayitReferences.push_back(ref);
                     }});
    post(c, 1);
    EXPECT_EQ(server.requests().at(0).field("dosave"), QStringLiteral("true"));
    // The order on screen is the way back, then what the flow added, then the print buttons in the
    // order of the answer's array.
    EXPECT_EQ(buttonTexts(c),
              (QStringList{"Menüye Geri Dön",
                           "Yeni Belge",
                           "İrsaliye Yazdır",
                           "Etiket Yazdır",
                           "Adressiz"}));
    EXPECT_EQ(kayitButtons, std::vector<qint64>{77});
    EXPECT_EQ(kayitReferences, std::vector<qint64>{77});
    EXPECT_EQ(shownHtml(*c), QStringLiteral("<p>Kaydedildi</p>"));
    QDir().mkpath(LUPRADIN_BUILD_DIR "/screens");
    window.grab().save(LUPRADIN_BUILD_DIR "/screens/save_container_saved.png");

    auto *field = c->findChild<QWidget *>("yazdirMiktar");
    ASSERT_TRUE(field && field->isVisibleTo(c));
    field->findChild<QLineEdit *>()->setText("3");
    // The quantity is typed before the redraw and read after it from both the container and the
    // field, which is looked up anew since a redraw may replace it.
    c->redraw();
    EXPECT_EQ(c->yazdirMiktarController(), QStringLiteral("3")) << "kept across redraws";
    EXPECT_EQ(c->findChild<QWidget *>("yazdirMiktar")->findChild<QLineEdit *>()->text(),
              QStringLiteral("3"));
    // The button without an address is pressed first. Had it sent anything to the server, the
    // print would not be the second request read below, nor would the last count of "Yazdir/7" be
    // 1.
    buttonNamed(c, "Adressiz")->click();
    buttonNamed(c, "İrsaliye Yazdır")->click();
    ASSERT_TRUE(server.waitForRequests(2));
    const FakeErpRequest &print = server.requests().at(1);
    EXPECT_EQ(print.endpoint, QStringLiteral("Yazdir/7"));
    EXPECT_EQ(print.fieldNames(), (QStringList{"miktar", "bearer"})) << "own origin: token";
    EXPECT_EQ(print.field("miktar"), QStringLiteral("3"));
    ASSERT_TRUE(QTest::qWaitFor(
            [c] { return c->yazdirmaSonucu()->loadingState == QLatin1String("loaded"); }, 5000));
    QCoreApplication::processEvents();
    // The print's answer does not push out the save's result: the document's HTML stays on the
    // page while the print reports in its own "printStatus" widget.
    EXPECT_TRUE(shownHtml(*c).isEmpty() == false);
    auto *status = c->findChild<QWidget *>("printStatus");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->findChildren<MyHtmlRenderWidget *>().value(0)->renderedHtml(),
              QStringLiteral("<i>Yazıcıya gönderildi</i>"));
    window.grab().save(LUPRADIN_BUILD_DIR "/screens/save_container_printed.png");

    // This printer answers with status 500. Its requests are counted on the other server, so the
    // one it receives is number 1 there, with the quantity but without the session's token.
    buttonNamed(c, "Etiket Yazdır")->click();
    ASSERT_TRUE(printer.waitForRequests(1));
    EXPECT_EQ(printer.requests().at(0).fieldNames(), QStringList{"miktar"})
            << "another origin gets no bearer";
    ASSERT_TRUE(QTest::qWaitFor(
            [c] { return c->yazdirmaSonucu()->loadingState == QLatin1String("loaded"); }, 5000));
    QCoreApplication::processEvents();
    ASSERT_TRUE(toolButton(c, "closeResult")) << "a failed print shows its messages with a close";
    // Pressing close removes the failed print's messages along with the button itself, which is
    // what the next check looks for.
    toolButton(c, "closeResult")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(toolButton(c, "closeResult"));
    EXPECT_EQ(server.countOf("Yazdir/7"), 1) << "the element without url sent nothing";
}

// A print that fails is told on top, also when nothing answered that the panel could show.
TEST_F(SaveContainerTest, AFailedPrintIsToldAsATopCard)
{
    clock.advance(600'000); // no card of an earlier test holds this one back
    // Kept for the whole test, since the address below is meant to refuse connections at the
    // moment when the print is tried. No HTTP answer exists in this case, only a network error.
    const RefusingPort closed;
    ASSERT_TRUE(closed.isReady());
    const QString nowhere = QStringLiteral("http://127.0.0.1:%1/Yazdir").arg(closed.port());
    server.script(
            "FisKayit/irsaliye_satis",
            FakeErpAnswer::envelope({{"value", {{"html", "<p>Kaydedildi</p>"}}},
                                     {"attributes",
                                      {{"reference", 77},
                                       {"show_btn_print", true},
                                       {"yazdirma",
                                        boost::json::array{{{"baslik", "Kapalı Yazıcı"},
                                                            {"url", toJsonValue(nowhere)}}}}}}}));
    // Set up before the container exists, so the count of 1 below covers the save as well: a
    // successful save shows no card, and the failed print shows exactly one.
    QSignalSpy shown(WidgetUtilForSnackBar::events(), &SnackBarEvents::messageShown);
    auto *c = show({.fis = salesWaybill(), .dosave = true});
    post(c, 1);
    buttonNamed(c, "Kapalı Yazıcı")->click();
    ASSERT_TRUE(QTest::qWaitFor(
            [c] { return c->yazdirmaSonucu()->loadingState == QLatin1String("loaded"); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.count() == 1; }, 3000));
    // The first index picks the signal and the second its argument: argument 0 is the text,
    // argument 1 the message type.
    EXPECT_EQ(shown.at(0).at(0).toString(),
              QStringLiteral("Sunucuya bağlanılamadı: bağlantı reddedildi."));
    EXPECT_EQ(shown.at(0).at(1).value<MessageTypes>(), MessageTypes::error);
}

TEST_F(SaveContainerTest, SavedReferenceZeroCallsOnlyTheButtons)
{
    // An accepted save whose answer carries reference 0. The buttons callback still runs, while
    // the reference callback is left out because there is no document number to hand on.
    server.script("FisKayit/irsaliye_satis",
                  FakeErpAnswer::envelope(
                          {{"value", {{"html", "ok"}}}, {"attributes", {{"reference", 0}}}}));
    int buttons = 0, references = 0;
    auto *c = show(
            {.fis = salesWaybill(),
             .dosave = true,
             .onKayitButtons
             = [&](QWidget *, qint64, QList<QWidget *> &, const MyApiResult &) { ++buttons; },
             .onKayitReference =
                     [&](QWidget *, qint64, QList<QWidget *> &) {
                         ++references;
                     }});
    post(c, 1);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(references, 0);
    EXPECT_FALSE(c->findChild<QWidget *>("printPanel")) << "no print flag, no panel";
}

TEST_F(SaveContainerTest, UnreadableAndRefusedAnswers)
{
    // Each case pairs an answer with the kind of post. An unreadable check gets the general alert,
    // an unreadable save the text about the unknown outcome, and a refusal shows the server's own
    // HTML. The refused save also carries a reference and a print flag, which must not bring the
    // flow's callbacks into play.
    const struct
    {
        FakeErpAnswer answer;
        bool dosave;
        QString html;
    } cases[] = {
            {FakeErpAnswer::raw(200, "<html>Proxy hatası</html>"),
             false,
             MyHtmlRenderer::getAlertString()},
            // A save whose answer is unreadable may have gone through: the screen says so.
            {FakeErpAnswer::raw(502, "bad gateway"), true, unknownAlert()},
            {FakeErpAnswer::envelope(
                     {{"isok", false},
                      {"value", {{"html", "Stok yetersiz"}}},
                      {"attributes",
                       {{"reference", 5},
                        {"show_btn_print", true},
                        {"yazdirma", boost::json::array{{{"baslik", "Yazdır"}}}}}}}),
             true,
             "Stok yetersiz"},
            {FakeErpAnswer::envelope({{"isok", false}, {"value", {{"html", "Eksik cari"}}}}),
             false,
             "Eksik cari"},
    };
    for (const auto &k : cases) {
        // post(c, 1) below counts from here, so the requests of the previous case have to go
        // first.
        server.clearRequests();
        server.script("FisKayit/irsaliye_satis", k.answer);
        // One counter for all three callbacks: whichever of them ran after a refused or unreadable
        // answer would raise it.
        int flowCalls = 0;
        auto *c = show(
                {.fis = salesWaybill(),
                 .dosave = k.dosave,
                 .onKontrolButtons
                 = [&](QWidget *, QList<QWidget *> &, const MyApiResult &) { ++flowCalls; },
                 .onKayitButtons
                 = [&](QWidget *, qint64, QList<QWidget *> &, const MyApiResult &) { ++flowCalls; },
                 .onKayitReference =
                         [&](QWidget *, qint64, QList<QWidget *> &) {
                             ++flowCalls;
                         }});
        post(c, 1);
        EXPECT_EQ(shownHtml(*c), k.html);
        EXPECT_EQ(flowCalls, 0) << "no flow buttons without an OK answer";
        // The way back depends on the kind of post alone. A save offers it even when refused or
        // unreadable, so the user is not stuck on the page; a check does not.
        EXPECT_EQ(buttonNamed(c, "Menüye Geri Dön") != nullptr, k.dosave);
        delete c;
    }
}

TEST_F(SaveContainerTest, CancelThenReloadPostsOnceMoreAndDropsTheLateAnswer)
{
    // The enqueued answer serves one request and goes first; the scripted one serves those after
    // it. So the first post gets "eski" after 1000 ms and the reload's post gets "yeni" at once.
    server.enqueue("FisKayit/irsaliye_satis",
                   FakeErpAnswer::envelope({{"value", {{"html", "eski"}}}}).after(1000));
    server.script("FisKayit/irsaliye_satis",
                  FakeErpAnswer::envelope({{"value", {{"html", "yeni"}}}}));
    auto *c = show({.fis = salesWaybill()});
    clock.advance(500);
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_EQ(c->kayitSonucu()->loadingState, QStringLiteral("loading"));
    toolButton(c, "progressCancel")->click();
    EXPECT_EQ(c->kayitSonucu()->loadingState, QStringLiteral("canceled"));
    toolButton(c, "reloadIcon")->click();
    // The clock has not moved since the cancel, so the second request shows that a reload posts
    // directly, without the 500 ms wait of a newly shown container.
    ASSERT_TRUE(server.waitForRequests(2));
    waitLoaded(c);
    EXPECT_EQ(shownHtml(*c), QStringLiteral("yeni"));
    // Releases the held first answer. It belongs to a canceled post and must not replace the newer
    // result; the short real wait after it gives it time to arrive.
    clock.advance(1000); // the first answer arrives late
    QTest::qWait(50);
    EXPECT_EQ(shownHtml(*c), QStringLiteral("yeni"));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(server.requests().size(), 2u);
}

// The save belongs to the flow's saves, not to a container: while it runs nothing more is sent,
// not by a reload nor by a second container; its answer ends it even after a cancel, and a
// container made afterwards shows the saved answer without a post.
TEST_F(SaveContainerTest, NoSecondSaveWhileOneRunsOrOnceSavedAndNothingFromAClosedContainer)
{
    server.script("FisKayit/irsaliye_satis",
                  FakeErpAnswer::envelope({{"value", {{"html", "kayıt"}}}}).after(1000));
    // The containers of one document share this object. It carries the knowledge that a save is
    // running or done from one container to the next, even after the first has been deleted.
    const auto saves = std::make_shared<DocumentSaveState>();
    auto *c = show({.fis = salesWaybill(), .dosave = true, .saveState = saves});
    clock.advance(500);
    ASSERT_TRUE(server.waitForRequests(1));
    toolButton(c, "progressCancel")->click();
    toolButton(c, "reloadIcon")->click();
    c->sendDataToServer();
    // Neither the reload nor the direct call sends a second post. The state goes from canceled
    // back to "loading", because the container waits again for the save that is still under way.
    EXPECT_EQ(c->kayitSonucu()->loadingState, QStringLiteral("loading"));
    // A second tap on the flow's save button opens a second container for the same document.
    auto *second = show({.fis = salesWaybill(), .dosave = true, .saveState = saves});
    // The second container's own wait ends here and it must not post. The further 500 ms after its
    // deletion complete the 1000 ms for which the first answer is held.
    clock.advance(500);
    delete second;
    clock.advance(500);
    waitLoaded(c);
    EXPECT_EQ(shownHtml(*c), QStringLiteral("kayıt"));
    EXPECT_TRUE(saves->isAnySaved());
    c->sendDataToServer();
    auto *again = show({.fis = salesWaybill(), .dosave = true, .saveState = saves});
    // Checked before the clock moves: the saved answer comes from the shared state as soon as the
    // container is shown, with no wait and no request.
    EXPECT_EQ(shownHtml(*again), QStringLiteral("kayıt"));
    clock.advance(500);
    ASSERT_TRUE(settleRequests());
    // One request in all, from three containers, a reload and two direct calls.
    EXPECT_EQ(server.requests().size(), 1u);

    server.clearRequests();
    // Given no shared state, so nothing saved earlier can hold these two back. What stops them is
    // that one is deleted and the other hidden before the 500 ms are over.
    auto *closed = show({.fis = salesWaybill(), .dosave = true});
    delete closed;
    auto *hidden = show({.fis = salesWaybill(), .dosave = true});
    hidden->hide();
    clock.advance(500);
    // The posts start on the clock's timers: one that was wrongly made has started by now.
    EXPECT_NE(hidden->kayitSonucu()->loadingState, QStringLiteral("loading"));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(server.requests().size(), 0u);
}

// An answer that is lost says so: the document may have been saved. A new container is a new
// try, and it sends the same document again; one made before the lost answer is not.
TEST_F(SaveContainerTest, ALostSaveAnswerIsSaidAndANewTryPostsTheSameDocument)
{
    // Three ways to lose an answer: the connection closes, the body is not JSON, or the JSON says
    // "isok" but has no "value". The last comes with status 200 and is still not taken as a save.
    for (FakeErpAnswer lost : {FakeErpAnswer::closed(),
                               FakeErpAnswer::raw(500, "<html>hata</html>"),
                               FakeErpAnswer::raw(200, "{\"isok\":true,\"statuscode\":200}")}) {
        const auto saves = std::make_shared<DocumentSaveState>();
        server.clearRequests();
        server.enqueue("FisKayit/irsaliye_satis", lost);
        auto *c = show({.fis = salesWaybill(), .dosave = true, .saveState = saves});
        // Made before the answer is lost and sharing the same state. Its wait ends at the same
        // clock step as the first container's, yet it sends nothing and shows the same alert.
        auto *early = show({.fis = salesWaybill(), .dosave = true, .saveState = saves});
        clock.advance(500);
        ASSERT_TRUE(server.waitForRequests(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownHtml(*c) == unknownAlert(); }));
        EXPECT_EQ(shownHtml(*early), unknownAlert());
        EXPECT_NE(buttonNamed(c, "Menüye Geri Dön"), nullptr);
        // An unknown outcome must not count as saved, or the retry below would be held back.
        EXPECT_FALSE(saves->isAnySaved());
        const QString first = server.requests().front().field("fis");
        delete early;
        delete c;

        server.script("FisKayit/irsaliye_satis",
                      FakeErpAnswer::envelope({{"value", {{"html", "kayıt"}}}}));
        auto *retry = show({.fis = salesWaybill(), .dosave = true, .saveState = saves});
        clock.advance(500);
        // Two requests in total, the lost one and the retry. A post from the early container would
        // have made the retry the third.
        ASSERT_TRUE(server.waitForRequests(2));
        waitLoaded(retry);
        EXPECT_EQ(server.requests().at(1).field("fis"), first);
        EXPECT_EQ(shownHtml(*retry), QStringLiteral("kayıt"));
        EXPECT_TRUE(saves->isAnySaved());
        delete retry;
        // Removes the lasting "kayıt" answer, so the next pass begins with nothing but the lost
        // answer that it enqueues itself.
        server.clearScripts();
    }
}

} // namespace
