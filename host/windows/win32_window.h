#pragma once

#include <windows.h>

#include <string>

// A top-level window scaled to its monitor's DPI, with a title bar that follows the user's
// theme and one child window that fills its client area.
class Win32Window
{
public:
    struct Point
    {
        int x;
        int y;
    };
    struct Size
    {
        int width;
        int height;
    };

    static constexpr const wchar_t *kClassName = L"LUPRADIN_WINDOW";
    // The application icon in the program's resources.
    static constexpr int kIconResource = 101;

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window &) = delete;
    Win32Window &operator=(const Win32Window &) = delete;

    // Creates the hidden native window at origin with size, both in logical pixels, and runs
    // OnCreate; false when either fails.
    bool Create(const std::wstring &title, const Point &origin, const Size &size);
    bool Show();
    void Destroy();
    void SetQuitOnDestroy(bool quitOnDestroy);
    RECT ClientRect() const;
    HWND GetHandle() const { return m_window; }
    HWND GetContent() const { return m_content; }

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    virtual bool OnCreate();
    virtual void OnDestroyed();

    // Makes `content` the child that fills the client area.
    void AttachContent(HWND content);

private:
    static LRESULT CALLBACK StaticWindowProc(HWND window,
                                             UINT message,
                                             WPARAM wparam,
                                             LPARAM lparam);
    static void RegisterWindowClass();
    static void UnregisterWindowClass();

    bool m_quitOnDestroy = false;
    HWND m_window = nullptr;
    HWND m_content = nullptr;
};
