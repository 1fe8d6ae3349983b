#include "engine/view_controller.h"

#include "engine/engine.h"
#include "engine/plugin_registry.h"

#include <QTimer>
#include <QVBoxLayout>

namespace engine {

View::View(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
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
}

void View::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (auto callback = std::exchange(m_nextFrame, {}))
        QTimer::singleShot(0, this, std::move(callback));
}

ViewController::ViewController(int width, int height, Engine *engine)
    : m_engine(engine)
{
    if (!engine || width <= 0 || height <= 0)
        return;
    m_view = new View;
    m_view->resize(width, height);
    m_registry = std::make_unique<PluginRegistry>(engine->messenger(), this);
    engine->attachView(this);
}

ViewController::~ViewController()
{
    if (m_engine)
        m_engine->attachView(nullptr);
    delete m_view.data();
}

void ViewController::setNextFrameCallback(std::function<void()> callback)
{
    if (!m_view)
        return;
    m_view->setNextFrameCallback(std::move(callback));
    // A hidden view never paints by itself, and the host shows its window only after the
    // first frame: draw that frame off screen once the event loop runs.
    if (!m_view->isVisible()) {
        QTimer::singleShot(0, m_view, [view = m_view] {
            if (view && !view->isVisible())
                view->grab();
        });
    }
}

void ViewController::forceRedraw()
{
    if (m_view)
        m_view->update();
}

} // namespace engine
