// The task main page at 1200 x 800 (desktop layout) opened by its route against the fake task
// service, whose situation list and in-progress list answer 1 000 tasks each: timed from the
// opening until both lists are laid out and painted, answers and their reading included. Then
// one search keystroke over those tasks, until painted again. Beside them a plain QListView
// showing the same 1 000 rows, built and painted in the same window.
#include "app/features/gorev_yonetimi/gorev_yonetimi_main_page.h"
#include "app/features/gorev_yonetimi/gorev_yonetimi_mixin.h"
#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "app/features/gorev_yonetimi/task_model.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_task_service.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

constexpr int kTaskCount = 1000;

boost::json::array tasks(int first)
{
    boost::json::array list;
    list.reserve(kTaskCount);
    for (int i = 0; i < kTaskCount; ++i) {
        const int reference = first + i;
        list.push_back({{"reference", reference},
                        {"description", "Raf " + std::to_string(i % 97) + " sayımı ve etiket"},
                        {"assigner",
                         {{"reference", 1 + i % 7}, {"name", "Sorumlu " + std::to_string(i % 7)}}},
                        {"assignedTo",
                         {{"reference", 20 + i % 11},
                          {"name", "Depo Personeli " + std::to_string(i % 11)}}},
                        {"endDate", "2027-02-" + std::to_string(10 + i % 18) + " 10:30:00"},
                        {"lastModified", "2027-01-05 08:00:00"},
                        {"taskStatus", i % 12},
                        {"priority", i % 5},
                        {"impact", (i + 2) % 5}});
    }
    return list;
}

// The application, signed in to the fake task service that answers 1 000 tasks per list.
struct World
{
    World()
    {
        service.start();
        qputenv(KavrentoSoapClient::addressSetting, service.baseUrl().toUtf8());
        service.script(QStringLiteral("list:active"), FakeErpAnswer::json(tasks(1)));
        service.script(QStringLiteral("list:in_progress"), FakeErpAnswer::json(tasks(5001)));
        service.script(QStringLiteral("stat"),
                       FakeErpAnswer::json(boost::json::object{{"countActive", kTaskCount},
                                                               {"countView", 12}}));
        service.script(
                QStringLiteral("worker"),
                FakeErpAnswer::json(boost::json::object{{"personnel", boost::json::array{}}}));
        fixture.emplace();
        fixture->app->loginData.userName = QStringLiteral("depo");
        fixture->app->loginData.userPass = QStringLiteral("gizli");
        fixture->root->resize(1200, 800);
        fixture->root->show();
    }
    ~World()
    {
        KavrentoSoapClient::getInstance().clear();
        fixture.reset();
        qunsetenv(KavrentoSoapClient::addressSetting);
    }

    // The page through its route, once both lists are drawn.
    GorevYonetimiMainPage *open()
    {
        fixture->navigator()->pushNamed(QStringLiteral("/Gorev/AnaSayfa"));
        auto *page = qobject_cast<GorevYonetimiMainPage *>(fixture->navigator()->topPage());
        const auto drawn = [page] {
            const GorevYonetimiMainPageState &s = page->mixin()->state();
            return s.shownTasks.size() == kTaskCount && s.inProgressTasks.size() == kTaskCount
                   && !s.isListLoading && !s.isInProgressLoading;
        };
        // Wakes the loop when nothing else does; the answers wake it as they come.
        QTimer wake;
        wake.start(20);
        QDeadlineTimer deadline(10'000);
        while (!drawn() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        fixture->root->repaint();
        return page;
    }
    void close()
    {
        fixture->navigator()->pop();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FakeTaskService service;
    std::optional<AppFixture<>> fixture;
};

World *g_world = nullptr;

void dropWorld()
{
    delete g_world;
    g_world = nullptr;
}

// Made at first use; it goes with the QApplication, before the statics.
World &world()
{
    if (!g_world) {
        g_world = new World;
        qAddPostRoutine(dropWorld);
    }
    return *g_world;
}

void BM_PageOpensWithThousandTasks(benchmark::State &state)
{
    World &w = world();
    for (auto _ : state) {
        GorevYonetimiMainPage *page = w.open();
        benchmark::DoNotOptimize(page);
        state.PauseTiming();
        if (page->mixin()->state().shownTasks.size() != kTaskCount)
            state.SkipWithError("the lists did not answer");
        w.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PageOpensWithThousandTasks)->Unit(benchmark::kMillisecond);

void BM_OneSearchKeystroke(benchmark::State &state)
{
    World &w = world();
    GorevYonetimiMainPage *page = w.open();
    QLineEdit *field = page->searchField();
    for (auto _ : state) {
        // "7" keeps a tenth or so of the tasks.
        QTest::keyClick(field, Qt::Key_7);
        QCoreApplication::processEvents();
        w.fixture->root->repaint();
        state.PauseTiming();
        QTest::keyClick(field, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        w.fixture->root->repaint();
        state.ResumeTiming();
    }
    w.close();
}
BENCHMARK(BM_OneSearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_PlainListViewWithThousandRows(benchmark::State &state)
{
    World &w = world();
    QStringList rows;
    rows.reserve(kTaskCount);
    for (int i = 0; i < kTaskCount; ++i)
        rows << QString::number(i + 1) + QStringLiteral(": Raf ") + QString::number(i % 97)
                        + QStringLiteral(" sayımı ve etiket");
    for (auto _ : state) {
        auto *host = new QWidget(w.fixture->root);
        host->setGeometry(0, 0, 1200, 800);
        auto *view = new QListView(host);
        auto *model = new QStringListModel(rows, view);
        view->setModel(model);
        view->setGeometry(host->rect());
        host->show();
        host->raise();
        QCoreApplication::processEvents();
        w.fixture->root->repaint();
        state.PauseTiming();
        delete host;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlainListViewWithThousandRows)->Unit(benchmark::kMillisecond);

} // namespace
