/*
 * Lays out the multiplication grid page as report items in millimetres: a title, a date label and
 * field, a table of shaded headers and products, and an address line. Each cell is an equal share
 * of Picture, split into Rows by Columns; rules are given in screen pixels and converted to
 * millimetres.
 */
#include "TRPrintGrid.h"

#include "WorksheetLook.h"

using namespace Qt::StringLiterals;

namespace {

// One pixel at 96 per inch in millimetres, so a 2-pixel border is about 0.53 mm.
constexpr qreal MmPerPixel = 25.4 / 96;
constexpr int CellBorder = 2;    // pixels
constexpr int HeaderBorder = 3;  // pixels, between the headers and the products
constexpr qreal NumberSize = 12; // points

} // namespace

QRectF TRPrintGrid::cell(int row, int column)
{
    const qreal width = Picture.width() / Columns;
    const qreal height = Picture.height() / Rows;
    return QRectF(Picture.left() + column * width, Picture.top() + row * height, width, height);
}

TRPrintGrid::TRPrintGrid(Cells cells)
{
    using namespace WorksheetLook;
    // A long title is set smaller rather than run into the date.
    addLabel(u"QRGridCaption"_s, QRectF(20.6, 18.5, 0, 0), title(14)).maxWidth = 128.5 - 20.6 - 3;
    const QPointF date(168.2, 20.6);
    // The label is capped at 168.2 - 128.5 - 1 = 38.7 mm, so it ends 1 mm before the date field.
    addLabel(DateText, QRectF(128.5, 20.3, 0, 0), arial(10)).maxWidth = date.x() - 128.5 - 1;
    add(dateField(date));
    addGrid(cells);
    addLabel(Address, QRectF(98.4, 182.6, 0, 0), arial(10), Qt::AlignLeft,
             u"Numerillo: "_s + WebAddress);
}

void TRPrintGrid::addGrid(Cells cells)
{
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            if (row == 0 && column == 0)
                continue; // the corner stays empty
            const bool header = row == 0 || column == 0;
            // Column headers show column + 1 and row headers the row, so row 3, column 4 shows 3 ×
            // 5 = 15.
            const int number = header ? (row == 0 ? column + 1 : row) : row * (column + 1);
            const QRectF box = cell(row, column);
            if (header) {
                ReportItem shade;
                shade.kind = ReportItem::Kind::Shade;
                shade.name = u"Shade%1_%2"_s.arg(row).arg(column);
                shade.box = box;
                add(shade);
            }
            // An empty grid keeps its headers and shading but leaves the products out.
            if (!header && cells == Cells::Empty)
                continue;
            addLabel(u"Cell%1_%2"_s.arg(row).arg(column), box,
                     WorksheetLook::arial(NumberSize, header), Qt::AlignCenter, QString::number(number));
        }
    }

    // The inner borders, then the outline, which cuts across the corner.
    const QPointF corner = cell(1, 1).topLeft();
    // Loops start at 2: the line at index 1 is the thicker header border drawn below, and the line
    // at index 0 belongs to the outline.
    for (int row = 2; row < Rows; ++row)
        addRule(cell(row, 0).topLeft(), cell(row, Columns - 1).topRight(), CellBorder);
    for (int column = 2; column < Columns; ++column)
        addRule(cell(0, column).topLeft(), cell(Rows - 1, column).bottomLeft(), CellBorder);
    addRule(QPointF(Picture.left(), corner.y()), QPointF(Picture.right(), corner.y()), HeaderBorder);
    addRule(QPointF(corner.x(), Picture.top()), QPointF(corner.x(), Picture.bottom()), HeaderBorder);

    addRule(QPointF(corner.x(), Picture.top()), Picture.topRight(), CellBorder);
    addRule(Picture.topRight(), Picture.bottomRight(), CellBorder);
    addRule(Picture.bottomRight(), Picture.bottomLeft(), CellBorder);
    addRule(Picture.bottomLeft(), QPointF(Picture.left(), corner.y()), CellBorder);
    addRule(QPointF(Picture.left(), corner.y()), QPointF(corner.x(), Picture.top()), CellBorder);
}

void TRPrintGrid::addRule(const QPointF &from, const QPointF &to, int pixels)
{
    ReportItem rule;
    rule.kind = ReportItem::Kind::Rule;
    rule.rule = QLineF(from, to);
    // A 3-pixel header border becomes about 0.79 mm.
    rule.ruleWidth = pixels * MmPerPixel;
    add(rule);
}
