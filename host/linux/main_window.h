#pragma once

#include <QWidget>

#include <memory>

namespace engine {
class Engine;
class ViewController;
} // namespace engine

// The program's one top-level window: it holds the engine's view and shows itself when the
// view has drawn its first frame.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    MainWindow(engine::Engine *engine, const QPoint &origin, const QSize &size, const QString &title);
    ~MainWindow() override;

    bool create();
    engine::ViewController *viewController() const { return m_controller.get(); }

private:
    engine::Engine *m_engine;
    std::unique_ptr<engine::ViewController> m_controller;
};
