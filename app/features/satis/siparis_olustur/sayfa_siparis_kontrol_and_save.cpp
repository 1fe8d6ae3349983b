#include "app/features/satis/siparis_olustur/sayfa_siparis_kontrol_and_save.h"

#include "app/features/satis/sales_page_parts.h"
#include "app/features/satis/siparis_olustur/cubit_for_siparis_olustur.h"
#include "shared/ui/temel_fis_save_container.h"

#include <QLabel>
#include <QVBoxLayout>

namespace siparis_olustur {

SayfaSiparisKontrolAndSave::SayfaSiparisKontrolAndSave(CubitForSiparisOlustur *holder,
                                                       bool dosave,
                                                       QWidget *parent)
    : PageForStdLojistikFisEdit(holder, parent)
    , m_flow(holder)
    , m_dosave(dosave)
{
    setObjectName(QStringLiteral("SayfaSiparisKontrolAndSave"));
}

QWidget *SayfaSiparisKontrolAndSave::buildForPageContent(QWidget *, CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);
    column->addWidget(
            SalesPageParts::heading(m_dosave ? QStringLiteral("Kayıt") : QStringLiteral("Kontrol"),
                                    QStringLiteral("stepHeading")));
    // The save keeps its container, and with it its one post, across the page's builds.
    if (!m_dosave || !m_container) {
        TemelFisSaveContainer::Options options;
        if (m_flow) {
            options.fis = m_flow->fis();
            if (m_dosave)
                options.saveState = m_flow->documentSaveState();
        }
        options.dosave = m_dosave;
        m_container = new TemelFisSaveContainer(std::move(options));
    }
    column->addWidget(m_container);
    column->addStretch(1);
    return body;
}

} // namespace siparis_olustur
