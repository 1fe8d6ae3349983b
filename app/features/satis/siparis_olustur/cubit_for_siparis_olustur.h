#pragma once

#include "app/features/common/saved_document_rule.h"
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"

// The new sales order: one working line that each scanned product or shelf place goes into,
// the server's check and the save, each open from the menu at any time. Scans come only through
// the product page's own field; the flow takes nothing from the keyboard wedge.
class CubitForSiparisOlustur : public CubitForLojistikFisiEdit
{
    Q_OBJECT

public:
    explicit CubitForSiparisOlustur(QObject *parent = nullptr);

    // Once the server has saved the order, back and every menu tap only leave.
    SavedDocumentRule savedRule{documentSaveState()};

    // Run once right after construction: the signed-in user's warehouse as the source.
    QCoro::Task<> onInit();

    QList<SimpleMenuItem> getBottomMenuList() override;
    QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) override;
    QCoro::Task<> onGoBack(QWidget *context) override;
};
