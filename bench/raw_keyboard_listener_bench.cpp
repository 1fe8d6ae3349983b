// The scanner listener sees every key press of the application.
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"

#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

void BM_KeyPress(benchmark::State &state)
{
    RawKeyboardListenerForApp listener;
    listener.activate();
    const QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    int keys = 0;
    for (auto _ : state) {
        listener.onKeyFunction(press);
        // A scan is a few dozen keys; start a new one without dispatching.
        if (++keys % 32 == 0)
            listener.reset();
    }
    benchmark::DoNotOptimize(listener.keyCounter());
}
BENCHMARK(BM_KeyPress);

} // namespace
