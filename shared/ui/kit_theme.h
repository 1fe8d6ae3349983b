#pragma once

#include <QColor>
#include <QFont>

class QApplication;

// One text style of the theme: size in logical pixels, weight and colour (invalid: inherited).
struct KitTextStyle
{
    int pixelSize = 14;
    int weight = 400;
    QColor color;

    QFont font() const;
    KitTextStyle withWeight(int w) const { return {pixelSize, w, color}; }
    KitTextStyle withColor(QColor c) const { return {pixelSize, weight, c}; }
};

// The colours and text styles the screen kit draws with. The application installs one at start;
// the shell's themes replace it.
struct KitTheme
{
    QColor primary = QColor(0xFF2855AE);
    QColor primaryLight = QColor(0xFF7292CF);
    QColor error = QColor(0xFFD32F2F);
    QColor success = QColor(0xFF2E7D32);
    QColor surface = QColor(0xFFFFFFFF);
    QColor onSurface = QColor(0xFF1C1B1F);
    QColor background = QColor(0xFFF3F5FA);
    QString fontFamily = QStringLiteral("DejaVu Sans");

    KitTextStyle bodySmall{12, 400};
    KitTextStyle bodyMedium{14, 400};
    KitTextStyle bodyLarge{16, 400};
    KitTextStyle titleSmall{14, 500};
    KitTextStyle titleMedium{16, 500};
    KitTextStyle titleLarge{22, 400};
    KitTextStyle headlineSmall{24, 400};
    KitTextStyle headlineMedium{28, 400};
    KitTextStyle headlineLarge{32, 400};

    static const KitTheme &current();
    static void setCurrent(const KitTheme &theme);
    // Font, palette and style sheet of the whole application from the current theme.
    static void install(QApplication *app);
    static QString styleSheet();
};
