// The peer of the program's cold start and memory: a Qt Widgets window with one label. It says
// "window shown" on standard error once its first frame is painted, taken as the program takes
// it: from the first paint event of the top-level window, said after that frame is drawn.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>

namespace {

class Window : public QWidget
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (m_shown)
            return;
        m_shown = true;
        // Said once the whole first frame (this window first, then its label) has been drawn.
        QMetaObject::invokeMethod(
                this,
                [] {
                    std::fputs("window shown\n", stderr);
                    std::fflush(stderr);
                },
                Qt::QueuedConnection);
    }

private:
    bool m_shown = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Window window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Merhaba"), &window));
    window.resize(450, 700);
    window.show();
    return app.exec();
}
