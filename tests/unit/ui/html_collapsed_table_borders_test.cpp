/*
 * Checks that the text block paints tables with collapsed borders pixel for pixel as Qt would.
 * Each sample takes two paths: blockDraws renders the block into a white image, and qtOwn lays the
 * same HTML and style sheet out in a plain QTextDocument and paints that. differingPixels then
 * compares the two images, while Drawn also carries which layout the block chose. The comparison
 * is fair only while both paths share width, clip, font and palette, so the plain document borrows
 * the last two from the block.
 */
#include "shared/ui/html/html_rich_text_block.h"
#include "shared/ui/html/kavrento_html_extension.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// arg replaces all places of the lowest marker at once, so a pattern with %1 twice gets the same
// row number in both.
QString rows(int count, const QString &pattern)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += pattern.arg(i);
    return out;
}

// Headers in the middle, wider and coloured edges, backgrounds, pictures, cells aligned to the
// middle and to the right, a padded table with margins: every rule of the collapsed borders.
QString mixedTable()
{
    QString html = QStringLiteral(
            "<p>Üst bilgi</p><table width=\"95%\" cellpadding=\"3\" style=\"margin: 4px; "
            "padding: 3px\"><tr><th>Kod</th><th>Ürün</th><th>Miktar</th></tr>");
    for (int i = 0; i < 90; ++i) {
        // The conditions overlap and the first match wins: row 35 divides by both 5 and 7 and gets
        // the red border, while row 7 gets the background.
        const QString first = i % 5 == 0   ? QStringLiteral(" style=\"border: 2px solid red\"")
                              : i % 7 == 0 ? QStringLiteral(" bgcolor=\"#ffeeaa\"")
                                           : QString();
        const QString second = i % 3 == 0 ? QStringLiteral(" valign=\"middle\"")
                               : i % 4 == 1
                                       ? QStringLiteral(" style=\"border-bottom: 3px solid blue\"")
                                       : QString();
        // Row 14 meets both tests and is aligned to the right; rows 3 and 25 get the green left
        // edge.
        const QString third = i % 6 == 2 ? QStringLiteral(" class=\"txtBig\" align=\"right\"")
                              : i % 11 == 3
                                      ? QStringLiteral(" style=\"border-left: 5px solid green\"")
                                      : QString();
        // The three-argument arg fills %1 to %3 in one pass, which leaves %4 and then %5 as the
        // lowest markers for the calls after it. Picture heights run from 5 to 13 pixels; row 8
        // gets 13.
        html += QStringLiteral("<tr><td%1>K-%4</td><td%2>Ürün açıklaması %4 <img src=\"kvblank:\" "
                               "width=\"7\" height=\"%5\"></td><td%3>%4 / 12</td></tr>")
                        .arg(first, second, third)
                        .arg(i)
                        .arg(5 + i % 9);
        // Adds a header row after rows 8, 25, 42, 59 and 76, so header cells also meet data cells
        // above and below them.
        if (i % 17 == 8)
            html += QStringLiteral("<tr><th>Ara</th><th>başlık</th><th>satırı</th></tr>");
    }
    return html + QStringLiteral("</table><p>Alt bilgi</p>");
}

struct Drawn
{
    QImage image;
    bool collapsed = true; // the text's first table laid out by Qt's collapsed layout
};

// One transparent pixel is enough: the img tags state the space to take up, and the picture adds
// no colour of its own.
QPixmap blank()
{
    QPixmap pixmap(1, 1);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// What Qt's own layout draws of the text at `width`, inside `clip`.
QImage qtOwn(const QString &html, const QString &css, const QWidget &like, int width, QRect clip)
{
    QTextDocument document;
    // Qt's default document margin would shift the text and narrow the room for it.
    document.setDocumentMargin(0);
    document.setUndoRedoEnabled(false);
    document.addResource(QTextDocument::ImageResource, QUrl("kvblank:"), blank());
    document.setDefaultFont(like.font());
    // The style sheet has to be set before setHtml, because Qt applies it while reading the HTML
    // and not to content already there.
    document.setDefaultStyleSheet(css);
    document.setHtml(html);
    document.setTextWidth(width);
    // A fractional height is rounded up, so 812.3 would give 813 rows. The block's heightForWidth
    // must arrive at the same number, or the images differ in size.
    QImage image(width, int(std::ceil(document.size().height())), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The painter's clip cuts off the ink, while context.clip tells the layout which part is
    // wanted. Outside the clip the image stays white.
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette = like.palette();
    // The layout takes its default ink from the Text role, so the widget's WindowText colour has
    // to be copied there.
    context.palette.setColor(QPalette::Text, like.palette().color(QPalette::WindowText));
    document.documentLayout()->draw(&painter, context);
    return image;
}

Drawn blockDraws(HtmlRichTextBlock &block, QRect clip)
{
    // render gets no flags below, so neither the window background nor child widgets are painted,
    // and whatever the block leaves untouched stays white as in qtOwn.
    QImage image(block.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // The region keeps its place: render puts its corner at the offset given.
    block.render(&image, clip.topLeft(), QRegion(clip), QWidget::RenderFlags());
    Drawn drawn{image, true};
    // Only the first table directly under the root frame counts; a text without one keeps the
    // default of true.
    for (QTextFrame *frame : block.document()->rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            drawn.collapsed = table->format().borderCollapse();
            break;
        }
    return drawn;
}

// A size mismatch gives -1, which fails the comparison with 0 just as a differing pixel does and
// keeps pixel() from reading outside the smaller image.
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

} // namespace

// A long text's tables with collapsed borders are laid out without Qt's collapsed layout and
// their borders drawn apart from it; the user sees the very same pixels, at every width, for
// the whole text and for any part of it that is painted again. Tables outside those rules keep
// Qt's layout.
TEST(HtmlCollapsedTableBorders, TablesLookAsQtDrawsThem)
{
    QWidget sized;
    sized.resize(450, 700);
    const QString css = KavrentoHtmlExtension::styleSheet(KavrentoHtmlExtension::getStyles(&sized));
    const QString cell = QStringLiteral("<tr><td>satır %1</td><td>ikinci hücre %1</td></tr>");
    const struct
    {
        const char *name;
        QString html;
        // When true, borderCollapse is expected to be switched off in the block's own document.
        bool takenOver;
    } cases[] = {
            {"mixed", mixedTable(), true},
            {"server list",
             QStringLiteral("<h3>Sipariş</h3><table width=\"100%\"><tr><th><a href=\"sort://kod/"
                            "asc\">Kod</a></th><th>Ürün</th></tr>")
                     + rows(120,
                            QStringLiteral("<tr><td><a href=\"satir_select://%1\">K-%1</a></td>"
                                           "<td class=\"txtSmall\">Ürün %1 <b>ADET</b></td></tr>"))
                     + QStringLiteral("</table>"),
             true},
            // Wider than narrow pages: the table overflows the page.
            {"too wide",
             QStringLiteral("<table width=\"100%\">") + rows(120, cell)
                     + QStringLiteral("<tr><td><img src=\"kvblank:\" width=\"320\" height=\"3\">"
                                      "</td><td>geniş</td></tr></table>"),
             true},
            {"spanned",
             QStringLiteral("<table>") + rows(120, cell)
                     + QStringLiteral("<tr><td colspan=\"2\">geniş</td></tr></table>"),
             false},
            {"dashed",
             QStringLiteral("<table><tr><td style=\"border: 1px dashed red\">x</td></tr>")
                     + rows(120, cell) + QStringLiteral("</table>"),
             false},
            {"table border",
             QStringLiteral("<table border=\"1\">") + rows(120, cell) + QStringLiteral("</table>"),
             false},
            {"centred",
             QStringLiteral("<table align=\"center\" width=\"80%\">") + rows(120, cell)
                     + QStringLiteral("</table>"),
             false},
            {"short",
             QStringLiteral("<table>") + rows(3, cell) + QStringLiteral("</table>"),
             false},
    };
    for (const auto &c : cases) {
        // The 320 pixel picture of the "too wide" case alone exceeds the first two widths. Eight
        // cases, three widths and four clips make 96 comparisons.
        for (const int width : {180, 300, 451}) {
            HtmlRichTextBlock block;
            block.setFragment(c.html, css);
            // A long text is measured at the width it has.
            block.resize(width, 1);
            const int height = block.heightForWidth(width);
            block.resize(width, height);
            // The whole page, a strip that can cut through rows, a box away from the edges, and
            // the last three pixel columns, where an overflowing table is cut off.
            const QRect clips[] = {QRect(0, 0, width, height),
                                   QRect(0, 137, width, 23),
                                   QRect(5, 400, 40, 300),
                                   QRect(width - 3, 0, 3, height)};
            for (const QRect &clip : clips) {
                const Drawn drawn = blockDraws(block, clip);
                // Equal pixels alone would not tell which layout was used, so the choice is
                // checked as well.
                EXPECT_EQ(drawn.collapsed, !c.takenOver) << c.name;
                EXPECT_EQ(differingPixels(drawn.image, qtOwn(c.html, css, block, width, clip)), 0)
                        << c.name << " at " << width << " in " << clip.x() << "," << clip.y() << " "
                        << clip.width() << "x" << clip.height();
            }
        }
    }
}
