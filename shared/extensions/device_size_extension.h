#pragma once

#include <QSize>

class DeviceSizeExtension
{
public:
    // A phone-sized screen: narrower than 600.
    static bool isMobile(QSize size) { return size.width() < 600; }
};
