/*
 * Fetches pictures over one shared network manager and builds the widgets that show them.
 * loadPicture looks in the pixmap cache first; loadData then looks in the disk cache, and after
 * that joins a running fetch of the same address or starts a GET. Answers come back through
 * callbacks bound to a context object, and loadPictureAsync turns such a callback into something a
 * coroutine can await. The manager, the base address source and the table of running fetches are
 * function-local statics used without a lock, so calls belong on the GUI thread.
 */
#include "shared/ui/pictures/widget_util_for_images.h"

#include "shared/application/kavrento_application.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_assets.h"
#include "shared/extensions/context_extension.h"
#include "shared/ui/feedback/circular_progress.h"
#include "shared/ui/pictures/network_picture.h"
#include "shared/ui/widget_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

Q_LOGGING_CATEGORY(lcImages, "lupradin.ui.images")

namespace {

// The slot does not own the manager: when the manager is deleted elsewhere the pointer turns null,
// and networkAccessManager() picks another at its next call.
QPointer<QNetworkAccessManager> &managerSlot()
{
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}

std::function<QString()> &baseUrlSource()
{
    static std::function<QString()> source;
    return source;
}

// The manager is shared with the API client: only pictures are kept, never an API answer.
class PictureDiskCache : public QNetworkDiskCache
{
public:
    using QNetworkDiskCache::QNetworkDiskCache;

    // Returning null tells the network manager not to store the answer. An answer without a
    // content type is therefore not kept, while "Image/PNG" passes because both name and value are
    // compared without regard to case.
    QIODevice *prepare(const QNetworkCacheMetaData &metaData) override
    {
        for (const auto &header : metaData.rawHeaders()) {
            if (header.first.compare("content-type", Qt::CaseInsensitive) == 0
                && header.second.trimmed().toLower().startsWith("image/"))
                return QNetworkDiskCache::prepare(metaData);
        }
        return nullptr;
    }
};

// A cache that is already on the manager stays, whatever its kind. A new one becomes the manager's
// child and goes with it.
void ensureDiskCache(QNetworkAccessManager *manager)
{
    if (!manager || manager->cache())
        return;
    auto *cache = new PictureDiskCache(manager);
    cache->setCacheDirectory(WidgetUtilForImages::cacheDirectory());
    manager->setCache(cache);
}

// The askers of a picture whose fetch is still running: one GET serves them all.
struct PictureAsker
{
    // Tested just before the answer is handed over, so an asker that has been destroyed is
    // skipped.
    QPointer<QObject> context;
    std::function<void(QByteArray)> done;
};

struct PictureFetch
{
    QPointer<QNetworkReply> reply; // gone without an answer: the next asker fetches anew
    QList<PictureAsker> askers;
};

QHash<QString, PictureFetch> &picturesInFlight()
{
    static QHash<QString, PictureFetch> inFlight;
    return inFlight;
}

// The prefix keeps these entries apart from others in QPixmapCache, which the whole application
// shares.
QString pixmapKey(const QUrl &url)
{
    return QStringLiteral("netpic:") + url.toString(QUrl::FullyEncoded);
}

// The picture stretched to cover the whole area, cut at the sides that overflow.
class CoverPicture : public QWidget
{
public:
    explicit CoverPicture(QPixmap pixmap, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_pixmap(std::move(pixmap))
    {
        // Mouse events pass by the picture, which is decoration only.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_pixmap.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The smaller side fills the area and the other overflows: a 100 x 100 picture in 400 x
        // 300 becomes 400 x 400 and starts at y = -50, losing 50 at the top and 50 at the bottom.
        const QSize scaled = m_pixmap.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRect target((width() - scaled.width()) / 2,
                           (height() - scaled.height()) / 2,
                           scaled.width(),
                           scaled.height());
        painter.drawPixmap(target, m_pixmap);
    }

private:
    QPixmap m_pixmap;
};

// Gives loadPictureAsync a signal to await, since the loaders answer through plain callbacks.
// Q_OBJECT in a source file is why the moc output is included at the end.
class PictureWaiter : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void done(QPixmap pixmap);
};

// A null child gives an empty scroll area, which bg relies on when its child is gone. The area and
// its viewport are left unpainted so that a picture behind them shows through.
QScrollArea *scrollFor(QWidget *child)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAttribute(Qt::WA_TranslucentBackground);
    scroll->viewport()->setAutoFillBackground(false);
    if (child) {
        scroll->setWidget(child);
        // setWidget fills the child's background, which would hide the picture.
        child->setAutoFillBackground(false);
    }
    return scroll;
}

} // namespace

QString WidgetUtilForImages::cacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
           + QStringLiteral("/pictures");
}

void WidgetUtilForImages::setNetworkAccessManager(QNetworkAccessManager *manager)
{
    // Null is accepted: it empties the slot, and the next networkAccessManager() call falls back
    // to the application's manager or a new one.
    managerSlot() = manager;
    ensureDiskCache(manager);
}

QNetworkAccessManager *WidgetUtilForImages::networkAccessManager()
{
    // The choice is stored through the reference, so later calls return the same manager until it
    // is deleted or replaced. The fallback manager is owned by the application object.
    auto &slot = managerSlot();
    if (!slot && KavrentoApplication::hasApp())
        slot = KavrentoApplication::getApp().apiClient.httpOptions().manager;
    if (!slot)
        slot = new QNetworkAccessManager(QCoreApplication::instance());
    ensureDiskCache(slot);
    return slot;
}

void WidgetUtilForImages::setApiBaseUrlSource(std::function<QString()> source)
{
    baseUrlSource() = std::move(source);
}

QString WidgetUtilForImages::apiBaseUrl()
{
    // A source that is set has the last word, even when it returns an empty string.
    if (baseUrlSource())
        return baseUrlSource()();
    return KavrentoApplication::hasApp()
                   ? KavrentoApplication::getApp().apiClient.getBaseUrlAsString()
                   : QString();
}

bool WidgetUtilForImages::isAllowedAddress(const QUrl &url)
{
    // The host is required as well as the scheme, so a relative address, such as one built on an
    // empty base, is refused.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void WidgetUtilForImages::loadData(const QUrl &url,
                                   QObject *context,
                                   std::function<void(QByteArray)> done,
                                   bool useDiskCache)
{
    // The refusal comes before context and done are touched, which is why loadPictureAsync may
    // pass null and an empty function here. User info and query are left out of the log, as they
    // can hold secrets.
    if (!isAllowedAddress(url)) {
        UtilForApp::log(QStringLiteral("Resim adresi reddedildi: ")
                                + url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery),
                        {.color = SimpleColors::red, .category = &lcImages()});
        return;
    }
    // A plain GET: no form, no token, no credentials carried over from anywhere.
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // In milliseconds: a transfer that stalls for 30 seconds is aborted, and its askers then get
    // empty bytes.
    request.setTransferTimeout(30000);
    // Both directions are switched off: the answer is neither taken from the cache nor written to
    // it.
    if (!useDiskCache) {
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    }
    QNetworkAccessManager *manager = networkAccessManager();
    // A kept picture is used as it is: the server sends no validators, and the store is emptied
    // at every start and on request.
    if (useDiskCache && manager->cache()) {
        // The caller owns the device that data() returns; null means the address is not kept.
        std::unique_ptr<QIODevice> kept(manager->cache()->data(url));
        if (kept) {
            // The bytes are read now, while the device exists, but delivered through the event
            // loop, so done runs after loadData has returned and is dropped if the context dies
            // first.
            QMetaObject::invokeMethod(
                    context,
                    [bytes = kept->readAll(), done = std::move(done)] { done(bytes); },
                    Qt::QueuedConnection);
            return;
        }
    }
    // A page that rebuilds asks again while the first fetch runs: the asker joins it.
    const QString key = url.toString(QUrl::FullyEncoded) + (useDiskCache ? u'|' : u'!');
    // The mark at the end of the key separates cached from uncached fetches, so an asker that
    // wants to bypass the cache never joins a fetch that may use it.
    PictureFetch &fetch = picturesInFlight()[key];
    if (!fetch.reply)
        fetch.askers.clear();
    // Added before the check for a running reply, so the first asker and those who join are served
    // by the same loop.
    fetch.askers.push_back({context, std::move(done)});
    if (fetch.reply)
        return;
    QNetworkReply *reply = manager->get(request);
    // `fetch` points into the hash and is valid only until the table changes, so it must not be
    // used in the lambda, which looks the entry up again by key.
    fetch.reply = reply;
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, url, key] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QByteArray bytes;
        // A redirect status that gets this far counts as a failure. Failed addresses are also
        // removed from the cache, so that a later ask does not find them there.
        if (reply->error() == QNetworkReply::NoError && status < 300)
            bytes = reply->readAll();
        else if (auto *cache = networkAccessManager()->cache())
            cache->remove(url);
        auto &inFlight = picturesInFlight();
        const auto entry = inFlight.constFind(key);
        // The entry may already belong to a newer fetch under the same key; its askers must not
        // get this reply's answer.
        if (entry == inFlight.constEnd() || entry->reply != reply)
            return;
        const QList<PictureAsker> askers = entry->askers;
        // Erased before the callbacks run: one of them may ask for the same address again and must
        // start a new fetch instead of joining this finished one. The askers were copied out
        // because erasing destroys them.
        inFlight.erase(entry);
        // Askers whose context went meanwhile hear nothing, as with a context of their own.
        for (const PictureAsker &asker : askers) {
            if (asker.context && asker.done)
                asker.done(bytes);
        }
    });
    // The reply outlives a context that goes away; it cleans itself up.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

// As with loadData, done never runs for a refused address. Otherwise it gets a null pixmap when
// the bytes are empty or cannot be decoded, and such a failure is not put in the memory cache, so
// the next call tries again.
void WidgetUtilForImages::loadPicture(const QUrl &url,
                                      QObject *context,
                                      std::function<void(QPixmap)> done)
{
    QPixmap kept;
    if (QPixmapCache::find(pixmapKey(url), &kept)) {
        // Always later, like a fetch: callers may still be getting ready to hear the answer.
        QMetaObject::invokeMethod(
                context, [kept, done = std::move(done)] { done(kept); }, Qt::QueuedConnection);
        return;
    }
    loadData(
            url,
            context,
            [url, done = std::move(done)](QByteArray data) {
                QPixmap pixmap;
                if (!data.isEmpty() && pixmap.loadFromData(data))
                    QPixmapCache::insert(pixmapKey(url), pixmap);
                done(pixmap);
            },
            true);
}

QCoro::Task<QPixmap> WidgetUtilForImages::loadPictureAsync(QString url)
{
    const QUrl address(url);
    // Checked here because a refused load never calls back, and the await below would then never
    // end.
    if (!isAllowedAddress(address)) {
        loadData(address, nullptr, {}); // logs the refusal
        co_return QPixmap();
    }
    QPixmap kept;
    if (QPixmapCache::find(pixmapKey(address), &kept))
        co_return kept;
    // The waiter carries the answer from the callback to this frame and goes with it.
    auto waiter = std::make_unique<PictureWaiter>();
    QPointer<PictureWaiter> guard(waiter.get());
    // This works only because loadPicture answers later, never inside the call: a signal emitted
    // before the co_await had connected to it would be lost.
    loadPicture(address, waiter.get(), [guard](QPixmap pixmap) {
        if (guard)
            Q_EMIT guard->done(pixmap);
    });
    co_return co_await qCoro(waiter.get(), &PictureWaiter::done);
}

// Nothing is awaited, so the work is done by the time the call returns. A fetch still running can
// put its picture back afterwards.
QCoro::Task<> WidgetUtilForImages::clearAllCache()
{
    QPixmapCache::clear();
    // The disk cache lives in cacheDirectory() (also what an earlier run left there).
    if (auto *cache = networkAccessManager()->cache())
        cache->clear();
    co_return;
}

// Bounds only shrink the picture; one that is missing, zero or negative is ignored. Width is
// applied first, then height to the result.
QSizeF WidgetUtilForImages::apiImageSize(ApiImageOptions options)
{
    double width = 400;
    double height = 300;
    if (options.maxWidth && *options.maxWidth > 0 && *options.maxWidth < 400) {
        width = *options.maxWidth;
        // A maxWidth of 200 gives 300 / (400 / 200) = 150.
        height = 300 / (400 / *options.maxWidth);
    }
    if (height > 0 && options.maxHeight && *options.maxHeight > 0 && height > *options.maxHeight) {
        // With 200 x 150 from above and a maxHeight of 100, the width becomes 200 / 1.5 = 133.3.
        width = width / (height / *options.maxHeight);
        height = *options.maxHeight;
    }
    return {width, height};
}

QString WidgetUtilForImages::apiImageAddress(const QString &baseUrl, const QString &name)
{
    // Plain joining: the base has to end with its own slash.
    return baseUrl + QStringLiteral("GetAsset/Images/") + name;
}

QWidget *WidgetUtilForImages::apiImage(const QString &name, ApiImageOptions options)
{
    const QSizeF size = apiImageSize(options);
    const QUrl address(apiImageAddress(apiBaseUrl(), name));
    // toSize() rounds, so 133.3 x 100 becomes 133 x 100. A refused address still gives a widget of
    // this size, showing its placeholder.
    return new NetworkPicture(address, size.toSize(), false);
}

void WidgetUtilForImages::apiImageForSearch(const QPointer<QWidget> &context,
                                            QList<QWidget *> &elements,
                                            const QString &text)
{
    elements.append(
            WidgetUtil::center(apiImage(QStringLiteral("anim_search.gif"),
                                        {.maxWidth = WidgetUtil::getPageWidth(context, -30),
                                         .maxHeight = WidgetUtil::getPageHeight(context, -30)})));
    if (!text.isEmpty())
        elements.append(WidgetUtil::center(WidgetUtil::text(context, text)));
}

// A missing asset is logged and gives an empty 0 x 0 label, so callers get a widget in either
// case.
QWidget *WidgetUtilForImages::asset(const QString &name)
{
    auto *label = new QLabel;
    QPixmap pixmap(UtilForAssets::path(name));
    if (pixmap.isNull())
        UtilForApp::log(QStringLiteral("Resim bulunamadı: ") + name,
                        {.color = SimpleColors::red, .category = &lcImages()});
    label->setPixmap(pixmap);
    label->setFixedSize(pixmap.isNull() ? QSize(0, 0) : pixmap.size());
    return label;
}

// The holder is returned at once with a progress circle as its first page; the callback adds a
// second page, picture below and scrolling child above, and switches to it. A failed load takes
// the same path: CoverPicture paints nothing for a null pixmap and the child still appears.
QWidget *WidgetUtilForImages::bg(const QString &address, QWidget *child)
{
    if (address.isEmpty())
        return scrollFor(child);

    auto *holder = new QWidget;
    auto *stack = new QStackedLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    auto *waiting = new QWidget;
    auto *waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(new CircularProgress(ContextExtension::colorScheme(nullptr).primary),
                             0,
                             Qt::AlignCenter);
    stack->addWidget(waiting);
    // The child can be deleted while the picture loads; the callback then sees null instead of a
    // dangling pointer.
    QPointer<QWidget> childGuard(child);
    // Kept out of sight until the picture is there, so it is not shown twice.
    if (child) {
        // The holder owns the child while it waits, so the child is not leaked if the holder goes
        // before the answer.
        child->setParent(holder);
        child->hide();
    }
    // With the holder as context the callback is dropped once the holder is gone, which keeps the
    // raw pointers it captures valid.
    loadPicture(QUrl(address), holder, [holder, stack, waiting, childGuard](QPixmap pixmap) {
        auto *layers = new QWidget;
        auto *grid = new QGridLayout(layers);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(new CoverPicture(pixmap), 0, 0);
        QWidget *shownChild = childGuard.data();
        if (shownChild)
            shownChild->show();
        // Same grid cell as the picture, added after it and so stacked on top.
        grid->addWidget(scrollFor(shownChild), 0, 0);
        stack->addWidget(layers);
        stack->setCurrentWidget(layers);
        waiting->deleteLater();
        Q_UNUSED(holder);
    });
    return holder;
}

#include "widget_util_for_images.moc"
