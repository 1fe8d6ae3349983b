#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

struct PickedFile
{
    QString path;      // absolute
    QString name;      // with its extension
    qint64 size = 0;   // bytes
    QString extension; // after the last dot, as written, without the dot
};

struct FilePickerResult
{
    QList<PickedFile> files;
};

class MyFilePicker
{
public:
    // Opens the platform's file chooser (window-modal, never a nested event loop) and yields the
    // chosen files, or nothing when the user cancels or the chooser goes away.
    static QCoro::Task<std::optional<FilePickerResult>> pickFiles();
    static PickedFile describe(const QString &path);
};
