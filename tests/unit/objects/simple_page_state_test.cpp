/*
 * Checks the page name and menu index of a SimplePageState, first when new and then after
 * setPageStateAs. That call stores the name and picks the index: a forced value first, then the
 * name's position in pageNames, otherwise the index already there.
 */
#include "shared/objects/base/simple_page_state.h"

#include <gtest/gtest.h>

TEST(SimplePageState, StartsOnInitWithNoMenuEntry)
{
    const SimplePageState state;
    EXPECT_EQ(state.pageName, QStringLiteral("init"));
    EXPECT_FALSE(state.busy);
    EXPECT_TRUE(state.pageNames.isEmpty() && state.captions.isEmpty() && state.icons.isEmpty());
    EXPECT_EQ(state.forcedMenuIndex, -1);
}

TEST(SimplePageState, SetPageStateAsChoosesTheMenuIndex)
{
    struct Case
    {
        const char *name;
        std::optional<int> forced;
        // Index in place before the call; only the unlisted, unforced case expects the same value
        // afterwards.
        int before;
        int expected;
    };
    const Case cases[] = {
            {"kontrol", std::nullopt, -1, 2}, // listed: its position
            {"urun", std::nullopt, 0, 1},
            {"cari", 1, -1, 1},                 // a forced index wins over the names
            {"bilinmeyen", 3, 0, 3},            // also for a name that is not listed
            {"bilinmeyen", std::nullopt, 1, 1}, // not listed, not forced: unchanged
            {"tekrar", std::nullopt, -1, 3},    // the first occurrence
    };
    for (const auto &c : cases) {
        SimplePageState state;
        // "tekrar" stands at 3 and 4, so a search from the end would fail the last case.
        state.pageNames = {QStringLiteral("cari"),
                           QStringLiteral("urun"),
                           QStringLiteral("kontrol"),
                           QStringLiteral("tekrar"),
                           QStringLiteral("tekrar")};
        state.forcedMenuIndex = c.before;
        state.setPageStateAs(QString::fromUtf8(c.name), c.forced);
        EXPECT_EQ(state.pageName, QString::fromUtf8(c.name));
        EXPECT_EQ(state.forcedMenuIndex, c.expected) << c.name;
    }
}
