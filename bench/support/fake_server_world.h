#pragma once

// What the benchmarks on the fake ERP server share: the application object signed in against
// the fake server, and a loop that runs one flow step to its end.
#include "app/lupradin_application.h"
#include "app/lupradin_composition.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/fake_protected_store.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include <memory>

struct FakeServerWorld
{
    FakeServerWorld() { server.start(); }

    // After the handlers are set: the application object speaks to the server from here on.
    void startApp()
    {
        composeLupradin();
        app = std::make_unique<LupradinApplication>(&manager,
                                                    std::make_shared<FakeProtectedStore>(),
                                                    dir.filePath(QStringLiteral("bench.ini")));
        app->apiClient.setApiUrl(server.baseUrl());
        app->apiClient.setAuthToken(QStringLiteral("tok-bench"));
    }

    QTemporaryDir dir;
    QNetworkAccessManager manager;
    FakeErpServer server;
    std::unique_ptr<LupradinApplication> app;
};

inline void runToEnd(QCoro::Task<> task)
{
    bool done = false;
    auto follow = task.then([&done] { done = true; });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
