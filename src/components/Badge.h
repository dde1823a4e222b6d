#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPainterPath>

class QPainter;

// The program's badge, in the logo and as its icon: an orange tile holding
// the corner of a times table, a dark cell with the multiplication sign and
// the products of 2 and 3 beside their factors. Even at 16 pixels it reads as
// a table of numbers, never as a close button.
namespace Badge {

// One shape of the badge: filled, outlined, or drawn as a line.
struct Part
{
    QPainterPath path;
    QColor fill;         // invalid: not filled
    QColor line;         // invalid: no line
    qreal lineWidth = 0;
};

// The shapes of a badge with the given side, its top left corner at the
// origin. The numbers are written from the size where they can be read.
QList<Part> parts(qreal side);

void draw(QPainter &painter, const QList<Part> &parts);

// The badge as an SVG document of the given side, with a margin around it,
// shape for shape.
QByteArray svg(int side, qreal margin);

} // namespace Badge
