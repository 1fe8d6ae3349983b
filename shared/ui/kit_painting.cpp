/*
 * Breaks text into a capped number of lines with Qt's text layout and paints them as one aligned
 * block. Painting and counting share the same wrapping routine, so a control sized by the line
 * count gets the lines that are later painted, provided font, width and cap are the same.
 */
#include "shared/ui/kit_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <vector>

namespace {

// Empty text gives one empty line, so it still takes a line's height. The cap must be at least 1:
// the cut is made when maxLines - 1 lines are stored, which a cap of 0 would never match.
std::vector<QString> wrap(const QString &text, const QFont &font, qreal width, int maxLines)
{
    std::vector<QString> lines;
    const QFontMetricsF fm(font);
    const QStringList paragraphs = QString(text)
                                           .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                           .split(QLatin1Char('\n'));
    for (int p = 0; p < paragraphs.size(); ++p) {
        const QString &para = paragraphs.at(p);
        QTextLayout layout(para, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        bool any = false;
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            // The width must be set before the line's length is read, because setting it is what
            // finds the break.
            line.setLineWidth(width);
            any = true;
            if (int(lines.size()) == maxLines - 1) {
                // The rest of the text goes on the last line, cut.
                QString rest = para.mid(line.textStart());
                // Later paragraphs are joined with spaces: "a", "b" and "c" on separate lines with
                // a cap of 2 give "a" and "b c…".
                for (int q = p + 1; q < paragraphs.size(); ++q)
                    rest += QLatin1Char(' ') + paragraphs.at(q);
                const bool more = line.textStart() + line.textLength() < para.size()
                                  || p + 1 < paragraphs.size();
                // Appending the ellipsis first shows that text was cut even when the joined rest
                // fits the width.
                lines.push_back(
                        more ? fm.elidedText(rest + QStringLiteral("…"), Qt::ElideRight, width)
                             : rest);
                layout.endLayout();
                return lines;
            }
            lines.push_back(para.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
        if (!any)
            lines.push_back(QString());
    }
    return lines;
}

} // namespace

qreal KitPainting::paintText(QPainter &painter,
                             const QRectF &rect,
                             const QString &text,
                             const QFont &font,
                             const QColor &color,
                             int maxLines,
                             Qt::Alignment align)
{
    const auto lines = wrap(text, font, rect.width(), qMax(1, maxLines));
    const QFontMetricsF fm(font);
    const qreal height = fm.lineSpacing() * qreal(lines.size());
    qreal y = rect.top();
    // Vertical alignment moves the whole block: three lines of 20 in a rectangle 100 high start 20
    // below its top when centred.
    if (align & Qt::AlignVCenter)
        y = rect.top() + (rect.height() - height) / 2;
    else if (align & Qt::AlignBottom)
        y = rect.bottom() - height;
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    const Qt::Alignment horizontal = align & Qt::AlignHorizontal_Mask;
    for (const QString &line : lines) {
        painter.drawText(QRectF(rect.left(), y, rect.width(), fm.lineSpacing()),
                         int(horizontal | Qt::AlignVCenter),
                         line);
        y += fm.lineSpacing();
    }
    painter.restore();
    return height;
}

int KitPainting::lineCount(const QString &text, const QFont &font, qreal width, int maxLines)
{
    return int(wrap(text, font, width, qMax(1, maxLines)).size());
}
