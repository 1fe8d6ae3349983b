#pragma once

#include "shared/application/kavrento_menu_item.h"

#include <QList>
#include <QString>

#include <memory>

// A menu: items by their code, in insertion order. A heir fills it in initMe(); C++ runs
// only this class's initMe() from this constructor, so a heir calls its own initMe() from
// its constructor.
class KavrentoMenu
{
public:
    KavrentoMenu();
    virtual ~KavrentoMenu();

    // The hook that fills the menu; adds nothing here.
    virtual void initMe();

    // Stores the item under its code; an item of the same code is replaced in its place.
    void addItem(std::shared_ptr<KavrentoMenuItem> item);
    std::shared_ptr<KavrentoMenuItem> getItem(const QString &itemCode) const;
    const QList<std::shared_ptr<KavrentoMenuItem>> &items() const { return m_items; }

    // The sub-menu of the item of that code, else a new empty menu.
    std::shared_ptr<KavrentoMenu> getSubMenuFor(const QString &itemCode) const;
    // The items whose right is granted, in the menu's order.
    QList<std::shared_ptr<KavrentoMenuItem>> getPermissionList() const;
    void clearCache();

private:
    QList<std::shared_ptr<KavrentoMenuItem>> m_items;
};
