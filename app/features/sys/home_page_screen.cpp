#include "app/features/sys/home_page_screen.h"

#include "app/core/lupradin_menusu.h"
#include "app/features/notifications/notification_helper.h"
#include "app/features/sys/menu_tile.h"
#include "app/features/sys/session_services.h"
#include "app/features/sys/session_widgets.h"
#include "app/lupradin_application.h"
#include "shared/application/kavrento_menu_item.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_colors.h"
#include "shared/extensions/color_scheme.h"
#include "shared/extensions/context_extension.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/pictures/build_cached_network_image.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The translucent white card with round corners that holds the greeting and the tiles.
class MenuCard : public QWidget
{
public:
    MenuCard() { setObjectName(QStringLiteral("menuCard")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 40, 40);
        painter.fillPath(path, QColor(255, 255, 255, 128));
    }
};

QLabel *infoLine()
{
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("generalInfoLine"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("font-size: 12px; color: white; font-weight: 600;"));
    return label;
}

void setInfoText(QLabel *label, const QString &text)
{
    label->setProperty("fullText", text);
    const QFontMetrics metrics(label->font());
    label->setText(metrics.elidedText(text, Qt::ElideRight, 130));
    label->setToolTip(text);
}

} // namespace

HomePageScreen::HomePageScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HomePageScreen"));
    m_items = LupradinMenusu::getInstance().getPermissionList();
    checkAyarlarPermission();
    // The scanner's main handler, again at every rebuild of the screens.
    LupradinApplication::getLupradinApp().initDefaultRawKeyboardListener();
    connect(&KavrentoApplication::getApp(), &KavrentoApplication::rootRebuilt, this, [] {
        LupradinApplication::getLupradinApp().initDefaultRawKeyboardListener();
    });

    CustomPageOptions options;
    options.title = QString();
    options.showAppBar = false;
    options.showNavBar = false;
    options.body = buildBody();
    m_page = new CustomPage(std::move(options));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
    // After the first frame; a hidden window draws its frames too.
    QTimer::singleShot(0, this, [this] { afterFirstFrame(); });
}

int HomePageScreen::tileHeight(int screenHeight)
{
    return std::clamp(int(screenHeight * 0.07), 50, 70);
}

QColor HomePageScreen::tileColor(KavrentoMenuItem &item, const QColor &surface)
{
    if (const std::optional<QRgb> color = UtilForColors::smart(item.getAsPermission().color))
        return QColor::fromRgba(*color);
    if (item.caption == QLatin1String("Ayarlar"))
        return QColor(0xFF621FF0);
    return surface;
}

void HomePageScreen::checkAyarlarPermission()
{
    const auto has = [this](const QString &code) {
        return std::any_of(m_items.cbegin(), m_items.cend(), [&code](const auto &item) {
            return item->code == code;
        });
    };
    if (!has(QStringLiteral("ayarlar")))
        m_items.append(std::make_shared<KavrentoMenuItem>(QStringLiteral("ayarlar"),
                                                          QStringLiteral("/AyarlarAnaSayfa"),
                                                          QStringLiteral("Ayarlar")));
    if (!has(QStringLiteral("exit")))
        m_items.append(std::make_shared<KavrentoMenuItem>(
                QStringLiteral("exit"), QStringLiteral("/Cikis"), QStringLiteral("ÇIKIŞ YAP")));
}

QWidget *HomePageScreen::buildBody()
{
    // The window the screen will be shown in; this widget is not in it yet.
    MyNavigator *navigator = KavrentoApplication::getApp().navigator();
    const QSize screen = navigator && navigator->window()->size().isValid()
                                 ? navigator->window()->size()
                                 : ContextExtension::deviceSize(this);
    const int h = tileHeight(screen.height());
    const int tileWidth = int(screen.width() * 0.9);
    const MyApplicationLoginData &login = sessionServices()->loginData;

    QVBoxLayout *column = nullptr;
    QScrollArea *scroll = SessionWidgets::scrollColumn(column);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
    QWidget *picture = buildProfilePicture(h);
    // With a picture, it stands where the space would be, right above the card.
    column->addSpacing(picture ? 10 : h + 10);
    if (picture)
        column->addWidget(picture, 0, Qt::AlignHCenter);

    auto *card = new MenuCard;
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 16, 0, 24);
    cardLayout->setSpacing(0);
    auto *welcome = new QLabel(QStringLiteral("Hoşgeldiniz"));
    welcome->setObjectName(QStringLiteral("welcome"));
    welcome->setStyleSheet(QStringLiteral("font-size: 15px; color: #4A5A75; padding-left: 24px;"));
    cardLayout->addWidget(welcome);
    auto *name = new QLabel(login.displayName.value_or(QString()));
    name->setObjectName(QStringLiteral("displayName"));
    name->setWordWrap(true);
    name->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 700; color: #1B2B4B;"
                                       " padding-left: 24px;"));
    cardLayout->addWidget(name);
    cardLayout->addSpacing(14);

    const QColor surface = ContextExtension::colorScheme(this).surface;
    const MenuTileColumn tileColumn{this, tileWidth, h, QStringLiteral("Ana Menü")};
    int position = 0;
    for (const auto &item : std::as_const(m_items)) {
        if (position > 0)
            cardLayout->addSpacing(std::min(20, h / 4));
        cardLayout->addWidget(makeMenuTile(tileColumn, *item, tileColor(*item, surface), position),
                              0,
                              Qt::AlignHCenter);
        ++position;
    }
    column->addWidget(card);
    column->addStretch(1);

    // The period and warehouse at the top right, above everything.
    QWidget *info = userGeneralInfo();
    info->setParent(scroll->widget());
    info->setGeometry(int(screen.width() * 0.7) - 5,
                      5,
                      int(screen.width() * 0.3),
                      int(screen.height() * 0.1));
    info->raise();
    info->show();
    return scroll;
}

QWidget *HomePageScreen::buildProfilePicture(int h)
{
    const QString url = sessionServices()->loginData.profileImageUrl.value_or(QString());
    if (url.isEmpty())
        return nullptr;
    CachedNetworkImageOptions options;
    options.url = url;
    options.circle = true;
    options.radius = h;
    auto *picture = new BuildCachedNetworkImage(std::move(options));
    picture->setObjectName(QStringLiteral("profilePicture"));
    return picture;
}

QWidget *HomePageScreen::userGeneralInfo()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("userGeneralInfo"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QLabel *&line : m_infoLines) {
        line = infoLine();
        layout->addWidget(line);
    }
    layout->addStretch(1);
    updateGeneralInfo();
    return box;
}

void HomePageScreen::updateGeneralInfo()
{
    const MyApplicationLoginData &login = sessionServices()->loginData;
    setInfoText(m_infoLines[0], login.period ? login.period->code() : QString());
    setInfoText(m_infoLines[1], login.period ? login.period->entityCode() : QString());
    setInfoText(m_infoLines[2], login.warehouse ? login.warehouse->code : QString());
}

void HomePageScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The period or the warehouse may have been changed in a screen above this one.
    updateGeneralInfo();
}

void HomePageScreen::paintEvent(QPaintEvent *)
{
    paintBackground(this);
}

void HomePageScreen::paintBackground(QWidget *widget)
{
    QPainter painter(widget);
    const QRect rect = widget->rect();
    QLinearGradient fill(0, 0, rect.width(), rect.height());
    fill.setColorAt(0, QColor(0xFF7292CF));
    fill.setColorAt(1, QColor(0xFF2855AE));
    painter.fillRect(rect, fill);
}

void HomePageScreen::afterFirstFrame()
{
    if (sessionServices()->loginData.periodRef <= 0) {
        KavrentoApplication::getApp().redirectToPage(
                this, QStringLiteral("/SelectWarehouseAndPeriodView"), false);
        return;
    }
    if (const std::optional<QString> route = NotificationHelper::initialRoute) {
        NotificationHelper::notificationTapBackground(*route);
    }
}
