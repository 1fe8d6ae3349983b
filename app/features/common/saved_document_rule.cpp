/*
 * Pops the route of a saved document; without a context it still answers true.
 */
#include "app/features/common/saved_document_rule.h"

#include "shared/ui/page/page_navigator.h"

bool SavedDocumentRule::closeIfSaved(QWidget *context) const
{
    if (!isSaved())
        return false;
    if (context)
        PageNavigator::instance().pop(context);
    return true;
}
