/*
 * Renders widgets to PNG files under the build folder and puts the application theme on the
 * running test program. The widget versions let pending events run first, then grab the picture,
 * and end in the pixmap version, which does the writing.
 */
#include "tests/support/screenshot.h"

#include "app/core/lupradin_theme.h"
#include "shared/application/my_app_style.h"
#include "shared/extensions/theme_data.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

QString saveScreenshot(const QPixmap &pixmap, const QString &name)
{
    const QString folder = QStringLiteral(LUPRADIN_BUILD_DIR "/screens/");
    QDir().mkpath(folder);
    // A second shot under the same name goes to the same path.
    const QString path = folder + name + QStringLiteral(".png");
    pixmap.save(path);
    return path;
}

QString saveScreenshot(QWidget *widget, const QString &name)
{
    settleWidgets();
    return saveScreenshot(widget->grab(), name);
}

QString saveScreenshotWithDialog(QWidget *window, QWidget *dialog, const QString &name)
{
    settleWidgets();
    QPixmap shot = window->grab();
    // A dialog inside the window is in its picture already.
    if (window->isAncestorOf(dialog))
        return saveScreenshot(shot, name);
    QPainter painter(&shot);
    // Without DrawWindowBackground the dialog's own background is left out, so the window stays
    // visible wherever no child paints.
    dialog->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    // The painter must let go of the pixmap before it is passed on.
    painter.end();
    return saveScreenshot(shot, name);
}

void settleWidgets()
{
    // Several passes, as handling one event can post another.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void useAppTheme()
{
    const MyAppTheme theme = LupradinTheme::forTemplate(QStringLiteral("std"));
    ThemeData data = ThemeData::current();
    data.colorScheme = theme.colorScheme;
    ThemeData::setCurrent(data);
    MyAppStyle::applyTheme(theme);
    qApp->setPalette(theme.palette());
}
