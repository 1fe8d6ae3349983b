#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

class CubitForSiparisSevk;

// The summary ("siparis_info") or the line list ("siparis_liste") of the order to ship, as the
// server draws them, each with its reload button; the list's links sort it and select a line.
class SayfaSiparisSevkInfo : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    SayfaSiparisSevkInfo(CubitForSiparisSevk *holder, bool list);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    bool m_list;
};
