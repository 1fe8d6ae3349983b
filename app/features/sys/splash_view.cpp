/*
 * Paints the start screen while a coroutine works out where the user goes next. The picture is
 * decoded on another thread and handed over through a future: startReadingPicture() can fill a
 * shared slot early, the constructor takes that reading or starts its own, and the first paint
 * collects the image. The decision is queued from the constructor, applies the stored theme and
 * then gives the login code three callbacks, each of which ends in leaveFor() if the view still
 * exists.
 */
#include "app/features/sys/splash_view.h"

#include "app/features/sys/session_log.h"
#include "app/features/sys/session_services.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_assets.h"
#include "shared/login/bussiness_logic_for_login.h"
#include "shared/ui/feedback/circular_progress.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The async policy is needed: with the default one the decoding could be deferred until get(),
// which would put it inside the first paint.
std::future<QImage> readingPicture()
{
    return std::async(std::launch::async,
                      [path = UtilForAssets::path(QStringLiteral("images/splash_screen.png"))] {
                          return QImage(path);
                      });
}

std::future<QImage> &earlyReading()
{
    // An empty or moved-from future is not valid, so valid() tells whether a reading is waiting to
    // be taken.
    static std::future<QImage> reading;
    return reading;
}

} // namespace

void SplashView::startReadingPicture()
{
    // A waiting reading is kept, because replacing a future from std::async blocks until its
    // thread has finished.
    if (!earlyReading().valid())
        earlyReading() = readingPicture();
}

SplashView::SplashView(QWidget *parent)
    : QWidget(parent)
    , m_reading(earlyReading().valid() ? std::move(earlyReading()) : readingPicture())
{
    setObjectName(QStringLiteral("SplashView"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto *progress = new CircularProgress(Qt::white, 48, this);
    layout->addWidget(progress, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    auto *text = new QLabel(QString::fromUtf8(readingText), this);
    text->setObjectName(QStringLiteral("splashText"));
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("color: white; font-size: 17px; font-weight: 600;"));
    layout->addWidget(text);
    layout->addStretch(1);
    // After the first frame; a hidden window draws its frames too.
    QTimer::singleShot(
            0, this, [this] { AppErrorHandler::detach(decide(), QStringLiteral("SplashView")); });
}

void SplashView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // An image that could not be read is null, and the gradient then stands in for it at each
    // paint.
    if (picture().isNull()) {
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, QColor(0xFF2855AE));
        fill.setColorAt(1, QColor(0xFF7292CF));
        painter.fillRect(rect(), fill);
        return;
    }
    painter.drawPixmap(0, 0, coverFrame());
}

const QPixmap &SplashView::coverFrame()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // Sizes are compared in device pixels: a view of 800x600 at ratio 1.5 needs 1200x900. A resize
    // or a move to a screen with another ratio makes the frame anew.
    if (m_cover.size() == pixels && m_cover.devicePixelRatio() == ratio)
        return m_cover;
    m_cover = QPixmap(pixels);
    m_cover.setDevicePixelRatio(ratio);
    // Cover: the picture fills the window and its overflow is cut. The picture is opaque, so
    // drawn here first it gives the window's pixels exactly.
    QPainter painter(&m_cover);
    // A picture of 2000x1000 in a view of 800x600 scales to 1200x600 and starts at x = -200, so
    // 200 are cut on each side.
    const QSize scaled = m_picture.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2),
                       scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
    return m_cover;
}

const QImage &SplashView::picture()
{
    // get() waits for the thread and empties the future, so this branch runs once and later calls
    // return the kept image. coverFrame() uses m_picture directly and relies on this call having
    // come first.
    if (m_reading.valid())
        m_picture = m_reading.get();
    return m_picture;
}

void SplashView::leaveFor(const QString &route)
{
    m_decided = true;
    sessionLog(QStringLiteral("Açılış: ") + route);
    KavrentoApplication::getApp().redirectToPage(this, route, false);
}

QCoro::Task<> SplashView::decide()
{
    // The view can be destroyed while the coroutine is suspended, so members are touched only
    // after this pointer is checked.
    QPointer<SplashView> self(this);
    KavrentoAppServices *services = sessionServices();
    const QString theme = co_await services->localData.getValueAsString(QStringLiteral("theme"));
    if (!self)
        co_return;
    KavrentoApplication::getApp().applicationCubit.setThemeTemplate(theme);
    const auto go = [self](QString route) {
        return std::function<void()>([self, route] {
            if (self)
                self->leaveFor(route);
        });
    };
    // Named, not temporaries of the awaited call (g++ 12 destroys those twice).
    std::function<void()> toAuth = go(QStringLiteral("/AuthView"));
    std::function<void()> toServer = go(QStringLiteral("/ApiUrlView"));
    std::function<void()> toHome = go(QStringLiteral("/HomePageScreen"));
    co_await BussinessLogicForLogin::initAppLoginData(services, toAuth, toServer, toHome);
}
