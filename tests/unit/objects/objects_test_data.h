/*
 * Reads JSON test data as trimmed text or as a parsed object. A file that cannot be opened gives
 * empty bytes, on which the parse in objectsTestMap throws.
 */
#pragma once

#include "shared/base/my_json.h"

#include <QFile>
#include <QString>

#include <boost/json/parse.hpp>

// The JSON files beside these tests (tests/unit/objects/data/<name>), as text and as a map.
inline QByteArray objectsTestData(const QString &name)
{
    QFile file(QStringLiteral(LUPRADIN_SOURCE_DIR "/tests/unit/objects/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Trimming drops a newline at the end of the file, which would break byte comparisons.
    return file.readAll().trimmed();
}

inline JsonMap objectsTestMap(const QString &name)
{
    const QByteArray bytes = objectsTestData(name);
    return boost::json::parse(std::string_view(bytes.constData(), size_t(bytes.size())))
            .as_object();
}

inline JsonMap jsonMap(std::string_view text)
{
    return boost::json::parse(text).as_object();
}
