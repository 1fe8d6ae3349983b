#include "app/features/sys/auth_view.h"

#include "app/features/sys/auth_cubit.h"
#include "app/features/sys/session_services.h"
#include "app/features/sys/session_widgets.h"
#include "shared/application/kavrento_app_services.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/extlib/my_image_util.h"
#include "shared/ui/controls/custom_button.h"
#include "shared/ui/controls/custom_check_box.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/custom_page.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QPushButton *textButton(const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(40);
    button->setStyleSheet(QStringLiteral("QPushButton { color: #2855AE; font-size: 15px;"
                                         " font-weight: 600; border: none; }"
                                         "QPushButton:pressed { color: #173A7A; }"));
    return button;
}

QCoro::Task<> signIn(QPointer<AuthView> view,
                     QPointer<AuthCubit> cubit,
                     QString userName,
                     QString password,
                     bool rememberLogin,
                     bool rememberUserName)
{
    const bool ok = co_await cubit->login(
            std::move(userName), std::move(password), rememberLogin, rememberUserName);
    if (!ok || !view || !KavrentoApplication::getApp().isMounted(view))
        co_return;
    if (MyNavigator *navigator = MyNavigator::of(view))
        navigator->pushNamed(
                QStringLiteral("/SelectWarehouseAndPeriodView"),
                QVariantMap{{QStringLiteral("previousPage"), QStringLiteral("/AuthView")}});
}

} // namespace

AuthView::AuthView(QWidget *parent)
    : QWidget(parent)
    , m_cubit(new AuthCubit(sessionServices(), this))
{
    setObjectName(QStringLiteral("AuthView"));
    QVBoxLayout *column = nullptr;
    QScrollArea *scroll = SessionWidgets::scrollColumn(column);

    QWidget *picture = MyImageUtil::svgAsset(QStringLiteral("images/login_picture.svg"));
    picture->setObjectName(QStringLiteral("loginPicture"));
    picture->setFixedSize(220, 150);
    column->addWidget(picture, 0, Qt::AlignHCenter);

    auto *nameLabel = new QLabel(QStringLiteral("Kullanıcı Adı"));
    nameLabel->setStyleSheet(QStringLiteral("font-size: 14px; color: #1B2B4B; font-weight: 600;"));
    column->addWidget(nameLabel);
    m_userName = SessionWidgets::input(QString());
    m_userName->setObjectName(QStringLiteral("userName"));
    m_userName->installEventFilter(this);
    column->addWidget(m_userName);

    auto *passLabel = new QLabel(QStringLiteral("Şifre"));
    passLabel->setStyleSheet(nameLabel->styleSheet());
    column->addWidget(passLabel);
    m_password = SessionWidgets::input(QString());
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_eye = m_password->addAction(QIcon(), QLineEdit::TrailingPosition);
    m_eye->setObjectName(QStringLiteral("passwordEye"));
    connect(m_eye, &QAction::triggered, this, [this] {
        m_cubit->setPasswordVisibility(!m_cubit->state().isPasswordVisible);
    });
    connect(m_password, &QLineEdit::returnPressed, this, &AuthView::startSignIn);
    column->addWidget(m_password);

    m_dynamic = SessionWidgets::addSection(column, 8);
    column->addStretch(1);

    m_page = SessionWidgets::framePage(this, QString::fromUtf8(title), scroll);

    // A name kept by the last sign-in is filled in, and so is its box.
    const QString known = sessionServices()->loginData.userName.value_or(QString());
    if (!known.isEmpty()) {
        m_userName->setText(known);
        m_userNameFromLoginData = true;
    }
    m_cubit->setRememberUserName(m_userNameFromLoginData);

    connect(m_cubit, &CubitBase::changed, this, &AuthView::build);
    build();
}

AuthView::~AuthView() = default;

QString AuthView::apkUrl()
{
    const QString host = qEnvironmentVariable("LUPRADIN_DOWNLOAD_HOST");
    return QStringLiteral("https://")
           + (host.isEmpty() ? QStringLiteral("indir.kavrento.example") : host)
           + QString::fromUtf8(apkPath);
}

void AuthView::startSignIn()
{
    const AuthState &state = m_cubit->state();
    if (state.status == PageStatus::loading)
        return;
    m_cubit->clearMessages();
    AppErrorHandler::detach(signIn(this,
                                   m_cubit,
                                   m_userName->text().trimmed(),
                                   m_password->text().trimmed(),
                                   state.rememberLogin,
                                   state.rememberUserName),
                            QStringLiteral("Login"));
}

void AuthView::build()
{
    const AuthState &state = m_cubit->state();
    m_password->setEchoMode(state.isPasswordVisible ? QLineEdit::Normal : QLineEdit::Password);
    m_eye->setIcon(KitIcons::icon(state.isPasswordVisible ? QStringLiteral("visibility_off")
                                                          : QStringLiteral("visibility"),
                                  QColor(0xFF4A5A75)));
    m_eye->setToolTip(state.isPasswordVisible ? QStringLiteral("Şifreyi gizle")
                                              : QStringLiteral("Şifreyi göster"));

    SessionWidgets::clear(m_dynamic);
    QPointer<AuthCubit> cubit = m_cubit;
    QWidget *messages
            = WidgetUtilForAlert::functionResultWithClose(state.errorMessages.get(), [cubit] {
                  if (cubit)
                      cubit->clearMessages();
              });
    messages->setObjectName(QStringLiteral("signInMessages"));
    m_dynamic->addWidget(messages);

    CustomButtonOptions button;
    button.caption = QStringLiteral("Sisteme Giriş");
    button.isLoading = state.status == PageStatus::loading;
    button.widthFactor = 0.8;
    button.height = 52;
    button.onPressed = [self = QPointer<AuthView>(this)] {
        if (self)
            self->startSignIn();
    };
    auto *signInButton = new CustomButton(std::move(button));
    signInButton->setObjectName(QStringLiteral("signInButton"));
    m_dynamic->addSpacing(6);
    m_dynamic->addWidget(signInButton, 0, Qt::AlignHCenter);
    m_dynamic->addSpacing(6);

    auto *rememberName = new CustomCheckBox(
            QStringLiteral("Kullanıcı adını hatırla"), state.rememberUserName, [cubit](bool value) {
                if (cubit)
                    cubit->setRememberUserName(value);
            });
    rememberName->setObjectName(QStringLiteral("rememberUserName"));
    m_dynamic->addWidget(rememberName);
    auto *rememberLogin
            = new CustomCheckBox(QStringLiteral("Giriş bilgilerimi sakla / Şifre Sorma"),
                                 state.rememberLogin,
                                 [cubit](bool value) {
                                     if (cubit)
                                         cubit->setRememberLogin(value);
                                 });
    rememberLogin->setObjectName(QStringLiteral("rememberLogin"));
    m_dynamic->addWidget(rememberLogin);

    QPushButton *otherServer = textButton(QStringLiteral("Farklı Sunucu Seçimi"));
    otherServer->setObjectName(QStringLiteral("otherServer"));
    connect(otherServer, &QPushButton::clicked, this, &AuthView::chooseOtherServer);
    m_dynamic->addWidget(otherServer);
    QPushButton *apk = textButton(QStringLiteral("APK Dosyasını Yeniden İndir"));
    apk->setObjectName(QStringLiteral("apkDownload"));
    connect(apk, &QPushButton::clicked, this, [] { UtilForApp::urlOnBrowser(apkUrl()); });
    m_dynamic->addWidget(apk);

    auto *server = new QLabel(QStringLiteral("Aktif Sunucu : \n")
                              + sessionServices()->apiClient.getBaseUrlAsString());
    server->setObjectName(QStringLiteral("activeServer"));
    server->setAlignment(Qt::AlignCenter);
    server->setWordWrap(true);
    server->setTextInteractionFlags(Qt::TextSelectableByMouse);
    server->setStyleSheet(QStringLiteral("color: #607D8B; font-size: 13px; padding-top: 6px;"));
    m_dynamic->addWidget(server);
}

void AuthView::chooseOtherServer()
{
    QPointer<MyNavigator> navigator = MyNavigator::of(this);
    if (!navigator)
        return;
    // This page may go with the pop: nothing of it is touched afterwards.
    if (navigator->canPop())
        navigator->pop();
    if (navigator)
        KavrentoApplication::getApp().redirectToPage(
                navigator->topPage(), QStringLiteral("/ApiUrlView"), false);
}

bool AuthView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_userName && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab) {
        QPointer<QLineEdit> password = m_password;
        MyClock::after(0, this, [password] {
            if (password)
                password->setFocus(Qt::TabFocusReason);
        });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AuthView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_focused)
        return;
    m_focused = true;
    QPointer<QLineEdit> name = m_userName;
    MyClock::after(0, this, [name] {
        if (name)
            name->setFocus(Qt::OtherFocusReason);
    });
}
