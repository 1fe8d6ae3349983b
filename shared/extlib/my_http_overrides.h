#pragma once

#include <QSslConfiguration>

// The process-wide HTTP settings that every HTTP and web-socket client made afterwards takes:
// server certificates are verified against the system's trusted roots.
class MyHttpOverrides
{
public:
    static void install();
    static bool isInstalled();
    static QSslConfiguration configuration();
};
