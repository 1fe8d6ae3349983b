#pragma once

#include "engine/engine_project.h"

#include <QLoggingCategory>
#include <QWidget>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcHost)

namespace engine {
class ViewController;
} // namespace engine

// The program's one top-level window: it holds the engine's view, stays hidden until the view
// has drawn its first frame, says "window shown" once its own first frame is drawn, and ends the
// program when it closes.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(engine::EngineProject project);
    ~MainWindow() override;

    // Places the hidden window, creates the engine's view inside it and registers the native
    // plug-ins; false when the engine or its view cannot be created.
    bool create(const QString &title, const QPoint &origin, const QSize &size);
    engine::ViewController *viewController() const { return m_controller.get(); }
    QString errorString() const { return m_error; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    engine::EngineProject m_project;
    std::unique_ptr<engine::ViewController> m_controller;
    QString m_error;
    bool m_painted = false;
};
