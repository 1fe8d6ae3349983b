// A module that opens the application's web view, loaded by the test after the application
// exists; the web view brings Qt WebEngine in its own late-loaded module, as in the program.
#include "shared/ui/web_view/app_webview.h"

extern "C" Q_DECL_EXPORT QWidget *lupradin_probe_open_web_view(const char *url, QWidget *parent)
{
    return new AppWebview(QString::fromUtf8(url), false, parent);
}
