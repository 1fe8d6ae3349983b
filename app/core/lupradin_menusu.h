#pragma once

#include "shared/application/kavrento_menu.h"

#include <QString>

#include <memory>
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

// The application's menu tree: every section and flow by its right code, route and caption.
class LupradinMenusu : public KavrentoMenu
{
public:
    LupradinMenusu();

    // The one menu of the process, made on first use.
    static LupradinMenusu &getInstance();
    // The tree the menu is made from, top items in order: the program's menu table hands it in
    // before the menu's first use. It lives for the process.
    static void setTable(const std::vector<LupradinMenuEntry> &table);

    void initMe() override;
};
