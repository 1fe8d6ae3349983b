#include "shared/base/my_loop.h"
#include "tests/support/fake_clock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The loops' owner: records the passes whose action ran.
class Recorder : public QObject
{
public:
    QList<int> actions;
    QList<int> conditions;
    bool goOn = true;
    bool throwInAction = false;
};

QCoro::Task<> record(QObject *owner, int pass, QString, QString)
{
    auto *recorder = static_cast<Recorder *>(owner);
    recorder->actions.append(pass);
    if (recorder->throwInAction)
        throw std::runtime_error("action failed");
    co_return;
}

QCoro::Task<bool> ask(QObject *owner, int pass, QString, QString)
{
    if (!owner)
        co_return false;
    auto *recorder = static_cast<Recorder *>(owner);
    recorder->conditions.append(pass);
    co_return recorder->goOn;
}

class MyLoopTest : public ::testing::Test
{
protected:
    MyLoopTest() { MyLoop::resetForTests(); }
    ~MyLoopTest() override
    {
        // Let every suspended loop reach its end.
        owner.goOn = false;
        MyLoop::resetForTests();
        clock.advance(10'000);
    }
    void start(const QString &name, qint64 intervalMs, Recorder *by = nullptr)
    {
        MyLoop::infiniteLoopWithInterval(name, by ? by : &owner, intervalMs, &record, &ask);
    }

    FakeClock clock;
    Recorder owner;
};

TEST_F(MyLoopTest, OneSecondIntervalRunsTheActionEveryPass)
{
    start("loop", 1000);
    EXPECT_TRUE(MyLoop::hasLoop("loop"));
    EXPECT_TRUE(owner.actions.isEmpty()) << "the first action comes one interval after the start";
    clock.advance(3000);
    EXPECT_EQ(owner.actions, (QList<int>{1, 2, 3}));
}

TEST_F(MyLoopTest, PassesUnderASecondApartSkipTheAction)
{
    start("loop", 400);
    clock.advance(2000);
    EXPECT_EQ(owner.actions, QList<int>{1});
    EXPECT_EQ(owner.conditions, (QList<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(MyLoopTest, FalseConditionEndsTheLoopButKeepsItsName)
{
    start("loop", 1000);
    clock.advance(1000);
    owner.goOn = false;
    clock.advance(5000);
    // Pass 2 had already been allowed; pass 3 is refused.
    EXPECT_EQ(owner.actions, (QList<int>{1, 2}));
    EXPECT_EQ(owner.conditions, (QList<int>{1, 2, 3}));
    EXPECT_TRUE(MyLoop::hasLoop("loop"));
    MyLoop::stop("loop");
    EXPECT_FALSE(MyLoop::hasLoop("loop"));
}

TEST_F(MyLoopTest, StopEndsAtTheNextPassAfterTheActionAlreadyWaiting)
{
    start("loop", 1000);
    clock.advance(1000);
    MyLoop::stop("loop");
    clock.advance(5000);
    EXPECT_EQ(owner.actions, (QList<int>{1, 2}));
    EXPECT_FALSE(MyLoop::hasLoop("loop"));
}

TEST_F(MyLoopTest, StartingTheSameNameReplacesTheOlderLoop)
{
    Recorder newer;
    start("loop", 1000);
    clock.advance(500);
    start("loop", 1000, &newer);
    clock.advance(3000);
    EXPECT_TRUE(owner.actions.isEmpty());
    EXPECT_EQ(newer.actions, (QList<int>{1, 2, 3}));
    newer.goOn = false;
    clock.advance(2000);
}

TEST_F(MyLoopTest, FailingActionDoesNotEndTheLoop)
{
    owner.throwInAction = true;
    start("loop", 1000);
    clock.advance(2000);
    EXPECT_EQ(owner.actions, (QList<int>{1, 2}));
}

// Calls counted outside any owner, so that a loop going on after its owner shows.
struct Calls
{
    int actions = 0;
    int conditions = 0;
};

Calls &calls()
{
    static Calls counted;
    return counted;
}

QCoro::Task<> countAction(QObject *, int, QString, QString)
{
    ++calls().actions;
    co_return;
}

QCoro::Task<bool> countCondition(QObject *, int, QString, QString)
{
    ++calls().conditions;
    co_return true;
}

TEST_F(MyLoopTest, GoneOwnerEndsTheLoop)
{
    calls() = {};
    auto gone = std::make_unique<Recorder>();
    MyLoop::infiniteLoopWithInterval("loop", gone.get(), 1000, &countAction, &countCondition);
    EXPECT_EQ(calls().conditions, 1);
    gone.reset();
    clock.advance(3000);
    EXPECT_EQ(calls().actions, 0);
    EXPECT_EQ(calls().conditions, 1);
}

TEST_F(MyLoopTest, RunIfMinElapsedSkipsARepeatWithinOneSecond)
{
    int runs = 0;
    const auto job = [&runs] {
        ++runs;
    };
    MyLoop::runIfMinElapsed("status", job);
    clock.advance(1000);
    MyLoop::runIfMinElapsed("status", job);
    EXPECT_EQ(runs, 1);
    MyLoop::runIfMinElapsed("other", job);
    EXPECT_EQ(runs, 2);
    clock.advance(1);
    MyLoop::runIfMinElapsed("status", job);
    EXPECT_EQ(runs, 3);
}

} // namespace
