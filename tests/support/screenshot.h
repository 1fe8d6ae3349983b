#pragma once

#include <QString>

class QWidget;
class QPixmap;

// Saves what the user sees of `widget` to build/screens/<name>.png; returns the path.
QString saveScreenshot(QWidget *widget, const QString &name);
QString saveScreenshot(const QPixmap &pixmap, const QString &name);
// The window with a dialog laid over it, as the user sees them together.
QString saveScreenshotWithDialog(QWidget *window, QWidget *dialog, const QString &name);
// The application's light theme on the whole test application, as the root screen sets it.
void useAppTheme();
// Lets pending layout and paint events run without moving any clock.
void settleWidgets();
