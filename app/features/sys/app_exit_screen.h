#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class CustomPage;

// The exit screen: sign out, close the program, or close it after deleting the user's data.
class AppExitScreen : public QWidget
{
    Q_OBJECT

public:
    explicit AppExitScreen(QWidget *parent = nullptr);

    // Ends the process with the code; tests that run in process replace it.
    static std::function<void(int)> &exitProcess();

    // "Hesaptan Çıkış Yap ": only a sign-out that stored the emptied login data resets the
    // task service and leaves the sign-in screen as the only page.
    QCoro::Task<> signOut();
    // "Programı Kapat ve Verilerimi Sil": whatever the sign-out's outcome, the task service,
    // the secrets and the downloaded pictures go, then the process ends.
    QCoro::Task<> closeAndDeleteData();

    CustomPage *page() const { return m_page; }

private:
    CustomPage *m_page = nullptr;
};
