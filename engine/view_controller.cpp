#include "engine/view_controller.h"

#include "engine/engine.h"
#include "engine/plugin_registry.h"

#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace engine {

View::View(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The application's pages never make the window grow.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
}

void View::setRootWidget(QWidget *root)
{
    if (m_root == root)
        return;
    if (m_root)
        m_root->deleteLater();
    m_root = root;
    if (root)
        layout()->addWidget(root);
    update();
}

void View::setNextFrameCallback(std::function<void()> callback)
{
    m_nextFrame = std::move(callback);
    update();
    if (!isVisible()) {
        QTimer::singleShot(0, this, [this] {
            if (m_nextFrame && !isVisible())
                grab();
        });
    }
}

void View::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (auto callback = std::exchange(m_nextFrame, {}))
        QTimer::singleShot(0, this, std::move(callback));
}

ViewController::ViewController(int width, int height, EngineProject project)
{
    if (width <= 0 || height <= 0) {
        m_error = QStringLiteral("invalid view size %1 x %2").arg(width).arg(height);
    } else {
        auto engine = std::make_unique<Engine>(std::move(project));
        m_view = new View;
        m_view->resize(width, height);
        engine->attachView(m_view);
        engine->pluginRegistry()->setViewController(this);
        if (engine->run()) {
            m_engine = std::move(engine);
            return;
        }
        m_error = engine->errorString();
        delete m_view.data();
        engine.reset();
    }
    std::fprintf(stderr, "Failed to create view controller.\n");
}

ViewController::~ViewController()
{
    // The application's widgets go first, while the engine that runs them still exists.
    delete m_view.data();
    if (m_engine)
        m_engine->attachView(nullptr);
    m_engine.reset();
}

void ViewController::forceRedraw()
{
    if (m_view)
        m_view->update();
}

} // namespace engine
