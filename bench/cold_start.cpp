// Cold start of the program, from the start of its process to its first frame ("window
// shown"), beside a minimal Qt Widgets window with one label: the two run alternately on
// fresh homes, and the medians and their ratio are printed.
//   cold_start [--runs N] [--platform offscreen|xcb]     (xcb needs an X server:
//   bench/cold_start.sh)
#include "bench/support/process_runs.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 10;
    QString platform = QStringLiteral("offscreen");
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--runs")
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == u"--platform")
            platform = args[i + 1];
    }
    const QDir benchDir(QCoreApplication::applicationDirPath());
    const QString programs[] = {benchDir.absoluteFilePath(QStringLiteral("../lupradin")),
                                benchDir.absoluteFilePath(QStringLiteral("minimal_window"))};
    std::vector<double> times[2];
    for (int run = 0; run < runs; ++run) {
        // Alternately first, so neither always finds the caches as the other left them.
        for (int k = 0; k < 2; ++k) {
            const int which = (run + k) % 2;
            QTemporaryDir home;
            QProcess process;
            process.setProcessEnvironment(bench::freshHome(home, platform));
            // The program finds its data folder beside itself.
            process.setWorkingDirectory(QFileInfo(programs[which]).absolutePath());
            const auto shown = bench::startUntilShown(process, programs[which], {});
            bench::stop(process);
            if (!shown) {
                std::fprintf(stderr, "%s did not show its window\n", qPrintable(programs[which]));
                return 1;
            }
            times[which].push_back(*shown);
        }
    }
    const double program = bench::median(times[0]);
    const double minimal = bench::median(times[1]);
    std::printf("cold start (%s), median of %d runs: lupradin %.1f ms, minimal window %.1f ms, "
                "ratio %.2f\n",
                qPrintable(platform),
                runs,
                program,
                minimal,
                program / minimal);
    return 0;
}
