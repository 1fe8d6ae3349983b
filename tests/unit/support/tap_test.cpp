// A tap on a widget that is not there fails the test at the caller's line instead of ending the
// test program.
#include "tests/support/tap.h"

#include <QPushButton>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TapWidgetTest, AMissingWidgetFailsAtTheCallersLineNamingIt)
{
    ::testing::TestPartResultArray results;
    bool tapped = true;
    int line = 0;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &results);
        line = __LINE__ + 1;
        tapped = tapWidget(nullptr, QStringLiteral("Fiş Kaydet"));
    }
    EXPECT_FALSE(tapped);
    ASSERT_EQ(results.size(), 1);
    const ::testing::TestPartResult &failure = results.GetTestPartResult(0);
    EXPECT_TRUE(failure.nonfatally_failed());
    EXPECT_STREQ(failure.file_name(), __FILE__);
    EXPECT_EQ(failure.line_number(), line);
    EXPECT_NE(std::string(failure.message()).find("nothing to tap: Fiş Kaydet"), std::string::npos)
            << failure.message();
}

TEST(TapWidgetTest, AShownWidgetIsTappedWhereAsked)
{
    QPushButton button(QStringLiteral("Tamam"));
    button.resize(120, 40);
    button.show();
    int taps = 0;
    QObject::connect(&button, &QPushButton::clicked, [&taps] { ++taps; });
    EXPECT_TRUE(tapWidget(&button, QStringLiteral("Tamam")));
    EXPECT_TRUE(tapWidget(&button, QStringLiteral("Tamam"), QPoint(110, 35)));
    // Outside the button a press is no tap on it.
    EXPECT_TRUE(tapWidget(&button, QStringLiteral("Tamam"), QPoint(130, 20)));
    EXPECT_EQ(taps, 2);
}

} // namespace
