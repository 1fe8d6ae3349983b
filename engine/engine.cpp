#include "engine/engine.h"

#include "engine/messenger.h"
#include "engine/plugin_registry.h"
#include "engine/view_controller.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcEngine, "lupradin.engine")

namespace engine {

namespace {
Engine *g_current = nullptr;
}

QApplication *Engine::createApplication(int &argc, char **argv)
{
    if (auto *existing = qobject_cast<QApplication *>(QCoreApplication::instance()))
        return existing;
    // While TZ is unset, the C library looks at /etc/localtime again at every local-time
    // conversion: one file-system call for every date read or shown. ":/etc/localtime" names
    // the same zone, read once for the process. Set before any thread exists.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    // Qt WebEngine comes late, with the first web view, and needs the GL share context that
    // Qt::AA_ShareOpenGLContexts makes; the web view makes it then (AppWebview), since making
    // it here loads the GL driver before the first frame (some 100 ms on an X server).
    return new QApplication(argc, argv);
}

Engine::Engine(EngineProject project)
    : m_project(std::move(project))
    , m_messenger(std::make_unique<Messenger>())
    , m_registry(std::make_unique<PluginRegistry>(m_messenger.get(), nullptr))
{
    g_current = this;
}

Engine::~Engine()
{
    if (g_current == this)
        g_current = nullptr;
}

Engine *Engine::current()
{
    return g_current;
}

void Engine::attachView(View *view)
{
    m_view = view;
}

bool Engine::run()
{
    const QFileInfo library(m_project.aotLibraryPath);
    if (!library.exists()) {
        m_error = QStringLiteral("application library not found: %1")
                          .arg(library.absoluteFilePath());
        return false;
    }
    m_library.setFileName(library.absoluteFilePath());
    if (!m_library.load()) {
        m_error = QStringLiteral("cannot load %1: %2")
                          .arg(library.absoluteFilePath(), m_library.errorString());
        return false;
    }
    const QString name
            = m_project.entrypoint.isEmpty() ? defaultEntrypoint() : m_project.entrypoint;
    const QByteArray symbol = name.toLatin1();
    auto entry = reinterpret_cast<LupradinEntryPoint>(m_library.resolve(symbol.constData()));
    if (!entry) {
        m_error = QStringLiteral("entry point %1 not found in %2")
                          .arg(name, library.absoluteFilePath());
        return false;
    }
    qCInfo(lcEngine).noquote() << "application library loaded:" << library.absoluteFilePath();
    entry();
    return true;
}

void Engine::setNextFrameCallback(std::function<void()> callback)
{
    if (m_view)
        m_view->setNextFrameCallback(std::move(callback));
}

QString Engine::assetPath(const QString &relative) const
{
    return QDir(m_project.assetsPath).absoluteFilePath(relative);
}

} // namespace engine
