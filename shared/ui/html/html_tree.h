#pragma once

#include "shared/ui/html/html_element.h"

#include <QByteArray>
#include <QString>

struct GumboInternalNode;

// A parsed HTML fragment (HTML5 rules) and the pieces that write it back as safe HTML:
// no script, no event attributes, no script addresses.
class HtmlTree
{
public:
    explicit HtmlTree(const QString &html);
    ~HtmlTree();
    HtmlTree(const HtmlTree &) = delete;
    HtmlTree &operator=(const HtmlTree &) = delete;

    const GumboInternalNode *body() const;
    // The <style> blocks the parser moved into the head, as HTML.
    QString headStyles() const;

    // Lower-case tag name; for elements the parser does not know ("kavrento:alert"), the name
    // as written in the source.
    static QString tagName(const GumboInternalNode *node);
    static bool isElement(const GumboInternalNode *node);
    static bool isText(const GumboInternalNode *node);
    static bool isWhitespace(const GumboInternalNode *node);
    static QString nodeText(const GumboInternalNode *node);
    static QList<QPair<QString, QString>> attributes(const GumboInternalNode *node);

    static HtmlElement toElement(const GumboInternalNode *node);
    // Safe HTML of the node's children / of the node itself.
    static QString serializeChildren(const GumboInternalNode *node);
    static QString serialize(const GumboInternalNode *node);
    static QString textContent(const GumboInternalNode *node);

    // The sanitiser's rules, shared with the renderer's own writer.
    static bool isDroppedElement(const QString &tag);
    static bool isVoidElement(const QString &tag);
    static bool isRawTextElement(const QString &tag);
    static bool isSafeAttribute(const QString &name, const QString &value);
    static QString startTag(const QString &tag, const QList<QPair<QString, QString>> &attributes);
    static QString escapeText(const QString &text);
    static QString escapeAttribute(const QString &value);

private:
    QByteArray m_utf8;
    void *m_output = nullptr; // GumboOutput, an unnamed struct in gumbo.h
};
