/* The C interface of the user-interface engine's Windows library, as the host calls it. */
#ifndef LUPRADIN_HOST_WINDOWS_ENGINE_API_H
#define LUPRADIN_HOST_WINDOWS_ENGINE_API_H

#include <windows.h>

#include <stdbool.h>
#include <stdint.h>

#ifdef LUPRADIN_ENGINE_BUILDING
#define LUPRADIN_ENGINE_API __declspec(dllexport)
#else
#define LUPRADIN_ENGINE_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct LupradinEngine LupradinEngine;
typedef struct LupradinViewController LupradinViewController;
typedef struct LupradinView LupradinView;
typedef struct LupradinPluginRegistry LupradinPluginRegistry;
typedef struct LupradinPluginRegistrar LupradinPluginRegistrar;

/* What an engine is started from. The engine copies what it keeps. */
typedef struct
{
    const wchar_t *assets_folder;
    const wchar_t *icu_data_file;
    const wchar_t *application_library;
    /* NULL or empty: the engine's default entry point. */
    const char *entry_point;
    /* UTF-8 arguments of the entry point; NULL when the count is 0. */
    int argument_count;
    const char **arguments;
} LupradinProject;

/* NULL when the engine cannot be created. */
LUPRADIN_ENGINE_API LupradinEngine *LupradinEngineCreate(const LupradinProject *project);

/* Takes the engine (NULL too) and runs it in a view of width x height physical pixels. The
 * controller owns the engine; NULL when the controller itself cannot be made. */
LUPRADIN_ENGINE_API LupradinViewController *LupradinViewControllerCreate(int width,
                                                                         int height,
                                                                         LupradinEngine *engine);
LUPRADIN_ENGINE_API void LupradinViewControllerDestroy(LupradinViewController *controller);
/* Either is NULL when creating it failed. */
LUPRADIN_ENGINE_API LupradinEngine *LupradinViewControllerGetEngine(
        LupradinViewController *controller);
LUPRADIN_ENGINE_API LupradinView *LupradinViewControllerGetView(LupradinViewController *controller);
LUPRADIN_ENGINE_API void LupradinViewControllerForceRedraw(LupradinViewController *controller);
/* The top-level window's messages go here first. True when the engine handled the message;
 * then *result is what the window procedure returns. */
LUPRADIN_ENGINE_API bool LupradinViewControllerHandleTopLevelMessage(
        LupradinViewController *controller,
        HWND window,
        UINT message,
        WPARAM wparam,
        LPARAM lparam,
        LRESULT *result);

LUPRADIN_ENGINE_API HWND LupradinViewGetWindow(LupradinView *view);

/* Runs callback(user_data) once, after the engine has drawn its next frame. */
typedef void (*LupradinFrameCallback)(void *user_data);
LUPRADIN_ENGINE_API void LupradinEngineSetNextFrameCallback(LupradinEngine *engine,
                                                            LupradinFrameCallback callback,
                                                            void *user_data);
LUPRADIN_ENGINE_API void LupradinEngineReloadSystemFonts(LupradinEngine *engine);
LUPRADIN_ENGINE_API LupradinPluginRegistry *LupradinEngineGetPluginRegistry(LupradinEngine *engine);
/* One registrar per plug-in name (UTF-8), made on first request. */
LUPRADIN_ENGINE_API LupradinPluginRegistrar *LupradinPluginRegistryGetRegistrarForPlugin(
        LupradinPluginRegistry *registry, const char *plugin_name);

LUPRADIN_ENGINE_API UINT LupradinGetDpiForMonitor(HMONITOR monitor);
/* After standard output and error were reopened (a new console). */
LUPRADIN_ENGINE_API void LupradinResyncOutputStreams(void);

/* The one function a native plug-in library offers. */
typedef void (*LupradinPluginRegisterFunction)(LupradinPluginRegistrar *registrar);

#ifdef __cplusplus
}
#endif

#endif
