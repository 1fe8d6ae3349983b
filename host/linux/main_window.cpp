#include "main_window.h"

#include "engine/engine.h"
#include "engine/plugins/native_plugins.h"
#include "engine/view_controller.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QVBoxLayout>

#include <utility>

Q_LOGGING_CATEGORY(lcHost, "lupradin.host")

MainWindow::MainWindow(engine::EngineProject project)
    : m_project(std::move(project))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window keeps the size it was given: the application's pages never make it grow.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
}

MainWindow::~MainWindow()
{
    // The view is a child of this window: the controller deletes it before the engine.
    m_controller.reset();
}

bool MainWindow::create(const QString &title, const QPoint &origin, const QSize &size)
{
    m_controller.reset();
    setWindowTitle(title);
    setGeometry(QRect(origin, size));

    m_controller = std::make_unique<engine::ViewController>(width(), height(), m_project);
    engine::Engine *engine = m_controller->engine();
    if (!engine || !m_controller->view()) {
        m_error = m_controller->errorString();
        m_controller.reset();
        return false;
    }
    engine::registerNativePlugins(engine->pluginRegistry(), this);
    layout()->addWidget(m_controller->view());
    engine->setNextFrameCallback([this] { show(); });
    m_controller->forceRedraw();
    return true;
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (std::exchange(m_painted, true))
        return;
    // Said once the whole first frame (this window first, then what it holds) has been drawn.
    QMetaObject::invokeMethod(
            this,
            [this] {
                qCInfo(lcHost).noquote()
                        << "window shown" << QStringLiteral("%1x%2").arg(width()).arg(height())
                        << windowTitle();
            },
            Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        QCoreApplication::exit(0);
}
