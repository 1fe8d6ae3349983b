#include "host/windows/host_window.h"

#include "support/windows_test_support.h"
#include "tests/windows/stand_in/stand_in_engine.h"

#include <gtest/gtest.h>

namespace {

EngineProject TestProject()
{
    return EngineProject::FromDataFolder(L"data");
}

class HostWindowTest : public ::testing::Test
{
protected:
    // The reset drops the counters and the frame listener before messages left over from an
    // earlier test are pumped.
    void SetUp() override
    {
        StandInReset();
        PumpPending();
    }
    // At 96 DPI the sizes passed to Create are expected back unscaled: a width of 640 stays 640.
    ScopedVariable dpi{STAND_IN_DPI_VARIABLE, L"96"};
};

TEST_F(HostWindowTest, HiddenUntilTheFirstFrameThenShown)
{
    HostWindow window(TestProject());
    ASSERT_TRUE(window.Create(L"lupradin", {10, 10}, {1280, 720}));
    HWND handle = window.GetHandle();
    EXPECT_FALSE(IsWindowVisible(handle));
    HWND view = window.GetContent();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(GetParent(view), handle);
    EXPECT_EQ(GetFocus(), view);

    // Create has returned with the window still hidden; pumping lets the view draw its first
    // frame.
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(handle) != FALSE; }));
    // The view fills the client area it was made for.
    RECT client = window.ClientRect();
    RECT viewRect{};
    GetClientRect(view, &viewRect);
    EXPECT_EQ(viewRect.right, client.right);
    EXPECT_EQ(viewRect.bottom, client.bottom);
}

TEST_F(HostWindowTest, ClaimedMessageNeverReachesTheBaseHandler)
{
    // The engine claims WM_DPICHANGED here: the base handler would move the window.
    ScopedVariable claim(STAND_IN_CLAIM_VARIABLE, std::to_wstring(WM_DPICHANGED));
    HostWindow window(TestProject());
    ASSERT_TRUE(window.Create(L"lupradin", {10, 10}, {640, 480}));
    RECT suggested{100, 100, 300, 300};
    EXPECT_EQ(SendMessageW(
                      window.GetHandle(), WM_DPICHANGED, 0, reinterpret_cast<LPARAM>(&suggested)),
              STAND_IN_CLAIMED_RESULT);
    RECT rect{};
    GetWindowRect(window.GetHandle(), &rect);
    // Had the suggested rectangle been applied, left would be 100 and the width 200.
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.right - rect.left, 640);

    // Messages the engine leaves go on to the base.
    SendMessageW(window.GetHandle(), WM_SIZE, SIZE_RESTORED, 0);
    // The claim variable replaces the engine's default claim, and this number matches neither, so
    // the 0 comes from the base handling.
    EXPECT_EQ(SendMessageW(window.GetHandle(), WM_APP + 91, 0, 0), 0);
}

TEST_F(HostWindowTest, FontChangeReloadsTheFontsOnce)
{
    HostWindow window(TestProject());
    ASSERT_TRUE(window.Create(L"lupradin", {10, 10}, {640, 480}));
    EXPECT_EQ(StandInFontReloadCount(), 0);
    SendMessageW(window.GetHandle(), WM_FONTCHANGE, 0, 0);
    EXPECT_EQ(StandInFontReloadCount(), 1);
}

TEST_F(HostWindowTest, FailingEngineOrViewFailsCreateAndTheObjectDestroysTheWindow)
{
    for (const wchar_t *part : {L"engine", L"view"}) {
        ScopedVariable fail(STAND_IN_FAIL_VARIABLE, part);
        // Declared outside the inner block so that the handle can still be tested once the
        // HostWindow is gone.
        HWND handle = nullptr;
        {
            HostWindow window(TestProject());
            EXPECT_FALSE(window.Create(L"lupradin", {10, 10}, {640, 480}));
            handle = window.GetHandle();
            EXPECT_TRUE(IsWindow(handle));
            EXPECT_FALSE(IsWindowVisible(handle));
            // No view controller: nothing reaches the engine.
            SendMessageW(handle, WM_FONTCHANGE, 0, 0);
            EXPECT_EQ(StandInFontReloadCount(), 0);
        }
        EXPECT_FALSE(IsWindow(handle));
    }
}

TEST_F(HostWindowTest, ViewControllerLivesUntilDestroyOrTheObjectsEnd)
{
    {
        HostWindow window(TestProject());
        ASSERT_TRUE(window.Create(L"lupradin", {10, 10}, {640, 480}));
        // StandInReset does not clear this count, so a controller left alive by an earlier test in
        // the same process would show up here too.
        EXPECT_EQ(StandInLiveControllerCount(), 1);
        // Destroying the window alone must release the controller, while the HostWindow object
        // still exists.
        DestroyWindow(window.GetHandle());
        EXPECT_EQ(StandInLiveControllerCount(), 0);
    }
    {
        HostWindow window(TestProject());
        ASSERT_TRUE(window.Create(L"lupradin", {10, 10}, {640, 480}));
        // Creating again replaces the controller.
        ASSERT_TRUE(window.Create(L"lupradin", {10, 10}, {640, 480}));
        EXPECT_EQ(StandInLiveControllerCount(), 1);
    }
    EXPECT_EQ(StandInLiveControllerCount(), 0);
}

} // namespace
