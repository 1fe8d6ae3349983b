/*
 * Checks the helpers that turn a screen or window size into heights, widths and gaps, and some
 * small helpers for text, dates, numbers and the default font size. Many size helpers are called
 * with a plain QSize, which makes the arithmetic easy to follow; others take a widget and measure
 * the window it sits in. Expected values are mostly worked out for the 450 x 700 window, with
 * larger sizes to reach the upper limits. The current theme is shared by the whole process, so the
 * test that changes it puts the old one back.
 */
#include "shared/extensions/context_extension.h"
#include "shared/extensions/context_extension_common.h"
#include "shared/extensions/context_util.h"
#include "shared/extensions/date_time_formatter.h"
#include "shared/extensions/device_size_extension.h"
#include "shared/extensions/double_formatting.h"
#include "shared/extensions/empty_widget.h"
#include "shared/extensions/number_extension.h"
#include "shared/extensions/rezise_widget_measurement.h"
#include "shared/extensions/string_extension.h"
#include "shared/extensions/theme_data.h"

#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

TEST(ContextExtension, CustomHeightUsesTheLongerSideWithinBounds)
{
    struct Case
    {
        QSize screen;
        // Same order as in the call: max stands before min.
        double factor, max, min, expected;
    };
    const Case cases[] = {
            {{1280, 720}, 0.01, 20, 5, 12.8},
            {{720, 1280}, 0.01, 20, 5, 12.8},
            {{3000, 2000}, 0.01, 20, 5, 20},
            {{400, 300}, 0.01, 20, 5, 5},
            {{450, 700}, 0.1, 100, 50, 70},
            {{450, 400}, 0.1, 100, 50, 50},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ReziseWidgetMeasurement::getCustomHeight(c.screen, c.factor, c.max, c.min),
                         c.expected)
                << c.screen.width() << "x" << c.screen.height();
}

// A height of 2160, twice 1080, doubles the base of 60 even when the width is only 1000. Below
// Full HD the value stays at 60 and does not shrink.
TEST(ContextExtension, NormalizedSizeGrowsOnlyBeyondFullHd)
{
    EXPECT_DOUBLE_EQ(ContextExtension::normalizedSize(QSize(1280, 720)), 60);
    EXPECT_DOUBLE_EQ(ContextExtension::normalizedSize(QSize(3840, 2160)), 120);
    EXPECT_DOUBLE_EQ(ContextExtension::normalizedSize(QSize(1000, 2160)), 120);
}

// The factor is a share of the height or width, and a limit of zero or less counts as not set.
TEST(ContextExtension, BoundsApplyOnlyAboveZero)
{
    const QSize screen(450, 700);
    EXPECT_DOUBLE_EQ(ContextExtension::screenHeight(screen, 0.5), 350);
    EXPECT_DOUBLE_EQ(ContextExtension::screenHeight(screen, 0.5, {.max = 300}), 300);
    EXPECT_DOUBLE_EQ(ContextExtension::screenHeight(screen, 0.01, {.min = 20}), 20);
    // 700 * 0.01 = 7 stays 7: a max of 0 taken literally would have cut it to nothing.
    EXPECT_DOUBLE_EQ(ContextExtension::screenHeight(screen, 0.01, {.min = -5, .max = 0}), 7);
    EXPECT_DOUBLE_EQ(ContextExtension::screenWidth(screen, 0.5, 100), 100);
    // Half of 450 is 225, and the limit of -1 is ignored.
    EXPECT_DOUBLE_EQ(ContextExtension::screenWidth(screen, 0.5, -1), 225);
    // The small gaps on the application's 450 x 700 window and on a large screen.
    EXPECT_DOUBLE_EQ(NumberExtension::lowHeightValue(screen), 7);
    // 21 is 3 % of the height of 700; the next line's 36 is 8 % of the width of 450.
    EXPECT_DOUBLE_EQ(NumberExtension::mediumHeightValue(screen), 21);
    EXPECT_DOUBLE_EQ(NumberExtension::highWidthValue(screen), 36);
    // 8 % of 1920 would be 153.6, but the gap stops at 50.
    EXPECT_DOUBLE_EQ(NumberExtension::highWidthValue(QSize(1920, 1080)), 50);
    // With limits given by the caller, the result lands on the limit: 25 as the smallest, 28 as
    // the largest.
    EXPECT_DOUBLE_EQ(EmptyWidget::verticalSpaceHeight(screen, {.min = 25}), 25);
    EXPECT_DOUBLE_EQ(EmptyWidget::verticalSpaceHeight(QSize(1920, 2000), {.max = 28}), 28);
}

// The first three results fit 2 % of the longer side held between 40 and 120: 14 is raised to 40,
// 80 stays, 180 is cut to 120.
TEST(ContextExtension, CommonMeasures)
{
    EXPECT_DOUBLE_EQ(ContextExtensionCommon::getCustomHeight(QSize(450, 700)), 40);
    EXPECT_DOUBLE_EQ(ContextExtensionCommon::getCustomHeight(QSize(4000, 3000)), 80);
    EXPECT_DOUBLE_EQ(ContextExtensionCommon::getCustomHeight(QSize(9000, 3000)), 120);
    // minHeight is in pixels while height is a share of the window, 0.1 * 700 = 70. With neither
    // there is no height at all, which is not the same as zero.
    EXPECT_EQ(ContextExtensionCommon::sizedBoxHeight(QSize(450, 700), {.minHeight = 20}), 20.0);
    EXPECT_EQ(ContextExtensionCommon::sizedBoxHeight(QSize(450, 700), {.height = 0.1}), 70.0);
    EXPECT_EQ(ContextExtensionCommon::sizedBoxHeight(QSize(450, 700)), std::nullopt);
}

TEST(ContextExtension, WidgetFormsMeasureTheWindow)
{
    QWidget window;
    // resize takes effect on a window that is never shown, so nothing has to appear on screen
    // here.
    window.resize(450, 700);
    auto *layout = new QVBoxLayout(&window);
    auto *child = new QWidget;
    layout->addWidget(child);

    // The child's own size plays no part; the window around it is measured. Without a widget the
    // answer is an invalid QSize.
    EXPECT_EQ(ContextExtension::deviceSize(child), QSize(450, 700));
    EXPECT_EQ(ContextExtension::deviceSize(nullptr), QSize());
    EXPECT_DOUBLE_EQ(ReziseWidgetMeasurement::getCustomHeight(child, 0.1, 100, 50), 70);

    // The test owns each box; reset deletes the previous one.
    std::unique_ptr<QWidget> box(ContextExtensionCommon::sizedBox(child, {.minHeight = 20}));
    EXPECT_EQ(box->size(), QSize(0, 20));
    box.reset(ContextExtensionCommon::sizedBox(child));
    EXPECT_EQ(box->size(), QSize(0, 0));
    box.reset(EmptyWidget::highWidgetWidth(child));
    EXPECT_EQ(box->size(), QSize(36, 0));
    // The fixed policy keeps a layout from stretching the sideways gap in height.
    EXPECT_EQ(box->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

TEST(ContextExtension, ContextUtilIsZeroForAHiddenOrDeletedContext)
{
    auto window = std::make_unique<QWidget>();
    window->resize(450, 700);
    // The guarded pointer turns null when the window deletes its child, which the last check
    // relies on.
    QPointer<QWidget> child = new QWidget(window.get());
    // Zero until the window is shown, whereas ContextExtension::deviceSize above measures a hidden
    // window too.
    EXPECT_EQ(ContextUtil::screenHeight(child), 0);
    window->show();
    EXPECT_EQ(ContextUtil::screenHeight(child), 700);
    EXPECT_EQ(ContextUtil::screenWidth(child), 450);
    window.reset();
    EXPECT_EQ(ContextUtil::screenWidth(child), 0);
}

TEST(ContextExtension, DefaultFontSizeFallsBackWhenTheThemeSetsNone)
{
    const ThemeData saved = ThemeData::current();
    ThemeData theme = saved;
    theme.textTheme.bodyMedium = TextStyle{.fontSize = 11};
    ThemeData::setCurrent(theme);
    EXPECT_DOUBLE_EQ(ContextExtensionCommon::defaultFontSize(nullptr), 11);
    // Replaces the whole style, so the size of 11 is gone and the fallback of 14 applies.
    theme.textTheme.bodyMedium = TextStyle{.fontWeight = 700};
    ThemeData::setCurrent(theme);
    EXPECT_DOUBLE_EQ(ContextExtensionCommon::defaultFontSize(nullptr), 14);
    ThemeData::setCurrent(saved);
}

TEST(ContextExtension, SmallTextHelpers)
{
    EXPECT_EQ(StringExtension::ifEmpty(QStringLiteral("  "), QStringLiteral("x")),
              QStringLiteral("  "));
    // A single blank counts as empty, but two blanks, as above, are kept.
    EXPECT_EQ(StringExtension::ifEmpty(QStringLiteral(" "), QStringLiteral("x")),
              QStringLiteral("x"));
    EXPECT_EQ(StringExtension::ifEmpty(QString(), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(StringExtension::ifEmpty(QStringLiteral("a"), QStringLiteral("x")),
              QStringLiteral("a"));

    EXPECT_EQ(DateTimeFormatter::toCustomString(QDateTime(QDate(2024, 3, 5), QTime(9, 7))),
              QStringLiteral("05.03.2024 09:07"));
    // Seconds are dropped, not rounded; rounding 23:59:59 would move the text into the next day.
    EXPECT_EQ(DateTimeFormatter::toCustomString(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))),
              QStringLiteral("31.12.2024 23:59"));

    // Only the width decides, and 600 itself is no longer mobile.
    EXPECT_TRUE(DeviceSizeExtension::isMobile(QSize(599, 2000)));
    EXPECT_FALSE(DeviceSizeExtension::isMobile(QSize(600, 300)));
}

// The precision is the largest number of decimals, and trailing zeros go: 1.5 at 4 gives 1,5. The
// half in 2.125 rounds up to 2,13, -0.00004 becomes 0 without a minus sign, and 1250 gets no
// thousands separator.
TEST(DoubleFormatting, QuantityLabelsShowTheirDecimalsInTurkishForm)
{
    struct Case
    {
        double value;
        int precision;
        const char *expected;
    };
    const Case cases[] = {{1.5, 4, "1,5"},
                          {0.5, 4, "0,5"},
                          {250.5, 4, "250,5"},
                          {2, 4, "2"},
                          {0.001, 4, "0,001"},
                          {2.125, 2, "2,13"},
                          {0.00004, 4, "0"},
                          {-0.00004, 4, "0"},
                          {-2.5, 2, "-2,5"},
                          {1250, 4, "1250"},
                          {7.6, 0, "8"}};
    for (const auto &c : cases)
        EXPECT_EQ(DoubleFormatting::formatWithCleanPrecision(c.value, c.precision),
                  QString::fromLatin1(c.expected))
                << c.value;
}
