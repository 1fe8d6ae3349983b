#include "shared/extlib/my_http_overrides.h"

namespace {

bool g_installed = false;

} // namespace

QSslConfiguration MyHttpOverrides::configuration()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates(QSslConfiguration::systemCaCertificates());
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
