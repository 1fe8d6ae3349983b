/*
 * Turns server HTML into a column of widgets: ordinary markup gathers in m_run as rich text, and
 * custom tags that need a widget cut that run in two. build parses the text and walks the body;
 * walk, appendElement and appendInlineTag extend the run, while placeWidget and flush turn it into
 * blocks in the layout. m_ancestors holds the elements open at the current point, so that they can
 * be closed before a widget and reopened after it. Links and pictures are written under generated
 * names, which are resolved on a click or when a picture arrives.
 */
#include "shared/ui/html/html_widget_builder.h"

#include "shared/base/util_for_app.h"
#include "shared/ui/html/html_log.h"
#include "shared/ui/html/html_picture_loader.h"
#include "shared/ui/html/html_rich_text_block.h"
#include "shared/ui/html/html_tree.h"
#include "shared/ui/html/my_html_renderer.h"

#include <gumbo.h>

#include <QPointer>
#include <QVBoxLayout>

namespace {

// The number after the prefix is an index into m_links: "kvlink:3" stands for the fourth link
// stored.
const QString kLinkPrefix = QStringLiteral("kvlink:");

// These tags become widgets wherever they stand, even in the middle of a sentence. Other supported
// tags do so only where isBlockPosition allows it.
bool isWidgetTag(const QString &tag)
{
    return tag == QLatin1String("kavrento:loading")
           || tag == QLatin1String("kavrento:refresh_button")
           || tag == QLatin1String("kavrento:resimler") || tag == QLatin1String("kavrento:alert");
}

// Tags without content of their own: what the parser put inside them (a tag written as
// self-closing, which HTML does not know for unknown elements) is shown after them.
bool isEmptyTag(const QString &tag)
{
    return tag == QLatin1String("kavrento:loading")
           || tag == QLatin1String("kavrento:refresh_button")
           || tag == QLatin1String("kavrento:space")
           || tag == QLatin1String("kavrento:verticalspace");
}

// Table cells, list items and paragraphs are not listed, so a custom tag inside them is normally
// written inline instead of splitting the table, list or paragraph around a widget.
bool isBlockContainer(const QString &tag)
{
    static const QSet<QString> blocks{QStringLiteral("body"),
                                      QStringLiteral("html"),
                                      QStringLiteral("div"),
                                      QStringLiteral("center"),
                                      QStringLiteral("section"),
                                      QStringLiteral("article"),
                                      QStringLiteral("main"),
                                      QStringLiteral("header"),
                                      QStringLiteral("footer"),
                                      QStringLiteral("nav"),
                                      QStringLiteral("aside"),
                                      QStringLiteral("form"),
                                      QStringLiteral("fieldset"),
                                      QStringLiteral("blockquote")};
    return blocks.contains(tag);
}

// A tag that is not listed, br included, counts as a break in the line when isBlockPosition looks
// at the neighbours.
bool isInlineElement(const QString &tag)
{
    static const QSet<QString> inlines{
            QStringLiteral("a"),      QStringLiteral("abbr"),   QStringLiteral("b"),
            QStringLiteral("big"),    QStringLiteral("cite"),   QStringLiteral("code"),
            QStringLiteral("em"),     QStringLiteral("font"),   QStringLiteral("i"),
            QStringLiteral("img"),    QStringLiteral("kbd"),    QStringLiteral("label"),
            QStringLiteral("mark"),   QStringLiteral("q"),      QStringLiteral("s"),
            QStringLiteral("small"),  QStringLiteral("span"),   QStringLiteral("strike"),
            QStringLiteral("strong"), QStringLiteral("sub"),    QStringLiteral("sup"),
            QStringLiteral("tt"),     QStringLiteral("u"),      QStringLiteral("var"),
            QStringLiteral("input"),  QStringLiteral("select"), QStringLiteral("button")};
    return inlines.contains(tag);
}

// Null outside the range is what ends the sibling loops in isBlockPosition. The index is signed so
// that stepping left of the first child gives -1 and not a huge number.
const GumboNode *childAt(const GumboNode *parent, qsizetype i)
{
    const GumboVector &children = parent->v.element.children;
    if (i < 0 || i >= qsizetype(children.length))
        return nullptr;
    return static_cast<const GumboNode *>(children.data[i]);
}

bool isInlineContent(const GumboNode *node)
{
    // Text made only of blanks does not count as something beside the tag.
    if (HtmlTree::isText(node))
        return !HtmlTree::nodeText(node).trimmed().isEmpty();
    return HtmlTree::isElement(node) && isInlineElement(HtmlTree::tagName(node));
}

} // namespace

HtmlWidgetBuilder::HtmlWidgetBuilder(const KavrentoHtmlExtension &extension,
                                     QString styleSheet,
                                     LinkHandler onLink)
    : m_extension(extension)
    , m_styleSheet(std::move(styleSheet))
    , m_onLink(std::move(onLink))
    , m_links(std::make_shared<std::vector<LinkTarget>>())
{}

HtmlWidgetBuilder::~HtmlWidgetBuilder() = default;

// The tree exists only during this call, so whatever the widgets need later is copied out of it.
// The returned container holds the blocks and widgets from top to bottom, and its parent owns it.
QWidget *HtmlWidgetBuilder::build(const QString &html, QWidget *parent)
{
    HtmlTree tree(html);
    // Needed before the walk, because flush puts these styles in front of each run.
    m_headStyles = tree.headStyles();
    m_container = new QWidget(parent);
    m_layout = new QVBoxLayout(m_container);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    walk(tree.body());
    // Emits the text after the last widget, or all of it when no widget was placed.
    flush();
    return m_container;
}

// Visits the children in document order and appends to the run. The parent's own tags are not
// written here; appendElement writes them around its call, and the body's are left out.
void HtmlWidgetBuilder::walk(const GumboNode *parent)
{
    const QString parentTag = HtmlTree::tagName(parent);
    const GumboVector &children = parent->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto *child = static_cast<const GumboNode *>(children.data[i]);
        if (HtmlTree::isText(child)) {
            const QString text = HtmlTree::nodeText(child);
            m_run += HtmlTree::isRawTextElement(parentTag) ? text : HtmlTree::escapeText(text);
            // Blank text is kept in the run but does not justify a block. trimmed() also strips
            // non-breaking spaces, so a run holding nothing else is discarded by flush.
            if (!text.trimmed().isEmpty())
                m_runHasContent = true;
            continue;
        }
        if (!HtmlTree::isElement(child))
            continue;
        const QString tag = HtmlTree::tagName(child);
        if (HtmlTree::isDroppedElement(tag))
            continue;
        // With m_customTags off, custom tags take the path of ordinary elements and their content
        // is still walked.
        if (!m_customTags || !KavrentoHtmlExtension::supportedTags().contains(tag)) {
            appendElement(child, tag);
            continue;
        }
        if (isWidgetTag(tag) || isBlockPosition(child))
            placeWidget(m_extension.build(HtmlTree::toElement(child), m_container));
        else
            appendInlineTag(child, tag);
        // Comes after the tag itself has been placed, so the content the parser nested in it
        // follows it on screen.
        if (isEmptyTag(tag))
            walk(child);
    }
}

// Writes the start tag, walks the content and writes the end tag. Link and picture addresses are
// replaced by generated names before the start tag is made, so the run never carries the original
// address of a link that was stored.
void HtmlWidgetBuilder::appendElement(const GumboNode *node, const QString &tag)
{
    auto attributes = HtmlTree::attributes(node);
    if (tag == QLatin1String("a")) {
        for (auto &a : attributes) {
            if (a.first != QLatin1String("href"))
                continue;
            if (!HtmlTree::isSafeAttribute(a.first, a.second))
                break; // written without it: not a link
            LinkTarget target{.external = false, .url = a.second};
            // Copied before the href is overwritten below, so the handler receives the original
            // attributes.
            for (const auto &b : attributes)
                target.attributes.insert(b.first, b.second);
            // Takes the size before the push, which is the index the new entry will get.
            a.second = kLinkPrefix + QString::number(m_links->size());
            m_links->push_back(std::move(target));
        }
    } else if (tag == QLatin1String("img")) {
        // A picture makes the run worth showing even without text, and also when its address is
        // refused below.
        m_runHasContent = true;
        for (auto &a : attributes) {
            if (a.first != QLatin1String("src"))
                continue;
            // Only addresses that pass this check are queued for flush to load. The fragment gets
            // the generated name, under which addPicture later supplies the pixmap.
            if (HtmlPictureLoader::isAllowedAddress(QUrl(a.second))) {
                const QString name = pictureName(a.second);
                m_runPictures.append({name, a.second});
                a.second = name;
            } else {
                // User info and query are removed so that they do not end up in the log.
                UtilForApp::log(
                        QStringLiteral("Resim adresi reddedildi: ")
                                + QUrl(a.second).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery),
                        {.color = SimpleColors::red, .category = &lcHtml()});
                a.second.clear();
            }
        }
    } else if (tag == QLatin1String("br") || tag == QLatin1String("hr")
               || tag == QLatin1String("input")) {
        m_runHasContent = true;
    }
    const QString start = HtmlTree::startTag(tag, attributes);
    m_run += start;
    if (HtmlTree::isVoidElement(tag))
        return;
    // Keeps the start tag as written, generated names included. A link split by a widget is
    // therefore reopened with the same number and both halves lead to the same target.
    m_ancestors.push_back({tag, start});
    walk(node);
    m_ancestors.pop_back();
    m_run += QStringLiteral("</") + tag + QLatin1Char('>');
}

// Writes a custom tag into the running text. The tag is taken as a whole from its HtmlElement;
// walk goes into its children afterwards only for the tags in isEmptyTag.
void HtmlWidgetBuilder::appendInlineTag(const GumboNode *node, const QString &tag)
{
    const HtmlElement element = HtmlTree::toElement(node);
    KavrentoHtmlExtension::logBuildFor(tag);
    if (tag == QLatin1String("kavrento:link")) {
        const QString href = element.attribute(QStringLiteral("href"));
        KavrentoHtmlExtension::logLinkAddress(href);
        const QString name = kLinkPrefix + QString::number(m_links->size());
        m_links->push_back({.external = true, .url = href, .attributes = element.attributes});
        m_run += QStringLiteral("<a href=\"") + name
                 + QStringLiteral("\" style=\"color:#1565C0; text-decoration:underline;\">")
                 + HtmlTree::escapeText(element.text) + QStringLiteral("</a>");
        m_runHasContent = true;
    } else if (tag == QLatin1String("kavrento:space")) {
        const QSize size = KavrentoHtmlExtension::spaceSize(element);
        if (size.width() > 0) {
            // The gap is an image with fixed dimensions. Its name is not queued in m_runPictures,
            // so nothing is loaded for it. A width of 8 with a height of 0 gives 8 by 1; a width
            // of 0 writes nothing.
            m_run += QStringLiteral("<img src=\"kvblank:\" width=\"%1\" height=\"%2\">")
                             .arg(size.width())
                             .arg(qMax(size.height(), 1));
            m_runHasContent = true;
        }
    } else if (tag == QLatin1String("kavrento:verticalspace")) {
        const int height = KavrentoHtmlExtension::verticalSpaceHeight(element);
        if (height > 0) {
            m_run += QStringLiteral("<img src=\"kvblank:\" width=\"1\" height=\"%1\">").arg(height);
            m_runHasContent = true;
        }
    } else {
        m_run += HtmlTree::escapeText(KavrentoHtmlExtension::unbuiltTagText(element).trimmed())
                 + QStringLiteral("<br>");
        m_runHasContent = true;
    }
}

// Puts a widget between two pieces of rich text. With div and b open, a run "<div><b>one" is
// closed as "<div><b>one</b></div>" and flushed, the widget follows, and the next run starts with
// "<div><b>". The reopening must come after flush, which empties the run.
void HtmlWidgetBuilder::placeWidget(QWidget *widget)
{
    // Without a widget the run goes on unbroken.
    if (!widget)
        return;
    // Innermost element first, so that the end tags nest correctly.
    for (auto it = m_ancestors.rbegin(); it != m_ancestors.rend(); ++it)
        m_run += QStringLiteral("</") + it->tag + QLatin1Char('>');
    flush();
    // A widget with a limited maximum width is kept at the left edge; others get no alignment and
    // can fill the column.
    const bool fixedWidth = widget->maximumWidth() < QWIDGETSIZE_MAX;
    m_layout->addWidget(widget, 0, fixedWidth ? Qt::AlignLeft : Qt::Alignment());
    for (const auto &a : m_ancestors)
        m_run += a.startTag;
}

// Ends the current run, making a block of it only if it holds something to show. A run of nothing
// but reopened and closed tags is thrown away, so no empty block appears between two adjacent
// widgets.
void HtmlWidgetBuilder::flush()
{
    if (m_runHasContent) {
        auto *block = new HtmlRichTextBlock(m_container);
        // Each block has a document of its own, so the head styles must be repeated in every one.
        block->setFragment(m_headStyles + m_run, m_styleSheet);
        QObject::connect(block,
                         &HtmlRichTextBlock::anchorClicked,
                         block,
                         [links = m_links, onLink = m_onLink](const QUrl &url) {
                             const QString name = url.toString();
                             // Anything other than a generated name is ignored, as is a number
                             // that does not parse or lies beyond the list.
                             if (!name.startsWith(kLinkPrefix))
                                 return;
                             bool ok = false;
                             const auto index = name.mid(kLinkPrefix.size()).toULongLong(&ok);
                             if (!ok || index >= links->size())
                                 return;
                             const LinkTarget &target = (*links)[index];
                             // kavrento:link targets open externally; ordinary links go to the
                             // handler, and a click does nothing if none was given.
                             if (target.external)
                                 MyHtmlRenderer::openExternalAddress(target.url);
                             else if (onLink)
                                 onLink(target.url, target.attributes);
                         });
        for (const auto &picture : std::as_const(m_runPictures)) {
            // The block may be deleted while a picture is still loading; the guard is then null
            // and the result is dropped. A failed load, seen as a null pixmap, leaves the block as
            // it was.
            QPointer<HtmlRichTextBlock> guard(block);
            HtmlPictureLoader::load(QUrl(picture.second),
                                    block,
                                    [guard, name = picture.first](const QPixmap &pixmap) {
                                        if (guard && !pixmap.isNull())
                                            guard->addPicture(name, pixmap);
                                    });
        }
        m_layout->addWidget(block);
    }
    // Reset even when no block was made, so that nothing from a discarded run leaks into the next
    // one.
    m_run.clear();
    m_runPictures.clear();
    m_runHasContent = false;
}

// Tells whether a custom tag stands on a line of its own: its parent is a block container and the
// nearest non-blank sibling on either side is not inline content. Alone in a div it qualifies; in
// "Total: <tag>" the text before it makes it inline.
bool HtmlWidgetBuilder::isBlockPosition(const GumboNode *node) const
{
    const GumboNode *parent = node->parent;
    if (!parent || !isBlockContainer(HtmlTree::tagName(parent)))
        return false;
    // Decided before the siblings are looked at, so inside a block container it splits even a line
    // of text.
    if (HtmlTree::tagName(node) == QLatin1String("kavrento:verticalspace"))
        return true; // a vertical gap starts a line of its own
    const qsizetype index = qsizetype(node->index_within_parent);
    for (qsizetype i = index - 1; const GumboNode *sibling = childAt(parent, i); --i) {
        if (HtmlTree::isWhitespace(sibling))
            continue;
        if (isInlineContent(sibling))
            return false;
        // Only the nearest sibling that is not blank counts; a block or br there ends the search
        // on this side.
        break;
    }
    for (qsizetype i = index + 1; const GumboNode *sibling = childAt(parent, i); ++i) {
        if (HtmlTree::isWhitespace(sibling))
            continue;
        if (isInlineContent(sibling))
            return false;
        break;
    }
    return true;
}

// The name comes from a counter and not from the address, so the same picture used twice gets two
// names and is loaded for each use.
QString HtmlWidgetBuilder::pictureName(const QString &src)
{
    Q_UNUSED(src)
    return QStringLiteral("kvimg:") + QString::number(m_pictureCount++);
}
