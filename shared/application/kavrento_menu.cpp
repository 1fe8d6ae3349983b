/*
 * Keeps menu items in a list searched by code, and filters them by the user's rights on demand.
 */
#include "kavrento_menu.h"

KavrentoMenu::KavrentoMenu()
{
    KavrentoMenu::initMe();
}

KavrentoMenu::~KavrentoMenu() = default;

void KavrentoMenu::initMe() {}

void KavrentoMenu::addItem(std::shared_ptr<KavrentoMenuItem> item)
{
    // Null items stop here, so the loops below can use each stored item without a check.
    if (!item)
        return;
    for (auto &existing : m_items) {
        if (existing->code == item->code) {
            // Assigning in place keeps the position: adding a new B to A, B, C leaves the order A,
            // B, C.
            existing = std::move(item);
            return;
        }
    }
    m_items.append(std::move(item));
}

std::shared_ptr<KavrentoMenuItem> KavrentoMenu::getItem(const QString &itemCode) const
{
    for (const auto &item : m_items) {
        if (item->code == itemCode)
            return item;
    }
    return nullptr;
}

std::shared_ptr<KavrentoMenu> KavrentoMenu::getSubMenuFor(const QString &itemCode) const
{
    if (!itemCode.isEmpty()) {
        if (const auto item = getItem(itemCode); item && item->subMenu)
            return item->subMenu;
    }
    // The empty menu is not stored in the item, so whatever a caller adds to it is not found by
    // the next call.
    return std::make_shared<KavrentoMenu>();
}

QList<std::shared_ptr<KavrentoMenuItem>> KavrentoMenu::getPermissionList() const
{
    QList<std::shared_ptr<KavrentoMenuItem>> granted;
    for (const auto &item : m_items) {
        if (item->getAsPermission().level > 0)
            granted.append(item);
    }
    return granted;
}

void KavrentoMenu::clearCache()
{
    for (const auto &item : m_items)
        item->clearCache();
}
