#pragma once

#include "engine/engine_export.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace engine {

class Engine;
class PluginRegistry;

// The surface the application draws into; the host embeds it in its window.
class ENGINE_EXPORT View : public QWidget
{
    Q_OBJECT

public:
    explicit View(QWidget *parent = nullptr);

    void setRootWidget(QWidget *root);
    QWidget *rootWidget() const { return m_root; }
    void setNextFrameCallback(std::function<void()> callback);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QWidget> m_root;
    std::function<void()> m_nextFrame;
};

// Owns the view of a given size and the plug-in registry that belongs to it.
class ENGINE_EXPORT ViewController
{
public:
    ViewController(int width, int height, Engine *engine);
    ~ViewController();

    bool isValid() const { return m_view != nullptr; }
    View *view() const { return m_view; }
    Engine *engine() const { return m_engine; }
    PluginRegistry *pluginRegistry() const { return m_registry.get(); }

    void setNextFrameCallback(std::function<void()> callback);
    void forceRedraw();

private:
    Engine *m_engine;
    QPointer<View> m_view;
    std::unique_ptr<PluginRegistry> m_registry;
};

} // namespace engine
