// A module that opens the application's web view, loaded by the test after the application
// exists, as the program loads the libraries that bring Qt WebEngine.
#include "shared/ui/app_webview.h"

extern "C" Q_DECL_EXPORT QWidget *lupradin_probe_open_web_view(const char *url, QWidget *parent)
{
    return new AppWebview(QString::fromUtf8(url), false, parent);
}
