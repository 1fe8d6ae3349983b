// The main of every benchmark: widgets need a QApplication (offscreen unless told otherwise),
// made as the program makes its own, and the log stays quiet so that it is not what gets
// measured.
#include "engine/engine.h"

#include <QApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <memory>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QApplication> app(engine::Engine::createApplication(argc, argv));
    // Set as rules (a QT_LOGGING_RULES of the caller still wins): the variable put into the
    // environment here came too late to be read.
    QLoggingCategory::setFilterRules(QStringLiteral("lupradin.*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
