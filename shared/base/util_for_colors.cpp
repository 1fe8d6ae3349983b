#include "shared/base/util_for_colors.h"

#include <algorithm>
#include <cmath>

namespace {

struct Hsl
{
    double h, s, l, a;
};

Hsl toHsl(QRgb c)
{
    const double r = qRed(c) / 255.0, g = qGreen(c) / 255.0, b = qBlue(c) / 255.0;
    const double maxC = std::max({r, g, b}), minC = std::min({r, g, b});
    const double delta = maxC - minC;
    double h = 0;
    if (delta != 0) {
        if (maxC == r)
            h = 60.0 * std::fmod((g - b) / delta, 6.0);
        else if (maxC == g)
            h = 60.0 * ((b - r) / delta + 2);
        else
            h = 60.0 * ((r - g) / delta + 4);
    }
    if (h < 0)
        h += 360;
    const double l = (maxC + minC) / 2;
    const double s = delta == 0 ? 0.0 : std::clamp(delta / (1 - std::fabs(2 * l - 1)), 0.0, 1.0);
    return {h, s, l, qAlpha(c) / 255.0};
}

QRgb fromHsl(const Hsl &v)
{
    const double chroma = (1 - std::fabs(2 * v.l - 1)) * v.s;
    const double hp = v.h / 60.0;
    const double x = chroma * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
    const double m = v.l - chroma / 2;
    double r = 0, g = 0, b = 0;
    if (hp < 1) {
        r = chroma, g = x;
    } else if (hp < 2) {
        r = x, g = chroma;
    } else if (hp < 3) {
        g = chroma, b = x;
    } else if (hp < 4) {
        g = x, b = chroma;
    } else if (hp < 5) {
        r = x, b = chroma;
    } else {
        r = chroma, b = x;
    }
    auto channel = [](double f) {
        return int(std::lround(std::clamp(f, 0.0, 1.0) * 255));
    };
    return qRgba(channel(r + m), channel(g + m), channel(b + m), channel(v.a));
}

} // namespace

std::optional<QRgb> UtilForColors::smart(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !trimmed.startsWith(u'#'))
        return std::nullopt;
    QString hex = trimmed.toUpper();
    hex.remove(u'#');
    if (hex.size() == 3)
        hex = QString(hex[0]) + hex[0] + hex[1] + hex[1] + hex[2] + hex[2];
    if (hex.size() != 6)
        return 0u;
    bool ok = false;
    const uint rgb = hex.toUInt(&ok, 16);
    if (!ok)
        return 0u;
    return 0xFF000000u | rgb;
}

QRgb UtilForColors::darken(QRgb color, double percent)
{
    const double p = std::min(percent, 100.0);
    Hsl hsl = toHsl(color);
    const double l = (hsl.l * 100 - p) / 100;
    hsl.l = l > 0 ? l : 0.0;
    return fromHsl(hsl);
}

QRgb UtilForColors::lighten(QRgb color, double percent)
{
    const double p = std::min(percent, 100.0);
    Hsl hsl = toHsl(color);
    const double sum = hsl.l * 100 + p;
    hsl.l = sum >= 100 ? 1.0 : sum / 100;
    return fromHsl(hsl);
}

int UtilForColors::getBrightness(QRgb color)
{
    const double b = (299.0 * qRed(color) + 587.0 * qGreen(color) + 114.0 * qBlue(color)) / 1000.0;
    return int(std::lround(b));
}
