#pragma once

#include <QString>

class QWidget;

class MyImageUtil
{
public:
    // A widget that draws the vector picture at the assets path `path` ("icons/right.svg";
    // a leading "assets/" is accepted), keeping its aspect ratio. Empty when it cannot be read.
    static QWidget *svgAsset(const QString &path);
};
