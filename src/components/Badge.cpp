/*
 * Builds the program's multiplication badge as a list of painter paths: an orange rounded tile, a
 * three-by-three grid of cells with a times sign in the corner, the factors 2 and 3 along the top
 * and side, and their products inside. draw() paints that list, and svg() writes the same list as
 * an SVG document, so the pixmap and the vector icon share one layout. Numbers are outlines of
 * Arial Bold glyphs, so the SVG carries no text or font.
 */
#include "Badge.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QColor TileFill(246, 140, 30);
const QColor TileRim(176, 78, 0);
const QColor SignCell(40, 50, 120);
const QColor FactorCell(255, 210, 80);
const QColor ProductCell(Qt::white);
const QColor Ink(50, 35, 20);

// Below this cell size a number would be a blur.
constexpr qreal SmallestWrittenCell = 11;

// A filled shape with no outline; an invalid line colour means no pen.
Badge::Part filled(const QPainterPath &path, const QColor &fill)
{
    return {path, fill, QColor(), 0};
}

QPainterPath roundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A number centred in its cell, as the outline of its digits.
QPainterPath number(const QString &digits, const QRectF &cell)
{
    QFont font(u"Arial"_s);
    font.setBold(true);
    font.setPixelSize(std::max(1, int(cell.height() * 0.72)));
    QPainterPath path;
    // Centred on its ink bounds, not on font metrics, so digits sit in the middle of the cell
    // whatever their ascent.
    path.addText(0, 0, font, digits);
    const QRectF bounds = path.boundingRect();
    path.translate(cell.center() - bounds.center());
    return path;
}

QByteArray svgNumber(qreal value)
{
    // At most six significant digits, so 12.3456789 becomes 12.3457.
    return QByteArray::number(value, 'g', 6);
}

QByteArray svgPath(const QPainterPath &path)
{
    QByteArray data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QByteArray point = svgNumber(element.x) + ' ' + svgNumber(element.y);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            // Only the first move starts without a separating space.
            data += (data.isEmpty() ? "M" : " M") + point;
            break;
        case QPainterPath::LineToElement:
            data += " L" + point;
            break;
        // Qt stores a cubic curve as this element plus two CurveToDataElement points, so "C" is
        // followed by three points in all.
        case QPainterPath::CurveToElement:
            data += " C" + point;
            break;
        case QPainterPath::CurveToDataElement:
            data += ' ' + point;
            break;
        }
    }
    return data;
}

QByteArray svgColour(const QColor &colour)
{
    // A missing fill or line is written as "none".
    return colour.isValid() ? colour.name().toLatin1() : QByteArray("none");
}

} // namespace

namespace Badge {

// The badge is laid out on a grid of 16 units: a unit of margin, three
// cells of four units with a unit between them; at the sides icons are drawn
// at (16, 32, 48, 64, 128 pixels) every edge falls on a whole pixel.
QList<Part> parts(qreal side)
{
    QList<Part> shapes;
    // Side 48 gives unit 3, cell 12 and rim 1.5; side 32 gives unit 2, cell 8 and rim 1.
    const qreal unit = side / 16;
    // A rim from two units up; below, the tile's own edge is sharper.
    const qreal rim = unit >= 2 ? unit / 2 : 0;
    // The stroke is centred on the path, so insetting by half the rim keeps the outline within the
    // side-by-side square.
    const QRectF tile = QRectF(0, 0, side, side).adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
    // A zero rim has no outline colour, and draw() then uses no pen.
    shapes << Part{roundedRect(tile, unit * 2.5), TileFill, rim > 0 ? TileRim : QColor(), rim};

    const qreal cell = 4 * unit;
    const auto cellRect = [&](int row, int column) {
        // With side 48 the cells start at 3, 18 and 33 and end at 45, leaving one unit on the far
        // side.
        return QRectF(unit + column * (cell + unit), unit + row * (cell + unit), cell, cell);
    };
    // At side 48 the cell is 12 pixels, so numbers are drawn; at side 32 it is 8 pixels, so they
    // are not.
    const bool written = cell >= SmallestWrittenCell;
    // The factors 2 and 3 along the top and the side, their products inside.
    const char *const numbers[3][3] = {{"", "2", "3"}, {"2", "4", "6"}, {"3", "6", "9"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF rect = cellRect(row, column);
            const QColor colour = row == 0 && column == 0 ? SignCell
                                  : row == 0 || column == 0 ? FactorCell
                                                            : ProductCell;
            shapes << filled(roundedRect(rect, unit * 0.6), colour);
            // The corner cell holds the times sign, so it gets no number.
            if (written && (row || column))
                shapes << filled(number(QString::fromLatin1(numbers[row][column]), rect), Ink);
        }
    }
    const qreal inset = cell * 0.27;
    const QRectF sign = cellRect(0, 0).adjusted(inset, inset, -inset, -inset);
    QPainterPath cross;
    cross.moveTo(sign.topLeft());
    cross.lineTo(sign.bottomRight());
    cross.moveTo(sign.topRight());
    cross.lineTo(sign.bottomLeft());
    // A stroke with no fill, at least 0.9 wide so that it still shows on the smallest icons.
    shapes << Part{cross, QColor(), Qt::white, std::max(0.9, cell * 0.16)};
    return shapes;
}

void draw(QPainter &painter, const QList<Part> &parts)
{
    // Saving and restoring keeps the caller's pen, brush and hints unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Part &part : parts) {
        painter.setPen(part.line.isValid() ? QPen(part.line, part.lineWidth, Qt::SolidLine, Qt::RoundCap)
                                           : QPen(Qt::NoPen));
        painter.setBrush(part.fill.isValid() ? QBrush(part.fill) : QBrush(Qt::NoBrush));
        painter.drawPath(part.path);
    }
    painter.restore();
}

QByteArray svg(int side, qreal margin)
{
    const QByteArray size = svgNumber(side);
    QByteArray document = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size
                          + "\" viewBox=\"0 0 " + size + ' ' + size + "\">\n";
    // The parts are laid out at the side less both margins and then shifted by the margin, as
    // icon() does with its painter.
    for (const Part &part : parts(side - 2 * margin)) {
        // The even-odd rule matches QPainterPath's default fill, so the holes in digits such as 4,
        // 6 and 9 stay open in the SVG.
        document += "  <path d=\"" + svgPath(part.path.translated(margin, margin)) + "\" fill=\"" + svgColour(part.fill) + "\" fill-rule=\"evenodd\"";
        if (part.line.isValid())
            document += " stroke=\"" + svgColour(part.line) + "\" stroke-width=\"" + svgNumber(part.lineWidth)
                        + "\" stroke-linecap=\"round\"";
        document += "/>\n";
    }
    return document + "</svg>\n";
}

} // namespace Badge
