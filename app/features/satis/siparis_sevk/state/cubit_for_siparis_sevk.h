#pragma once

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"

#include <QString>

#include <optional>

// The named arguments of an order load of shipping.
struct SiparisSevkLoadOptions
{
    bool fisToplanacak = false;
    std::optional<QString> forcedFisTuru;
    bool loadListHtml = true;
    std::optional<int> nextMenuIndex;
    QString nextPage;
    qint64 toplamaRef = 0;
};

// Order shipping: an open order goes to the server's check and is saved as the waybill or the
// invoice the check offers; either chosen from the open orders (the direct road) or from a
// picking a second person has checked, whose readings are replayed onto the order.
class CubitForSiparisSevk : public CubitForLojistikFisiEdit
{
    Q_OBJECT

public:
    explicit CubitForSiparisSevk(QObject *parent = nullptr);

    // The checked picking last chosen with "Aktar"; its check and save post it.
    qint64 secilenToplamaRef = 0;

    QList<SimpleMenuItem> getBottomMenuList() override;
    QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) override;
    QCoro::Task<> onGoBack(QWidget *context) override;

    QCoro::Task<> loadSiparisFromRef(QWidget *context,
                                     qint64 reference,
                                     bool loadInfoHtml,
                                     SiparisSevkLoadOptions options = {});
    // A tap on an order card: refused while another user picks the order.
    QCoro::Task<> siparisSec(QWidget *context, SimpleListableItem row);
    // "Aktar" on a checked picking: the order with the picking's readings, on its check page.
    QCoro::Task<> toplamaAktar(QWidget *context, SimpleListableItem row);
    // A line link: one reading of the line, on the check page.
    QCoro::Task<> callSatirGuncelleme(QWidget *context, qint64 satirReference);

    static inline const QString kSiparisArama = QStringLiteral("siparis_arama");
    static inline const QString kSiparisInfo = QStringLiteral("siparis_info");
    static inline const QString kSiparisListe = QStringLiteral("siparis_liste");
    static inline const QString kKontrol = QStringLiteral("kontrol");
    static inline const QString kKayit = QStringLiteral("kayit");
    static inline const QString kToplamaAktar = QStringLiteral("toplama_aktar");
    static inline const QString kToplamaAktarKayit = QStringLiteral("toplama_aktar_kayit");
    static inline const QString kStatus = QStringLiteral("Satış Siparişi Sevki");

private:
    QCoro::Task<> releaseAndSearch();
};
