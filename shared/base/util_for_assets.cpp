#include "shared/base/util_for_assets.h"

#include "engine/engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString UtilForAssets::path(const QString &relative)
{
    QString rel = relative;
    if (rel.startsWith(QStringLiteral("assets/")))
        rel.remove(0, 7);
    if (const auto *engine = engine::Engine::current())
        return engine->assetPath(rel);
    const QDir beside(QCoreApplication::applicationDirPath() + QStringLiteral("/data/assets"));
    if (beside.exists())
        return beside.absoluteFilePath(rel);
    const QString env = qEnvironmentVariable("LUPRADIN_ASSETS_DIR");
    if (!env.isEmpty())
        return QDir(env).absoluteFilePath(rel);
    return beside.absoluteFilePath(rel);
}
