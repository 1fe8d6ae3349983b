#pragma once

#include <QLibrary>
#include <QString>

// A part of the program that start-up does not load: a library beside app.so in the data
// folder (<name>.so), loaded on first use and never unloaded. Qt WebEngine and Qt Multimedia
// come this way, so that start-up neither loads nor maps them before a web view or a sound is
// needed.
class LateModule
{
public:
    explicit LateModule(QString name);

    // The modules of the program.
    static LateModule &webView();
    static LateModule &sound();

    // The entry point, loading the library on the first call; nullptr when the library or
    // the entry cannot be had (errorString() says why). A failed load is tried again.
    QFunctionPointer resolve(const char *symbol);
    QString errorString() const { return m_error; }
    QString fileName() const;

private:
    QString m_name;
    QLibrary m_library;
    QString m_error;
};
