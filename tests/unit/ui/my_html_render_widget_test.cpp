/*
 * Runs HTML fragments carrying kavrento: tags through the renderer and checks the Qt widgets,
 * texts and link events that come out. A test builds a MyHtmlRenderWidget, or calls MyHtmlRenderer
 * and KavrentoHtmlExtension directly, and then looks below the content widget for the blocks,
 * boxes and carousels made from the markup. The load function takes its text and delay from
 * globals, so a test sets these before it builds a view and puts a changed delay back to 0 at its
 * end. Where load timing matters, a FakeClock is created before the views and advanced by hand.
 */
#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"
#include "shared/api/my_api_result.h"
#include "shared/ui/feedback/message_container.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/html/html_rich_text_block.h"
#include "shared/ui/html/html_tree.h"
#include "shared/ui/html/kavrento_html_extension.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/html/my_html_renderer.h"
#include "shared/ui/pictures/carousel_slider_with_dots.h"
#include "tests/support/fake_clock.h"

#include <QBuffer>
#include <QDir>
#include <QHttpServer>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// Builds an element by hand, so that the extension can be tested without going through the parser.
// Names are not lower-cased here; callers pass them as the parser would deliver them.
HtmlElement element(const QString &tag, QMap<QString, QString> attributes)
{
    HtmlElement e;
    e.tagName = tag;
    e.attributes = std::move(attributes);
    return e;
}

// Searches the whole tree below the content widget, not just its direct children, so widgets
// nested inside an alert box are found too. A view that shows nothing has no content widget and
// gives an empty list.
template<typename T>
QList<T *> contentOf(const MyHtmlRenderWidget &view)
{
    return view.contentWidget() ? view.contentWidget()->findChildren<T *>() : QList<T *>{};
}

// Joins the text of the blocks without a separator, so two blocks "a" and "b" read "ab". Blocks of
// nested views are included.
QString plainText(const MyHtmlRenderWidget &view)
{
    QString out;
    for (auto *block : contentOf<HtmlRichTextBlock>(view))
        out += block->toPlainText();
    return out;
}

// Load functions may not be capturing lambdas; these read what the test set.
QString g_loadText;
// With 0 the load finishes inside the call that starts it; with a larger value it stays pending
// until the clock has moved that far.
int g_loadDelayMs = 0;
// A running total across tests that is never reset, so a test has to compare the values before and
// after a step.
int g_loadCalls = 0;
// A QCoro task starts running as soon as it is called, so the call is counted even when its result
// is never used.
QCoro::Task<QString> loadFromTest()
{
    ++g_loadCalls;
    // Copied before the wait, so a pending load returns the text that was set when it started,
    // even if the global changes meanwhile.
    const QString text = g_loadText;
    if (g_loadDelayMs > 0)
        co_await MyClock::delay(g_loadDelayMs);
    co_return text;
}

// The co_return is never reached, but it makes this function a coroutine. The exception is
// therefore stored in the task and surfaces where the task is awaited, not at the call itself.
QCoro::Task<QString> failingLoad()
{
    ++g_loadCalls;
    throw std::runtime_error("sunucu yok");
    co_return QString();
}

// Handling one event can post others, such as a layout request after a resize, so a single pass
// may not be enough.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST(MyHtmlRenderer, LinkAddressSplitsIntoActionAndParameters)
{
    const struct
    {
        QString url;
        MyHtmlLinkData expected;
    } cases[] = {
            {"sort://kod/asc", {"sort", "kod", "asc"}},
            {"satir_select://42", {"satir_select", "42", ""}},
            {"abc/def", {"", "abc", "def"}},
            {"a://b/c/d", {"a", "b", "c"}},
            {"://x", {"", "://x", ""}},
            {"a:///x", {"a", "/x", ""}},
            {"a://b//c", {"a", "b", "/c"}},
            {"a://b/", {"a", "b", ""}},
            {"", {"", "", ""}},
    };
    // The address is added to the message because otherwise a failure would not tell which row it
    // came from.
    for (const auto &c : cases) {
        const MyHtmlLinkData got = MyHtmlRenderer::getUrlAsLinkData(c.url);
        EXPECT_EQ(got.action, c.expected.action) << c.url.toStdString();
        EXPECT_EQ(got.param1, c.expected.param1) << c.url.toStdString();
        EXPECT_EQ(got.param2, c.expected.param2) << c.url.toStdString();
    }
}

TEST(MyHtmlRenderer, AlertAndSpaceStringsAreExact)
{
    // Compared character by character, including the space before the closing bracket and the
    // double space in the message.
    EXPECT_EQ(MyHtmlRenderer::getAlertString(),
              QStringLiteral("<kavrento:alert type=\"error\" ishtml=\"true\" >Sunucudan cevap "
                             "mesajı  okunamadı !</kavrento:alert>"));
    // All five special characters are escaped, so the text can stand as the content of the tag
    // without being read as markup. The alert decodes it again when it is built.
    EXPECT_EQ(MyHtmlRenderer::alertString("warn", "a<b & \"c\" 'd'"),
              QStringLiteral("<kavrento:alert type=\"warn\" ishtml=\"true\" >a&lt;b &amp; "
                             "&quot;c&quot; &apos;d&apos;</kavrento:alert>"));
    // The number is written in its shortest form: 12 gives "12" without decimals, 2.5 keeps its
    // one.
    EXPECT_EQ(MyHtmlRenderer::getVerticalSpace(12),
              QStringLiteral(
                      "<kavrento:verticalspace data-height=\"12\" ></kavrento:verticalspace>"));
    EXPECT_EQ(MyHtmlRenderer::getVerticalSpace(2.5),
              QStringLiteral(
                      "<kavrento:verticalspace data-height=\"2.5\" ></kavrento:verticalspace>"));
}

TEST(KavrentoHtmlExtension, SpaceSizes)
{
    // Width wins over height: with 30 and 20 given the box is 30 by 0. Height alone gets a width
    // of 50. A height that is no number falls back to 10, a width that is no number to 0, and no
    // attributes give an empty box.
    const struct
    {
        QMap<QString, QString> attributes;
        QSize size;
    } cases[] = {
            {{{"height", "20"}}, {50, 20}},
            {{{"width", "30"}}, {30, 0}},
            {{{"width", "30"}, {"height", "20"}}, {30, 0}},
            {{{"height", "abc"}}, {50, 10}},
            {{{"width", "abc"}}, {0, 0}},
            {{}, {0, 0}},
    };
    KavrentoHtmlExtension extension(nullptr);
    for (const auto &c : cases) {
        // Built without a parent, so the test owns the widget and has to delete it.
        std::unique_ptr<QWidget> box(
                extension.build(element("kavrento:space", c.attributes), nullptr));
        ASSERT_TRUE(box);
        EXPECT_EQ(KavrentoHtmlExtension::spaceSize(element("kavrento:space", c.attributes)),
                  c.size);
        // Minimum and maximum are both equal to the computed size, which leaves a layout no room
        // to stretch or squeeze the gap.
        EXPECT_EQ(box->minimumSize(), c.size) << c.attributes.keys().join(',').toStdString();
        EXPECT_EQ(box->maximumSize(), c.size);
    }
    // This tag takes its size from data-height, not from height, and fixes it vertically.
    std::unique_ptr<QWidget> gap(
            extension.build(element("kavrento:verticalspace", {{"data-height", "7"}}), nullptr));
    EXPECT_EQ(gap->minimumHeight(), 7);
    EXPECT_EQ(gap->maximumHeight(), 7);
}

TEST(KavrentoHtmlExtension, UnknownOriginalTagNamesAreRead)
{
    HtmlTree tree(QStringLiteral("<div><KAVRENTO:Space height=\"3\"></KAVRENTO:Space></div>"));
    // value(0) returns an empty element when the body has no children, so a parse failure ends in
    // the size check below and not in an index out of range. The tag name is expected in lower
    // case although the markup mixes cases.
    const HtmlElement div = HtmlTree::toElement(tree.body()).children.value(0);
    ASSERT_EQ(div.children.size(), 1);
    EXPECT_EQ(div.children[0].tagName, QStringLiteral("kavrento:space"));
    EXPECT_EQ(div.children[0].attribute("height"), QStringLiteral("3"));
}

TEST(MyHtmlRenderWidget, LifeOfTheContent)
{
    // Has to exist before the views, since the delay inside the load function is meant to run on
    // this clock.
    FakeClock clock;
    {
        MyHtmlRenderWidget view({});
        EXPECT_EQ(view.renderedHtml(), QString()) << "neither HTML nor load function: nothing";
        EXPECT_EQ(view.contentWidget(), nullptr);
    }
    g_loadText = QStringLiteral("<b>yüklendi</b>");
    g_loadDelayMs = 100;
    {
        // With no HTML of its own the view shows the loading tag first. The count stays at 0 while
        // the load is pending and rises to 1 only once the 100 ms have passed.
        MyHtmlRenderWidget view({.loadFunction = loadFromTest});
        EXPECT_TRUE(view.renderedHtml().contains("kavrento:loading"));
        EXPECT_EQ(view.state()->loadCount, 0);
        clock.advance(100);
        EXPECT_EQ(view.renderedHtml(), g_loadText);
        EXPECT_EQ(view.state()->loadCount, 1);
        EXPECT_EQ(plainText(view), QStringLiteral("yüklendi"));
    }
    {
        // Given both, the view shows its own HTML at once and not the loading tag, until the
        // loaded text replaces it.
        MyHtmlRenderWidget view({.html = QStringLiteral("ilk"), .loadFunction = loadFromTest});
        EXPECT_EQ(plainText(view), QStringLiteral("ilk"));
        clock.advance(100);
        EXPECT_EQ(plainText(view), QStringLiteral("yüklendi"));
    }
    {
        // A load that completes after the view is gone touches nothing.
        auto *view = new MyHtmlRenderWidget({.loadFunction = loadFromTest});
        delete view;
        clock.advance(100);
    }
    {
        MyHtmlRenderWidget view({.html = QStringLiteral("a")});
        // Replaces the content of a view without a load function; state and drawn text have to
        // follow together.
        view.setHtml(QStringLiteral("b"));
        EXPECT_EQ(view.state()->content, QStringLiteral("b"));
        EXPECT_EQ(plainText(view), QStringLiteral("b"));
    }
    // The delay is shared by the tests, so one left at 100 would keep later loads pending.
    g_loadDelayMs = 0;
}

TEST(MyHtmlRenderWidget, AFailingLoadKeepsTheContentAndSkipsDone)
{
    // The load fails during construction, since failingLoad never waits. The exception must not
    // leave the constructor, and the loading tag stays as the content.
    MyHtmlRenderWidget view({.loadFunction = failingLoad, .contentKey = "K"});
    EXPECT_TRUE(view.renderedHtml().contains("kavrento:loading"));
    EXPECT_EQ(view.state()->loadCount, 0);
    bool done = false;
    // The key is the same and the minimum age is 5, but no load has completed, so that age does
    // not hold the refresh back. The second attempt fails as well, and the callback must stay
    // uncalled.
    view.state()->refresh(
            "K", [&done] { done = true; }, 5);
    EXPECT_FALSE(done);
    EXPECT_TRUE(view.renderedHtml().contains("kavrento:loading"));
}

TEST(MyHtmlRenderWidget, TopSpace)
{
    // A top space of 0 adds no tag at all, so the rendered HTML stays equal to the input. With 12
    // the tag is put in front of it.
    MyHtmlRenderWidget none({.html = QStringLiteral("x"), .topSpace = 0});
    EXPECT_EQ(none.renderedHtml(), QStringLiteral("x"));
    MyHtmlRenderWidget twelve({.html = QStringLiteral("x"), .topSpace = 12});
    EXPECT_EQ(twelve.renderedHtml(), MyHtmlRenderer::getVerticalSpace(12) + "x");
    // The space has to be the first item of the content layout, because anywhere else it would not
    // push the text down.
    auto *first = twelve.contentWidget()->layout()->itemAt(0)->widget();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->maximumHeight(), 12) << "a 12-high box above the text";
}

TEST(MyHtmlRenderWidget, RefreshRule)
{
    FakeClock clock;
    g_loadText = QStringLiteral("x");
    g_loadDelayMs = 0;
    MyHtmlRenderWidget view({.loadFunction = loadFromTest, .contentKey = QStringLiteral("URUN1")});
    // With no delay the first load is already complete here. The rows below depend on that,
    // because before a completed load age and key do not count.
    ASSERT_EQ(view.state()->loadCount, 1);
    int done = 0;
    const auto doneFn = [&done] {
        ++done;
    };
    // Two seconds after the last load, the same key with a minimum age of 5 is the one case that
    // does not reload. A different key, an empty key or a minimum age of 0 each bring a new load.
    const struct
    {
        QString key;
        int minimumAge;
        bool reloads;
    } cases[] = {
            {"URUN1", 5, false},
            {"URUN2", 5, true},
            {"URUN1", 0, true},
            {"", 5, true},
    };
    for (const auto &c : cases) {
        // Set again for each row, so that the content is 2000 ms old each time, whatever the row
        // before it did.
        view.state()->lastLoadTime = MyClock::now();
        clock.advance(2000);
        const int calls = g_loadCalls, doneBefore = done;
        view.state()->refresh(c.key, doneFn, c.minimumAge);
        EXPECT_EQ(g_loadCalls - calls, c.reloads ? 1 : 0) << c.key.toStdString();
        // The callback belongs to the reload: it runs once when one completes and not at all when
        // the refresh is skipped. It can be checked right away because loads finish inside the
        // call here.
        EXPECT_EQ(done - doneBefore, c.reloads ? 1 : 0);
    }
    // Old enough: the same key reloads.
    view.state()->lastLoadTime = MyClock::now();
    // Exactly 5000 ms against a minimum age of 5 seconds, so reaching the limit is enough to
    // reload.
    clock.advance(5000);
    const int calls = g_loadCalls;
    view.state()->refresh("URUN1", doneFn, 5);
    EXPECT_EQ(g_loadCalls - calls, 1);

    // Before any completed load it reloads whatever the age.
    g_loadDelayMs = 100;
    MyHtmlRenderWidget pending({.loadFunction = loadFromTest, .contentKey = "K"});
    // Read after the view is built, because the constructor already started a load of its own.
    const int before = g_loadCalls;
    // Starts a second load beside the pending one and does not cancel it. Both run out after the
    // same 100 ms, which brings loadCount to 2.
    pending.state()->refresh("K", doneFn, 5);
    EXPECT_EQ(g_loadCalls - before, 1);
    clock.advance(100);
    EXPECT_EQ(pending.state()->loadCount, 2) << "overlapping loads both count";
    g_loadDelayMs = 0;
}

TEST(MyHtmlRenderWidget, ServerHtmlNeverRunsScript)
{
    std::vector<QString> clicked;
    // The second link hides its scheme behind a leading space, mixed case and a tab. Browsers
    // ignore all three, so comparing the plain start of the address would not recognise it.
    MyHtmlRenderWidget view(
            {.html
             = QStringLiteral("<p onclick=\"evil()\">metin<script>document.write('x')</script></p>"
                              "<a href=\"javascript:alert(1)\">js</a>"
                              "<a href=\" JaVa\tScript:alert(1)\">js2</a>"
                              "<img src=\"file:///etc/passwd\"><iframe src=\"http://x\"></iframe>"),
             .onLinkClick
             = [&clicked](QWidget *, const QString &url, const QMap<QString, QString> &) {
                   clicked.push_back(url);
               }});
    const auto blocks = contentOf<HtmlRichTextBlock>(view);
    ASSERT_EQ(blocks.size(), 1);
    // toHtml writes out what the document really holds, attributes and addresses included, so it
    // also shows leftovers that are not visible as text.
    const QString html = blocks[0]->toHtml();
    EXPECT_FALSE(html.contains("evil"));
    EXPECT_FALSE(html.contains("document.write"));
    EXPECT_FALSE(html.contains("javascript", Qt::CaseInsensitive));
    EXPECT_FALSE(html.contains("passwd"));
    // Dropping the script tag alone is not enough: its source must not turn up as readable text
    // either.
    EXPECT_FALSE(blocks[0]->toPlainText().contains("document"));
}

TEST(MyHtmlRenderWidget, LinksGoToTheirHandlers)
{
    QObject channelOwner;
    std::vector<QString> launched;
    // Takes the place of the system's address opener for this test, so nothing is really opened.
    // It answers with success so that the caller gets its reply.
    engine::Messenger::instance()->setMethodCallHandler(
            engine::channels::urlLauncher,
            &channelOwner,
            [&launched](const engine::MethodCall &call, engine::MethodResult result) {
                launched.push_back(call.arguments.toObject().value("url").toString());
                result(engine::MethodResponse::success(true));
            });
    std::vector<std::pair<QString, QMap<QString, QString>>> clicked;
    MyHtmlRenderWidget view(
            {.html
             = QStringLiteral("<table><tr><td><a href=\"sort://kod/asc\" data-x=\"1\">Kod</a></td>"
                              "<td><kavrento:link href=\"https://example.com/a\">dış <b>site</b>"
                              "</kavrento:link></td>"
                              "<td><kavrento:link href=\"file:///etc/passwd\">yerel</kavrento:link>"
                              "</td></tr></table>"),
             .onLinkClick
             = [&clicked](QWidget *, const QString &url, const QMap<QString, QString> &a) {
                   clicked.push_back({url, a});
               }});
    const auto blocks = contentOf<HtmlRichTextBlock>(view);
    ASSERT_EQ(blocks.size(), 1) << "links inside a table stay in the table";
    EXPECT_TRUE(blocks[0]->toPlainText().contains("dış site"));
    // Inside a block, links are addressed by their position, counted from 0: here the sort link,
    // the web link and the file link. The original address and attributes have to be found again
    // from that number.
    Q_EMIT blocks[0]->anchorClicked(QUrl("kvlink:0"));
    Q_EMIT blocks[0]->anchorClicked(QUrl("kvlink:1"));
    Q_EMIT blocks[0]->anchorClicked(QUrl("kvlink:2"));
    // One entry after three signals: the kavrento:link tags do not go through onLinkClick but to
    // the launcher.
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].first, QStringLiteral("sort://kod/asc"));
    EXPECT_EQ(clicked[0].second.value("data-x"), QStringLiteral("1"));
    (void)QTest::qWaitFor([&launched] { return !launched.empty(); }, 2000);
    // The wait ends with the first launch. These extra passes give a second, unwanted one the
    // chance to arrive before the count is checked.
    settle();
    ASSERT_EQ(launched.size(), 1u) << "file: is refused";
    EXPECT_EQ(launched[0], QStringLiteral("https://example.com/a"));

    // A real tap on the drawn text.
    MyHtmlRenderWidget tap(
            {.html = QStringLiteral("<a href=\"satir_select://42\">WWWWWWWWWWWWWWWW</a>"),
             .onLinkClick
             = [&clicked](QWidget *, const QString &url, const QMap<QString, QString> &a) {
                   clicked.push_back({url, a});
               }});
    // The click needs real geometry, so the view is sized and shown first. The row of wide letters
    // makes sure that the point near the top left corner falls on the link.
    tap.resize(300, 100);
    tap.show();
    settle();
    const auto tapBlocks = contentOf<HtmlRichTextBlock>(tap);
    ASSERT_EQ(tapBlocks.size(), 1);
    QTest::mouseClick(tapBlocks[0], Qt::LeftButton, {}, QPoint(8, 6));
    // The handler writes to the same vector as before, so the tap is the second entry.
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(clicked[1].first, QStringLiteral("satir_select://42"));

    // Mail and phone addresses may be opened along with web ones; script and ftp addresses may
    // not.
    EXPECT_TRUE(MyHtmlRenderer::isOpenableLinkAddress("mailto:a@b.com"));
    EXPECT_TRUE(MyHtmlRenderer::isOpenableLinkAddress("tel:+905551112233"));
    EXPECT_FALSE(MyHtmlRenderer::isOpenableLinkAddress("javascript:alert(1)"));
    EXPECT_FALSE(MyHtmlRenderer::isOpenableLinkAddress("ftp://host/x"));
    // The messenger is shared by the whole process and the handler refers to a local vector, so it
    // must not stay registered after the test.
    engine::Messenger::instance()->removeMethodCallHandler(engine::channels::urlLauncher);
}

TEST(MyHtmlRenderWidget, CarouselFromChildrenWithSource)
{
    // A missing source and an empty one both count as no picture, and without any picture no
    // carousel is built.
    MyHtmlRenderWidget none(
            {.html = QStringLiteral("<kavrento:resimler><kavrento:resim></kavrento:resim>"
                                    "<kavrento:resim src=\"\"></kavrento:resim>"
                                    "</kavrento:resimler>")});
    EXPECT_TRUE(contentOf<CarouselSliderWithDots>(none).isEmpty());

    MyHtmlRenderWidget one(
            {.html = QStringLiteral("<kavrento:resimler><kavrento:resim src=\"http://127.0.0.1:1/a."
                                    "png\"></kavrento:resim></kavrento:resimler>")});
    auto single = contentOf<CarouselSliderWithDots>(one);
    ASSERT_EQ(single.size(), 1);
    EXPECT_FALSE(single[0]->canSwipe());
    // 160 * 9 / 16 = 90. With a single picture no height is added for dots, and there is nothing
    // to swipe to.
    EXPECT_EQ(single[0]->heightForWidth(160), 90) << "16:9 and no dots";

    // Self-closed picture tags nest in the parser; every address still counts, in order.
    MyHtmlRenderWidget three(
            {.html = QStringLiteral("<kavrento:resimler><kavrento:resim src=\"http://h/1\"/>"
                                    "<kavrento:resim src=\"http://h/2\"/><div src=\"http://h/3\">"
                                    "</div></kavrento:resimler>")});
    auto carousel = contentOf<CarouselSliderWithDots>(three);
    ASSERT_EQ(carousel.size(), 1);
    EXPECT_EQ(carousel[0]->addresses(), (QStringList{"http://h/1", "http://h/2", "http://h/3"}));
    // From index 0 of three pictures one step back wraps to 2, and one step forward from there
    // wraps to 0.
    carousel[0]->showPrevious();
    EXPECT_EQ(carousel[0]->currentIndex(), 2) << "endless both ways";
    carousel[0]->showNext();
    EXPECT_EQ(carousel[0]->currentIndex(), 0);
    // A mouse swipe to the left shows the next picture; a short drag does nothing.
    carousel[0]->resize(320, 200);
    QTest::mousePress(carousel[0], Qt::LeftButton, {}, QPoint(200, 50));
    QTest::mouseRelease(carousel[0], Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_EQ(carousel[0]->currentIndex(), 1);
    QTest::mousePress(carousel[0], Qt::LeftButton, {}, QPoint(200, 50));
    QTest::mouseRelease(carousel[0], Qt::LeftButton, {}, QPoint(190, 50));
    EXPECT_EQ(carousel[0]->currentIndex(), 1);
}

TEST(MyHtmlRenderWidget, OrphanPictureTagShowsItsName)
{
    // Outside its list the picture tag has nothing to draw it, so a label shows the tag name and
    // the id instead of dropping it silently.
    MyHtmlRenderWidget view(
            {.html = QStringLiteral("<kavrento:resim id=\"r1\"></kavrento:resim>")});
    const auto labels = contentOf<QLabel>(view);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("=>kavrento:resim => r1 \n"));
}

namespace {

// Draws a 16:9 picture, the shape the carousel gives its pages, so it fills a page without being
// cropped or padded.
QByteArray pngOf(QColor color)
{
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(color);
    QPainter p(&image);
    p.setPen(Qt::white);
    p.setFont(QFont(QString(), 28));
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("ÜRÜN"));
    // The painter has to be finished before the image is saved, since it is still attached to the
    // image until then.
    p.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

TEST(MyHtmlRenderWidget, PlainHtmlKnowsNoTagsNoStylesAndNoLinks)
{
    // Must still be 0 after the plain view and 1 after the tagged one, as both handlers add to it.
    int clicked = 0;
    const QString html = QStringLiteral(
            "<p>Raf <b>12</b></p><kavrento:alert type=\"error\">Uyarı</kavrento:alert>"
            "<a href=\"sort://kod/asc\">Kod</a>");
    MyHtmlRenderWidget view(
            {.html = html,
             .onLinkClick = [&clicked](QWidget *,
                                       const QString &,
                                       const QMap<QString, QString> &) { ++clicked; },
             .plainHtml = true});
    EXPECT_TRUE(contentOf<MessageContainer>(view).isEmpty());
    const auto blocks = contentOf<HtmlRichTextBlock>(view);
    ASSERT_EQ(blocks.size(), 1);
    // The alert tag is not built as a box, but the words inside it must not get lost; they stay in
    // the running text.
    EXPECT_TRUE(blocks[0]->toPlainText().contains(QStringLiteral("Uyarı")));
    EXPECT_TRUE(blocks[0]->document()->defaultStyleSheet().isEmpty());
    Q_EMIT blocks[0]->anchorClicked(QUrl("kvlink:0"));
    EXPECT_EQ(clicked, 0);

    // The same view with the tags: the alert is a box and the link reaches its handler.
    MyHtmlRenderWidget tagged(
            {.html = html,
             .onLinkClick = [&clicked](QWidget *, const QString &, const QMap<QString, QString> &) {
                 ++clicked;
             }});
    EXPECT_EQ(contentOf<MessageContainer>(tagged).size(), 1);
    const auto taggedBlocks = contentOf<HtmlRichTextBlock>(tagged);
    ASSERT_FALSE(taggedBlocks.isEmpty());
    EXPECT_FALSE(taggedBlocks[0]->document()->defaultStyleSheet().isEmpty());
    // The alert stands between the paragraph and the link, so the link is in the last block and is
    // number 0 there.
    Q_EMIT taggedBlocks.last()->anchorClicked(QUrl("kvlink:0"));
    EXPECT_EQ(clicked, 1);
}

} // namespace

TEST(MyHtmlRenderWidget, Screenshot)
{
    // The server lives in this thread and answers from its event loop, so the pictures can arrive
    // only while the test processes events. The fixed wait of 500 ms further down provides for
    // that.
    QHttpServer server;
    server.route("/p/<arg>", [](int n) {
        return QHttpServerResponse("image/png", pngOf(n == 1 ? QColor(0x1E88E5) : Qt::darkGreen));
    });
    // Port 0 lets the system pick a free one, so runs side by side do not collide.
    const auto port = server.listen(QHostAddress::LocalHost, 0);
    ASSERT_GT(port, 0);
    const QString base = QStringLiteral("http://127.0.0.1:%1/p/").arg(port);

    QWidget window;
    window.resize(450, 700);
    window.setStyleSheet("background: white;");
    auto *layout = new QVBoxLayout(&window);
    // The window becomes the parent and deletes the view. The escaped bold tag in the alert is
    // decoded once and then rendered, because ishtml is set.
    auto *view = new MyHtmlRenderWidget(
            {.html
             = QStringLiteral("<h3>İrsaliye 2024-0042</h3>"
                              "<kavrento:alert type=\"warn\" ishtml=\"true\">2 satırda "
                              "&lt;b&gt;eksik&lt;/b&gt; miktar var</kavrento:alert>"
                              "<table width=\"100%\"><tr><th><a href=\"sort://kod/asc\">Kod</a>"
                              "</th><th>Ürün</th><th>Miktar</th></tr>"
                              "<tr><td>A-100</td><td>Vida M8</td><td>12</td></tr>"
                              "<tr><td>B-220</td><td>Somun M8</td><td>8 / 10</td></tr>"
                              "<tr><td>C-310</td><td>Pul</td><td>100</td></tr></table>"
                              "<kavrento:space height=\"10\"></kavrento:space>"
                              "<kavrento:resimler><kavrento:resim src=\"%1\"></kavrento:resim>"
                              "<kavrento:resim src=\"%2\"></kavrento:resim></kavrento:resimler>"
                              "<p class=\"txtBig\">Ayrıntı: <kavrento:link href=\"https://"
                              "example.com/urun/A-100\">ürün sayfası</kavrento:link></p>")
                       .arg(base + "1", base + "2")},
            &window);
    layout->addWidget(view);
    layout->addStretch();
    window.show();
    auto carousel = contentOf<CarouselSliderWithDots>(*view);
    ASSERT_EQ(carousel.size(), 1);
    (void)QTest::qWaitFor([&] { return false; }, 500);
    settle();
    // Saving an image does not create missing directories.
    QDir().mkpath(LUPRADIN_BUILD_DIR "/screens");
    // Checks only that a picture could be written. How it looks is not compared with anything.
    EXPECT_TRUE(window.grab().save(LUPRADIN_BUILD_DIR "/screens/html_render.png"));
}

TEST(KavrentoHtmlExtension, AlertBox)
{
    KavrentoHtmlExtension extension(nullptr);
    {
        // An alert without content still yields a widget, but there is no message box below it.
        HtmlElement e = element("kavrento:alert", {{"type", "warning"}});
        std::unique_ptr<QWidget> box(extension.build(e, nullptr));
        EXPECT_TRUE(box->findChildren<MessageContainer *>().isEmpty()) << "no content: nothing";
    }
    {
        // The inner HTML, decoded, is the text.
        MyHtmlRenderWidget view({.html = QStringLiteral("<kavrento:alert type=\"info\">a &lt;b&gt; "
                                                        "c</kavrento:alert>")});
        const auto boxes = contentOf<MessageContainer>(view);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0]->type(), QStringLiteral("info"));
        // The entities are decoded, yet without ishtml the result is shown as it is: the user
        // reads the angle brackets and no nested view is created.
        EXPECT_EQ(boxes[0]->message(), QStringLiteral("a <b> c")) << "plain text without ishtml";
        EXPECT_TRUE(boxes[0]->findChildren<MyHtmlRenderWidget *>().isEmpty());
    }
    {
        // A round trip: alertString escapes the markup, the alert decodes it and hands it to a
        // nested view, which draws it as HTML.
        MyHtmlRenderWidget view({.html = MyHtmlRenderer::alertString("error", "<b>kalın</b>")});
        const auto boxes = contentOf<MessageContainer>(view);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0]->type(), QStringLiteral("error"));
        EXPECT_EQ(boxes[0]->message(), QString()) << "with ishtml the box holds no plain text";
        const auto nested = boxes[0]->findChildren<MyHtmlRenderWidget *>();
        ASSERT_EQ(nested.size(), 1);
        EXPECT_EQ(nested[0]->renderedHtml(), QStringLiteral("<b>kalın</b>"));
        EXPECT_EQ(plainText(*nested[0]), QStringLiteral("kalın"));
    }
}

TEST(MyHtmlRenderer, ApiResultShowsTheFirstMessageOfALoadedResult)
{
    MyApiResult result;
    // Two messages are added, and only the first may appear, with its own type.
    result.httpResult->messages.addMessage("Stok yetersiz", "warn");
    result.httpResult->messages.addMessage("ikinci", "info");
    result.setAsLoading();
    std::unique_ptr<QWidget> loading(MyHtmlRenderer::apiResult(result));
    // qobject_cast gives null for a null pointer as well as for another widget type, so this
    // states only that no HTML view is shown while loading.
    EXPECT_EQ(qobject_cast<MyHtmlRenderWidget *>(loading.get()), nullptr);
    result.setAsLoaded();
    std::unique_ptr<QWidget> loaded(MyHtmlRenderer::apiResult(result));
    auto *view = qobject_cast<MyHtmlRenderWidget *>(loaded.get());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->renderedHtml(), MyHtmlRenderer::alertString("warn", "Stok yetersiz"));
    // Loaded but without messages: there is no alert to show, so again no HTML view comes back.
    MyApiResult empty;
    empty.setAsLoaded();
    std::unique_ptr<QWidget> none(MyHtmlRenderer::apiResult(empty));
    EXPECT_EQ(qobject_cast<MyHtmlRenderWidget *>(none.get()), nullptr);
}

TEST(KavrentoHtmlExtension, StyleSizesFollowTheScreenHeight)
{
    // The sizes go in steps by window height. Small text is 2px below the body size, bigger text
    // 4px or, at 700, 5px above it, and h1 equals bigger.
    const struct
    {
        int height;
        QString body, small, bigger, h1;
    } cases[] = {
            {350, "9px", "7px", "13px", "13px"},
            {450, "10px", "8px", "14px", "14px"},
            {700, "12px", "10px", "17px", "17px"},
    };
    for (const auto &c : cases) {
        QWidget window;
        // Only the height varies between the rows, while the width stays at 450, so a difference
        // in size can come only from the height.
        window.resize(450, c.height);
        window.show();
        const auto styles = KavrentoHtmlExtension::getStyles(&window);
        EXPECT_EQ(styles.value("body"), "font-size: " + c.body + ";") << c.height;
        EXPECT_EQ(styles.value(".txtSmall"), "font-size: " + c.small + ";");
        EXPECT_EQ(styles.value(".txtBigger"), "font-size: " + c.bigger + ";");
        EXPECT_TRUE(styles.value("h1").startsWith("font-size: " + c.h1 + ";"));
        EXPECT_TRUE(styles.value("h1").contains("margin: 0px 0px 5px 0px"));
    }
    QWidget window;
    window.resize(450, 700);
    window.show();
    const auto styles = KavrentoHtmlExtension::getStyles(&window);
    EXPECT_TRUE(styles.value("tr > th").contains("#212121"));
    EXPECT_TRUE(styles.value("tr > td").contains("#9E9E9E"));
    EXPECT_TRUE(styles.value("tr > td").contains("text-align: left"));
}

TEST(WidgetUtilForAlert, AlertWrapsTheEncodedTextInAnErrorAlert)
{
    // This alert has no space before the closing bracket, unlike the one from alertString, so the
    // two strings are not interchangeable in an exact comparison.
    std::unique_ptr<MyHtmlRenderWidget> view(WidgetUtilForAlert::alert("Stok < 0 & \"A\""));
    EXPECT_EQ(view->renderedHtml(),
              QStringLiteral("<kavrento:alert type=\"error\" ishtml=\"true\">Stok &lt; 0 &amp; "
                             "&quot;A&quot;</kavrento:alert>"));
    const auto boxes = contentOf<MessageContainer>(*view);
    ASSERT_EQ(boxes.size(), 1);
    // Read from the nested view, where the encoded text must have been decoded exactly once to
    // look like the input again.
    EXPECT_EQ(plainText(*boxes[0]->findChild<MyHtmlRenderWidget *>()),
              QStringLiteral("Stok < 0 & \"A\""));
}

TEST(MyHtmlRenderWidget, TagsInsideRunningTextAndTablesKeepTheContent)
{
    // A widget tag inside a table splits it; what stands around it stays, in order.
    MyHtmlRenderWidget split(
            {.html = QStringLiteral("<table><tr><td>önce</td><td><kavrento:alert type=\"info\">"
                                    "uyarı</kavrento:alert></td><td>sonra</td></tr></table>")});
    const auto blocks = contentOf<HtmlRichTextBlock>(split);
    // The alert has no ishtml and so adds no text block of its own. The two blocks are the table
    // parts before and after it.
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_TRUE(blocks[0]->toPlainText().contains("önce"));
    EXPECT_TRUE(blocks[1]->toPlainText().contains("sonra"));
    EXPECT_EQ(contentOf<MessageContainer>(split).size(), 1);

    // A space written self-closing swallows the text after it in the parser; it is shown.
    MyHtmlRenderWidget selfClosed(
            {.html = QStringLiteral("<kavrento:space height=\"20\"/><b>Metin</b>")});
    EXPECT_EQ(plainText(selfClosed), QStringLiteral("Metin"));

    // Inside running text the space and the link stay in the line.
    MyHtmlRenderWidget inLine(
            {.html = QStringLiteral("<p>Raf <kavrento:space width=\"30\"></kavrento:space>A-1 "
                                    "<kavrento:link href=\"https://x.example\">aç</kavrento:link>"
                                    "</p>")});
    const auto lineBlocks = contentOf<HtmlRichTextBlock>(inLine);
    ASSERT_EQ(lineBlocks.size(), 1);
    // The space survives as something 30 wide inside the document, not as a separate widget, which
    // would have broken the line into several blocks.
    EXPECT_TRUE(lineBlocks[0]->toHtml().contains("width=\"30\""));
    EXPECT_TRUE(lineBlocks[0]->toPlainText().contains("aç"));
}

// A long text is laid out only at the width it is shown at and told to the layout by an
// estimate before: once shown, and after every new width, its height is the text's own.
TEST(HtmlRichTextBlock, ALongTextEndsAsHighAsItsLayout)
{
    QString rows;
    // Both %1 marks in a row are replaced by the same number.
    for (int i = 0; i < 120; ++i)
        rows += QStringLiteral("<tr><td>K-%1</td><td>Ürün açıklaması %1 <b>ADET</b></td></tr>")
                        .arg(i);
    QWidget window;
    window.resize(450, 700);
    auto *layout = new QVBoxLayout(&window);
    auto *area = new QScrollArea(&window);
    // Makes the content follow the width of the scroll area. Without it the block would keep its
    // own width and the resizing below would not reach it.
    area->setWidgetResizable(true);
    layout->addWidget(area);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    auto *block = new HtmlRichTextBlock(content);
    block->setFragment(
            QStringLiteral("<p>Başlık</p><table width=\"100%\">") + rows
                    + QStringLiteral("</table>"),
            KavrentoHtmlExtension::styleSheet(KavrentoHtmlExtension::getStyles(&window)));
    // Stops the test if the sample ever becomes too short to count as a long text.
    ASSERT_GT(block->document()->characterCount(), 2000);
    column->addWidget(block);
    area->setWidget(content);
    window.show();
    // Going back to 450 also checks that the height shrinks again after the narrow width made the
    // text taller.
    for (const int width : {450, 300, 450}) {
        window.resize(width, 700);
        // The new width reaches the block through events, so its size is not final before they are
        // handled.
        settle();
        EXPECT_EQ(block->document()->textWidth(), block->width()) << width;
        // The layout height can be fractional while widgets have whole pixels. It is rounded up,
        // so 812.3 would need 813, because rounding down would cut off the last line.
        EXPECT_EQ(block->height(), int(std::ceil(block->document()->size().height()))) << width;
    }
}
