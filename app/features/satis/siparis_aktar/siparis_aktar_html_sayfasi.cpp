#include "app/features/satis/siparis_aktar/siparis_aktar_html_sayfasi.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/view/arama_sayfasi_parts.h"
#include "app/features/satis/siparis_aktar/siparis_aktar_parts.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/page/widget_util_for_page.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace siparis_aktar {

QWidget *SiparisAktarHtmlSayfasi::layOut(QWidget *context,
                                         CubitForLojistikFisiEdit *,
                                         QWidget *view,
                                         std::function<void()> onReload)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(AramaSayfasiParts::heading(context, options().heading));
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(WidgetUtilForButtons::reloadButton(std::move(onReload)));
    row->addWidget(WidgetUtilForText::text(
                           context, options().caption, {.textTemplate = TextTemplate::bold}),
                   1);
    column->addLayout(row);
    if (view)
        column->addWidget(view);
    column->addStretch(1);
    return WidgetUtilForPage::verticalScroll(body);
}

QWidget *SiparisAktarHtmlSayfasi::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *holder)
{
    return SiparisAktarParts::siparisTitle(*holder);
}

} // namespace siparis_aktar
