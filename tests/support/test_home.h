#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary home for one test program: HOME, the XDG folders and the runtime folder point
// into it, and the session bus points nowhere, so that no test reaches the user's files,
// caches or keyring. Programs that the tests start inherit it. Removed with everything in it.
class TestHome
{
public:
    TestHome();
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
