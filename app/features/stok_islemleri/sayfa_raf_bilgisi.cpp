/*
 * Shows the prompt to scan a shelf, the progress of a search, the found shelves or the chosen
 * shelf's HTML, whichever the state left by searchRaf() and onRafSelect() calls for.
 */
#include "app/features/stok_islemleri/sayfa_raf_bilgisi.h"

#include "app/features/stok_islemleri/stok_page_parts.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/page_navigator.h"

#include <QVBoxLayout>

SayfaRafBilgisi::SayfaRafBilgisi(QWidget *parent)
    : SayfaRafTemel(parent)
{
    setObjectName(QStringLiteral("sayfaRafBilgisi"));
    redraw();
}

void SayfaRafBilgisi::onFieldSubmit(const QString &text)
{
    AppErrorHandler::detach(searchRaf(text), QStringLiteral("shelf search"));
}

void SayfaRafBilgisi::onGoBack()
{
    if (m_result.hasItems()) {
        // Emptied back to the prompt.
        m_result.setAsDisabled();
        redraw();
        return;
    }
    PageNavigator::instance().pop(page());
}

void SayfaRafBilgisi::redraw()
{
    StokPageParts::clearColumn(m_column);
    // onRafSelect() leaves m_result loading while it fills m_info, so loaded information is tested
    // first; tested later, it would be hidden by the progress indicator.
    if (m_info->loadingState == QLatin1String("loaded"))
        addRafBilgisi(m_column);
    else if (m_result.isLoading)
        m_column->addWidget(rafSearchProgress());
    else if (m_result.isDisabled)
        StokPageParts::addSearchPicture(this, m_column, QStringLiteral("Lütfen Raf Okutunuz"));
    else if (m_result.hasItems())
        addRafList(m_column);
    m_column->addStretch(1);
}
