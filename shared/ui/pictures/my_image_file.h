#pragma once

#include <QFileInfo>
#include <QString>

#include <optional>

// One picked picture file, as the picker hands it over, or nothing.
class MyImageFile
{
public:
    MyImageFile() = default;
    explicit MyImageFile(QString path)
        : m_path(std::move(path))
    {}

    bool hasFile() const { return !m_path.isEmpty(); }
    // None when the holder holds no file.
    std::optional<QFileInfo> getAsFile() const
    {
        if (!hasFile())
            return std::nullopt;
        return QFileInfo(m_path);
    }
    QString path() const { return m_path; }

private:
    QString m_path;
};
