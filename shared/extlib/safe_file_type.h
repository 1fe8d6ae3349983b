#pragma once

#include <QString>
#include <QStringList>

// The kinds of file that may be sent.
class SafeFileType
{
public:
    static const QStringList &fileTypes();
    // Exact match: letter case counts and there is no dot ("pdf", not "PDF" or ".pdf").
    static bool isFileTypeSafe(const QString &extension) { return fileTypes().contains(extension); }
};
