// The main of every benchmark: widgets need a QApplication (offscreen unless told otherwise),
// and the log stays quiet so that it is not what gets measured.
#include <QApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set as rules (a QT_LOGGING_RULES of the caller still wins): the variable put into the
    // environment here came too late to be read.
    QLoggingCategory::setFilterRules(QStringLiteral("lupradin.*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
