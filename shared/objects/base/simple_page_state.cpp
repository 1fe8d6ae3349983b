/*
 * Renames the current page and picks its menu entry; a given index is taken without consulting
 * pageNames.
 */
#include "shared/objects/base/simple_page_state.h"

void SimplePageState::setPageStateAs(const QString &name, std::optional<int> forcedIndex)
{
    pageName = name;
    if (forcedIndex) {
        forcedMenuIndex = *forcedIndex;
        return;
    }
    const qsizetype position = pageNames.indexOf(name);
    if (position >= 0)
        forcedMenuIndex = int(position);
}
