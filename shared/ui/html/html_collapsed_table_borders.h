#pragma once

#include <QBrush>
#include <QPointer>
#include <QTextTable>
#include <QTextTableFormat>

#include <vector>

class QPainter;
class QRectF;
class QTextDocument;

// Qt lays a table with collapsed borders out slowly: every cell edge is weighed against its
// neighbours' again and again, each look-up a search through the document. A table this class
// takes over is laid out without borders, its cells padded by what the collapsed layout pads
// them with (half of each edge) and its margins set to put the cells where the collapsed layout
// puts them; its borders are then drawn by the collapsed layout's own rules, so that the table
// looks the same pixel for pixel. Tables outside those rules (spanned cells, tables or floats
// inside, a table border, border styles other than solid, ...) keep Qt's layout.
class HtmlCollapsedTableBorders
{
public:
    // Takes over the tables of `document` that it can; call right after the text is set.
    void adopt(QTextDocument *document);
    void clear() { m_tables.clear(); }
    // Draws the borders of the tables taken over that cross `clip`, after the document.
    void draw(QPainter *painter, const QRectF &clip, QTextDocument *document) const;

    // Order and numbering of Qt's edges (QCss::Edge).
    enum Edge { Top, Right, Bottom, Left, EdgeCount };

private:
    struct EdgeStyle
    {
        double width = 0;
        bool isExplicit = false;
        bool solid = false;
        QBrush brush;
    };
    struct CellKind
    {
        EdgeStyle edges[EdgeCount];
        double padding[EdgeCount] = {};
        bool topAligned = true;
    };
    struct Table
    {
        QPointer<QTextTable> table;
        int rows = 0;
        int columns = 0;
        std::vector<int> kindOf;   // by row * columns + column
        std::vector<int> formatOf; // the cell's format before it was taken over
        std::vector<CellKind> kinds;
        std::vector<int> probeColumn; // a cell of the row whose text starts at its top
        double outer[EdgeCount] = {}; // the collapsed layout's outer border widths
        double padding = 0;           // as laid out now
        double rightMargin = 0;
        double bottomMargin = 0;
        double leftMargin = 0;
        double topMargin = 0;
    };
    struct Cells;
    struct Geometry;

    static bool describe(QTextDocument *document, QTextTable *table, Table &out);
    static void takeOver(QTextTable *table, Table &t);
    static void drawTable(QPainter *painter,
                          const QRectF &clip,
                          QTextDocument *document,
                          const Table &t);

    std::vector<Table> m_tables;
};
