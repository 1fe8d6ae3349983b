/*
 * Gives the page name as text, qualified with its enum.
 */
#include "shared/ui/page/page_name.h"

QString toString(PageName name)
{
    switch (name) {
    case PageName::selectPeriodAndWareHouse:
        return QStringLiteral("PageName.selectPeriodAndWareHouse");
    }
    return {};
}
