#include "app/features/sys/splash_view.h"

#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_assets.h"
#include "shared/login/bussiness_logic_for_login.h"
#include "shared/ui/circular_progress.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

SplashView::SplashView(QWidget *parent)
    : QWidget(parent)
    , m_picture(UtilForAssets::path(QStringLiteral("images/splash_screen.png")))
{
    setObjectName(QStringLiteral("SplashView"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(new CircularProgress(Qt::white, 36, this), 0, Qt::AlignHCenter);
    auto *text = new QLabel(QStringLiteral("Sistem Ayarları okunuyor"), this);
    text->setStyleSheet(QStringLiteral("color: white; font-size: 13pt;"));
    text->setAlignment(Qt::AlignHCenter);
    layout->addSpacing(12);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void SplashView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_picture.isNull()) {
        // Cover the window, cropping what sticks out.
        const QPixmap scaled = m_picture.scaled(
                size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawPixmap(
                (width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
        return;
    }
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0xFF1565C0));
    gradient.setColorAt(1, QColor(0xFF0D47A1));
    painter.fillRect(rect(), gradient);
}

void SplashView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // After the first frame, once each time "/" opens.
    QTimer::singleShot(
            0, this, [this] { AppErrorHandler::detach(decide(), QStringLiteral("splash")); });
}

QCoro::Task<> SplashView::decide()
{
    QPointer<SplashView> self(this);
    auto &app = KavrentoApplication::getApp();
    const QString theme = co_await app.localData.getValueAsString(QStringLiteral("theme"));
    if (!self)
        co_return;
    app.applicationCubit.setThemeTemplate(theme);
    const auto replaceBy = [self](QString route) {
        return [self, route] {
            if (self)
                KavrentoApplication::getApp().redirectToPage(self, route, false);
        };
    };
    co_await BussinessLogicForLogin::initAppLoginData(&app,
                                                      replaceBy(QStringLiteral("/AuthView")),
                                                      replaceBy(QStringLiteral("/ApiUrlView")),
                                                      replaceBy(QStringLiteral("/HomePageScreen")));
}
