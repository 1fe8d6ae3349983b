/*
 * Searches the checked pickings and draws a card for each. It reuses the order dispatch search and
 * changes the list's name, the request body and the card. A tap passes the whole row to the flow's
 * toplamaSec, which loads the order and its picking.
 */
#include "app/features/satis/siparis_kontrol_sevk/view/sayfa_siparis_kontrol_sevk_arama.h"

#include "app/features/satis/siparis_kontrol_sevk/state/cubit_for_siparis_kontrol_sevk.h"
#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"

SayfaSiparisKontrolSevkArama::SayfaSiparisKontrolSevkArama(CubitForSiparisKontrolSevk *holder)
    : SayfaSiparisSevkArama(holder,
                            QStringLiteral("sayfaSiparisKontrolSevkArama"),
                            QStringLiteral("SİPARİŞ KONTROL SEVK"))
{}

// The text is read as a double, so "12" and "12.0" both count as a picker. "0.5" is cut to 0 and
// gives none, as do "0", an empty text and "abc".
bool SayfaSiparisKontrolSevkArama::hasPicker(const QString &reference)
{
    bool ok = false;
    const double value = reference.trimmed().toDouble(&ok);
    return ok && qint64(value) != 0;
}

QString SayfaSiparisKontrolSevkArama::listName() const
{
    return QStringLiteral("siparis_dogrulama");
}

JsonMap SayfaSiparisKontrolSevkArama::searchBody(bool detailed) const
{
    JsonMap body = SayfaSiparisSevkArama::searchBody(detailed);
    // The base search's template filter is taken out for this list; the rest of the body stays as
    // the base made it.
    body.erase("filter_template");
    return body;
}

QWidget *SayfaSiparisKontrolSevkArama::orderCard(QWidget *context,
                                                 const SimpleListableItem &row,
                                                 int position)
{
    // The card's values are one level down, in a map named "attributes" inside the row's own
    // attributes. A row without attributes gives an empty map.
    const JsonMap a = UtilForMap::getAsDynamicMap(row.attributes.value_or(JsonMap()), "attributes");
    QList<QWidget *> lines{
            line(context, attr(a, "cari_kod"), TextTemplate::standart),
            line(context, attr(a, "cari_unvan"), TextTemplate::standart),
    };
    const QString total = attr(a, "karsilama_satir_sayisi");
    const QString read = attr(a, "karsilanan_satir_sayisi");
    // Both counts are needed. If one is missing the line is left out, so the card never shows half
    // a count.
    if (!total.isEmpty() && !read.isEmpty())
        lines << line(context, satirSayisiText(read, total), TextTemplate::boldPrimary);
    if (hasPicker(attr(a, "toplayan_kullanici_reference")))
        lines << pickerLine(
                context,
                CubitForSiparisToplama::displayName(attr(a, "toplayan_kullanici_adsoyad"),
                                                    attr(a, "toplayan_kullanici_username")),
                UtilForString::getAsDateFormated(attr(a, "toplama_zamani"),
                                                 QStringLiteral("dd-MM-yyyy hh:mm")));
    QPointer<CubitForSiparisKontrolSevk> flow(static_cast<CubitForSiparisKontrolSevk *>(holder()));
    QPointer<QWidget> page(this);
    // The tap comes after this method has returned, so the row, a reference here, is captured as a
    // copy. The flow and the page are guarded pointers, as either may be gone by then.
    QWidget *button = card(context, row, position, lines, [flow, page, row] {
        if (flow)
            AppErrorHandler::detach(flow->toplamaSec(page, row), QStringLiteral("checked card"));
    });
    // Lets the button be matched to its picking; a row without a reference gets 0.
    button->setProperty("toplamaRef", row.reference.value_or(0));
    return button;
}
