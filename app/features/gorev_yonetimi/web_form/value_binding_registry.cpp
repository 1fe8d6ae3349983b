#include "app/features/gorev_yonetimi/web_form/value_binding_registry.h"

void ValueBindingRegistry::add(const QString &variable, std::shared_ptr<IWebFormBinding> binding)
{
    if (binding)
        m_bindings[variable].push_back(std::move(binding));
}

bool ValueBindingRegistry::focus(const QString &variable)
{
    const auto it = m_bindings.constFind(variable);
    if (it == m_bindings.constEnd() || it->isEmpty())
        return false;
    return it->first()->requestFocus();
}

void ValueBindingRegistry::clear()
{
    for (const auto &list : std::as_const(m_bindings)) {
        for (const auto &binding : list)
            binding->release();
    }
    m_bindings.clear();
}
