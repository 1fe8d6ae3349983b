#include "app/features/satis/siparis_aktar/siparis_aktar_parts.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"

#include <QLabel>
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

} // namespace siparis_aktar
