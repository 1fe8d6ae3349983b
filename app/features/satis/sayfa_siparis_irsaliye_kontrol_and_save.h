#pragma once

#include "app/features/common/view/kontrol_and_save_page.h"

#include <QPointer>

class CubitForSatisIrsaliye;

// The server's check of the sales document (dosave false) or its save (dosave true). The check
// posts again on every build; the save posts once for the page.
class SayfaSiparisIrsaliyeKontrolAndSave : public KontrolAndSavePage
{
    Q_OBJECT

public:
    SayfaSiparisIrsaliyeKontrolAndSave(CubitForSatisIrsaliye *holder,
                                       bool dosave,
                                       QWidget *parent = nullptr);

protected:
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    void addHeadings(QWidget *context, QVBoxLayout *column) override;
    void addOptions(TemelFisSaveContainer::Options &options) override;

private:
    QPointer<CubitForSatisIrsaliye> m_flow;
};
