#pragma once

#include <QPointer>
#include <QWidget>

class AuthCubit;
class CustomPage;
class QLineEdit;
class QVBoxLayout;

// The sign-in screen of "/AuthView": user name, password, the two remember boxes, and the way
// back to the server choice.
class AuthView : public QWidget
{
    Q_OBJECT

public:
    explicit AuthView(QWidget *parent = nullptr);
    ~AuthView() override;

    AuthCubit *cubit() const { return m_cubit; }
    QLineEdit *userNameField() const { return m_userName; }
    QLineEdit *passwordField() const { return m_password; }
    CustomPage *page() const { return m_page; }
    // Starts the sign-in as the button does.
    void startSignIn();

    static constexpr auto title = "Sisteme Giriş";
    static constexpr auto apkPath = "/api8090/Apk/KavrentoLupradin.apk";
    // The installer's download address; its host is a setting of the deployment.
    static QString apkUrl();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void chooseOtherServer();

    AuthCubit *m_cubit;
    CustomPage *m_page = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
    QAction *m_eye = nullptr;
    QVBoxLayout *m_dynamic = nullptr;
    bool m_userNameFromLoginData = false;
    bool m_focused = false;
};
