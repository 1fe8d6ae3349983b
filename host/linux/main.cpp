#include "main_window.h"
#include "termination_notifier.h"

#include "engine/engine.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

int runProgram(QApplication *app)
{
    engine::EngineProject project = engine::EngineProject::fromDataFolder(QStringLiteral("data"));
    QStringList arguments = app->arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    project.entrypointArguments = arguments;

    MainWindow window(project);
    TerminationNotifier termination;
    QObject::connect(&termination, &TerminationNotifier::terminationRequested, &window, [&window] {
        qCInfo(lcHost) << "terminate request: closing the window";
        // A window that has not been shown yet has nothing to close; end at once.
        if (!window.isVisible() || !window.close())
            QCoreApplication::exit(0);
    });
    if (!window.create(QStringLiteral("lupradin"), QPoint(10, 10), QSize(1280, 720))) {
        std::fprintf(stderr, "lupradin: %s\n", qPrintable(window.errorString()));
        return 1;
    }
    // The window decides when the program ends (its close), not the last-window rule: the
    // application may open and close other top-level windows first.
    app->setQuitOnLastWindowClosed(false);
    return app->exec();
}

} // namespace

int main(int argc, char **argv)
{
    std::unique_ptr<QApplication> app(engine::Engine::createApplication(argc, argv));
    return runProgram(app.get());
}
