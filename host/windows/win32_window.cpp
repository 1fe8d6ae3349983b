#include "win32_window.h"

#include "engine_api.h"
#include "system_theme.h"

namespace {

int g_liveWindowCount = 0;
bool g_windowClassRegistered = false;

// Windows 10 before 1703 scales the title bar and borders only on request.
void EnableNonClientScaling(HWND window)
{
    HMODULE user32 = LoadLibraryA("User32.dll");
    if (!user32)
        return;
    using EnableFunction = BOOL(WINAPI *)(HWND);
    auto enable = reinterpret_cast<EnableFunction>(
            reinterpret_cast<void *>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable)
        enable(window);
    FreeLibrary(user32);
}

} // namespace

Win32Window::Win32Window()
{
    ++g_liveWindowCount;
}

Win32Window::~Win32Window()
{
    --g_liveWindowCount;
    Destroy();
}

void Win32Window::RegisterWindowClass()
{
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = StaticWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(kIconResource));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);
    g_windowClassRegistered = true;
}

void Win32Window::UnregisterWindowClass()
{
    UnregisterClassW(kClassName, GetModuleHandleW(nullptr));
    g_windowClassRegistered = false;
}

bool Win32Window::Create(const std::wstring &title, const Point &origin, const Size &size)
{
    Destroy();
    if (!g_windowClassRegistered)
        RegisterWindowClass();

    const POINT target{origin.x, origin.y};
    HMONITOR monitor = MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    const double scale = LupradinGetDpiForMonitor(monitor) / 96.0;

    HWND window = CreateWindowExW(0,
                                  kClassName,
                                  title.c_str(),
                                  WS_OVERLAPPEDWINDOW,
                                  static_cast<int>(origin.x * scale),
                                  static_cast<int>(origin.y * scale),
                                  static_cast<int>(size.width * scale),
                                  static_cast<int>(size.height * scale),
                                  nullptr,
                                  nullptr,
                                  GetModuleHandleW(nullptr),
                                  this);
    if (!window)
        return false;
    ApplySystemTheme(window);
    return OnCreate();
}

bool Win32Window::Show()
{
    return ShowWindow(m_window, SW_SHOWNORMAL) != 0;
}

void Win32Window::Destroy()
{
    OnDestroyed();
    if (m_window) {
        DestroyWindow(m_window);
        m_window = nullptr;
    }
    if (g_liveWindowCount == 0)
        UnregisterWindowClass();
}

void Win32Window::SetQuitOnDestroy(bool quitOnDestroy)
{
    m_quitOnDestroy = quitOnDestroy;
}

RECT Win32Window::ClientRect() const
{
    RECT rect{};
    GetClientRect(m_window, &rect);
    return rect;
}

void Win32Window::AttachContent(HWND content)
{
    m_content = content;
    SetParent(content, m_window);
    const RECT frame = ClientRect();
    MoveWindow(content,
               frame.left,
               frame.top,
               frame.right - frame.left,
               frame.bottom - frame.top,
               TRUE);
    SetFocus(content);
}

bool Win32Window::OnCreate()
{
    return true;
}

void Win32Window::OnDestroyed() {}

LRESULT CALLBACK Win32Window::StaticWindowProc(HWND window,
                                               UINT message,
                                               WPARAM wparam,
                                               LPARAM lparam)
{
    if (message == WM_NCCREATE) {
        auto *create = reinterpret_cast<CREATESTRUCTW *>(lparam);
        auto *self = static_cast<Win32Window *>(create->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        EnableNonClientScaling(window);
        self->m_window = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (auto *self = reinterpret_cast<Win32Window *>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->HandleMessage(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_DESTROY:
        m_window = nullptr;
        OnDestroyed();
        if (g_liveWindowCount == 0)
            UnregisterWindowClass();
        if (m_quitOnDestroy)
            PostQuitMessage(0);
        return 0;
    case WM_SIZE:
        if (m_content) {
            const RECT frame = ClientRect();
            MoveWindow(m_content,
                       frame.left,
                       frame.top,
                       frame.right - frame.left,
                       frame.bottom - frame.top,
                       TRUE);
        }
        return 0;
    case WM_ACTIVATE:
        if (m_content)
            SetFocus(m_content);
        return 0;
    case WM_DPICHANGED: {
        const auto *suggested = reinterpret_cast<const RECT *>(lparam);
        SetWindowPos(window,
                     nullptr,
                     suggested->left,
                     suggested->top,
                     suggested->right - suggested->left,
                     suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        ApplySystemTheme(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}
