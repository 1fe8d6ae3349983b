#include "app/features/common/saved_document_rule.h"

#include "shared/ui/page_navigator.h"

TemelFisSaveContainer::KayitButtons SavedDocumentRule::onKayitButtons() const
{
    return [saved = m_saved](QWidget *, qint64, QList<QWidget *> &, const MyApiResult &) {
        *saved = true;
    };
}

bool SavedDocumentRule::closeIfSaved(QWidget *context) const
{
    if (!*m_saved)
        return false;
    if (context)
        PageNavigator::instance().pop(context);
    return true;
}
