/*
 * Builds the header step of a sales document: a title that follows the chosen customer, and two
 * cards that lead to the pick pages. Both build methods read the customer and the warehouse from
 * the holder at build time, so a new choice shows after the next build. The cards change nothing
 * themselves; a tap only asks the holder to switch page.
 */
#include "app/features/satis/irsaliye_cari_secim_sayfasi.h"

#include "app/features/common/view/custom_page_util.h"
#include "app/features/satis/cubit_for_satis_irsaliye.h"
#include "app/features/satis/sales_page_parts.h"

#include <QLabel>
#include <QVBoxLayout>

IrsaliyeCariSecimSayfasi::IrsaliyeCariSecimSayfasi(CubitForSatisIrsaliye *holder, QWidget *parent)
    : PageForStdLojistikFisEdit(holder, parent)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("IrsaliyeCariSecimSayfasi"));
}

QWidget *IrsaliyeCariSecimSayfasi::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *holder)
{
    // The title comes through m_flow because the holder parameter has the base type, and the table
    // row belongs to the sales holder. Without a flow the title stays empty.
    const QString title = m_flow ? m_flow->row().headerTitle : QString();
    const CariHesap &cari = *holder->getCari();
    // A reference below 1 means no customer is chosen: 0 gives the prompt, 42 gives the customer's
    // code and name as two small lines.
    if (cari.reference < 1)
        return SalesPageParts::titleBlock(title, QStringLiteral("Lütfen cari seçimi yapınız."));
    return SalesPageParts::titleBlock(title, cari.code, cari.displayName);
}

QWidget *IrsaliyeCariSecimSayfasi::buildForPageContent(QWidget *context,
                                                       CubitForLojistikFisiEdit *holder)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    QPointer<CubitForLojistikFisiEdit> guard(holder);
    // Makes one tap handler per page name. The handler holds the name by value and the holder
    // through a QPointer, so a tap after the holder is destroyed does nothing.
    const auto open = [guard](const QString &page) {
        return [guard, page] {
            if (guard)
                guard->setPage(page, 0);
        };
    };

    column->addWidget(SalesPageParts::heading(QStringLiteral("CARİ SEÇİMİ")));
    const CariHesap &cari = *holder->getCari();
    column->addWidget(CustomPageUtil::objectSelectionWidget(context,
                                                            QStringLiteral("Cari Seçimi"),
                                                            open(QStringLiteral("cari_secim")),
                                                            cari.reference,
                                                            cari.code,
                                                            cari.description,
                                                            {.displayName = cari.displayName}));
    column->addSpacing(8);
    column->addWidget(SalesPageParts::heading(QStringLiteral("AMBAR  SEÇİMİ")));
    const Ambar &ambar = *holder->getAmbar();
    column->addWidget(CustomPageUtil::ambarSelectionWidget(
            context, ambar, open(QStringLiteral("ambar_secim"))));
    column->addStretch(1);
    return body;
}
