#pragma once

#include "engine/engine_export.h"
#include "engine/engine_project.h"

#include <QLibrary>
#include <QString>

#include <functional>
#include <memory>

class QApplication;

namespace engine {

class Messenger;
class PluginRegistry;
class View;

// Our stand-in for the user-interface engine: made from a project, it owns the messenger and
// the plug-in registry, loads the application library and runs its entry point. A view
// controller creates it and gives it its view.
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
    PluginRegistry *pluginRegistry() const { return m_registry.get(); }
    View *view() const { return m_view; }

    // Loads the application library and calls its entry point; false with errorString() set
    // when the library or its entry point cannot be found.
    bool run();
    QString errorString() const { return m_error; }

    // Runs `callback` once, after the view has drawn its next frame.
    void setNextFrameCallback(std::function<void()> callback);

    // Where the application finds its assets (the data folder's "assets").
    QString assetPath(const QString &relative) const;

    // The exported function called when the project names none; it takes no arguments.
    static QString defaultEntrypoint() { return QStringLiteral("lupradin_app_main"); }

private:
    friend class ViewController;
    void attachView(View *view);

    EngineProject m_project;
    std::unique_ptr<Messenger> m_messenger;
    std::unique_ptr<PluginRegistry> m_registry;
    View *m_view = nullptr;
    QLibrary m_library;
    QString m_error;
};

} // namespace engine

// The application library exports this; it takes no arguments.
extern "C" {
using LupradinEntryPoint = void (*)();
}
