#include "shared/ui/html/html_rich_text_block.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <memory>

namespace {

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
        return resources.value(name.toString());
    }
};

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
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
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
    m_document->setDefaultFont(font());
    m_document->setDefaultStyleSheet(styleSheet);
    m_document->setHtml(html);
    // A short text keeps Qt's table layout: its natural width is measured on a copy.
    m_tables.clear();
    if (isLong())
        m_tables.adopt(m_document);
    m_naturalWidth = -1;
    m_heights.clear();
    m_estimates.clear();
    updateGeometry();
}

void HtmlRichTextBlock::addPicture(const QString &name, const QVariant &picture)
{
    resources(m_document)->resources.insert(name, picture);
    m_document->addResource(QTextDocument::ImageResource, QUrl(name), picture);
    m_document->markContentsDirty(0, m_document->characterCount());
    m_naturalWidth = -1;
    m_heights.clear();
    m_estimates.clear();
    updateGeometry();
    update();
}

void HtmlRichTextBlock::layoutAt(int width) const
{
    if (m_document->textWidth() != width)
        m_document->setTextWidth(width);
}

bool HtmlRichTextBlock::isLong() const
{
    return m_document->characterCount() > kMeasuredLength;
}

std::optional<int> HtmlRichTextBlock::knownHeight(int width) const
{
    if (const auto it = m_heights.find(width); it != m_heights.end())
        return it->second;
    return std::nullopt;
}

int HtmlRichTextBlock::measuredHeight(int width) const
{
    if (const auto known = knownHeight(width))
        return *known;
    layoutAt(width);
    const int height = int(std::ceil(m_document->size().height()));
    m_heights[width] = height;
    return height;
}

int HtmlRichTextBlock::estimatedHeight(int width) const
{
    // From a height measured at another width, as if the text kept its area; else from the
    // length of the text in lines of the widget's font.
    if (!m_heights.empty()) {
        const auto &[knownWidth, height] = *m_heights.begin();
        return int(std::ceil(double(height) * knownWidth / width));
    }
    const QFontMetrics metrics(m_document->defaultFont());
    const double lines
            = std::ceil(double(m_document->characterCount()) * metrics.averageCharWidth() / width);
    return int(lines * metrics.lineSpacing());
}

int HtmlRichTextBlock::heightForWidth(int width) const
{
    if (width <= 0)
        return int(std::ceil(m_document->size().height()));
    // A long text is laid out only at the width it is shown at: the layout asks for other
    // widths on its way there (the width of the size hint first), and a layout of the whole
    // text costs as much as the rest of the page. resizeEvent lays it out at the real width
    // and corrects the estimate.
    if (isLong() && width != this->width() && !knownHeight(width)) {
        const int estimate = estimatedHeight(width);
        m_estimates[width] = estimate;
        return estimate;
    }
    return measuredHeight(width);
}

QSize HtmlRichTextBlock::sizeHint() const
{
    // Long texts fill the width anyway; measuring them unwrapped, or at any width but the one
    // they are shown at, would cost a layout of the whole text.
    if (isLong()) {
        const int width = qMax(0, int(m_document->textWidth()));
        const auto known = knownHeight(width);
        return {width, known ? *known : (width > 0 ? estimatedHeight(width) : 0)};
    }
    if (m_naturalWidth < 0) {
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
    layoutAt(width());
    QPainter painter(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = event->rect();
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    m_document->documentLayout()->draw(&painter, context);
    m_tables.draw(&painter, context.clip, m_document);
}

void HtmlRichTextBlock::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!isLong()) {
        const int before = int(std::ceil(m_document->size().height()));
        layoutAt(width());
        if (int(std::ceil(m_document->size().height())) != before)
            updateGeometry();
        return;
    }
    // The height the layout was last told at this width, then the real one: only a change
    // asks the layout again.
    const int oldWidth = int(m_document->textWidth());
    const auto told = knownHeight(oldWidth);
    const auto estimate = m_estimates.find(width());
    const int height = measuredHeight(width());
    if (estimate != m_estimates.end()) {
        const bool wrong = estimate->second != height;
        m_estimates.erase(estimate);
        if (wrong) {
            updateGeometry();
            return;
        }
    }
    if (!told || *told != height)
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
    const bool same = !anchor.isEmpty() && anchor == m_pressedAnchor;
    m_pressedAnchor.clear();
    if (same)
        Q_EMIT anchorClicked(QUrl(anchor));
    else
        QWidget::mouseReleaseEvent(event);
}
