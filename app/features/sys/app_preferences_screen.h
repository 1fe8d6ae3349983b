#pragma once

#include "app/features/sys/app_preferences_cubit.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

class CustomPage;
class QVBoxLayout;

// The settings screen: the terminal's switches, the theme, the session socket, the change of
// period and sign-out, and the reader test.
class AppPreferencesScreen : public QWidget
{
    Q_OBJECT

public:
    explicit AppPreferencesScreen(QWidget *parent = nullptr);
    ~AppPreferencesScreen() override;

    // Made on first use.
    AppPreferencesCubit &cubit();
    bool socketConnected() const { return m_socketConnected; }
    const AppVersionInfo &versionInfo() const { return m_version; }
    CustomPage *page() const { return m_page; }

    // Sign-out shown when neither period nor warehouse is chosen: always ends on "/AuthView".
    QCoro::Task<> signOutWithoutSession();
    // Sign-out beside "Dönem Değiştir": only a stored sign-out leaves the screen.
    QCoro::Task<> signOut();
    QCoro::Task<> onWebSocketButton(bool connected, bool autoConnect);

Q_SIGNALS:
    // The body was drawn again (a new state, a new socket answer).
    void redrawn();
    // The web-socket row has its answer.
    void socketRowReady();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<> afterFirstFrame();
    QCoro::Task<> updateStateData(QPointer<QWidget> socketRow);
    void buildBody();
    QWidget *changePeriodAmbar();
    QWidget *buildAppVersionDetails();
    void fillSocketRow(QWidget *row);

    AppPreferencesCubit *m_cubit = nullptr;
    CustomPage *m_page = nullptr;
    QVBoxLayout *m_content = nullptr;
    bool m_socketConnected = false;
    AppVersionInfo m_version;
    bool m_started = false;
};
