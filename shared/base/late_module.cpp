/*
 * Finds a module's library beside the assets folder, loads it when an entry point is first asked
 * for and looks the entry up by name.
 */
#include "shared/base/late_module.h"

#include "shared/base/util_for_assets.h"

#include <QDir>

LateModule::LateModule(QString name)
    : m_name(std::move(name))
{}

LateModule &LateModule::webView()
{
    static LateModule module(QStringLiteral("web_view"));
    return module;
}

LateModule &LateModule::sound()
{
    static LateModule module(QStringLiteral("sound"));
    return module;
}

// cleanPath folds the "..": with assets in /d/assets, the module "sound" gives /d/sound.so.
QString LateModule::fileName() const
{
    // The data folder holds the assets and, beside them, app.so and the modules.
    return QDir::cleanPath(UtilForAssets::path(QString()) + QStringLiteral("/../") + m_name
                           + QStringLiteral(".so"));
}

QFunctionPointer LateModule::resolve(const char *symbol)
{
    // A failed load leaves the library unloaded, so the next call comes through here and tries
    // again.
    if (!m_library.isLoaded()) {
        m_library.setFileName(fileName());
        if (!m_library.load()) {
            m_error = m_library.errorString();
            return nullptr;
        }
    }
    QFunctionPointer entry = m_library.resolve(symbol);
    // Success empties the text, so an error from an earlier attempt doesn't linger.
    m_error = entry ? QString() : m_library.errorString();
    return entry;
}
