/*
 * Turns a task's status number into its Turkish caption, with one fixed text for unknown numbers.
 */
#include "app/features/gorev_yonetimi/task_states.h"

QString TaskStates::caption(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("Atama Bekliyor");
    case 1:
        return QStringLiteral("Kabul Bekliyor");
    case 2:
        return QStringLiteral("Kabul Edildi");
    case 3:
        return QStringLiteral("Kabul Edilmedi");
    case 4:
        return QStringLiteral("Yürütülüyor");
    case 5:
        return QStringLiteral("Beklemede");
    case 6:
        return QStringLiteral("Yeniden Açıldı");
    case 7:
        // The bracket follows the word without a space: TaskStateButton::_mapStatusText cuts right
        // before it, and a space there would stay at the end of the badge's text.
        return QStringLiteral("Tamamlandı(Onay Bekliyor)");
    case 8:
        return QStringLiteral("Başarısız Oldu(Onay Bekliyor)");
    case 9:
        return QStringLiteral("Tamamlandı");
    case 10:
        return QStringLiteral("İptal Edildi");
    case 11:
        return QStringLiteral("Başarısız Oldu");
    default:
        return QStringLiteral("Bilinmeyen Durum");
    }
}
