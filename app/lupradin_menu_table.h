#pragma once

#include "app/core/lupradin_menusu.h"

#include <vector>

// The application's menu tree, top items in order.
const std::vector<LupradinMenuEntry> &lupradinMenuTable();
