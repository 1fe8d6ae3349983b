#include "shared/extlib/my_http_overrides.h"

namespace {

bool g_installed = false;

} // namespace

QSslConfiguration MyHttpOverrides::configuration()
{
    // The default configuration already trusts the system's roots, looked up at the handshake
    // as a server's chain needs them. Setting or adding CA certificates would switch that
    // lookup off, and reading every system root up front costs about 100 ms of start-up.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return config;
}

void MyHttpOverrides::install()
{
    QSslConfiguration::setDefaultConfiguration(configuration());
    g_installed = true;
}

bool MyHttpOverrides::isInstalled()
{
    return g_installed;
}
