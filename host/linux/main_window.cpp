#include "main_window.h"

#include "engine/engine.h"
#include "engine/plugins/native_plugins.h"
#include "engine/view_controller.h"

#include <QVBoxLayout>

MainWindow::MainWindow(engine::Engine *engine,
                       const QPoint &origin,
                       const QSize &size,
                       const QString &title)
    : m_engine(engine)
{
    setWindowTitle(title);
    setGeometry(QRect(origin, size));
}

MainWindow::~MainWindow()
{
    // The view is a child of this window: let the controller forget it before Qt deletes it.
    m_controller.reset();
}

bool MainWindow::create()
{
    m_controller = std::make_unique<engine::ViewController>(width(), height(), m_engine);
    if (!m_controller->isValid())
        return false;
    engine::registerNativePlugins(m_controller->pluginRegistry(), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_controller->view());
    m_controller->setNextFrameCallback([this] { show(); });
    return true;
}
