/*
 * Parses server HTML with Gumbo and reads the node tree back as cleaned HTML, plain text or
 * HtmlElement values. The constructor parses once and the tree lives as long as the HtmlTree, so
 * node pointers taken from body() must not outlive it. The static functions work on single nodes
 * and keep no state of their own beyond fixed tag sets. Writing goes through appendNode, which
 * drops refused elements with their content, filters attributes in startTag and escapes text.
 * HtmlWidgetBuilder uses the same rules for its own output.
 */
#include "shared/ui/html/html_tree.h"

#include "shared/base/util_for_string.h"

#include <gumbo.h>

#include <QSet>

namespace {

QString fromPiece(const GumboStringPiece &piece)
{
    // A Gumbo string piece points into the source text and has no terminating zero, so the length
    // must be passed.
    return QString::fromUtf8(piece.data, qsizetype(piece.length));
}

const GumboOutput *output(const void *p)
{
    return static_cast<const GumboOutput *>(p);
}

// Collects text depth first. The node type is checked before v.text or v.element is read, because
// the two share a union. Dropped elements add nothing, so script source does not show up as text.
void appendText(const GumboNode *node, QString &out)
{
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE
        || node->type == GUMBO_NODE_CDATA) {
        out += QString::fromUtf8(node->v.text.text);
        return;
    }
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
        return;
    if (HtmlTree::isDroppedElement(HtmlTree::tagName(node)))
        return;
    // A line break has no text node, so it is written here: "a<br>b" gives "a\nb".
    if (node->v.element.tag == GUMBO_TAG_BR)
        out += QLatin1Char('\n');
    const GumboVector &children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i)
        appendText(static_cast<const GumboNode *>(children.data[i]), out);
}

// Writes one node and, through serializeChildren, everything below it. parentTag matters only for
// text nodes: it decides whether the text is escaped.
void appendNode(const GumboNode *node, const QString &parentTag, QString &out)
{
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE:
    case GUMBO_NODE_CDATA: {
        const QString text = QString::fromUtf8(node->v.text.text);
        // CSS must stay as it is: a selector such as "p > b" would stop matching if its ">" became
        // an entity, since entities are not decoded inside a style element.
        out += HtmlTree::isRawTextElement(parentTag) ? text : HtmlTree::escapeText(text);
        return;
    }
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: {
        const QString tag = HtmlTree::tagName(node);
        if (HtmlTree::isDroppedElement(tag))
            return;
        out += HtmlTree::startTag(tag, HtmlTree::attributes(node));
        // Void elements have neither content nor an end tag.
        if (HtmlTree::isVoidElement(tag))
            return;
        out += HtmlTree::serializeChildren(node);
        out += QStringLiteral("</") + tag + QLatin1Char('>');
        return;
    }
    default:
        return; // comments, the document node
    }
}

} // namespace

bool HtmlElement::hasAttribute(const QString &name) const
{
    return attributes.contains(name);
}

// A missing attribute and an empty one both read as an empty string; hasAttribute tells them
// apart.
QString HtmlElement::attribute(const QString &name) const
{
    return attributes.value(name);
}

HtmlTree::HtmlTree(const QString &html)
    : m_utf8(html.toUtf8())
{
    // The UTF-8 bytes are kept in a member because Gumbo's nodes point into them: tagName reads an
    // unknown element's name from there long after parsing.
    m_output = gumbo_parse_with_options(
            &kGumboDefaultOptions, m_utf8.constData(), size_t(m_utf8.size()));
}

HtmlTree::~HtmlTree()
{
    // Must get the same options as the parse, since they carry the allocator that made the tree.
    gumbo_destroy_output(&kGumboDefaultOptions, static_cast<GumboOutput *>(m_output));
}

// Looks only among the root's direct children. A document without a body, such as one built on a
// frameset, gives the root instead, so callers need no null check.
const GumboNode *HtmlTree::body() const
{
    const GumboNode *root = output(m_output)->root;
    const GumboVector &children = root->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto *child = static_cast<const GumboNode *>(children.data[i]);
        if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == GUMBO_TAG_BODY)
            return child;
    }
    return root;
}

QString HtmlTree::headStyles() const
{
    QString out;
    const GumboNode *root = output(m_output)->root;
    const GumboVector &children = root->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto *head = static_cast<const GumboNode *>(children.data[i]);
        if (head->type != GUMBO_NODE_ELEMENT || head->v.element.tag != GUMBO_TAG_HEAD)
            continue;
        const GumboVector &inHead = head->v.element.children;
        for (unsigned j = 0; j < inHead.length; ++j) {
            const auto *node = static_cast<const GumboNode *>(inHead.data[j]);
            // Only direct children of the head count. serialize writes the surrounding style tags
            // too, so the result can be put straight before a fragment.
            if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_STYLE)
                out += serialize(node);
        }
    }
    return out;
}

// Returns an empty name for null and for text or comment nodes, so callers may compare the result
// without checking the node first.
QString HtmlTree::tagName(const GumboNode *node)
{
    if (!node || (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE))
        return {};
    const GumboElement &element = node->v.element;
    if (element.tag != GUMBO_TAG_UNKNOWN)
        return QString::fromLatin1(gumbo_normalized_tagname(element.tag));
    GumboStringPiece piece = element.original_tag;
    // Trims the piece in place to the bare name, hence the local copy: "<Kavrento:Alert id=1>"
    // becomes "Kavrento:Alert", and lower-casing then lets it match the tag lists.
    gumbo_tag_from_original_text(&piece);
    return fromPiece(piece).toLower();
}

bool HtmlTree::isElement(const GumboNode *node)
{
    return node && (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE);
}

bool HtmlTree::isText(const GumboNode *node)
{
    return node
           && (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE
               || node->type == GUMBO_NODE_CDATA);
}

// Comments count as blank too, because they show nothing. A text node holding visible characters
// does not.
bool HtmlTree::isWhitespace(const GumboNode *node)
{
    return node && (node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_COMMENT);
}

QString HtmlTree::nodeText(const GumboNode *node)
{
    return isText(node) ? QString::fromUtf8(node->v.text.text) : QString();
}

// Keeps source order and returns the values as parsed; the filtering happens later, in startTag.
QList<QPair<QString, QString>> HtmlTree::attributes(const GumboNode *node)
{
    QList<QPair<QString, QString>> out;
    if (!isElement(node))
        return out;
    const GumboVector &attrs = node->v.element.attributes;
    for (unsigned i = 0; i < attrs.length; ++i) {
        const auto *a = static_cast<const GumboAttribute *>(attrs.data[i]);
        out.append({QString::fromUtf8(a->name), QString::fromUtf8(a->value)});
    }
    return out;
}

// Copies the node and all elements below it into values that stay valid after the tree is
// destroyed. Text between child elements is found only in text and innerHtml, not in children. The
// attributes are the parsed ones, while innerHtml has been through the sanitiser.
HtmlElement HtmlTree::toElement(const GumboNode *node)
{
    HtmlElement e;
    if (!isElement(node))
        return e;
    e.tagName = tagName(node);
    for (const auto &a : attributes(node))
        e.attributes.insert(a.first, a.second);
    e.id = e.attribute(QStringLiteral("id"));
    e.innerHtml = serializeChildren(node);
    e.text = textContent(node);
    const GumboVector &children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto *child = static_cast<const GumboNode *>(children.data[i]);
        if (isElement(child))
            e.children.append(toElement(child));
    }
    return e;
}

QString HtmlTree::serializeChildren(const GumboNode *node)
{
    QString out;
    if (!isElement(node))
        return out;
    const QString tag = tagName(node);
    const GumboVector &children = node->v.element.children;
    // The node's own tag goes along as the parent tag, so the text of a style element is written
    // unescaped.
    for (unsigned i = 0; i < children.length; ++i)
        appendNode(static_cast<const GumboNode *>(children.data[i]), tag, out);
    return out;
}

QString HtmlTree::serialize(const GumboNode *node)
{
    QString out;
    if (node)
        appendNode(node, QString(), out);
    return out;
}

QString HtmlTree::textContent(const GumboNode *node)
{
    QString out;
    if (isElement(node)) {
        const GumboVector &children = node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            appendText(static_cast<const GumboNode *>(children.data[i]), out);
    }
    return out;
}

// Compares exactly, so the tag must already be lower-case, as tagName returns it. A match removes
// the element together with everything inside it.
bool HtmlTree::isDroppedElement(const QString &tag)
{
    // Whatever could run code or pull in another document.
    static const QSet<QString> dropped{QStringLiteral("script"),
                                       QStringLiteral("noscript"),
                                       QStringLiteral("iframe"),
                                       QStringLiteral("frame"),
                                       QStringLiteral("frameset"),
                                       QStringLiteral("object"),
                                       QStringLiteral("embed"),
                                       QStringLiteral("applet"),
                                       QStringLiteral("base"),
                                       QStringLiteral("meta"),
                                       QStringLiteral("link"),
                                       QStringLiteral("template"),
                                       QStringLiteral("svg"),
                                       QStringLiteral("math")};
    return dropped.contains(tag);
}

bool HtmlTree::isVoidElement(const QString &tag)
{
    static const QSet<QString> voids{QStringLiteral("area"),
                                     QStringLiteral("base"),
                                     QStringLiteral("br"),
                                     QStringLiteral("col"),
                                     QStringLiteral("embed"),
                                     QStringLiteral("hr"),
                                     QStringLiteral("img"),
                                     QStringLiteral("input"),
                                     QStringLiteral("link"),
                                     QStringLiteral("meta"),
                                     QStringLiteral("source"),
                                     QStringLiteral("track"),
                                     QStringLiteral("wbr"),
                                     QStringLiteral("param"),
                                     QStringLiteral("keygen")};
    return voids.contains(tag);
}

// The parser does not decode entities in these elements, so their text is written back unchanged.
// script needs no entry, as it is dropped before its text is reached.
bool HtmlTree::isRawTextElement(const QString &tag)
{
    return tag == QLatin1String("style") || tag == QLatin1String("xmp");
}

// Judges by name first, then by the start of the value. The value test covers every attribute, not
// only links, so a title of "javascript: intro" is refused as well. data: passes only in src,
// where embedded pictures use it.
bool HtmlTree::isSafeAttribute(const QString &name, const QString &value)
{
    const QString lower = name.toLower();
    if (lower.startsWith(QLatin1String("on")))
        return false;
    // Browsers ignore blanks and control characters inside a scheme ("java\tscript:").
    QString compact;
    compact.reserve(value.size());
    for (const QChar c : value)
        if (c.unicode() > 0x20)
            compact += c.toLower();
    return !(compact.startsWith(QLatin1String("javascript:"))
             || compact.startsWith(QLatin1String("vbscript:"))
             || (compact.startsWith(QLatin1String("data:")) && lower != QLatin1String("src")));
}

// A refused attribute is left out and the element itself stays. Values are written between double
// quotes and must therefore go through escapeAttribute.
QString HtmlTree::startTag(const QString &tag, const QList<QPair<QString, QString>> &attributes)
{
    QString out = QLatin1Char('<') + tag;
    for (const auto &a : attributes) {
        if (!isSafeAttribute(a.first, a.second))
            continue;
        out += QLatin1Char(' ') + a.first + QStringLiteral("=\"") + escapeAttribute(a.second)
               + QLatin1Char('"');
    }
    out += QLatin1Char('>');
    return out;
}

QString HtmlTree::escapeText(const QString &text)
{
    return UtilForString::escapeHtml(text, HtmlEscape::text);
}

QString HtmlTree::escapeAttribute(const QString &value)
{
    return UtilForString::escapeHtml(value, HtmlEscape::attribute);
}
