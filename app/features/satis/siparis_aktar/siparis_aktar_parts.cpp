#include "app/features/satis/siparis_aktar/siparis_aktar_parts.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/view/arama_sayfasi_parts.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/page/widget_util_for_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace siparis_aktar {

QWidget *SiparisAktarParts::title(const QStringList &lines)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("pageTitle"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 2, 4, 2);
    column->setSpacing(0);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto *label = new QLabel(lines.at(i));
        label->setObjectName(QStringLiteral("pageTitleLine"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setStyleSheet(i == 0 ? QStringLiteral("color: white; font-size: 17px;"
                                                     " font-weight: bold;")
                                    : QStringLiteral("color: white; font-size: 12px;"));
        column->addWidget(label);
    }
    return box;
}

QWidget *SiparisAktarParts::siparisTitle(const CubitForLojistikFisiEdit &holder)
{
    return title({QStringLiteral("SİPARİŞ NO : ") + holder.getFisNo(),
                  QStringLiteral("Satır Sayısı : ") + QString::number(holder.getSatirSayisi()),
                  holder.getCariCodeDesc()});
}

QWidget *SiparisAktarParts::htmlPage(QWidget *context,
                                     const QString &headingText,
                                     std::function<void()> onReload,
                                     QWidget *view)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(AramaSayfasiParts::heading(context, QStringLiteral("SİPARİŞ AKTAR")));
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    QWidget *reload = WidgetUtilForButtons::reloadButton(std::move(onReload));
    row->addWidget(reload);
    row->addWidget(
            WidgetUtilForText::text(context, headingText, {.textTemplate = TextTemplate::bold}), 1);
    column->addLayout(row);
    if (view)
        column->addWidget(view);
    column->addStretch(1);
    return WidgetUtilForPage::verticalScroll(body);
}

} // namespace siparis_aktar
