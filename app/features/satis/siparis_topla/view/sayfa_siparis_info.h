#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/ui/my_html_render_widget.h"

#include <functional>

class CubitForSiparisToplama;

// The summary of the opened order: the server's information view with its reload button.
class SayfaSiparisInfo : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaSiparisInfo(CubitForSiparisToplama *holder);

    // Order number, line count and customer; the summary pages of several flows share it.
    static QWidget *buildTitle(QWidget *context, CubitForLojistikFisiEdit *holder, bool fullHeight);
    // The heading, a reload button with its caption and the HTML (none while empty); the order
    // summary and line-list pages of several flows share it. The body's layout is a column.
    static QWidget *htmlSection(QWidget *context,
                                const QString &heading,
                                const QString &caption,
                                const QString &html,
                                std::function<void()> onReload,
                                MyHtmlRenderWidget::LinkHandler onLink = {});
    // "SİPARİŞ TOPLA", a reload button with its caption and the cached HTML.
    static QWidget *htmlBody(QWidget *context,
                             CubitForLojistikFisiEdit *holder,
                             const QString &heading,
                             const QString &caption,
                             bool list);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    void callonOkey() override;
};
