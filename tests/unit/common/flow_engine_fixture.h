#pragma once

#include "shared/base/app_error_handler.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_erp_documents.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/fake_navigator.h"
#include "tests/support/probe_flow_holder.h"
#include "tests/support/recording_flow_message_sink.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// A document holder on the real application object against the fake document world: the
// asking screen is on a fake navigator, messages go to a recorder, and held answers wait for
// the fake clock.
class FlowEngineTest : public ::testing::Test
{
protected:
    FlowEngineTest()
    {
        EXPECT_TRUE(erp.start());
        fixture.emplace();
        fixture->app->apiClient.setApiUrl(erp.baseUrl());
        fixture->app->apiClient.setAuthToken(QStringLiteral("tok-7f3a"));
        // After the splash: it must not wait on a clock that stands still.
        clock.emplace();
        navigator.emplace();
        screen = std::make_unique<QWidget>();
        navigator->push(screen.get());
        holder = std::make_unique<ProbeFlowHolder>();
        holder->setMessageSink(sink);
    }
    ~FlowEngineTest() override
    {
        holder.reset();
        screen.reset();
        navigator.reset();
        clock.reset();
    }

    // Starts the task; the flag turns true when it has run to its end.
    static std::shared_ptr<bool> start(QCoro::Task<> task)
    {
        auto done = std::make_shared<bool>(false);
        AppErrorHandler::detach(track(std::move(task), done));
        return done;
    }
    // Runs the task to its end (answers that nobody holds come back on their own).
    static bool run(QCoro::Task<> task)
    {
        auto done = start(std::move(task));
        return QTest::qWaitFor([&done] { return *done; }, 10'000);
    }
    static bool waitFor(const std::shared_ptr<bool> &done)
    {
        return QTest::qWaitFor([&done] { return *done; }, 10'000);
    }
    // Lets replies that already came in reach their awaiting code.
    static void settle() { QTest::qWait(50); }

    TemelLojistikFisi &fis() { return holder->fis(); }
    // A line of `urun` with `miktar` added to `document`, under edit.
    static std::shared_ptr<FisSatiri> editedLine(TemelLojistikFisi &document,
                                                 qint64 urun,
                                                 double miktar)
    {
        auto line = std::make_shared<FisSatiri>();
        line->urun = Urun::fromMap(FakeErpDocuments::urun(urun));
        line->birim = line->urun->getBirimCopy(0);
        line->bazBirim = line->urun->baseUnit->copyWith();
        line->setMiktar(miktar);
        document.satirlar.append(line);
        document.duzenlenenSatirGuid = line->getGuid();
        return line;
    }
    std::shared_ptr<FisSatiri> line(qint64 reference)
    {
        return fis().getSatirFromReference(reference);
    }

    FakeErpServer erp;
    FakeErpDocuments documents{erp};
    std::optional<AppFixture<>> fixture;
    std::optional<FakeClock> clock;
    std::optional<FakeNavigator> navigator;
    std::unique_ptr<QWidget> screen;
    std::shared_ptr<RecordingFlowMessageSink> sink = std::make_shared<RecordingFlowMessageSink>();
    std::unique_ptr<ProbeFlowHolder> holder;

private:
    static QCoro::Task<> track(QCoro::Task<> task, std::shared_ptr<bool> done)
    {
        co_await std::move(task);
        *done = true;
    }
};
