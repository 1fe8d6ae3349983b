#pragma once

#include <QRgb>
#include <QString>

#include <optional>

// Colours as 32-bit ARGB values.
class UtilForColors
{
public:
    static std::optional<QRgb> smart(QRgb color) { return color; }
    // "#RRGGBB" or "#RGB" (trimmed, case-insensitive); another length gives 0; text not
    // beginning with "#" gives nothing. Non-hex characters make the whole colour 0.
    static std::optional<QRgb> smart(const QString &text);
    static std::optional<QRgb> smart(const std::optional<QRgb> &color) { return color; }
    static QRgb newColor(const QString &text) { return smart(text).value_or(0xFF000000u); }
    static QRgb newColor(QRgb color) { return color; }
    static QRgb newColor(const std::optional<QRgb> &color) { return color.value_or(0xFF000000u); }

    // HSL lightness minus / plus percent (at most 100).
    static QRgb darken(QRgb color, double percent);
    static QRgb lighten(QRgb color, double percent);
    // (299 R + 587 G + 114 B) / 1000, rounded half away from zero.
    static int getBrightness(QRgb color);
    static bool isDark(QRgb color) { return getBrightness(color) < 155; }
    static bool isLight(QRgb color) { return getBrightness(color) > 155; }
};
