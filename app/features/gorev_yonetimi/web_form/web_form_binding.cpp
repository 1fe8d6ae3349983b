#include "app/features/gorev_yonetimi/web_form/web_form_binding.h"

bool WebFormBinding::requestFocus()
{
    if (!m_focusNode)
        return false;
    m_focusNode->setFocus(Qt::OtherFocusReason);
    return true;
}
