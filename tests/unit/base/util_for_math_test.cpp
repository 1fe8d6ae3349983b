/*
 * Pins down how doubles are compared, counted and printed, and how colours are read, measured and
 * shifted. The checks call the helpers with literal inputs and compare with literal results, so no
 * test depends on another. The number tables are walked row by row, with the failing input added
 * to the message. Colours are QRgb values in AARRGGBB order, and several samples sit right on a
 * rounding, threshold or clamping edge.
 */
#include "shared/base/util_for_colors.h"
#include "shared/base/util_for_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(UtilForMathTest, IsEqualWithinOneMillionth)
{
    EXPECT_TRUE(UtilForMath::isEqual(0.1 + 0.2, 0.3));
    // The gap of 0.00001 is ten times the tolerance, while 0.1 + 0.2 misses 0.3 by less than
    // 1e-16.
    EXPECT_FALSE(UtilForMath::isEqual(1, 1.00001));
    EXPECT_FALSE(UtilForMath::isEqual(NAN, NAN));
    // NaN equals nothing, itself included, so isNotEqual has to be true for it.
    EXPECT_TRUE(UtilForMath::isNotEqual(NAN, 1));
}

TEST(UtilForMathTest, Precision)
{
    // The count follows the number's text: 1.0 / 3 prints 16 digits after the point, 1e21 has no
    // point and gives 0, and 1.5e-7 gives 4, the length of "5e-7".
    const struct
    {
        double x;
        int precision;
    } cases[]
            = {{2.5, 1}, {100.25, 2}, {3.0, 0}, {0.125, 3}, {1.0 / 3, 16}, {1.5e-7, 4}, {1e21, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(UtilForMath::getPrecision(c.x), c.precision) << c.x;
}

TEST(UtilForMathTest, FormatWithPrecisionRoundsTiesAwayFromZero)
{
    // 0.125 and 2.5 are exact in binary and so true ties; rounding half to even would give 0.12
    // and 2. 9.9999 carries into a new digit, and 1e21 keeps its exponent form although two
    // decimals are asked for.
    const struct
    {
        double x;
        int precision;
        const char *text;
    } cases[] = {{0.125, 2, "0.13"},
                 {-0.125, 2, "-0.13"},
                 {2.5, 0, "3"},
                 {1.005, 2, "1.00"}, // 1.005 is just below in binary
                 {9.995, 2, "9.99"},
                 {9.9999, 2, "10.00"},
                 {3.0, 3, "3.000"},
                 {123.456, 1, "123.5"},
                 {0.0, 2, "0.00"},
                 {1e21, 2, "1e+21"}};
    for (const auto &c : cases)
        EXPECT_EQ(UtilForMath::formatWithPrecision(c.x, c.precision), QString::fromUtf8(c.text))
                << c.x;
}

TEST(UtilForMathTest, AsCleanString)
{
    // At most eight decimals are kept, and a whole number loses its point.
    EXPECT_EQ(UtilForMath::asCleanString(3.0), u"3");
    EXPECT_EQ(UtilForMath::asCleanString(2.5), u"2.5");
    EXPECT_EQ(UtilForMath::asCleanString(1.0 / 3), u"0.33333333");
}

TEST(UtilForColorsTest, SmartReadsHexText)
{
    // Each of three digits is doubled, a to AA, and alpha becomes FF.
    EXPECT_EQ(UtilForColors::smart(QStringLiteral("#abc")), 0xFFAABBCCu);
    EXPECT_EQ(UtilForColors::smart(QStringLiteral(" #F0A ")), 0xFFFF00AAu);
    EXPECT_EQ(UtilForColors::smart(QStringLiteral("#12a4Bc")), 0xFF12A4BCu);
    EXPECT_EQ(UtilForColors::smart(QStringLiteral("#12345")), 0u);
    EXPECT_EQ(UtilForColors::smart(QStringLiteral("#zzzzzz")), 0u);
    EXPECT_FALSE(UtilForColors::smart(QStringLiteral("red")));
    EXPECT_FALSE(UtilForColors::smart(QStringLiteral("  ")));
    EXPECT_EQ(UtilForColors::smart(QRgb(0x80112233)), 0x80112233u);
    EXPECT_EQ(UtilForColors::newColor(QStringLiteral("red")), 0xFF000000u);
}

TEST(UtilForColorsTest, BrightnessAndDarkness)
{
    // For a grey the weights add up to 1, so brightness equals the channel. 155 is the border and
    // belongs to neither side.
    EXPECT_EQ(UtilForColors::getBrightness(qRgb(155, 155, 155)), 155);
    EXPECT_FALSE(UtilForColors::isDark(qRgb(155, 155, 155)));
    EXPECT_FALSE(UtilForColors::isLight(qRgb(155, 155, 155)));
    EXPECT_EQ(UtilForColors::getBrightness(qRgb(255, 255, 255)), 255);
    EXPECT_TRUE(UtilForColors::isDark(qRgb(154, 154, 154)));
    EXPECT_TRUE(UtilForColors::isLight(qRgb(156, 156, 156)));
    // 299 * 1 / 1000 = 0.299 -> 0; 587 * 1 + 114 * 1 = 0.701 -> 1
    EXPECT_EQ(UtilForColors::getBrightness(qRgb(1, 0, 0)), 0);
    // Rounded, not truncated: truncation would give 0 here.
    EXPECT_EQ(UtilForColors::getBrightness(qRgb(0, 1, 1)), 1);
}

TEST(UtilForColorsTest, DarkenAndLightenMoveHslLightness)
{
    // #808080 has lightness 128/255; 20 points less is 0.302 -> 77.
    EXPECT_EQ(UtilForColors::darken(qRgb(128, 128, 128), 20), qRgb(77, 77, 77));
    EXPECT_EQ(UtilForColors::lighten(qRgb(128, 128, 128), 20), qRgb(179, 179, 179));
    // Pure red (l = 0.5): 10 points darker is hsl(0, 100%, 40%) = #CC0000.
    EXPECT_EQ(UtilForColors::darken(qRgb(255, 0, 0), 10), qRgb(204, 0, 0));
    EXPECT_EQ(UtilForColors::lighten(qRgb(255, 0, 0), 10), qRgb(255, 51, 51));
    // Hue and alpha survive.
    EXPECT_EQ(UtilForColors::darken(qRgba(0, 0, 255, 0x80), 10), qRgba(0, 0, 204, 0x80));
    EXPECT_EQ(UtilForColors::lighten(qRgb(0, 128, 0), 30), qRgb(26, 255, 26));
    // Lightness 10/255 is about 0.04, so 30 points less would be negative; it stops at 0, as it
    // stops at 1 in the next case.
    EXPECT_EQ(UtilForColors::darken(qRgb(10, 10, 10), 30), qRgb(0, 0, 0));
    EXPECT_EQ(UtilForColors::lighten(qRgb(200, 10, 10), 300), qRgb(255, 255, 255));
}

} // namespace
