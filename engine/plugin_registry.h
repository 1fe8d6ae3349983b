#pragma once

#include "engine/engine_export.h"

#include <QHash>
#include <QString>

#include <memory>

namespace engine {

class Messenger;
class ViewController;

// What a native plug-in receives to register its channels.
class ENGINE_EXPORT PluginRegistrar
{
public:
    PluginRegistrar(QString pluginName, Messenger *messenger, ViewController *view);

    const QString &pluginName() const { return m_pluginName; }
    Messenger *messenger() const { return m_messenger; }
    ViewController *view() const { return m_view; }

private:
    QString m_pluginName;
    Messenger *m_messenger;
    ViewController *m_view;
};

class ENGINE_EXPORT PluginRegistry
{
public:
    PluginRegistry(Messenger *messenger, ViewController *view);
    ~PluginRegistry();

    // One registrar per plug-in name, made on first request.
    PluginRegistrar *registrarForPlugin(const QString &pluginName);
    bool hasPlugin(const QString &pluginName) const;
    // Registrars made from now on see this view controller.
    void setViewController(ViewController *view) { m_view = view; }

private:
    Messenger *m_messenger;
    ViewController *m_view;
    QHash<QString, std::shared_ptr<PluginRegistrar>> m_registrars;
};

} // namespace engine
