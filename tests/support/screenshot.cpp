#include "tests/support/screenshot.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

QString saveScreenshot(const QPixmap &pixmap, const QString &name)
{
    const QString folder = QStringLiteral(LUPRADIN_BUILD_DIR "/screens/");
    QDir().mkpath(folder);
    const QString path = folder + name + QStringLiteral(".png");
    pixmap.save(path);
    return path;
}

QString saveScreenshot(QWidget *widget, const QString &name)
{
    settleWidgets();
    return saveScreenshot(widget->grab(), name);
}

void settleWidgets()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}
