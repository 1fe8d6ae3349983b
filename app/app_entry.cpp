#include "app/app_entry.h"

#include "engine/engine.h"
#include "engine/view_controller.h"

#include <QWidget>

void runLupradinApp()
{
    auto *engine = engine::Engine::current();
    if (!engine || !engine->view())
        return;
    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("lupradinRoot"));
    engine->view()->setRootWidget(root);
}
