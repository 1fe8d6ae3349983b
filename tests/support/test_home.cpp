/*
 * Creates a temporary folder and points the process environment into it, one variable after
 * another. Code that read a variable before this ran keeps the old value, so construct it first. A
 * false isValid() can also mean that some variables have already changed.
 */
#include "tests/support/test_home.h"

#include <QDir>
#include <QFile>

TestHome::TestHome()
    : m_dir(QDir::tempPath() + QStringLiteral("/lupradin-test-home-XXXXXX"))
{
    if (!m_dir.isValid())
        return;
    const QDir home(m_dir.path());
    const struct
    {
        const char *variable;
        const char *folder;
    } places[] = {
            {"HOME", "."},
            {"XDG_CONFIG_HOME", ".config"},
            {"XDG_CACHE_HOME", ".cache"},
            {"XDG_DATA_HOME", ".local/share"},
            {"XDG_STATE_HOME", ".local/state"},
            {"XDG_RUNTIME_DIR", "runtime"},
    };
    for (const auto &place : places) {
        // cleanPath drops the "." of the HOME entry, so HOME is the temporary folder's plain path.
        const QString folder = QDir::cleanPath(home.filePath(QString::fromLatin1(place.folder)));
        if (!home.mkpath(folder))
            return;
        qputenv(place.variable, QFile::encodeName(folder));
    }
    // Qt refuses a runtime folder that others may read.
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            "unix:path=" + QFile::encodeName(home.filePath(QStringLiteral("no-session-bus"))));
    m_valid = true;
}
