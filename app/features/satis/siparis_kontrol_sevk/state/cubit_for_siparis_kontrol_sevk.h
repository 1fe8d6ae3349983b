#pragma once

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"

#include <QString>

// Control-dispatch: a picking a second person has checked goes, with the order it belongs to,
// through the server's check and is saved as the waybill or the invoice the check offers. The
// smart barcode of a checked picking opens its check at once. It claims and releases nothing.
class CubitForSiparisKontrolSevk : public CubitForLojistikFisiEdit
{
    Q_OBJECT

public:
    // Takes a pending smart result of a checked picking, once.
    explicit CubitForSiparisKontrolSevk(QObject *parent = nullptr);

    // The checked picking last chosen on the search page (0 on the road of a smart barcode).
    qint64 secilenToplamaRef = 0;

    QList<SimpleMenuItem> getBottomMenuList() override;
    QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) override;
    QCoro::Task<> onGoBack(QWidget *context) override;

    // With a smart result applied, loads its order with its picking and opens the check.
    QCoro::Task<> onInit(QWidget *buildContext);
    QCoro::Task<> loadSiparisFromRef(QWidget *context, qint64 siparisRef, qint64 toplamaRef);
    // A tap on a card of the search.
    QCoro::Task<> toplamaSec(QWidget *context, SimpleListableItem row);
    // The picking the check and the save name.
    qint64 toplamaReference() const;

    static inline const QString kSiparisArama = QStringLiteral("siparis_arama");
    static inline const QString kDogrulamaAktarim = QStringLiteral("dogrulama_aktarim");
    static inline const QString kDogrulamaAktarimKayit = QStringLiteral("dogrulama_aktarim_kayit");
};
