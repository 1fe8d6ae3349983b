#include "app/features/common/state/siparis_belge_sayfalari.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "shared/base/my_clock.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/ui/kit_icons.h"

#include <QPointer>

namespace {

QIcon menuIcon(const char *name)
{
    return KitIcons::icon(QString::fromLatin1(name), Qt::white, 24);
}

} // namespace

QList<SimpleMenuItem> SiparisBelgeSayfalari::menu()
{
    return {{QStringLiteral("Bilgi"), menuIcon("info")},
            {QStringLiteral("Liste"), menuIcon("menu")},
            {QStringLiteral("Ürün Okuma"), menuIcon("qr_code")},
            {QStringLiteral("Kontrol"), menuIcon("check_box_outline")},
            {QStringLiteral("Kayıt"), menuIcon("save")}};
}

bool SiparisBelgeSayfalari::open(CubitForLojistikFisiEdit &holder, QWidget *context, int index)
{
    if (holder.getFisReference() < 1) {
        holder.showMessage(context, QStringLiteral("Sipariş bulunamadı."), MessageTypes::error);
        return true;
    }
    switch (index) {
    case 0:
        holder.setPage(kInfo, 0);
        break;
    case 1:
        holder.setPage(kListe, 1);
        break;
    case 2:
        holder.setPage(kUrunOkutma, 2);
        break;
    case 3:
        holder.setPage(kKontrol, 3);
        break;
    case 4:
        holder.showMessage(
                context,
                QStringLiteral("Bu sayfaya sadece kontrol sayfasından geçiş yapılabilir"),
                MessageTypes::warning);
        break;
    default:
        return false;
    }
    return true;
}

bool SiparisBelgeSayfalari::deferToScanningPage(
        CubitForLojistikFisiEdit &holder,
        const QString &text,
        int depth,
        std::function<void(const QString &text, int depth)> resubmit)
{
    if (holder.getMenuIndex() == 2)
        return false;
    holder.setMenuIndex(2);
    holder.setPage(kUrunOkutma);
    QPointer<CubitForLojistikFisiEdit> guard(&holder);
    MyClock::after(1000, &holder, [guard, text, depth, resubmit] {
        if (guard && resubmit)
            resubmit(text, depth + 1);
    });
    return true;
}

bool SiparisBelgeSayfalari::countRepeatedScan(CubitForLojistikFisiEdit &holder, const QString &text)
{
    if (!holder.isSatirDuzenleniyor())
        return false;
    const std::shared_ptr<FisSatiri> line = holder.getSatirForEdit();
    const std::shared_ptr<FisSatiri> reading
            = line ? line->getKarsilamaSatiriForEdit(true) : nullptr;
    if (!reading || reading->code.isEmpty() || reading->code != text)
        return false;
    reading->setMiktar(reading->miktar + 1);
    holder.refreshScreen();
    return true;
}
