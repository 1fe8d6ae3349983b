#pragma once

#include "engine/engine_export.h"

#include <QString>
#include <QStringList>

namespace engine {

// What the engine is started from: where the assets, the ICU data and the application library
// are, which exported function starts the application (empty: the engine's default) and
// which arguments the application is given.
struct ENGINE_EXPORT EngineProject
{
    QString assetsPath;
    QString icuDataPath;
    QString aotLibraryPath;
    QString entrypoint;
    QStringList entrypointArguments;

    // A relative data folder is taken against the program's folder, never the working directory.
    static EngineProject fromDataFolder(const QString &dataFolder);
};

} // namespace engine
