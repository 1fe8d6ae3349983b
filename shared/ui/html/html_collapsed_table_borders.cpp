#include "shared/ui/html/html_collapsed_table_borders.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QtMath>

#include <cmath>
#include <map>
#include <tuple>

namespace {

using Edge = HtmlCollapsedTableBorders::Edge;
constexpr Edge kTop = HtmlCollapsedTableBorders::Top;
constexpr Edge kRight = HtmlCollapsedTableBorders::Right;
constexpr Edge kBottom = HtmlCollapsedTableBorders::Bottom;
constexpr Edge kLeft = HtmlCollapsedTableBorders::Left;
constexpr Edge kNoEdge = HtmlCollapsedTableBorders::EdgeCount;
constexpr Edge kEdges[] = {kTop, kRight, kBottom, kLeft};

// Qt keeps lengths in 26.6 fixed point: a value is cut to 1/64 and rounded to whole pixels.
double toFixed(double v)
{
    return int(v * 64) / 64.0;
}

double roundFixed(double v)
{
    return ((int(v * 64) + 32) & -64) / 64.0;
}

// Lengths that fixed point holds exactly: the arithmetic below then matches Qt's bit for bit.
bool isExact(double v)
{
    return std::isfinite(v) && v * 64 == std::floor(v * 64);
}

Edge opposite(Edge e)
{
    return Edge((e + 2) % 4);
}

bool isVertical(Edge e)
{
    return e % 2 > 0; // the left and right edges
}

bool isSameAxis(Edge a, Edge b)
{
    return a == b || a == opposite(b);
}

// A cell's format property for one side: the edge's width, style and brush, the padding.
enum Facet { Width, Style, Brush, Padding };

QTextFormat::Property property(Facet facet, Edge e)
{
    using F = QTextFormat;
    static constexpr QTextFormat::Property p[][HtmlCollapsedTableBorders::EdgeCount] = {
            {F::TableCellTopBorder,
             F::TableCellRightBorder,
             F::TableCellBottomBorder,
             F::TableCellLeftBorder},
            {F::TableCellTopBorderStyle,
             F::TableCellRightBorderStyle,
             F::TableCellBottomBorderStyle,
             F::TableCellLeftBorderStyle},
            {F::TableCellTopBorderBrush,
             F::TableCellRightBorderBrush,
             F::TableCellBottomBorderBrush,
             F::TableCellLeftBorderBrush},
            {F::TableCellTopPadding,
             F::TableCellRightPadding,
             F::TableCellBottomPadding,
             F::TableCellLeftPadding},
    };
    return p[facet][e];
}

// One cell edge as the collapsed layout weighs it against the edges that meet it.
struct EdgeData
{
    enum Class { Invalid, None, Grid, TableBorder, Explicit };
    double width = 0;
    int row = -1;
    int column = -1;
    Edge edge = kNoEdge;
    Class edgeClass = Invalid;
};

bool operator<(const EdgeData &a, const EdgeData &b)
{
    if (a.width != b.width)
        return a.width < b.width;
    if (a.edgeClass != b.edgeClass)
        return a.edgeClass < b.edgeClass;
    if (a.edge == kTop && b.edge == kBottom)
        return true;
    if (a.edge == kBottom && b.edge == kTop)
        return false;
    return a.edge == kLeft && b.edge == kRight;
}

const EdgeData &wider(const EdgeData &a, const EdgeData &b)
{
    return a < b ? b : a;
}

} // namespace

// The collapsed layout's rules for the edges of a table without spans.
struct HtmlCollapsedTableBorders::Cells
{
    const Table &t;

    const CellKind &kind(int row, int column) const
    {
        return t.kinds[size_t(t.kindOf[size_t(row * t.columns + column)])];
    }

    bool contains(int row, int column) const
    {
        return row >= 0 && column >= 0 && row < t.rows && column < t.columns;
    }

    EdgeData cellEdge(int row, int column, Edge e) const
    {
        if (!contains(row, column))
            return {};
        const EdgeStyle &s = kind(row, column).edges[e];
        if (!s.isExplicit)
            return {0, row, column, e, EdgeData::None};
        return {s.width, row, column, e, EdgeData::Explicit};
    }

    static void step(int &row, int &column, Edge e)
    {
        switch (e) {
        case kTop:
            --row;
            break;
        case kBottom:
            ++row;
            break;
        case kLeft:
            --column;
            break;
        default:
            ++column;
            break;
        }
    }

    // The wider of a cell's edge and its neighbour's (no spans: no third cell to look at).
    EdgeData axisEdge(int row, int column, Edge e) const
    {
        int r = row, c = column;
        step(r, c, e);
        return wider(cellEdge(row, column, e), cellEdge(r, c, opposite(e)));
    }

    void checkJoinedEdge(int row,
                         int column,
                         Edge competingEdge,
                         const EdgeData &edgeData,
                         bool couldHaveContinuation,
                         EdgeData *maxCompeting,
                         EdgeData *maxOrthogonal) const
    {
        const EdgeData competing = axisEdge(row, column, competingEdge);
        if (edgeData < competing) {
            *maxCompeting = competing;
        } else if (competing.width == edgeData.width) {
            if ((isSameAxis(edgeData.edge, competingEdge) && couldHaveContinuation)
                || (!isVertical(edgeData.edge) && isVertical(competingEdge)))
                *maxCompeting = competing;
        }
        if (maxOrthogonal && competing.width > maxOrthogonal->width)
            *maxOrthogonal = competing;
    }

    // How far an edge's end moves so that edges meeting in a corner do not overlap.
    double anchorOffset(int row,
                        int column,
                        const EdgeData &edgeData,
                        Edge orthogonal,
                        bool couldHaveContinuation) const
    {
        EdgeData maxCompeting;
        EdgeData maxOrthogonal;
        checkJoinedEdge(row, column, orthogonal, edgeData, false, &maxCompeting, &maxOrthogonal);
        int r = row, c = column;
        step(r, c, orthogonal);
        if (contains(r, c))
            checkJoinedEdge(
                    r, c, edgeData.edge, edgeData, couldHaveContinuation, &maxCompeting, nullptr);
        r = row;
        c = column;
        step(r, c, edgeData.edge);
        if (contains(r, c))
            checkJoinedEdge(r, c, orthogonal, edgeData, false, &maxCompeting, &maxOrthogonal);
        const double offset = maxOrthogonal.width / 2;
        return maxCompeting < edgeData ? -offset : offset;
    }

    void drawEdge(QPainter *painter, int row, int column, const QRectF &rect, Edge e) const
    {
        const EdgeData edgeData = axisEdge(row, column, e);
        if (edgeData.width == 0)
            return;
        const EdgeStyle &style = kind(edgeData.row, edgeData.column).edges[edgeData.edge];
        if (!style.solid)
            return;
        QBrush brush = style.brush;
        if (brush.style() == Qt::NoBrush)
            brush = Qt::black;
        const double w = edgeData.width;
        double wh = 0;
        double wv = 0;
        QPointF p1, p2;
        switch (e) {
        case kTop:
            wv = w;
            p1 = rect.topLeft()
                 + QPointF(qFloor(anchorOffset(row, column, edgeData, kLeft, false)), 0);
            p2 = rect.topRight()
                 + QPointF(-qCeil(anchorOffset(row, column, edgeData, kRight, true)), 0);
            p1 += QPointF(0, -qCeil(w / 2));
            p2 += QPointF(0, -qCeil(w / 2));
            break;
        case kBottom:
            wv = w;
            p1 = rect.bottomLeft()
                 + QPointF(qFloor(anchorOffset(row, column, edgeData, kLeft, false)), -wv);
            p2 = rect.bottomRight()
                 + QPointF(-qCeil(anchorOffset(row, column, edgeData, kRight, true)), -wv);
            p1 += QPointF(0, qFloor(w / 2));
            p2 += QPointF(0, qFloor(w / 2));
            break;
        case kLeft:
            wh = w;
            p1 = rect.topLeft()
                 + QPointF(0, qFloor(anchorOffset(row, column, edgeData, kTop, false)));
            p2 = rect.bottomLeft()
                 + QPointF(0, -qCeil(anchorOffset(row, column, edgeData, kBottom, true)));
            p1 += QPointF(-qCeil(w / 2), 0);
            p2 += QPointF(-qCeil(w / 2), 0);
            break;
        default:
            wh = w;
            p1 = rect.topRight()
                 + QPointF(-wh, qFloor(anchorOffset(row, column, edgeData, kTop, false)));
            p2 = rect.bottomRight()
                 + QPointF(-wh, -qCeil(anchorOffset(row, column, edgeData, kBottom, true)));
            p1 += QPointF(qFloor(w / 2), 0);
            p2 += QPointF(qFloor(w / 2), 0);
            break;
        }
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(brush);
        painter->drawRect(QRectF(p1.x(), p1.y(), p2.x() + wh - p1.x(), p2.y() + wv - p1.y()));
        painter->restore();
    }

    double padding(int row, int column, Edge e) const
    {
        return kind(row, column).padding[e] + toFixed(axisEdge(row, column, e).width / 2);
    }
};

// The cells' places as laid out, read back from where the layout put their text.
struct HtmlCollapsedTableBorders::Geometry : Cells
{
    QTextDocument *document;
    QAbstractTextDocumentLayout *layout;
    QPointF position; // of the table in the document
    QSizeF size;
    std::vector<double> columnLeft;
    double right = 0;
    double bottom = 0;

    // Where the layout put the cell's content: the table's position plus the cell's.
    QPointF contentOrigin(int row, int column) const
    {
        const QTextBlock block = document->findBlock(t.table->cellAt(row, column).firstPosition());
        return layout->blockBoundingRect(block).topLeft() - block.layout()->position();
    }

    double rowTop(int row) const
    {
        if (row >= t.rows)
            return bottom;
        const int column = t.probeColumn[size_t(row)];
        return contentOrigin(row, column).y() - position.y() - padding(row, column, kTop);
    }

    Geometry(const Table &table, QTextDocument *doc)
        : Cells{table}
        , document(doc)
        , layout(doc->documentLayout())
    {
        const double x
                = contentOrigin(0, 0).x() - (t.leftMargin + t.padding) - padding(0, 0, kLeft);
        const int probe = t.probeColumn.front();
        const double y
                = contentOrigin(0, probe).y() - (t.topMargin + t.padding) - padding(0, probe, kTop);
        position = QPointF(x, y);
        size = layout->frameBoundingRect(t.table).size();
        columnLeft.resize(size_t(t.columns));
        for (int c = 0; c < t.columns; ++c)
            columnLeft[size_t(c)] = contentOrigin(0, c).x() - x - padding(0, c, kLeft);
        right = size.width() - 2 * t.padding - t.rightMargin;
        bottom = size.height() - 2 * t.padding - t.bottomMargin;
    }
};

void HtmlCollapsedTableBorders::adopt(QTextDocument *document)
{
    m_tables.clear();
    if (document->pageSize().height() > 0)
        return; // pages would split rows and repeat headers
    QTextCursor cursor(document);
    bool editing = false;
    const QList<QTextFrame *> frames = document->rootFrame()->childFrames();
    for (QTextFrame *frame : frames) {
        auto *table = qobject_cast<QTextTable *>(frame);
        Table t;
        if (!table || !describe(document, table, t))
            continue;
        if (!editing) {
            cursor.beginEditBlock();
            editing = true;
        }
        takeOver(table, t);
        m_tables.push_back(std::move(t));
    }
    if (editing)
        cursor.endEditBlock();
}

bool HtmlCollapsedTableBorders::describe(QTextDocument *document, QTextTable *table, Table &t)
{
    const QTextTableFormat format = table->format();
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    // A table placed by its width (centred, to the right, floating) would move: the table
    // laid out here reports itself narrower than the collapsed one.
    if (!format.borderCollapse() || format.border() != 0
        || format.position() != QTextFrameFormat::InFlow || (align != 0 && align != Qt::AlignLeft)
        || format.height().type() != QTextLength::VariableLength)
        return false;
    // Pictures in the text stand in frames of their own, empty and in the flow: those lie
    // within their cells. Any other frame (a table in a cell, a float) might not.
    const QList<QTextFrame *> inside = table->childFrames();
    for (const QTextFrame *frame : inside)
        if (frame->firstPosition() <= frame->lastPosition()
            || frame->frameFormat().position() != QTextFrameFormat::InFlow)
            return false;
    const double lengths[] = {format.padding(),
                              format.cellPadding(),
                              format.topMargin(),
                              format.bottomMargin(),
                              format.leftMargin(),
                              format.rightMargin()};
    for (const double v : lengths)
        if (!isExact(v))
            return false;
    t.table = table;
    t.rows = table->rows();
    t.columns = table->columns();
    const QList<QTextFormat> formats = document->allFormats();
    std::map<int, int> kindByFormat;
    t.kindOf.resize(size_t(t.rows * t.columns));
    t.formatOf.resize(t.kindOf.size());
    for (int r = 0; r < t.rows; ++r) {
        for (int c = 0; c < t.columns; ++c) {
            const int index = table->cellAt(r, c).tableCellFormatIndex();
            const auto [it, added] = kindByFormat.try_emplace(index, int(t.kinds.size()));
            if (added) {
                const QTextTableCellFormat f = formats.value(index).toTableCellFormat();
                if (f.tableCellRowSpan() != 1 || f.tableCellColumnSpan() != 1)
                    return false;
                CellKind kind;
                for (const Edge e : kEdges) {
                    const QVariant padding = f.property(property(Padding, e));
                    kind.padding[e]
                            = toFixed(padding.isNull() ? format.cellPadding() : padding.toReal());
                    if (!padding.isNull() && !isExact(padding.toReal()))
                        return false;
                    if (!f.hasProperty(property(Style, e)))
                        continue;
                    const int style = f.intProperty(property(Style, e));
                    if (style != QTextFrameFormat::BorderStyle_Solid
                        && style != QTextFrameFormat::BorderStyle_None)
                        return false;
                    EdgeStyle &s = kind.edges[e];
                    s.isExplicit = true;
                    s.solid = style == QTextFrameFormat::BorderStyle_Solid;
                    // Qt's width for a style without one.
                    s.width = f.hasProperty(property(Width, e))
                                      ? f.property(property(Width, e)).toDouble()
                                      : 3;
                    if (!(s.width >= 0) || !isExact(s.width / 2))
                        return false;
                    s.brush = f.brushProperty(property(Brush, e));
                }
                const auto v = f.verticalAlignment();
                kind.topAligned
                        = v != QTextCharFormat::AlignMiddle && v != QTextCharFormat::AlignBottom;
                t.kinds.push_back(kind);
            }
            t.kindOf[size_t(r * t.columns + c)] = it->second;
            t.formatOf[size_t(r * t.columns + c)] = index;
        }
    }
    t.probeColumn.assign(size_t(t.rows), -1);
    for (int r = 0; r < t.rows; ++r) {
        for (int c = 0; c < t.columns && t.probeColumn[size_t(r)] < 0; ++c)
            if (t.kinds[size_t(t.kindOf[size_t(r * t.columns + c)])].topAligned)
                t.probeColumn[size_t(r)] = c;
        if (t.probeColumn[size_t(r)] < 0)
            return false; // no row top to read back
    }
    // The collapsed layout's outer border: half the widest outermost cell edge.
    const Cells cells{t};
    double outer[EdgeCount] = {};
    for (int r = 0; r < t.rows; ++r) {
        for (int c = 0; c < t.columns; ++c) {
            for (const Edge e : kEdges) {
                const bool outermost = (e == kTop && r == 0) || (e == kBottom && r == t.rows - 1)
                                       || (e == kLeft && c == 0)
                                       || (e == kRight && c == t.columns - 1);
                if (outermost)
                    outer[e] = qMax(outer[e], cells.cellEdge(r, c, e).width);
            }
        }
    }
    for (const Edge e : kEdges)
        t.outer[e] = roundFixed(outer[e] / 2);
    // The table laid out here ends short of the collapsed one by the outer borders, and a
    // table wider than the page sets the clip of the page's text: the text of the last
    // column must stay clear of that end.
    const double end
            = 2 * roundFixed(format.padding()) + roundFixed(format.rightMargin()) - t.outer[kLeft];
    for (int r = 0; r < t.rows; ++r)
        if (cells.padding(r, t.columns - 1, kRight) < -end)
            return false;
    return true;
}

void HtmlCollapsedTableBorders::takeOver(QTextTable *table, Table &t)
{
    const Cells cells{t};
    // The layout here has no outer border: margins and a padding take its place, chosen so
    // that the columns get the same width to share, the cells the same places and the table
    // the same height; the padding also makes a table that overflows overflow here too.
    const double sides = t.outer[kLeft] + t.outer[kRight];
    QTextTableFormat format = table->format();
    const QTextTableFormat original = format;
    format.setBorderCollapse(false);
    format.setCellSpacing(0);
    format.clearBackground(); // the collapsed layout draws no table background
    format.setPadding(original.padding() - sides);
    format.setTopMargin(original.topMargin() + t.outer[kTop] + sides);
    format.setBottomMargin(original.bottomMargin() + t.outer[kBottom] + 2 * sides);
    format.setLeftMargin(original.leftMargin() + t.outer[kLeft] + sides);
    format.setRightMargin(original.rightMargin() + t.outer[kRight] + sides);
    t.padding = roundFixed(format.padding());
    t.topMargin = roundFixed(format.topMargin());
    t.bottomMargin = roundFixed(format.bottomMargin());
    t.leftMargin = roundFixed(format.leftMargin());
    t.rightMargin = roundFixed(format.rightMargin());
    table->setFormat(format);

    // The cells lose their borders and are padded instead by what the collapsed layout pads
    // them with: half of each collapsed edge. A cell format without borders is also quicker
    // to copy, which the layout does at every look-up.
    const QList<QTextFormat> formats = table->document()->allFormats();
    std::map<std::tuple<int, double, double, double, double>, QTextTableCellFormat> made;
    for (int r = 0; r < t.rows; ++r) {
        for (int c = 0; c < t.columns; ++c) {
            double padding[EdgeCount];
            for (const Edge e : kEdges)
                padding[e] = cells.padding(r, c, e);
            const int index = t.formatOf[size_t(r * t.columns + c)];
            const auto key = std::make_tuple(index, padding[0], padding[1], padding[2], padding[3]);
            auto it = made.find(key);
            if (it == made.end()) {
                QTextTableCellFormat f = formats.value(index).toTableCellFormat();
                for (const Edge e : kEdges) {
                    f.clearProperty(property(Width, e));
                    f.clearProperty(property(Style, e));
                    f.clearProperty(property(Brush, e));
                    f.setProperty(property(Padding, e), padding[e]);
                }
                it = made.emplace(key, f).first;
            }
            table->cellAt(r, c).setFormat(it->second);
        }
    }
}

void HtmlCollapsedTableBorders::draw(QPainter *painter,
                                     const QRectF &clip,
                                     QTextDocument *document) const
{
    for (const Table &t : m_tables)
        if (t.table)
            drawTable(painter, clip, document, t);
}

void HtmlCollapsedTableBorders::drawTable(QPainter *painter,
                                          const QRectF &clip,
                                          QTextDocument *document,
                                          const Table &t)
{
    const Geometry g(t, document);
    // Qt draws a table at a whole pixel, and every cell border within the cell's whole pixels.
    const QPointF off = QPointF(g.position.toPoint());
    if (off.y() > clip.bottom() + 1 || off.y() + g.size.height() < clip.top() - 1)
        return;
    // The first row whose bottom reaches the clip, by halving: a row's top is a look-up.
    int low = 0;
    int high = t.rows - 1;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (off.y() + g.rowTop(mid + 1) < clip.top() - 1)
            low = mid + 1;
        else
            high = mid;
    }
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing);
    double top = g.rowTop(low);
    for (int r = low; r < t.rows && off.y() + top <= clip.bottom() + 1; ++r) {
        const double next = g.rowTop(r + 1);
        for (int c = 0; c < t.columns; ++c) {
            const double left = g.columnLeft[size_t(c)];
            const double right = c + 1 < t.columns ? g.columnLeft[size_t(c + 1)] : g.right;
            const QRectF cell = QRectF(left, top, right - left, next - top).translated(off);
            const QRectF rect(cell.toRect());
            g.drawEdge(painter, r, c, rect, kTop);
            g.drawEdge(painter, r, c, rect, kLeft);
            g.drawEdge(painter, r, c, rect, kRight);
            g.drawEdge(painter, r, c, rect, kBottom);
        }
        top = next;
    }
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
}
