#include "engine/plugin_registry.h"

namespace engine {

PluginRegistrar::PluginRegistrar(QString pluginName, Messenger *messenger, ViewController *view)
    : m_pluginName(std::move(pluginName))
    , m_messenger(messenger)
    , m_view(view)
{}

PluginRegistry::PluginRegistry(Messenger *messenger, ViewController *view)
    : m_messenger(messenger)
    , m_view(view)
{}

PluginRegistry::~PluginRegistry() = default;

PluginRegistrar *PluginRegistry::registrarForPlugin(const QString &pluginName)
{
    auto &slot = m_registrars[pluginName];
    if (!slot)
        slot = std::make_shared<PluginRegistrar>(pluginName, m_messenger, m_view);
    return slot.get();
}

bool PluginRegistry::hasPlugin(const QString &pluginName) const
{
    return m_registrars.contains(pluginName);
}

} // namespace engine
