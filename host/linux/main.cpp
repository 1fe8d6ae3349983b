#include "main_window.h"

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

    engine::Engine engine(project);
    MainWindow window(&engine, QPoint(10, 10), QSize(1280, 720), QStringLiteral("lupradin"));
    if (!window.create()) {
        std::fprintf(stderr, "lupradin: the engine view could not be created\n");
        return 1;
    }
    if (!engine.run()) {
        std::fprintf(stderr, "lupradin: %s\n", qPrintable(engine.errorString()));
        return 1;
    }
    return app->exec();
}

} // namespace

int main(int argc, char **argv)
{
    std::unique_ptr<QApplication> app(engine::Engine::createApplication(argc, argv));
    return runProgram(app.get());
}
