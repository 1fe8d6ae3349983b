#include "engine/engine_project.h"

#include <QCoreApplication>
#include <QDir>

namespace engine {

EngineProject EngineProject::fromDataFolder(const QString &dataFolder)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QDir data(QDir::isAbsolutePath(dataFolder) ? dataFolder
                                                     : programDir.absoluteFilePath(dataFolder));
    EngineProject project;
    project.assetsPath = data.absoluteFilePath(QStringLiteral("assets"));
    project.icuDataPath = data.absoluteFilePath(QStringLiteral("icudtl.dat"));
    project.aotLibraryPath = data.absoluteFilePath(QStringLiteral("app.so"));
    return project;
}

} // namespace engine
