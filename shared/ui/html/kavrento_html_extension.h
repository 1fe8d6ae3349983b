#pragma once

#include "shared/ui/html/html_element.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;
class MyHtmlRenderWidgetState;

// The "kavrento:" tags of server HTML and the style map sized to the screen.
class KavrentoHtmlExtension
{
public:
    explicit KavrentoHtmlExtension(MyHtmlRenderWidgetState *state);

    static const QSet<QString> &supportedTags();
    // The widget for one supported tag.
    QWidget *build(const HtmlElement &element, QWidget *parent) const;
    // Selector to declarations, in pixels, from the screen height of `context`.
    static QMap<QString, QString> getStyles(const QWidget *context);
    static QString styleSheet(const QMap<QString, QString> &styles);

    // The measures the widgets and the inline forms of the tags share.
    static QSize spaceSize(const HtmlElement &element);
    static int verticalSpaceHeight(const HtmlElement &element);
    static QStringList carouselAddresses(const HtmlElement &element);
    static QString unbuiltTagText(const HtmlElement &element);
    static int baseFontSize(const QWidget *context);
    static void logBuildFor(const QString &tagName);
    static void logLinkAddress(const QString &address);

private:
    QWidget *buildRefreshButton(QWidget *parent) const;
    QWidget *buildAlert(const HtmlElement &element, QWidget *parent) const;

    QPointer<MyHtmlRenderWidgetState> m_state;
};
