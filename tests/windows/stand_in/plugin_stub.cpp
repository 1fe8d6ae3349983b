// A native plug-in library of one registration function, which reports the registrar it got.
// Built once per plug-in, with LUPRADIN_PLUGIN_FUNCTION naming that function.

#include "stand_in_engine.h"

#define LUPRADIN_TEXT(x) #x
#define LUPRADIN_NAME(x) LUPRADIN_TEXT(x)

extern "C" __declspec(dllexport) void LUPRADIN_PLUGIN_FUNCTION(LupradinPluginRegistrar *registrar)
{
    StandInRecordRegistration(LUPRADIN_NAME(LUPRADIN_PLUGIN_FUNCTION), registrar);
}
