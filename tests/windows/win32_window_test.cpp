#include "host/windows/win32_window.h"

#include "support/windows_test_support.h"
#include "tests/windows/stand_in/stand_in_engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window whose content is a plain child, and whose OnCreate can fail.
class ContentWindow : public Win32Window
{
public:
    bool failCreate = false;
    int destroyedCount = 0;

protected:
    bool OnCreate() override
    {
        if (failCreate)
            return false;
        HWND child = CreateWindowExW(0,
                                     L"STATIC",
                                     L"",
                                     WS_CHILD | WS_VISIBLE,
                                     0,
                                     0,
                                     10,
                                     10,
                                     GetHandle(),
                                     nullptr,
                                     GetModuleHandleW(nullptr),
                                     nullptr);
        AttachContent(child);
        return child != nullptr;
    }
    void OnDestroyed() override { ++destroyedCount; }
};

RECT WindowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT ChildRectInParent(HWND child)
{
    RECT rect = WindowRect(child);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

bool QuitPosted()
{
    MSG message;
    bool quit = false;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        quit = quit || message.message == WM_QUIT;
    return quit;
}

bool ClassRegistered()
{
    WNDCLASSW info{};
    return GetClassInfoW(GetModuleHandleW(nullptr), Win32Window::kClassName, &info) != 0;
}

TEST(Win32Window, ScalesOriginAndSizeByTheMonitorDpi)
{
    const struct
    {
        const wchar_t *dpi;
        RECT expected; // left, top, right, bottom
    } cases[] = {
            {L"96", {10, 10, 10 + 1280, 10 + 720}},
            {L"120", {12, 12, 12 + 1600, 12 + 900}},
            {L"144", {15, 15, 15 + 1920, 15 + 1080}},
    };
    for (const auto &c : cases) {
        ScopedVariable dpi(STAND_IN_DPI_VARIABLE, c.dpi);
        Win32Window window;
        ASSERT_TRUE(window.Create(L"lupradin", {10, 10}, {1280, 720}));
        const RECT rect = WindowRect(window.GetHandle());
        EXPECT_EQ(rect.left, c.expected.left) << "dpi " << c.dpi;
        EXPECT_EQ(rect.top, c.expected.top) << "dpi " << c.dpi;
        EXPECT_EQ(rect.right, c.expected.right) << "dpi " << c.dpi;
        EXPECT_EQ(rect.bottom, c.expected.bottom) << "dpi " << c.dpi;
        EXPECT_FALSE(IsWindowVisible(window.GetHandle()));
        wchar_t title[32] = {};
        GetWindowTextW(window.GetHandle(), title, 32);
        EXPECT_STREQ(title, L"lupradin");
    }
}

TEST(Win32Window, ContentFollowsSizeActivationAndDpiChange)
{
    ScopedVariable dpi(STAND_IN_DPI_VARIABLE, L"96");
    ContentWindow window;
    ASSERT_TRUE(window.Create(L"t", {10, 10}, {400, 300}));
    HWND frame = window.GetHandle();
    HWND child = window.GetContent();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(GetParent(child), frame);

    // The client area grows; WM_SIZE moves the child onto the whole of it.
    SetWindowPos(frame, nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    MoveWindow(child, 0, 0, 5, 5, FALSE);
    SendMessageW(frame, WM_SIZE, SIZE_RESTORED, 0);
    const RECT client = window.ClientRect();
    const RECT placed = ChildRectInParent(child);
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.top, 0);
    EXPECT_EQ(placed.right, client.right);
    EXPECT_EQ(placed.bottom, client.bottom);

    window.Show();
    SetFocus(frame);
    ASSERT_EQ(GetFocus(), frame);
    SendMessageW(frame, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetFocus(), child);

    RECT suggested{30, 40, 30 + 500, 40 + 350};
    SendMessageW(frame, WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&suggested));
    const RECT moved = WindowRect(frame);
    EXPECT_EQ(moved.left, 30);
    EXPECT_EQ(moved.top, 40);
    EXPECT_EQ(moved.right - moved.left, 500);
    EXPECT_EQ(moved.bottom - moved.top, 350);
}

TEST(Win32Window, DestroyPostsQuitOnlyWithTheFlag)
{
    PumpPending();
    for (const bool quit : {false, true}) {
        Win32Window window;
        ASSERT_TRUE(window.Create(L"t", {10, 10}, {200, 100}));
        window.SetQuitOnDestroy(quit);
        HWND handle = window.GetHandle();
        DestroyWindow(handle);
        EXPECT_EQ(window.GetHandle(), nullptr);
        EXPECT_EQ(QuitPosted(), quit) << "flag " << quit;
    }
}

TEST(Win32Window, ClassStaysRegisteredUntilTheLastWindowIsGone)
{
    auto first = std::make_unique<Win32Window>();
    auto second = std::make_unique<Win32Window>();
    ASSERT_TRUE(first->Create(L"first", {10, 10}, {200, 100}));
    ASSERT_TRUE(second->Create(L"second", {10, 10}, {200, 100}));
    EXPECT_TRUE(ClassRegistered());
    // The user closes the first window: its object lives on, so does the class.
    DestroyWindow(first->GetHandle());
    first.reset();
    EXPECT_TRUE(ClassRegistered());
    second.reset();
    EXPECT_FALSE(ClassRegistered());

    // A new window registers the class again.
    Win32Window third;
    ASSERT_TRUE(third.Create(L"third", {10, 10}, {200, 100}));
    EXPECT_TRUE(ClassRegistered());
}

TEST(Win32Window, FailedOnCreateLeavesTheHiddenWindowToTheObject)
{
    HWND handle = nullptr;
    {
        ContentWindow window;
        window.failCreate = true;
        EXPECT_FALSE(window.Create(L"t", {10, 10}, {200, 100}));
        handle = window.GetHandle();
        ASSERT_NE(handle, nullptr);
        EXPECT_TRUE(IsWindow(handle));
        EXPECT_FALSE(IsWindowVisible(handle));
    }
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_FALSE(ClassRegistered());
}

TEST(Win32Window, CreatingAgainDestroysTheEarlierWindow)
{
    ContentWindow window;
    ASSERT_TRUE(window.Create(L"t", {10, 10}, {200, 100}));
    HWND first = window.GetHandle();
    ASSERT_TRUE(window.Create(L"t", {10, 10}, {200, 100}));
    EXPECT_FALSE(IsWindow(first));
    EXPECT_TRUE(IsWindow(window.GetHandle()));
}

} // namespace
