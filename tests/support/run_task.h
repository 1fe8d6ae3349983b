#pragma once

#include <QTest>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

// Runs a task on the event loop until it completes; none when it did not within the time
// (the unfinished task is then left alone, so nothing it still refers to goes away).
template<typename T>
std::optional<T> runTask(QCoro::Task<T> task, int timeoutMs = 10'000)
{
    auto out = std::make_shared<std::optional<T>>();
    auto *held = new QCoro::Task<T>(std::move(task));
    auto *follow = new auto(held->then([out](T value) { *out = std::move(value); }));
    (void)QTest::qWaitFor([&out] { return out->has_value(); }, timeoutMs);
    if (out->has_value()) {
        delete follow;
        delete held;
    }
    return *out;
}

inline bool runTask(QCoro::Task<> task, int timeoutMs = 10'000)
{
    auto done = std::make_shared<bool>(false);
    auto *held = new QCoro::Task<>(std::move(task));
    auto *follow = new auto(held->then([done] { *done = true; }));
    (void)QTest::qWaitFor([&done] { return *done; }, timeoutMs);
    if (*done) {
        delete follow;
        delete held;
    }
    return *done;
}
