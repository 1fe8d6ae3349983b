#pragma once

#include "engine/engine_export.h"
#include "engine/engine_project.h"

#include <QLibrary>
#include <QString>

#include <memory>

class QApplication;

namespace engine {

class Messenger;
class View;
class ViewController;

// Our stand-in for the user-interface engine: it owns the Qt application and the messenger,
// loads the application library and runs its entry point.
class ENGINE_EXPORT Engine
{
public:
    // Creates the Qt application for the process (once).
    static QApplication *createApplication(int &argc, char **argv);

    explicit Engine(EngineProject project);
    ~Engine();

    static Engine *current();

    const EngineProject &project() const { return m_project; }
    Messenger *messenger() const { return m_messenger.get(); }
    ViewController *viewController() const { return m_viewController; }
    View *view() const;

    // Loads the application library and calls its entry point; false with errorString() set
    // when the library or its entry point cannot be found.
    bool run();
    QString errorString() const { return m_error; }

    // Where the application finds its assets (the data folder's "assets").
    QString assetPath(const QString &relative) const;

private:
    friend class ViewController;
    void attachView(ViewController *controller);

    EngineProject m_project;
    std::unique_ptr<Messenger> m_messenger;
    ViewController *m_viewController = nullptr;
    QLibrary m_library;
    QString m_error;
};

} // namespace engine

// The application library exports this; it takes no arguments.
extern "C" {
using LupradinEntryPoint = void (*)();
}
