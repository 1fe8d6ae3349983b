/*
 * Exports an unmangled C entry point that calls runLupradinApp().
 */
#include "app/app_entry.h"

#include <QtCore/qglobal.h>

extern "C" Q_DECL_EXPORT void lupradin_app_main()
{
    runLupradinApp();
}
