/*
 * Tests the loading of pictures against a local fake server that counts requests: box sizes and
 * addresses, the picture widgets, the disk and memory caches, shared fetches and the background
 * helper. WidgetUtilForImages keeps its network manager and base address in shared static state,
 * so the fixture sets both and empties the cache before a test, and takes both away after it. A
 * typical check asks for a picture, runs the event loop until it has settled, then compares the
 * request count with what the caches should have answered.
 */
#include "shared/ui/pictures/build_cached_network_image.h"
#include "shared/ui/pictures/network_picture.h"
#include "shared/ui/pictures/widget_util_for_images.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/request_settle.h"
#include "tests/support/run_task.h"
#include "tests/support/tracked_network_access_manager.h"

#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QNetworkDiskCache>
#include <QPixmapCache>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Encodes a 40 by 30 picture in memory. That is 4:3 like the picture box, so it can fill the box
// after scaling.
QByteArray pngBytes(QColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class WidgetUtilForImagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Moves the cache location to a test folder, so clearing it below leaves the user's own
        // cache alone; it has to come before the first use of the cache.
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(server.start());
        WidgetUtilForImages::setNetworkAccessManager(&manager);
        const QString base = server.baseUrl();
        WidgetUtilForImages::setApiBaseUrlSource([base] { return base; });
        // The disk cache outlives the process: a picture left from an earlier run would lower the
        // request counts.
        ASSERT_TRUE(runTask(WidgetUtilForImages::clearAllCache()));
        server.script(QStringLiteral("GetAsset/Images/urun 1.png"),
                      FakeErpAnswer::raw(200, pngBytes(Qt::red), "image/png"));
        server.script(QStringLiteral("GetAsset/Images/yok.png"),
                      FakeErpAnswer::raw(404, "Not found", "text/plain"));
    }
    void TearDown() override
    {
        // The static state would otherwise keep a pointer to the manager, which is destroyed with
        // the fixture.
        WidgetUtilForImages::setApiBaseUrlSource({});
        WidgetUtilForImages::setNetworkAccessManager(nullptr);
    }

    static bool waitLoaded(NetworkPicture *picture)
    {
        // Ends on failure as well as success, so callers check the state afterwards. False means
        // still loading after 5 seconds.
        return QTest::qWaitFor(
                [picture] { return picture->state() != NetworkPicture::State::loading; }, 5000);
    }

    FakeErpServer server;
    TrackedNetworkAccessManager manager;
};

TEST(WidgetUtilForImagesSizeTest, BoundsKeepFourToThree)
{
    struct Case
    {
        ApiImageOptions options;
        double width;
        double height;
    };
    // Bounds only shrink the 400 by 300 box, and zero or less counts as no bound. With 200 and 100
    // the width alone would give 200 by 150, too high, so the height decides: 100 * 4 / 3 =
    // 133.33. A height of 600 would allow 800 by 600, but the box stays at 400 by 300.
    const Case cases[] = {
            {{}, 400, 300},
            {{.maxWidth = 200}, 200, 150},
            {{.maxWidth = 200, .maxHeight = 100}, 400.0 / 3, 100},
            {{.maxWidth = 500}, 400, 300},
            {{.maxWidth = 400}, 400, 300},
            {{.maxWidth = 0, .maxHeight = 0}, 400, 300},
            {{.maxWidth = 200, .maxHeight = 0}, 200, 150},
            {{.maxHeight = 600}, 400, 300},
            {{.maxHeight = 150}, 200, 150},
            {{.maxWidth = -10, .maxHeight = -5}, 400, 300},
    };
    for (const Case &c : cases) {
        const QSizeF size = WidgetUtilForImages::apiImageSize(c.options);
        EXPECT_NEAR(size.width(), c.width, 1e-9)
                << c.options.maxWidth.value_or(-1) << " " << c.options.maxHeight.value_or(-1);
        EXPECT_NEAR(size.height(), c.height, 1e-9);
    }
    EXPECT_EQ(WidgetUtilForImages::apiImageAddress(QStringLiteral("http://h:1/api/"),
                                                   QStringLiteral("a.png")),
              u"http://h:1/api/GetAsset/Images/a.png");
    EXPECT_EQ(WidgetUtilForImages::apiImageAddress(QString(), QStringLiteral("a.png")),
              u"GetAsset/Images/a.png");
}

TEST_F(WidgetUtilForImagesTest, ServerPictureIsAPlainGetWithoutTokenAndIsShown)
{
    std::unique_ptr<QWidget> widget(
            WidgetUtilForImages::apiImage(QStringLiteral("urun 1.png"), {.maxWidth = 200}));
    auto *picture = qobject_cast<NetworkPicture *>(widget.get());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(200, 150));
    ASSERT_TRUE(waitLoaded(picture));
    EXPECT_EQ(picture->state(), NetworkPicture::State::loaded);

    const auto requests = server.requestsTo(QStringLiteral("GetAsset/Images/urun 1.png"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, u"GET");
    EXPECT_TRUE(requests[0].fields.isEmpty());
    EXPECT_TRUE(requests[0].body.isEmpty());
    EXPECT_FALSE(requests[0].query.hasQueryItem(QStringLiteral("bearer")));

    // The picture is drawn, scaled into the box: its centre is the served red.
    const QImage shown = picture->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(100, 75)), QColor(Qt::red));
}

TEST_F(WidgetUtilForImagesTest, MissingPictureOrBadAddressLeavesThePlaceholderQuietly)
{
    std::unique_ptr<QWidget> missing(WidgetUtilForImages::apiImage(QStringLiteral("yok.png")));
    auto *picture = qobject_cast<NetworkPicture *>(missing.get());
    ASSERT_TRUE(waitLoaded(picture));
    EXPECT_EQ(picture->state(), NetworkPicture::State::failed);
    EXPECT_EQ(picture->size(), QSize(400, 300));
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QDialog *>(top) && top->isVisible());

    // No base address: "GetAsset/Images/..." is not loaded and nothing is asked of any server.
    WidgetUtilForImages::setApiBaseUrlSource({});
    // Drops the request for the missing picture, so the empty list at the end speaks for the steps
    // from here on.
    server.clearRequests();
    std::unique_ptr<QWidget> relative(WidgetUtilForImages::apiImage(QStringLiteral("urun 1.png")));
    EXPECT_EQ(qobject_cast<NetworkPicture *>(relative.get())->state(),
              NetworkPicture::State::failed);

    // Only http(s) is fetched.
    bool called = false;
    WidgetUtilForImages::loadData(QUrl(QStringLiteral("file:///etc/passwd")),
                                  &manager,
                                  [&called](QByteArray) { called = true; });
    // Runs the event loop for a moment, since a callback that is merely queued would not have been
    // called yet.
    QTest::qWait(50);
    EXPECT_FALSE(called);
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(WidgetUtilForImagesTest, CachedPicturesComeFromDiskUntilTheCacheIsEmptied)
{
    const QUrl address(server.baseUrl() + QStringLiteral("GetAsset/Images/urun 1.png"));
    const QString endpoint = QStringLiteral("GetAsset/Images/urun 1.png");
    auto load = [&] {
        QPixmap got;
        bool done = false;
        WidgetUtilForImages::loadPicture(address, &manager, [&](QPixmap pixmap) {
            got = pixmap;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&done] { return done; }, 5000));
        return got;
    };
    EXPECT_FALSE(load().isNull());
    QPixmapCache::clear(); // memory only: the disk cache answers
    EXPECT_FALSE(load().isNull());
    // Two loads, one request: the first filled the disk cache, which answered the second.
    EXPECT_EQ(server.countOf(endpoint), 1);
    ASSERT_TRUE(manager.cache());
    EXPECT_TRUE(
            qobject_cast<QNetworkDiskCache *>(manager.cache())
                    ->cacheDirectory()
                    .startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));

    // Server pictures go past the disk cache every time.
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<QWidget> widget(
                WidgetUtilForImages::apiImage(QStringLiteral("urun 1.png")));
        ASSERT_TRUE(waitLoaded(qobject_cast<NetworkPicture *>(widget.get())));
    }
    // One request from load() and one from each of the two widgets, 3 in all.
    EXPECT_EQ(server.countOf(endpoint), 3);

    ASSERT_TRUE(runTask(WidgetUtilForImages::clearAllCache()));
    EXPECT_FALSE(load().isNull());
    // With both caches emptied the server is asked again. Had clearAllCache() left the picture in
    // memory, the count would stay at 3.
    EXPECT_EQ(server.countOf(endpoint), 4);
}

TEST_F(WidgetUtilForImagesTest, AskersOfAPictureInFlightShareOneFetch)
{
    const QString endpoint = QStringLiteral("GetAsset/Images/urun 1.png");
    std::vector<std::unique_ptr<QWidget>> pictures;
    // No event loop runs between these calls, so the first fetch is still open when the other five
    // ask.
    for (int i = 0; i < 6; ++i)
        pictures.emplace_back(WidgetUtilForImages::apiImage(QStringLiteral("urun 1.png")));
    // One asker goes before the answer; the others still get the picture.
    pictures.front().reset();
    int shown = 0;
    for (size_t i = 1; i < pictures.size(); ++i) {
        auto *picture = qobject_cast<NetworkPicture *>(pictures.at(i).get());
        ASSERT_TRUE(waitLoaded(picture));
        shown += picture->state() == NetworkPicture::State::loaded;
    }
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(server.countOf(endpoint), 1);

    // Through the disk cache too, and once the answer is in, the next asker fetches again.
    QPixmapCache::clear();
    ASSERT_TRUE(runTask(WidgetUtilForImages::clearAllCache()));
    const QUrl address(server.baseUrl() + endpoint);
    int answers = 0;
    for (int i = 0; i < 3; ++i)
        WidgetUtilForImages::loadPicture(
                address, &manager, [&answers](QPixmap pixmap) { answers += !pixmap.isNull(); });
    ASSERT_TRUE(QTest::qWaitFor([&answers] { return answers == 3; }, 5000));
    // One fetch for the widgets above and one shared by the three loads; the calls sit in one
    // loop, before any answer can arrive.
    EXPECT_EQ(server.countOf(endpoint), 2);
    std::unique_ptr<QWidget> again(WidgetUtilForImages::apiImage(QStringLiteral("urun 1.png")));
    ASSERT_TRUE(waitLoaded(qobject_cast<NetworkPicture *>(again.get())));
    EXPECT_EQ(server.countOf(endpoint), 3);
}

TEST_F(WidgetUtilForImagesTest, CachedNetworkImageLoadsThroughTheStoreByDefault)
{
    const QString address = server.baseUrl() + QStringLiteral("GetAsset/Images/urun 1.png");
    BuildCachedNetworkImage image({.url = address, .width = 40, .height = 30});
    ASSERT_TRUE(QTest::qWaitFor(
            [&image] { return image.state() != BuildCachedNetworkImage::State::loading; }, 5000));
    EXPECT_EQ(image.state(), BuildCachedNetworkImage::State::shown);

    // The outer value says that the task finished, the pixmap inside whether there is a picture.
    // The ftp address below therefore finishes with a null pixmap instead of hanging.
    const auto again = runTask(WidgetUtilForImages::loadPictureAsync(address));
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->isNull());
    const auto refused
            = runTask(WidgetUtilForImages::loadPictureAsync(QStringLiteral("ftp://h/a")));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->isNull());
    // The widget and the later load share one request: the second is answered from the store.
    EXPECT_EQ(server.countOf(QStringLiteral("GetAsset/Images/urun 1.png")), 1);
}

TEST_F(WidgetUtilForImagesTest, BackgroundShowsChildAloneWithoutAddressAndOverThePictureWithOne)
{
    auto *child = new QLabel(QStringLiteral("içerik"));
    std::unique_ptr<QWidget> plain(WidgetUtilForImages::bg(QString(), child));
    auto *scroll = qobject_cast<QScrollArea *>(plain.get());
    ASSERT_TRUE(scroll);
    // The scroll area owns its widget, so the child goes with plain and needs no delete.
    EXPECT_EQ(scroll->widget(), child);

    auto *over = new QLabel(QStringLiteral("üstte"));
    std::unique_ptr<QWidget> withPicture(WidgetUtilForImages::bg(
            server.baseUrl() + QStringLiteral("GetAsset/Images/urun 1.png"), over));
    withPicture->resize(450, 700);
    withPicture->show();
    // Checked before the event loop runs again, so the answer can't have come in yet.
    EXPECT_FALSE(over->isVisible()) << "the child waits for the picture";
    ASSERT_TRUE(QTest::qWaitFor([over] { return over->isVisible(); }, 5000));
    const QImage shown = withPicture->grab().toImage();
    // At the full width of 450, a 4:3 picture is about 338 high. Red at height 690 shows that it
    // is scaled to cover the area, not just to fit the width.
    EXPECT_EQ(QColor(shown.pixel(5, 690)), QColor(Qt::red)) << "the picture covers the area";
}

TEST(WidgetUtilForImagesSearchTest, SearchPictureWithoutShownContextIsFullSizeAndTextFollows)
{
    QList<QWidget *> elements;
    // Runs without the fixture, so no manager or server is set; only size and address are checked.
    WidgetUtilForImages::apiImageForSearch(QPointer<QWidget>(), elements, QString());
    ASSERT_EQ(elements.size(), 1);
    auto *picture = elements[0]->findChild<NetworkPicture *>();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(400, 300));
    EXPECT_TRUE(picture->address().toString().endsWith(u"GetAsset/Images/anim_search.gif"));

    QWidget window;
    window.resize(330, 700);
    window.show();
    WidgetUtilForImages::apiImageForSearch(
            QPointer<QWidget>(&window), elements, QStringLiteral("Aranıyor"));
    // The list is added to, not replaced: one element from the first call, then a picture and a
    // text.
    ASSERT_EQ(elements.size(), 3);
    EXPECT_EQ(elements[1]->findChild<NetworkPicture *>()->size(), QSize(300, 225));
    EXPECT_TRUE(elements[2]->findChild<QLabel *>());
    // The list holds plain pointers, so the elements are deleted by hand.
    qDeleteAll(elements);
}

} // namespace
