#pragma once

#include "app/features/gorev_yonetimi/web_form/i_web_form_binding.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

// The controls of a form by variable name, each name's in the order they were added.
class ValueBindingRegistry
{
public:
    void add(const QString &variable, std::shared_ptr<IWebFormBinding> binding);
    // Moves the input focus to the first control of the variable; false when it has none.
    bool focus(const QString &variable);
    // Releases every binding's control and forgets them all.
    void clear();

    QList<std::shared_ptr<IWebFormBinding>> bindingsOf(const QString &variable) const
    {
        return m_bindings.value(variable);
    }
    bool isEmpty() const { return m_bindings.isEmpty(); }

private:
    QHash<QString, QList<std::shared_ptr<IWebFormBinding>>> m_bindings;
};
