/*
 * Draws a rich-text fragment straight from a QTextDocument and reports its size and link clicks to
 * the outside. setFragment() and addPicture() change the document and drop the cached sizes.
 * Measuring, resizing and painting share that one document, so its text width is whichever was
 * asked for last, and painting first sets it back to the widget's own width.
 */
#include "shared/ui/html_rich_text_block.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <memory>

namespace {

// In characters; above this sizeHint() reports the current layout instead of measuring the natural
// width.
constexpr int kMeasuredLength = 2000;

// Resolves only what was registered: never the file system or the network.
class ResourceDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;
    QHash<QString, QVariant> resources;

protected:
    QVariant loadResource(int, const QUrl &name) override
    {
        // The resource type is ignored and an unregistered name gives an invalid QVariant. Lookup
        // uses QUrl's text form, so a picture's name has to survive the conversion to QUrl and
        // back unchanged.
        return resources.value(name.toString());
    }
};

// The cast holds only because the constructor makes m_document a ResourceDocument; it must not be
// replaced by a plain QTextDocument.
ResourceDocument *resources(QTextDocument *document)
{
    return static_cast<ResourceDocument *>(document);
}

} // namespace

HtmlRichTextBlock::HtmlRichTextBlock(QWidget *parent)
    : QWidget(parent)
    , m_document(new ResourceDocument(this))
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Makes layouts ask heightForWidth(), without which wrapped text would not get a height that
    // fits its width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Move events then arrive without a pressed button, so the cursor can change over links.
    setMouseTracking(true);
    m_document->setDocumentMargin(0);
    m_document->setUndoRedoEnabled(false);
    // A blank picture for the space tags written into the text.
    QPixmap blank(1, 1);
    blank.fill(Qt::transparent);
    resources(m_document)->resources.insert(QStringLiteral("kvblank:"), blank);
}

void HtmlRichTextBlock::setFragment(const QString &html, const QString &styleSheet)
{
    // Font and style sheet go first: QTextDocument applies the default style sheet while setHtml()
    // parses, not to text already there.
    m_document->setDefaultFont(font());
    m_document->setDefaultStyleSheet(styleSheet);
    m_document->setHtml(html);
    m_naturalWidth = -1;
    m_heights.clear();
    updateGeometry();
}

void HtmlRichTextBlock::addPicture(const QString &name, const QVariant &picture)
{
    resources(m_document)->resources.insert(name, picture);
    m_document->addResource(QTextDocument::ImageResource, QUrl(name), picture);
    // A picture can arrive after the text was laid out and change its size, so the whole text is
    // marked for a new layout and the cached sizes are dropped.
    m_document->markContentsDirty(0, m_document->characterCount());
    m_naturalWidth = -1;
    m_heights.clear();
    updateGeometry();
    update();
}

void HtmlRichTextBlock::layoutAt(int width) const
{
    // Setting a width lays out the whole text, so an unchanged width is left alone.
    if (m_document->textWidth() != width)
        m_document->setTextWidth(width);
}

int HtmlRichTextBlock::heightForWidth(int width) const
{
    if (width <= 0)
        return int(std::ceil(m_document->size().height()));
    // Layouts may ask for the same widths repeatedly. A cached answer does not touch the document,
    // whose text width may then differ from the one asked about.
    if (const auto it = m_heights.find(width); it != m_heights.end())
        return it->second;
    layoutAt(width);
    const int height = int(std::ceil(m_document->size().height()));
    m_heights[width] = height;
    return height;
}

QSize HtmlRichTextBlock::sizeHint() const
{
    // Long texts fill the width anyway; measuring them unwrapped, or at any width but the one
    // they are shown at, would cost a layout of the whole text.
    if (m_document->characterCount() > kMeasuredLength)
        return {qMax(0, int(m_document->textWidth())), int(std::ceil(m_document->size().height()))};
    if (m_naturalWidth < 0) {
        // Measured on a copy, so the shown document keeps its wrapping. An ideal width of 120.3
        // becomes 121 + 1 = 122; the spare pixel keeps the text from wrapping at its own hint.
        std::unique_ptr<QTextDocument> copy(m_document->clone());
        copy->setTextWidth(-1);
        m_naturalWidth = int(std::ceil(copy->idealWidth())) + 1;
    }
    // The height at the width the text has now; asking a layout at another width costs one.
    return {m_naturalWidth, int(std::ceil(m_document->size().height()))};
}

QSize HtmlRichTextBlock::minimumSizeHint() const
{
    return {0, 0};
}

QString HtmlRichTextBlock::anchorAt(const QPoint &pos) const
{
    return m_document->documentLayout()->anchorAt(pos);
}

void HtmlRichTextBlock::paintEvent(QPaintEvent *event)
{
    // heightForWidth() may have left the document at another width, so it is put right before
    // drawing.
    layoutAt(width());
    QPainter painter(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = event->rect();
    context.palette = palette();
    // The document draws with the Text role; giving it the WindowText colour makes the text match
    // ordinary labels.
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    m_document->documentLayout()->draw(&painter, context);
}

void HtmlRichTextBlock::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int before = int(std::ceil(m_document->size().height()));
    layoutAt(width());
    // Asks for a new layout pass only when the height really changed, so a resize does not keep
    // triggering further ones.
    if (int(std::ceil(m_document->size().height())) != before)
        updateGeometry();
}

void HtmlRichTextBlock::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(anchorAt(event->position().toPoint()).isEmpty() ? Qt::ArrowCursor
                                                              : Qt::PointingHandCursor);
    QWidget::mouseMoveEvent(event);
}

void HtmlRichTextBlock::mousePressEvent(QMouseEvent *event)
{
    m_pressedAnchor = anchorAt(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void HtmlRichTextBlock::mouseReleaseEvent(QMouseEvent *event)
{
    const QString anchor = anchorAt(event->position().toPoint());
    // A click counts only if press and release hit the same link, so dragging off a link or from
    // one to another does nothing.
    const bool same = !anchor.isEmpty() && anchor == m_pressedAnchor;
    m_pressedAnchor.clear();
    if (same)
        Q_EMIT anchorClicked(QUrl(anchor));
    else
        QWidget::mouseReleaseEvent(event);
}
