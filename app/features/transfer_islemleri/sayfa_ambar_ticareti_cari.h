/*
 * Declares a page that builds a transfer's title and header inputs from a flow it does not own;
 * the guarded pointer turns null when the flow is destroyed, so the builders test it.
 */
#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include <QPointer>

class CubitForAmbarTransferi;

// The transfer's header: the source and target warehouses, the description and the reading.
class SayfaAmbarTicaretiCari : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaAmbarTicaretiCari(CubitForAmbarTransferi *flow, QWidget *parent = nullptr);

    // Second line of the title while the target warehouse has no reference above zero.
    static inline const QString kNoTarget = QStringLiteral("Lütfen ambar seçimi yapın.");

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QPointer<CubitForAmbarTransferi> m_flow;
};
