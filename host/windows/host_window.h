#pragma once

#include "engine_api.h"
#include "engine_project.h"
#include "win32_window.h"

#include <memory>

// The program's window: it embeds the engine's view and shows itself with the first frame.
class HostWindow : public Win32Window
{
public:
    explicit HostWindow(EngineProject project);
    ~HostWindow() override;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool OnCreate() override;
    void OnDestroyed() override;

private:
    struct ControllerDeleter
    {
        void operator()(LupradinViewController *controller) const
        {
            LupradinViewControllerDestroy(controller);
        }
    };

    EngineProject m_project;
    std::unique_ptr<LupradinViewController, ControllerDeleter> m_controller;
};
