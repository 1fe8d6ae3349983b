#pragma once

#include "app/lupradin_application.h"
#include "app/lupradin_composition.h"
#include "shared/api/memory_cache.h"
#include "shared/application/my_client_info.h"
#include "shared/base/my_loop.h"
#include "tests/support/fake_protected_store.h"
#include "tests/support/tracked_network_access_manager.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

// A fresh application object on its own settings file and secret store, with the root built
// at the window size of a handheld. `App` may be a heir of LupradinApplication.
template<typename App = LupradinApplication>
class AppFixture
{
public:
    explicit AppFixture(QString settingsFile = QString())
    {
        MyLoop::resetForTests();
        MemoryCache::autoClean();
        MyClientInfo::resetInstance();
        // Benchmarks make their application here, without the tests' main.
        composeLupradin();
        if (settingsFile.isEmpty())
            settingsFile = dir.filePath(QStringLiteral("lupradin.ini"));
        app = std::make_unique<App>(&manager, secrets, settingsFile);
        root = app->createApplicationWithBlockProvider();
        root->resize(450, 700);
        // The splash reads the store and leads on (an empty store: to the server choice);
        // tests start after it, so that it resets nothing they set up.
        (void)QTest::qWaitFor(
                [this] {
                    const MyPageRoute *top = navigator() ? navigator()->topRoute() : nullptr;
                    return top && top->name() != QLatin1String("/");
                },
                3000);
    }
    ~AppFixture() { app.reset(); }

    MyNavigator *navigator() const { return app->navigator(); }

    QTemporaryDir dir;
    TrackedNetworkAccessManager manager;
    std::shared_ptr<FakeProtectedStore> secrets = std::make_shared<FakeProtectedStore>();
    std::unique_ptr<App> app;
    QWidget *root = nullptr;
};
