// Memory of the program at the home menu after a sign-in against the fake ERP server, with no
// web view opened, beside a minimal Qt Widgets window with one label. Each run is a process of
// its own on a fresh home: this program walks the real application (app.so through the engine,
// as build/lupradin runs it) to the home menu and reads its own VmRSS and VmHWM; the minimal
// window's are read once its first frame is shown. The medians are printed.
//   home_menu_memory [--runs N] [--platform offscreen|xcb]
#include "bench/support/process_runs.h"
#include "engine/engine.h"
#include "engine/view_controller.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTest>

#include <memory>

namespace {

// Port 0 lets the system pick a free port. The probe closes on return, which leaves the number for
// the server to bind.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Drives the application through its widgets, found by object name and label text. The view is
// borrowed and must outlive the walk.
class Walk
{
public:
    explicit Walk(engine::View *view)
        : m_view(view)
    {}

    // Null until the root widget and its navigator exist. Searches start from the current page, so
    // rows and fields of the other pages in the stack are not found.
    QWidget *top() const
    {
        QWidget *root = m_view->rootWidget();
        auto *navigator = root ? root->findChild<QStackedWidget *>("rootNavigator") : nullptr;
        return navigator ? navigator->currentWidget() : nullptr;
    }
    bool waitForTop(const char *name)
    {
        // Asks for the page anew at each poll, since it can change while qWaitFor runs the event
        // loop. Gives up after 15 seconds.
        return QTest::qWaitFor([&] { return top() && top()->objectName() == name; }, 15000);
    }
    QWidget *rowWithText(const char *rowName, const QString &text) const
    {
        if (!top())
            return nullptr;
        for (QWidget *row : top()->findChildren<QWidget *>(rowName)) {
            // isVisibleTo skips rows the page has hidden, without depending on whether the window
            // itself is on screen.
            if (!row->isVisibleTo(top()))
                continue;
            // A label only has to contain the text, and the first such row wins, so the text must
            // be specific enough to tell the rows apart.
            for (QLabel *label : row->findChildren<QLabel *>())
                if (label->text().contains(text))
                    return row;
        }
        return nullptr;
    }
    bool tapRow(const char *rowName, const QString &text)
    {
        if (!QTest::qWaitFor([&] { return rowWithText(rowName, text) != nullptr; }, 15000))
            return false;
        QWidget *row = rowWithText(rowName, text);
        // The point is in the row's own coordinates, 40 px in from its right edge and 12 px down:
        // (360, 12) in a row 400 px wide. A true result says that the row was clicked, not that a
        // page opened.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 40, 12));
        return true;
    }
    static void typeAndEnter(QLineEdit *edit, const QString &text)
    {
        // Clears what the field already holds, then sends real key events, so that the field's
        // editing and Return handling run as they do for typed input.
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Server choice, sign-in, period and warehouse, as a user does them.
    bool toTheHomeMenu(quint16 port)
    {
        // Each step waits for the page or row that the step before brings up, so the order is
        // fixed and the first failure ends the walk.
        if (!waitForTop("ApiUrlScreen"))
            return false;
        QWidget *reader = top()->findChild<QWidget *>("addressField");
        QLineEdit *address = reader ? reader->findChild<QLineEdit *>() : nullptr;
        if (!address)
            return false;
        typeAndEnter(address, QStringLiteral("127.0.0.1:%1/api").arg(port));
        if (!tapRow("serverRow", QStringLiteral("127.0.0.1:%1").arg(port))
            || !waitForTop("AuthView"))
            return false;
        auto *name = top()->findChild<QLineEdit *>("userName");
        auto *password = top()->findChild<QLineEdit *>("password");
        if (!name || !password)
            return false;
        name->setText(QStringLiteral("depo"));
        typeAndEnter(password, QStringLiteral("1234"));
        return tapRow("choiceRow", QStringLiteral("2024-01-01"))
               && tapRow("choiceRow", QStringLiteral("mrk-02")) && waitForTop("HomePageScreen");
    }

private:
    engine::View *m_view;
};

// One run in this process: prints "VmRSS <MB> VmHWM <MB>" at the home menu.
int once(int argc, char **argv)
{
    // Taken from argv[0] because no application object exists yet to ask for its folder. The
    // parent starts this process by its full path.
    const QString dir = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    const quint16 erpPort = freePort();
    quint16 taskPort = freePort();
    // Nothing holds the first port any more, so the system may give it out again; the server needs
    // two different ones.
    while (taskPort == erpPort)
        taskPort = freePort();
    QProcess server;
    server.start(dir + QStringLiteral("/../fake_erp_server"),
                 {QString::number(erpPort), QString::number(taskPort)});
    // The server's first output is the sign to go on. This wait needs no event loop, so it works
    // before the application is created.
    if (!server.waitForReadyRead(15000)) {
        std::fprintf(stderr, "the fake ERP server did not start\n");
        return 1;
    }

    std::unique_ptr<QApplication> app(engine::Engine::createApplication(argc, argv));
    int result = 1;
    {
        // The inner scope destroys the controller before app.reset() below, as widgets must be
        // gone before their QApplication.
        engine::ViewController controller(
                450, 700, engine::EngineProject::fromDataFolder(dir + QStringLiteral("/../data")));
        if (controller.engine()) {
            engine::View *view = controller.view();
            view->resize(450, 700);
            view->show();
            Walk walk(view);
            if (walk.toTheHomeMenu(erpPort)) {
                // What the home menu does after its first frames, before a user's next tap.
                QTest::qWait(1000);
                // Covers this process alone; the ERP server is a separate process and adds nothing
                // to the figures.
                const bench::Memory memory = bench::memoryOf(QCoreApplication::applicationPid());
                std::printf("VmRSS %.1f VmHWM %.1f\n", memory.rss, memory.hwm);
                result = 0;
            } else {
                std::fprintf(stderr, "the home menu was not reached\n");
            }
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(controller.errorString()));
        }
    }
    app.reset();
    bench::stop(server);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    // Handled before the QCoreApplication below, because once() creates its own application object
    // and a process can have only one.
    if (argc > 1 && qstrcmp(argv[1], "--once") == 0)
        return once(argc, argv);

    QCoreApplication app(argc, argv);
    int runs = 10;
    QString platform = QStringLiteral("offscreen");
    const QStringList args = app.arguments();
    // Options are read in pairs, so a last one without a value is ignored. "--runs 0" and "--runs
    // abc" both give one run.
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--runs")
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == u"--platform")
            platform = args[i + 1];
    }
    const QDir benchDir(QCoreApplication::applicationDirPath());
    std::vector<double> rss[2], hwm[2];
    for (int run = 0; run < runs; ++run) {
        for (int k = 0; k < 2; ++k) {
            // Swaps the order on each run: run 0 measures the program first (0, 1), run 1 the
            // minimal window (1, 0).
            const int which = (run + k) % 2;
            QTemporaryDir home;
            QProcess process;
            process.setProcessEnvironment(bench::freshHome(home, platform));
            if (which == 0) {
                process.start(QCoreApplication::applicationFilePath(), {"--once"});
                process.waitForFinished(120'000);
                // "VmRSS 85.2 VmHWM 90.1" splits into four words with the figures at 1 and 3;
                // simplified() drops the line end.
                const QList<QByteArray> words
                        = process.readAllStandardOutput().simplified().split(' ');
                if (process.exitCode() != 0 || words.size() < 4) {
                    std::fprintf(
                            stderr, "run failed: %s\n", process.readAllStandardError().constData());
                    return 1;
                }
                rss[0].push_back(words[1].toDouble());
                hwm[0].push_back(words[3].toDouble());
            } else {
                if (!bench::startUntilShown(
                            process, benchDir.absoluteFilePath("minimal_window"), {})) {
                    std::fprintf(stderr, "the minimal window did not show\n");
                    return 1;
                }
                // The same one-second pause as in once(), so both are read after an equal rest.
                // The reading must come before the stop, while the process still exists.
                QTest::qWait(1000);
                const bench::Memory memory = bench::memoryOf(process.processId());
                rss[1].push_back(memory.rss);
                hwm[1].push_back(memory.hwm);
                bench::stop(process);
            }
        }
    }
    std::printf("memory at the home menu (%s), median of %d runs: lupradin VmRSS %.1f MB VmHWM "
                "%.1f MB; minimal window VmRSS %.1f MB VmHWM %.1f MB\n",
                qPrintable(platform),
                runs,
                bench::median(rss[0]),
                bench::median(hwm[0]),
                bench::median(rss[1]),
                bench::median(hwm[1]));
    return 0;
}
