#include "shared/ui/html_rich_text_block.h"

#include <QAbstractTextDocumentLayout>
#include <QPixmap>
#include <QScrollBar>
#include <QTextDocument>

#include <cmath>
#include <memory>

HtmlRichTextBlock::HtmlRichTextBlock(QWidget *parent)
    : QTextBrowser(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("HtmlRichTextBlock { background: transparent; }"));
    document()->setDocumentMargin(0);
    // A blank picture for the space tags written into the text.
    QPixmap blank(1, 1);
    blank.fill(Qt::transparent);
    m_resources.insert(QStringLiteral("kvblank:"), blank);
    connect(document()->documentLayout(),
            &QAbstractTextDocumentLayout::documentSizeChanged,
            this,
            [this] { fitHeight(); });
}

void HtmlRichTextBlock::setFragment(const QString &html, const QString &styleSheet)
{
    document()->setDefaultStyleSheet(styleSheet);
    setHtml(html);
    m_naturalWidth = -1;
    fitHeight();
}

void HtmlRichTextBlock::addPicture(const QString &name, const QVariant &picture)
{
    m_resources.insert(name, picture);
    document()->addResource(QTextDocument::ImageResource, QUrl(name), picture);
    document()->markContentsDirty(0, document()->characterCount());
    m_naturalWidth = -1;
    updateGeometry();
    fitHeight();
}

QSize HtmlRichTextBlock::sizeHint() const
{
    if (m_naturalWidth < 0) {
        std::unique_ptr<QTextDocument> copy(document()->clone());
        copy->setTextWidth(-1);
        m_naturalWidth = int(std::ceil(copy->idealWidth())) + 2 * frameWidth() + 1;
    }
    return {m_naturalWidth, height()};
}

QSize HtmlRichTextBlock::minimumSizeHint() const
{
    return {0, height()};
}

QVariant HtmlRichTextBlock::loadResource(int type, const QUrl &name)
{
    Q_UNUSED(type)
    // Never the file system or the network: only what the renderer registered.
    return m_resources.value(name.toString());
}

void HtmlRichTextBlock::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    fitHeight();
}

void HtmlRichTextBlock::fitHeight()
{
    document()->setTextWidth(viewport()->width());
    const int h = int(std::ceil(document()->size().height())) + 2 * frameWidth();
    if (h != height())
        setFixedHeight(h);
}
