#pragma once

#include "app/lupradin_application.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_erp_documents.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/fake_erp_session.h"

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <optional>
#include <source_location>

// The start of a document-flow test: the application with its root, navigator, route table and
// scanner listener, the fake ERP server with its session and document world, a fake clock, and
// user 51 signed in with the rights the test grants.
class FlowFixture
{
public:
    FlowFixture();
    ~FlowFixture();

    LupradinApplication &app() { return *fixture->app; }
    MyNavigator *navigator() const { return fixture->navigator(); }
    QWidget *root() const { return fixture->root; }
    QWidget *top() const;

    // Each code at level 1; nothing else is granted.
    void grant(const QStringList &codes);
    // Pushes the route and waits until its screen is on top and shown.
    bool openRoute(const QString &name);
    // A tap on bottom-bar entry i of the top page.
    bool tapBottomEntry(int index);
    // A tap on a widget the test found, at `at` (its centre when none), then the redraws it
    // starts; a missing widget fails the test at the caller's line.
    bool tap(QWidget *widget,
             QPoint at = QPoint(),
             std::source_location where = std::source_location::current());
    // The keys of one scanner burst and Enter, as the wedge types them into the window.
    void wedge(const QString &text);
    // The texts of the top cards shown since the last clear.
    QStringList cards;

    FakeErpServer erp;
    FakeErpSession session{erp};
    FakeErpDocuments documents{erp};
    FakeClock clock;
    std::optional<AppFixture<>> fixture;

private:
    QObject m_listen;
};
