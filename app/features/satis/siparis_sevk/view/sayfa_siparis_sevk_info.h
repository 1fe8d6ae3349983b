#pragma once

#include "app/features/common/view/siparis_html_sayfasi.h"

class CubitForSiparisSevk;

// The summary ("siparis_info") or the line list ("siparis_liste") of the order to ship, as the
// server draws them, each with its reload button; the list's links sort it and select a line.
class SayfaSiparisSevkInfo : public SiparisHtmlSayfasi
{
    Q_OBJECT

public:
    SayfaSiparisSevkInfo(CubitForSiparisSevk *holder, bool list);

protected:
    void onHtmlLink(QWidget *context, const QString &url) override;
};
