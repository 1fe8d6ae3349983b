/*
 * Turns the menu table into the base class's item objects, recursively and in table order; without
 * a table the menu gets no items.
 */
#include "app/core/lupradin_menusu.h"

namespace {

void fill(KavrentoMenu &menu, const std::vector<LupradinMenuEntry> &entries)
{
    for (const auto &entry : entries) {
        auto item = std::make_shared<KavrentoMenuItem>(entry.code, entry.route, entry.caption);
        // An item without entries below it gets no sub-menu object at all.
        if (!entry.subMenu.empty()) {
            auto sub = std::make_shared<KavrentoMenu>();
            fill(*sub, entry.subMenu);
            item->subMenu = std::move(sub);
        }
        menu.addItem(std::move(item));
    }
}

const std::vector<LupradinMenuEntry> *&table()
{
    static const std::vector<LupradinMenuEntry> *entries = nullptr;
    return entries;
}

} // namespace

LupradinMenusu::LupradinMenusu()
{
    // The base constructor ran only its own hook.
    initMe();
}

LupradinMenusu &LupradinMenusu::getInstance()
{
    static LupradinMenusu menu;
    return menu;
}

void LupradinMenusu::setTable(const std::vector<LupradinMenuEntry> &entries)
{
    // Keeps the address only, so a temporary vector must not be passed.
    table() = &entries;
}

void LupradinMenusu::initMe()
{
    if (table())
        fill(*this, *table());
}
