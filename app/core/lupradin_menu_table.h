#pragma once

#include <QString>

#include <vector>

// One entry of the application's menu tree: the right code, the route it opens, the caption
// shown when the server grants none, and the entries of its sub-menu.
struct LupradinMenuEntry
{
    QString code;
    QString route;
    QString caption;
    std::vector<LupradinMenuEntry> subMenu;
};

// The tree, top items in order.
const std::vector<LupradinMenuEntry> &lupradinMenuTable();
