#pragma once

#include <QString>

class UtilForUrl
{
public:
    static bool isHttpUrlIsValid(const QString &url);
    // A valid http(s) address ending in .png, .jpg or .jpeg (any case).
    static bool isUrlForImage(const QString &url);
};
