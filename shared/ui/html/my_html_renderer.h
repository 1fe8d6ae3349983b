#pragma once

#include "shared/ui/html/my_html_link_data.h"
#include "shared/ui/html/my_html_render_widget.h"

#include <QString>

class MyApiResult;

// Shorthands for showing server HTML.
class MyHtmlRenderer
{
public:
    // A view of fixed HTML with an optional handler for its ordinary links.
    static MyHtmlRenderWidget *smart(const QString &html,
                                     MyHtmlRenderWidget::LinkHandler onLinkClick = {},
                                     QWidget *parent = nullptr);

    // The first message of a loaded result as an alert; an empty box for anything else.
    static QWidget *apiResult(const MyApiResult &result, QWidget *parent = nullptr);

    // <kavrento:alert type="…" ishtml="true" >encoded message</kavrento:alert>
    static QString alertString(const QString &type, const QString &message);
    // The alert put in place of an answer that could not be read.
    static QString getAlertString();
    static QString getVerticalSpace(double height);
    static MyHtmlLinkData getUrlAsLinkData(const QString &url);

    // Opens an address of a "kavrento:link" with the platform's URL launcher. Only http(s),
    // mailto and tel are opened; anything else is refused and logged.
    static bool isOpenableLinkAddress(const QString &address);
    static void openExternalAddress(const QString &address);
};
