#pragma once

#include <QIcon>
#include <QString>

// One entry of a document flow's bottom menu. Icons are QIcon values: a theme icon by name
// (QIcon::fromTheme) or a picture of the assets folder.
struct SimpleMenuItem
{
    SimpleMenuItem(QString caption_, QIcon icon_)
        : caption(std::move(caption_))
        , icon(std::move(icon_))
    {}

    QString caption;
    QIcon icon;
};
