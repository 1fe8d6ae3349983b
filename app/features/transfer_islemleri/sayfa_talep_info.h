#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include <functional>

class CubitForTransferTalep;

// The opened request: the server's summary with its reload button, and the carrier.
class SayfaTalepInfo : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaTalepInfo(CubitForTransferTalep *holder);

    // Request number, line count and, on the summary pages, the description.
    static QWidget *buildTitle(QWidget *context,
                               CubitForLojistikFisiEdit *holder,
                               bool withDescription);
    // "TALEP KARŞILAMA", a reload button beside `caption`, then the server's view, if any.
    static QWidget *htmlSection(QWidget *context,
                                const QString &caption,
                                std::function<void()> onReload,
                                QWidget *view);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
};
