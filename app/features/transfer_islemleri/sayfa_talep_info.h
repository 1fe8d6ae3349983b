#pragma once

#include "app/features/common/view/siparis_html_sayfasi.h"

class CubitForTransferTalep;

// The opened request: the server's summary with its reload button, and the carrier.
class SayfaTalepInfo : public SiparisHtmlSayfasi
{
    Q_OBJECT

public:
    explicit SayfaTalepInfo(CubitForTransferTalep *holder);

    // "TALEP KARŞILAMA" and the server's view `list` or summary, from the request's own paths.
    static Options requestOptions(bool list);
    // Request number, line count and, on the summary pages, the description.
    static QWidget *buildTitle(QWidget *context,
                               CubitForLojistikFisiEdit *holder,
                               bool withDescription);

protected:
    void addBelowView(QWidget *context,
                      CubitForLojistikFisiEdit *holder,
                      QVBoxLayout *column) override;
};
