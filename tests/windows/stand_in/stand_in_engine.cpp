// A stand-in for the engine's Windows library: a child window for a view, the application
// library loaded and started, and a trace of what the host asked for.

#include "stand_in_engine.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct LupradinPluginRegistrar
{
    std::string name;
};

// Owns the registrars by plug-in name. They are made at the first request and stay at the same
// address until the engine goes.
struct LupradinPluginRegistry
{
    std::map<std::string, std::unique_ptr<LupradinPluginRegistrar>> registrars;
};

// Keeps its own copies of the project's strings, the loaded application library and the callback
// for the next frame. The view's window points back to it through its user data.
struct LupradinEngine
{
    std::wstring assetsFolder;
    std::wstring icuDataFile;
    std::wstring applicationLibrary;
    std::string entryPoint;
    HMODULE application = nullptr;
    LupradinFrameCallback nextFrame = nullptr;
    void *nextFrameData = nullptr;
    LupradinPluginRegistry registry;

    ~LupradinEngine();
};

struct LupradinView
{
    HWND window = nullptr;
};

// Owns the engine and holds the view by value. Callers get pointers to both, which end with the
// controller.
struct LupradinViewController
{
    std::unique_ptr<LupradinEngine> engine;
    LupradinView view;
};

namespace {

// What the host has asked for so far. WriteTrace writes it out whole after each change, so the
// file is complete up to the last event even if the program ends early.
struct Trace
{
    bool hasArguments = false;
    // Stays -1 until an engine has been created, which tells "no engine yet" from "no arguments".
    int argumentCount = -1;
    std::vector<std::string> arguments;
    std::string assetsFolder, icuDataFile, applicationLibrary, entryPoint;
    std::vector<std::string> registrars;
    std::vector<std::pair<std::string, std::string>> registrations;
    bool framed = false;
    RECT frameRect{};
    bool frameVisible = false;
};

Trace g_trace;
int g_fontReloads = 0;
int g_streamResyncs = 0;
int g_liveControllers = 0;
// Points to code inside the application library, so it must not outlast that library.
StandInFrameListener g_frameListener = nullptr;
constexpr const wchar_t *kViewClass = L"LUPRADIN_STAND_IN_VIEW";
// Asks the view for a frame.
constexpr UINT kFrameRequest = WM_APP + 1;

// Gives an empty string for a variable that is unset, empty or too long. When the buffer is too
// small the call returns the size it needs, 1024 or more here, and the buffer must not be used.
std::wstring Variable(const wchar_t *name)
{
    wchar_t buffer[1024];
    const DWORD length = GetEnvironmentVariableW(name, buffer, 1024);
    return length > 0 && length < 1024 ? std::wstring(buffer, length) : std::wstring();
}

std::string Utf8(const std::wstring &text)
{
    // WideCharToMultiByte reports an error for a length of 0, so empty text is answered here.
    if (text.empty())
        return {};
    // The first call only measures and the second fills the string. With an explicit length no
    // terminating zero is counted or written.
    const int size = WideCharToMultiByte(
            CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(
            CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::string Json(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonList(const std::vector<std::string> &items)
{
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + Json(items[i]);
    return out + "]";
}

// One top-level field a line, so that a test can take a field's text as it is.
void WriteTrace()
{
    const std::wstring path = Variable(STAND_IN_TRACE_VARIABLE);
    // Without a trace file named, tracing is off and the state is kept in memory alone.
    if (path.empty())
        return;
    std::string text = "{\n";
    text += "\"argument_count\": " + std::to_string(g_trace.argumentCount) + ",\n";
    text += "\"arguments\": " + (g_trace.hasArguments ? JsonList(g_trace.arguments) : "null")
            + ",\n";
    text += "\"assets_folder\": " + Json(g_trace.assetsFolder) + ",\n";
    text += "\"icu_data_file\": " + Json(g_trace.icuDataFile) + ",\n";
    text += "\"application_library\": " + Json(g_trace.applicationLibrary) + ",\n";
    text += "\"entry_point\": " + Json(g_trace.entryPoint) + ",\n";
    text += "\"registrars\": " + JsonList(g_trace.registrars) + ",\n";
    std::string registrations = "[";
    for (size_t i = 0; i < g_trace.registrations.size(); ++i)
        registrations += (i ? "," : "") + std::string("{\"function\":")
                         + Json(g_trace.registrations[i].first)
                         + ",\"registrar\":" + Json(g_trace.registrations[i].second) + "}";
    text += "\"registrations\": " + registrations + "],\n";
    // Before any frame the field is null, which is how a test sees that nothing was drawn.
    if (g_trace.framed) {
        const RECT &r = g_trace.frameRect;
        char frame[160];
        std::snprintf(frame,
                      sizeof frame,
                      "{\"left\":%ld,\"top\":%ld,\"width\":%ld,\"height\":%ld,\"visible\":%s}",
                      r.left,
                      r.top,
                      r.right - r.left,
                      r.bottom - r.top,
                      g_trace.frameVisible ? "true" : "false");
        text += std::string("\"first_frame\": ") + frame + "\n";
    } else {
        text += "\"first_frame\": null\n";
    }
    text += "}\n";
    // Replaces the file each time, as the text always holds the full state.
    HANDLE file = CreateFileW(
            path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr);
    CloseHandle(file);
}

// Gives null while the window is still being created, since the user data is set only afterwards.
LupradinEngine *EngineOfView(HWND view)
{
    return reinterpret_cast<LupradinEngine *>(GetWindowLongPtrW(view, GWLP_USERDATA));
}

// Runs after each painted frame in a fixed order: record the first frame, call the host back, then
// tell the application's listener. The record must come first because the host may show the window
// in its callback, and the listener last because it notes whether the window is visible by then.
void FrameDrawn(HWND view)
{
    if (!g_trace.framed) {
        HWND root = GetAncestor(view, GA_ROOT);
        g_trace.framed = true;
        GetWindowRect(root, &g_trace.frameRect);
        g_trace.frameVisible = IsWindowVisible(root) != FALSE;
        WriteTrace();
    }
    if (LupradinEngine *engine = EngineOfView(view); engine && engine->nextFrame) {
        const LupradinFrameCallback callback = engine->nextFrame;
        // A callback serves one frame. It is cleared before the call, so that a new one set from
        // inside the callback is kept for the next frame.
        engine->nextFrame = nullptr;
        callback(engine->nextFrameData);
    }
    if (g_frameListener)
        g_frameListener(view);
}

LRESULT CALLBACK ViewProc(HWND view, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        // BeginPaint also marks the area as painted; without it a visible view would get WM_PAINT
        // again and again.
        HDC dc = BeginPaint(view, &paint);
        RECT client;
        GetClientRect(view, &client);
        HBRUSH brush = CreateSolidBrush(RGB(0xF5, 0xF5, 0xF5));
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        EndPaint(view, &paint);
        FrameDrawn(view);
        return 0;
    }
    if (message == kFrameRequest) {
        // Windows paints no hidden window, but a real engine renders its frames off screen
        // all the same: a hidden view is handed its WM_PAINT here.
        if (IsWindowVisible(view))
            UpdateWindow(view);
        else
            SendMessageW(view, WM_PAINT, 0, 0);
        return 0;
    }
    return DefWindowProcW(view, message, wparam, lparam);
}

HINSTANCE ThisModule()
{
    HMODULE module = nullptr;
    // Looks the module up by an address inside it, which gives the library holding this code
    // rather than the program. The reference count is left unchanged, so there is nothing to free.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS
                               | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ViewProc),
                       &module);
    return module;
}

void FailController()
{
    // ProgramTest looks for this exact text in the program's output.
    std::fprintf(stderr, "Failed to create view controller.\n");
    std::fflush(stderr);
}

// A file path opens against the working directory, as every file the engine reads does.
std::wstring FullPath(const std::wstring &path)
{
    wchar_t buffer[MAX_PATH * 4];
    const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH * 4, buffer, nullptr);
    return length > 0 && length < MAX_PATH * 4 ? std::wstring(buffer, length) : path;
}

// Loads the application library and runs its entry point to the end before returning, so a frame
// listener it sets is in place before the message loop draws.
bool RunApplication(LupradinEngine *engine)
{
    // Stored in the engine at once, so the engine's destructor frees the library even when the
    // entry point is not found.
    engine->application = LoadLibraryW(FullPath(engine->applicationLibrary).c_str());
    if (!engine->application)
        return false;
    // An empty entry point means the default, the function that the fake application exports.
    const std::string name = engine->entryPoint.empty() ? "lupradin_app_main" : engine->entryPoint;
    auto entry = reinterpret_cast<void (*)()>(
            reinterpret_cast<void *>(GetProcAddress(engine->application, name.c_str())));
    if (!entry)
        return false;
    entry();
    return true;
}

} // namespace

LupradinEngine::~LupradinEngine()
{
    // The listener lives in the application library.
    g_frameListener = nullptr;
    // Stays null when the engine ends before its application was loaded, as when the view is told
    // to fail.
    if (application)
        FreeLibrary(application);
}

extern "C" {

LupradinEngine *LupradinEngineCreate(const LupradinProject *project)
{
    // Returns before the trace is touched, so an engine that is told to fail leaves no trace file.
    if (!project || Variable(STAND_IN_FAIL_VARIABLE) == L"engine")
        return nullptr;
    auto engine = std::make_unique<LupradinEngine>();
    // The strings are copied, so the project need not outlive this call; a null one becomes empty.
    engine->assetsFolder = project->assets_folder ? project->assets_folder : L"";
    engine->icuDataFile = project->icu_data_file ? project->icu_data_file : L"";
    engine->applicationLibrary = project->application_library ? project->application_library : L"";
    engine->entryPoint = project->entry_point ? project->entry_point : "";

    g_trace.argumentCount = project->argument_count;
    // Recorded apart from the count, so that a null list and an empty one differ in the trace.
    g_trace.hasArguments = project->arguments != nullptr;
    g_trace.arguments.clear();
    for (int i = 0; project->arguments && i < project->argument_count; ++i)
        g_trace.arguments.emplace_back(project->arguments[i]);
    g_trace.assetsFolder = Utf8(engine->assetsFolder);
    g_trace.icuDataFile = Utf8(engine->icuDataFile);
    g_trace.applicationLibrary = Utf8(engine->applicationLibrary);
    g_trace.entryPoint = engine->entryPoint;
    WriteTrace();
    // The caller owns the engine until it hands it to LupradinViewControllerCreate.
    return engine.release();
}

LupradinViewController *LupradinViewControllerCreate(int width, int height, LupradinEngine *engine)
{
    // Takes the engine over at once, so each failure below destroys it too. The caller must not
    // use or free it after this call, whatever the result.
    std::unique_ptr<LupradinEngine> owned(engine);
    if (!owned || width <= 0 || height <= 0 || Variable(STAND_IN_FAIL_VARIABLE) == L"view") {
        FailController();
        return nullptr;
    }
    // A window class can be registered only once per process, and the static makes later views
    // reuse it.
    static const bool registered = [] {
        WNDCLASSW viewClass{};
        viewClass.lpfnWndProc = ViewProc;
        viewClass.hInstance = ThisModule();
        viewClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        viewClass.lpszClassName = kViewClass;
        return RegisterClassW(&viewClass) != 0;
    }();
    (void)registered;
    auto controller = std::make_unique<LupradinViewController>();
    // Starts under the message-only parent, so it is not on screen until the host gives it a real
    // one. With WS_VISIBLE set, it then appears together with that parent.
    controller->view.window = CreateWindowExW(0,
                                              kViewClass,
                                              L"",
                                              WS_CHILD | WS_VISIBLE,
                                              0,
                                              0,
                                              width,
                                              height,
                                              HWND_MESSAGE,
                                              nullptr,
                                              ThisModule(),
                                              nullptr);
    if (!controller->view.window) {
        FailController();
        return nullptr;
    }
    // Set before the application runs, as painting finds the engine through it.
    SetWindowLongPtrW(
            controller->view.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owned.get()));
    if (!RunApplication(owned.get())) {
        // LupradinView does not destroy its window by itself, so the failure path has to.
        DestroyWindow(controller->view.window);
        FailController();
        return nullptr;
    }
    controller->engine = std::move(owned);
    // Counted only on success, so failed attempts leave no trace in the count.
    ++g_liveControllers;
    return controller.release();
}

void LupradinViewControllerDestroy(LupradinViewController *controller)
{
    if (!controller)
        return;
    // The window may be gone already, since destroying the host's window destroys its children
    // too.
    if (IsWindow(controller->view.window))
        DestroyWindow(controller->view.window);
    // Comes after the window's end, because the window still holds a pointer to the engine that is
    // deleted here.
    delete controller;
    --g_liveControllers;
}

LupradinEngine *LupradinViewControllerGetEngine(LupradinViewController *controller)
{
    return controller ? controller->engine.get() : nullptr;
}

LupradinView *LupradinViewControllerGetView(LupradinViewController *controller)
{
    return controller && controller->view.window ? &controller->view : nullptr;
}

void LupradinViewControllerForceRedraw(LupradinViewController *controller)
{
    if (controller && controller->view.window) {
        // A visible view is drawn through UpdateWindow, which paints only an area marked as
        // needing it. The request is posted, so the frame comes from the message loop and not
        // inside this call.
        InvalidateRect(controller->view.window, nullptr, FALSE);
        PostMessageW(controller->view.window, kFrameRequest, 0, 0);
    }
}

bool LupradinViewControllerHandleTopLevelMessage(
        LupradinViewController *controller, HWND, UINT message, WPARAM, LPARAM, LRESULT *result)
{
    if (!controller)
        return false;
    // Read at each message, so a test can change the claim while the window exists.
    const std::wstring claim = Variable(STAND_IN_CLAIM_VARIABLE);
    // Base 0 accepts both decimal and 0x numbers. Without the variable, WM_APP + 90 is claimed.
    const UINT claimed
            = claim.empty() ? WM_APP + 90 : UINT(std::wcstoul(claim.c_str(), nullptr, 0));
    // On false, result is left unset and the host must not use it.
    if (message != claimed)
        return false;
    *result = STAND_IN_CLAIMED_RESULT;
    return true;
}

HWND LupradinViewGetWindow(LupradinView *view)
{
    return view ? view->window : nullptr;
}

void LupradinEngineSetNextFrameCallback(LupradinEngine *engine,
                                        LupradinFrameCallback callback,
                                        void *userData)
{
    if (!engine)
        return;
    // There is one slot, so a second call before the frame replaces the first callback.
    engine->nextFrame = callback;
    engine->nextFrameData = userData;
}

void LupradinEngineReloadSystemFonts(LupradinEngine *engine)
{
    if (engine)
        ++g_fontReloads;
}

LupradinPluginRegistry *LupradinEngineGetPluginRegistry(LupradinEngine *engine)
{
    return engine ? &engine->registry : nullptr;
}

LupradinPluginRegistrar *LupradinPluginRegistryGetRegistrarForPlugin(
        LupradinPluginRegistry *registry, const char *pluginName)
{
    if (!registry || !pluginName)
        return nullptr;
    // Noted at each request, so asking twice for one name shows twice in the trace, although both
    // calls return the same registrar.
    g_trace.registrars.emplace_back(pluginName);
    WriteTrace();
    // The lookup inserts an empty pointer for a new name, which the next step fills.
    auto &registrar = registry->registrars[pluginName];
    if (!registrar)
        registrar = std::make_unique<LupradinPluginRegistrar>(LupradinPluginRegistrar{pluginName});
    return registrar.get();
}

UINT LupradinGetDpiForMonitor(HMONITOR monitor)
{
    // The variable overrides any monitor, even a null one, which keeps the tests independent of
    // the screen they run on.
    const std::wstring dpi = Variable(STAND_IN_DPI_VARIABLE);
    if (!dpi.empty())
        return UINT(std::wcstoul(dpi.c_str(), nullptr, 10));
    MONITORINFOEXW info{};
    info.cbSize = sizeof(info);
    // 96 is the Windows default DPI and the answer whenever the monitor cannot be asked.
    if (!monitor || !GetMonitorInfoW(monitor, &info))
        return 96;
    HDC dc = CreateDCW(L"DISPLAY", info.szDevice, nullptr, nullptr);
    if (!dc)
        return 96;
    const int value = GetDeviceCaps(dc, LOGPIXELSX);
    DeleteDC(dc);
    return value > 0 ? UINT(value) : 96;
}

void LupradinResyncOutputStreams(void)
{
    ++g_streamResyncs;
}

int StandInFontReloadCount(void)
{
    return g_fontReloads;
}

int StandInStreamResyncCount(void)
{
    return g_streamResyncs;
}

int StandInLiveControllerCount(void)
{
    return g_liveControllers;
}

const char *StandInRegistrarName(LupradinPluginRegistrar *registrar)
{
    return registrar ? registrar->name.c_str() : "";
}

void StandInRecordRegistration(const char *function, LupradinPluginRegistrar *registrar)
{
    // A null registrar is recorded with an empty name instead of being dropped, so a test can see
    // it.
    g_trace.registrations.emplace_back(function, StandInRegistrarName(registrar));
    WriteTrace();
}

void StandInSetFrameListener(StandInFrameListener listener)
{
    g_frameListener = listener;
}

// Leaves g_liveControllers as it is. Controllers may still exist, and setting 0 with one alive
// would bring the count to -1 when that one is destroyed.
void StandInReset(void)
{
    g_trace = Trace{};
    g_fontReloads = 0;
    g_streamResyncs = 0;
    g_frameListener = nullptr;
}
}
