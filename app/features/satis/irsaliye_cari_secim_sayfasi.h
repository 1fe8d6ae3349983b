#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

class CubitForSatisIrsaliye;

// The sales document's header: the customer and the source warehouse, each a card that opens
// its pick page.
class IrsaliyeCariSecimSayfasi : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit IrsaliyeCariSecimSayfasi(CubitForSatisIrsaliye *holder, QWidget *parent = nullptr);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QPointer<CubitForSatisIrsaliye> m_flow;
};
