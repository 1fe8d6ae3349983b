/*
 * Brings the application up against a started fake server and a settable clock, then drives it the
 * way a user or a scanner would. The constructor builds the application, moves it to test time,
 * fills in the login and shows the root. The route and tap methods let the widgets settle before
 * they report success, so a test can check the screen straight away.
 */
#include "tests/support/flow_fixture.h"

#include "app/features/common/view/flow_bottom_bar.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"

#include <QTest>
#include <QToolButton>

FlowFixture::FlowFixture()
{
    erp.start();
    fixture.emplace();
    // The splash has led on under the system clock; from here on time is the test's. Each
    // fixture's time starts an hour after the one before, so that what the process keeps from
    // an earlier test (the spacing of top cards) never sees time run backwards.
    static qint64 start = clock.nowMs();
    // The static start is read from the clock once per process, so the third fixture begins three
    // hours after that first reading.
    start += 3'600'000;
    clock.setNow(start);
    MyClock::setInstance(&clock);
    LupradinApplication &a = app();
    a.apiClient.setApiUrl(erp.baseUrl());
    a.apiClient.setAuthToken(QString::fromUtf8(FakeErpSession::token));
    a.loginData.userRef = FakeErpSession::userRef;
    a.loginData.periodRef = 2025;
    a.loginData.warehouseRef = FakeErpDocuments::ambar4;
    a.rawKeboardListener = true;
    a.initDefaultRawKeyboardListener();
    grant({});
    // m_listen is the connection's context and, being declared last, is destroyed before cards, so
    // no late message can append to a dead list.
    QObject::connect(WidgetUtilForSnackBar::events(),
                     &SnackBarEvents::messageShown,
                     &m_listen,
                     [this](const QString &text, MessageTypes, int) { cards << text; });
    useAppTheme();
    fixture->root->show();
    settleWidgets();
}

FlowFixture::~FlowFixture()
{
    // The application goes while the test clock is still installed; the clock is then unhooked
    // before its member dies, so MyClock keeps no dangling pointer.
    fixture.reset();
    MyClock::setInstance(nullptr);
}

QWidget *FlowFixture::top() const
{
    return navigator() ? navigator()->topPage() : nullptr;
}

void FlowFixture::grant(const QStringList &codes)
{
    JsonMapList list;
    for (const QString &code : codes)
        list.push_back({{"code", code.toStdString()}, {"level", 1}});
    app().permissionManager.loadFromList(list);
}

bool FlowFixture::openRoute(const QString &name)
{
    if (!navigator() || !navigator()->pushNamed(name))
        return false;
    settleWidgets();
    return QTest::qWaitFor([this, name] {
        const MyPageRoute *route = navigator()->topRoute();
        return route && route->name() == name && route->page() && route->page()->isVisible();
    });
}

bool FlowFixture::tapBottomEntry(int index)
{
    QWidget *page = top();
    auto *bar = page ? page->findChild<FlowBottomBar *>() : nullptr;
    // The last visible bar wins; the first one found, even if hidden, is kept only when none is
    // visible.
    for (FlowBottomBar *candidate :
         page ? page->findChildren<FlowBottomBar *>() : QList<FlowBottomBar *>()) {
        if (candidate->isVisible())
            bar = candidate;
    }
    if (!bar || !bar->item(index))
        return false;
    QTest::mouseClick(bar->item(index), Qt::LeftButton);
    settleWidgets();
    return true;
}

bool FlowFixture::tap(QWidget *widget, QPoint at, std::source_location where)
{
    if (!tapWidget(widget, QStringLiteral("the widget"), at, where))
        return false;
    settleWidgets();
    return true;
}

void FlowFixture::wedge(const QString &text)
{
    QWidget *target = top() ? top() : root();
    QTest::keyClicks(target, text);
    QTest::keyClick(target, Qt::Key_Return);
    // The listener hands the token to its handlers queued.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
