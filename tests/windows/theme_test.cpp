#include "host/windows/system_theme.h"
#include "host/windows/win32_window.h"

#include "support/windows_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct AttributeCall
{
    DWORD attribute;
    BOOL value;
    DWORD size;
};
std::vector<AttributeCall> g_calls;

HRESULT WINAPI RecordAttribute(HWND, DWORD attribute, LPCVOID value, DWORD size)
{
    g_calls.push_back(
            {attribute, size == sizeof(BOOL) ? *static_cast<const BOOL *>(value) : -1, size});
    return S_OK;
}

const std::wstring kKey
        = L"HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// Sets the value with the registry tool, as a user or a test of the prefix would.
void Reg(const std::wstring &arguments)
{
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    const ProgramRun run
            = RunProgram(std::wstring(system) + L"\\reg.exe", L"reg.exe " + arguments, system);
    ASSERT_EQ(run.exitCode, 0u) << run.output;
}

void SetLightTheme(const std::wstring &type, const std::wstring &data)
{
    Reg(L"add \"" + kKey + L"\" /v AppsUseLightTheme /t " + type + L" /d " + data + L" /f");
}

void RemoveLightTheme()
{
    // Fails harmlessly when the value is not there.
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    RunProgram(std::wstring(system) + L"\\reg.exe",
               L"reg.exe delete \"" + kKey + L"\" /v AppsUseLightTheme /f",
               system);
}

class ThemeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_calls.clear();
        previous = SetDwmSetWindowAttributeFunction(RecordAttribute);
    }
    void TearDown() override
    {
        SetDwmSetWindowAttributeFunction(previous);
        RemoveLightTheme();
    }
    DwmSetWindowAttributeFunction previous = nullptr;
};

TEST_F(ThemeTest, TitleBarFollowsTheDwordValueOnlyAndAgainOnColourChange)
{
    Win32Window window;
    RemoveLightTheme();
    ASSERT_TRUE(window.Create(L"t", {10, 10}, {200, 100}));
    EXPECT_TRUE(g_calls.empty()) << "no value: nothing is set";

    SetLightTheme(L"REG_DWORD", L"0");
    SendMessageW(window.GetHandle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].attribute, 20u);
    EXPECT_EQ(g_calls[0].size, 4u);
    EXPECT_EQ(g_calls[0].value, TRUE);

    SetLightTheme(L"REG_DWORD", L"1");
    SendMessageW(window.GetHandle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[1].attribute, 20u);
    EXPECT_EQ(g_calls[1].value, FALSE);

    SetLightTheme(L"REG_SZ", L"0");
    SendMessageW(window.GetHandle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    EXPECT_EQ(g_calls.size(), 2u) << "a text value is not a setting";
}

TEST_F(ThemeTest, CreateAppliesTheThemeToTheNewWindow)
{
    SetLightTheme(L"REG_DWORD", L"0");
    Win32Window window;
    ASSERT_TRUE(window.Create(L"t", {10, 10}, {200, 100}));
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].value, TRUE);
}

} // namespace
