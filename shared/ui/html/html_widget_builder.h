#pragma once

#include "shared/ui/html/kavrento_html_extension.h"

#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QVBoxLayout;
class QWidget;
struct GumboInternalNode;

// Turns server HTML into widgets: runs of ordinary HTML become rich-text blocks, the
// "kavrento:" tags widgets of the extension (or their inline form inside running text).
class HtmlWidgetBuilder
{
public:
    using LinkHandler = std::function<void(const QString &url, const QMap<QString, QString> &)>;

    HtmlWidgetBuilder(const KavrentoHtmlExtension &extension,
                      QString styleSheet,
                      LinkHandler onLink);
    ~HtmlWidgetBuilder();

    // A container holding the widgets of `html`, top to bottom.
    QWidget *build(const QString &html, QWidget *parent);
    // Off: the extension's tags are treated as unknown elements (their text shows as written).
    void setCustomTags(bool on) { m_customTags = on; }

    struct LinkTarget
    {
        bool external = false;
        QString url;
        QMap<QString, QString> attributes;
    };

private:
    struct Ancestor
    {
        QString tag;
        QString startTag;
    };

    void walk(const GumboInternalNode *node);
    void appendElement(const GumboInternalNode *node, const QString &tag);
    void appendInlineTag(const GumboInternalNode *node, const QString &tag);
    void placeWidget(QWidget *widget);
    void flush();
    bool isBlockPosition(const GumboInternalNode *node) const;
    QString pictureName(const QString &src);

    const KavrentoHtmlExtension &m_extension;
    QString m_styleSheet;
    QString m_headStyles;
    LinkHandler m_onLink;
    std::shared_ptr<std::vector<LinkTarget>> m_links;

    QWidget *m_container = nullptr;
    QVBoxLayout *m_layout = nullptr;
    std::vector<Ancestor> m_ancestors;
    QString m_run;
    bool m_runHasContent = false;
    // Pictures of the current run: the name in the text and the address to load.
    QList<QPair<QString, QString>> m_runPictures;
    int m_pictureCount = 0;
    bool m_customTags = true;
};
