#pragma once

#include "shared/application/kavrento_menu.h"

#include <memory>

// The application's menu tree: every section and flow by its right code, route and caption.
class LupradinMenusu : public KavrentoMenu
{
public:
    LupradinMenusu();

    // The one menu of the process, made on first use.
    static LupradinMenusu &getInstance();

    void initMe() override;
};
