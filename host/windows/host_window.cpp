#include "host_window.h"

#include "native_plugins.h"

HostWindow::HostWindow(EngineProject project)
    : m_project(std::move(project))
{}

HostWindow::~HostWindow()
{
    m_controller.reset();
}

bool HostWindow::OnCreate()
{
    if (!Win32Window::OnCreate())
        return false;

    const RECT frame = ClientRect();
    std::vector<const char *> arguments;
    for (const std::string &argument : m_project.entryPointArguments)
        arguments.push_back(argument.c_str());
    LupradinProject project{};
    project.assets_folder = m_project.assetsFolder.c_str();
    project.icu_data_file = m_project.icuDataFile.c_str();
    project.application_library = m_project.applicationLibrary.c_str();
    project.entry_point = m_project.entryPoint.c_str();
    project.argument_count = static_cast<int>(arguments.size());
    project.arguments = arguments.empty() ? nullptr : arguments.data();

    m_controller.reset();
    m_controller.reset(LupradinViewControllerCreate(
            frame.right - frame.left, frame.bottom - frame.top, LupradinEngineCreate(&project)));
    LupradinEngine *engine
            = m_controller ? LupradinViewControllerGetEngine(m_controller.get()) : nullptr;
    LupradinView *view = m_controller ? LupradinViewControllerGetView(m_controller.get()) : nullptr;
    if (!engine || !view)
        return false;

    RegisterNativePlugins(LupradinEngineGetPluginRegistry(engine));
    AttachContent(LupradinViewGetWindow(view));
    LupradinEngineSetNextFrameCallback(
            engine, [](void *window) { static_cast<HostWindow *>(window)->Show(); }, this);
    LupradinViewControllerForceRedraw(m_controller.get());
    return true;
}

void HostWindow::OnDestroyed()
{
    m_controller.reset();
}

LRESULT HostWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (m_controller) {
        LRESULT result = 0;
        if (LupradinViewControllerHandleTopLevelMessage(
                    m_controller.get(), window, message, wparam, lparam, &result))
            return result;
    }
    if (message == WM_FONTCHANGE && m_controller)
        LupradinEngineReloadSystemFonts(LupradinViewControllerGetEngine(m_controller.get()));
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}
