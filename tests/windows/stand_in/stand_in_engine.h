#pragma once

// What the stand-in engine offers the tests beyond the engine's C interface.

#include "host/windows/engine_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// The result of the one message the top-level window hook claims, and the variable that names
// that message (a number; WM_APP + 90 when unset).
#define STAND_IN_CLAIMED_RESULT 0x5EED
#define STAND_IN_CLAIM_VARIABLE L"LUPRADIN_STANDIN_CLAIM"
// "engine" or "view": that part fails to be created.
#define STAND_IN_FAIL_VARIABLE L"LUPRADIN_STANDIN_FAIL"
// The DPI every monitor reports; the monitor's own when unset.
#define STAND_IN_DPI_VARIABLE L"LUPRADIN_STANDIN_DPI"
// The file the JSON trace is written to; no trace when unset.
#define STAND_IN_TRACE_VARIABLE L"LUPRADIN_STANDIN_TRACE"

LUPRADIN_ENGINE_API int StandInFontReloadCount(void);
LUPRADIN_ENGINE_API int StandInStreamResyncCount(void);
LUPRADIN_ENGINE_API int StandInLiveControllerCount(void);
LUPRADIN_ENGINE_API const char *StandInRegistrarName(LupradinPluginRegistrar *registrar);
// Plug-in stubs report their registration here; the trace lists them.
LUPRADIN_ENGINE_API void StandInRecordRegistration(const char *function,
                                                   LupradinPluginRegistrar *registrar);
// Runs after every frame the view draws, after the next-frame callback.
typedef void (*StandInFrameListener)(HWND view);
LUPRADIN_ENGINE_API void StandInSetFrameListener(StandInFrameListener listener);
// Forgets what the trace and the counters hold.
LUPRADIN_ENGINE_API void StandInReset(void);

#ifdef __cplusplus
}
#endif
