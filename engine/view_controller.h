#pragma once

#include "engine/engine_export.h"
#include "engine/engine_project.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace engine {

class Engine;

// The surface the application draws into; the host embeds it in its window.
class ENGINE_EXPORT View : public QWidget
{
    Q_OBJECT

public:
    explicit View(QWidget *parent = nullptr);

    void setRootWidget(QWidget *root);
    QWidget *rootWidget() const { return m_root; }
    // Runs `callback` once after the next frame. A hidden view draws that frame off screen,
    // since the host shows its window only after the first frame.
    void setNextFrameCallback(std::function<void()> callback);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QWidget> m_root;
    std::function<void()> m_nextFrame;
};

// Creates the engine for a project and the view of a given size, then runs the application.
// When that fails, engine() and view() are null and errorString() says why.
class ENGINE_EXPORT ViewController
{
public:
    ViewController(int width, int height, EngineProject project);
    ~ViewController();

    Engine *engine() const { return m_engine.get(); }
    View *view() const { return m_view; }
    QString errorString() const { return m_error; }

    void forceRedraw();

private:
    std::unique_ptr<Engine> m_engine;
    QPointer<View> m_view;
    QString m_error;
};

} // namespace engine
