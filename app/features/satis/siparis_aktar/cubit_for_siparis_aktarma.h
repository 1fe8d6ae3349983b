#pragma once

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "shared/api/my_api_result.h"

#include <memory>

namespace siparis_aktar {

// The state holder of the order transfer: it reads an open sales order, keeps the chosen target
// warehouse in its document and sends one transfer request at a time. It claims and releases
// nothing.
class CubitForSiparisAktarma : public CubitForLojistikFisiEdit
{
    Q_OBJECT

public:
    explicit CubitForSiparisAktarma(QObject *parent = nullptr);

    QList<SimpleMenuItem> getBottomMenuList() override;
    QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) override;
    QCoro::Task<> onGoBack(QWidget *context) override;

    QCoro::Task<> loadSiparisFromRef(QWidget *context,
                                     qint64 reference,
                                     std::function<QCoro::Task<bool>()> onLoadSuccess = {});
    // Posts the transfer of the loaded order to its target warehouse; nothing while one runs.
    QCoro::Task<> aktar();

    // The last transfer answer; its loading state is "" before the first, then "loading" or
    // "loaded".
    std::shared_ptr<MyApiResult> aktarimSonucu;

    static inline const QString kAramaPage = QStringLiteral("siparis_arama");
    static inline const QString kInfoPage = QStringLiteral("siparis_info");
    static inline const QString kListePage = QStringLiteral("siparis_liste");
    static inline const QString kAmbarSecPage = QStringLiteral("ambar_sec");
    static inline const QString kAmbarSecimPage = QStringLiteral("ambar_secim");
    static inline const QString kStatus = QStringLiteral("Sipariş Aktar");
};

} // namespace siparis_aktar
