/*
 * Checks the layout of the printed worksheet pages. It covers each item's position in millimetres,
 * fonts and alignment, the table blocks, the product grid and its blank form, the name line added
 * above a page, and that long texts stay within their space when painted. makePage chooses a
 * page-type constructor by name, and withNameLine adds NameLine::add on top of it. Pages are
 * inspected through ReportPage::item lookups and items(). Two tests render output: one measures
 * Arial line spacing on a QPdfWriter, and the other paints a single item onto an A4 image and
 * scans its pixels for the ink's horizontal extent.
 */
#include "lang/CaptionTexts.h"
#include "report/ReportPage.h"
#include "report/ReportPainter.h"
#include "worksheets/NameLine.h"
#include "worksheets/TRPrintAllWith.h"
#include "worksheets/TRPrintAllWithout.h"
#include "worksheets/TRPrintGrid.h"
#include "worksheets/TRPrintRandom.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QImage>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

// Lets ReportItem::Kind serve as a QTest data column.
Q_DECLARE_METATYPE(ReportItem::Kind)

namespace {

// Any name not matched here falls through to the filled grid, so "grid" gives TRPrintGrid().
ReportPage makePage(const QString &name)
{
    if (name == u"with")
        return TRPrintAllWith();
    if (name == u"without")
        return TRPrintAllWithout();
    if (name == u"random")
        return TRPrintRandom();
    if (name == u"blank grid")
        return TRPrintGrid(TRPrintGrid::Cells::Empty);
    return TRPrintGrid();
}

// The page with name lines, as the worksheets put them under the title.
ReportPage withNameLine(const QString &name)
{
    // The name line starts at the title's left edge. A name ending in "grid" uses QRGridCaption,
    // random uses QRRandomTitle, and the others use QROtherTitle.
    ReportPage page = makePage(name);
    const QString title = name == u"random" ? u"QRRandomTitle"_s
                          : name.endsWith(u"grid") ? u"QRGridCaption"_s
                                                   : u"QROtherTitle"_s;
    // Random passes 72, the number of questions, and nameLineMovesThePageDown expects a "____ /
    // 72" score item only there; 0 gives the other pages no score.
    NameLine::add(page, CaptionTexts(), page.item(title)->box.left(), name == u"random" ? 72 : 0);
    return page;
}

// Where an item ends on the page: a box of no height is one line of its font.
QRectF extent(const ReportItem &item)
{
    // A rule becomes its endpoints' bounding rectangle, normalized so that reversed endpoints
    // still give a non-negative size.
    if (item.kind == ReportItem::Kind::Rule)
        return QRectF(item.rule.p1(), item.rule.p2()).normalized();
    QRectF box = item.box;
    if (box.height() <= 0)
        box.setHeight(item.font.pointSize * 25.4 / 72 * 1.2);
    return box;
}

// Expected positions are given to a tenth of a millimetre, so any value that rounds to them lies
// within this distance.
constexpr qreal Tolerance = 0.05; // millimetres

bool near(qreal a, qreal b)
{
    // The comparison is strict, so a difference of exactly 0.05 fails.
    return std::abs(a - b) < Tolerance;
}

} // namespace

class tst_WorksheetPages : public QObject
{
    Q_OBJECT

private slots:
    void itemsStandWhereTheyBelong_data();
    void itemsStandWhereTheyBelong();
    void tableBlocks_data();
    void tableBlocks();
    void allItemsLieWithinTheMargins_data();
    void allItemsLieWithinTheMargins();
    void gridHoldsHeadersAndProducts();
    void blankGridHoldsHeadersOnly();
    void nameLineMovesThePageDown_data();
    void nameLineMovesThePageDown();
    void gridLinesAndCorner();
    void randomColumnsFitAboveTheFooter();
    void longTextsAreSetSmallerToFit_data();
    void longTextsAreSetSmallerToFit();
};

// Each row names a page and item, then gives its kind, box in millimetres, point size, bold,
// underline and alignment.
void tst_WorksheetPages::itemsStandWhereTheyBelong_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("item");
    QTest::addColumn<ReportItem::Kind>("kind");
    QTest::addColumn<QRectF>("box"); // a width or height of 0: grows with its text, one line high
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underlined");
    QTest::addColumn<int>("alignment");

    const auto label = ReportItem::Kind::Label;
    const auto date = ReportItem::Kind::Date;
    const int left = Qt::AlignLeft;
    const int right = Qt::AlignRight;
    QTest::newRow("with: title") << u"with"_s << u"QROtherTitle"_s << label << QRectF(20.6, 14.0, 0, 0) << 16.0 << true << true << left;
    // Right-aligned date texts end just before the date: on this page 124.3 + 50.8 = 175.1 mm
    // against the date at 176.2 mm.
    QTest::newRow("with: date text") << u"with"_s << u"QRDate"_s << label << QRectF(124.3, 12.1, 50.8, 0) << 10.0 << false << false << right;
    QTest::newRow("with: date") << u"with"_s << u"QRSysData1"_s << date << QRectF(176.2, 12.1, 0, 0) << 10.0 << false << false << left;
    QTest::newRow("with: address") << u"with"_s << u"QRLabel1"_s << label << QRectF(132.5, 18.5, 0, 0) << 10.0 << false << false << left;
    QTest::newRow("without: title") << u"without"_s << u"QROtherTitle"_s << label << QRectF(20.6, 12.4, 0, 0) << 16.0 << true << true << left;
    QTest::newRow("without: comment") << u"without"_s << u"QRComment"_s << label << QRectF(20.6, 19.0, 0, 0) << 10.0 << false << false << left;
    QTest::newRow("without: date text") << u"without"_s << u"QRDate"_s << label << QRectF(131.7, 12.9, 43.4, 0) << 10.0 << false << false << right;
    QTest::newRow("without: date") << u"without"_s << u"QRSysData1"_s << date << QRectF(175.9, 12.9, 0, 0) << 10.0 << false << false << left;
    QTest::newRow("without: address") << u"without"_s << u"QRLabel1"_s << label << QRectF(131.7, 18.5, 0, 0) << 10.0 << false << false << left;
    QTest::newRow("random: title") << u"random"_s << u"QRRandomTitle"_s << label << QRectF(16.3, 17.4, 0, 0) << 12.0 << true << true << left;
    QTest::newRow("random: comment") << u"random"_s << u"QRRandomComment"_s << label << QRectF(16.3, 23.8, 0, 0) << 10.0 << false << false << left;
    QTest::newRow("random: options") << u"random"_s << u"QROptions"_s << label << QRectF(156.1, 13.2, 0, 0) << 9.0 << true << true << left;
    QTest::newRow("random: crossing") << u"random"_s << u"QROptionCrossed"_s << label << QRectF(156.1, 17.4, 0, 0) << 9.0 << false << false << left;
    QTest::newRow("random: multiplier") << u"random"_s << u"QROptionMultiplier"_s << label << QRectF(156.1, 21.4, 0, 0) << 9.0 << false << false << left;
    QTest::newRow("random: operator") << u"random"_s << u"QRLabel2"_s << label << QRectF(156.1, 25.1, 0, 0) << 9.0 << false << false << left;
    // The three question columns share the same top, width and height and differ only in x, with
    // their lines set to the right.
    QTest::newRow("random: left column") << u"random"_s << u"QRMemo1"_s << ReportItem::Kind::Lines << QRectF(16.9, 34.9, 35.7, 227.5) << 11.0 << false << false << right;
    QTest::newRow("random: middle column") << u"random"_s << u"QRMemo2"_s << ReportItem::Kind::Lines << QRectF(82.5, 34.9, 35.7, 227.5) << 11.0 << false << false << right;
    QTest::newRow("random: right column") << u"random"_s << u"QRMemo3"_s << ReportItem::Kind::Lines << QRectF(152.4, 34.9, 35.7, 227.5) << 11.0 << false << false << right;
    QTest::newRow("random: address") << u"random"_s << u"QRLabel1"_s << label << QRectF(27.5, 261.7, 0, 0) << 10.0 << false << false << left;
    QTest::newRow("random: date text") << u"random"_s << u"QRDate"_s << label << QRectF(133.3, 262.5, 45.2, 0) << 10.0 << false << false << right;
    QTest::newRow("random: date") << u"random"_s << u"QRSysData1"_s << date << QRectF(179.4, 262.5, 0, 0) << 10.0 << false << false << left;
    QTest::newRow("grid: title") << u"grid"_s << u"QRGridCaption"_s << label << QRectF(20.6, 18.5, 0, 0) << 14.0 << true << true << left;
    QTest::newRow("grid: date text") << u"grid"_s << u"QRDate"_s << label << QRectF(128.5, 20.3, 0, 0) << 10.0 << false << false << left;
    QTest::newRow("grid: date") << u"grid"_s << u"QRSysData1"_s << date << QRectF(168.2, 20.6, 0, 0) << 10.0 << false << false << left;
    QTest::newRow("grid: address") << u"grid"_s << u"QRLabel1"_s << label << QRectF(98.4, 182.6, 0, 0) << 10.0 << false << false << left;
}

void tst_WorksheetPages::itemsStandWhereTheyBelong()
{
    QFETCH(QString, page);
    QFETCH(QString, item);
    QFETCH(ReportItem::Kind, kind);
    QFETCH(QRectF, box);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(bool, underlined);
    QFETCH(int, alignment);

    const ReportPage made = makePage(page);
    const ReportItem *found = made.item(item);
    QVERIFY(found);
    QCOMPARE(found->kind, kind);
    // All four box values must be within Tolerance, and a failure prints the actual values.
    QVERIFY2(near(found->box.x(), box.x()) && near(found->box.y(), box.y())
                 && near(found->box.width(), box.width()) && near(found->box.height(), box.height()),
             qPrintable(u"%1 %2 %3 %4"_s.arg(found->box.x()).arg(found->box.y()).arg(found->box.width()).arg(found->box.height())));
    // The whole font is compared at once: Arial family, size, bold and underline.
    QCOMPARE(found->font, (ReportFont{u"Arial"_s, points, bold, underlined}));
    QCOMPARE(int(found->alignment), alignment);
}

void tst_WorksheetPages::tableBlocks_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("table");
    QTest::addColumn<QPointF>("firstLine");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // Tables stand four to a row in three rows. On this page their first lines lie at y 29.1,
    // 108.5 and 187.9, which puts table 7 third in the second row and table 10 second in the
    // third.
    QTest::newRow("with: 1") << u"with"_s << 1 << QPointF(19.8, 29.1) << u"1 x 1 = 1"_s << u"12 x 1 = 12"_s;
    QTest::newRow("with: 4") << u"with"_s << 4 << QPointF(169.3, 29.1) << u"1 x 4 = 4"_s << u"12 x 4 = 48"_s;
    QTest::newRow("with: 7") << u"with"_s << 7 << QPointF(120.4, 108.5) << u"1 x 7 = 7"_s << u"12 x 7 = 84"_s;
    QTest::newRow("with: 10") << u"with"_s << 10 << QPointF(70.1, 187.9) << u"1 x 10 = 10"_s << u"12 x 10 = 120"_s;
    QTest::newRow("with: 12") << u"with"_s << 12 << QPointF(170.7, 187.9) << u"1 x 12 = 12"_s << u"12 x 12 = 144"_s;
    // The page without answers stops each line at "=".
    QTest::newRow("without: 1") << u"without"_s << 1 << QPointF(20.4, 29.6) << u"1 x 1 ="_s << u"12 x 1 ="_s;
    QTest::newRow("without: 2") << u"without"_s << 2 << QPointF(70.9, 29.6) << u"1 x 2 ="_s << u"12 x 2 ="_s;
    QTest::newRow("without: 3") << u"without"_s << 3 << QPointF(119.6, 29.6) << u"1 x 3 ="_s << u"12 x 3 ="_s;
    QTest::newRow("without: 8") << u"without"_s << 8 << QPointF(170.7, 109.0) << u"1 x 8 ="_s << u"12 x 8 ="_s;
    QTest::newRow("without: 12") << u"without"_s << 12 << QPointF(170.7, 188.4) << u"1 x 12 ="_s << u"12 x 12 ="_s;
}

// Twelve lines in Arial 11 pt bold, 6 mm apart, the twelfth 66.1 mm below the first.
void tst_WorksheetPages::tableBlocks()
{
    QFETCH(QString, page);
    QFETCH(int, table);
    QFETCH(QPointF, firstLine);
    QFETCH(QString, first);
    QFETCH(QString, last);

    const ReportPage made = makePage(page);
    for (int m = 1; m <= 12; ++m) {
        const ReportItem *line = made.item(u"Table%1Line%2"_s.arg(table).arg(m));
        QVERIFY(line);
        QVERIFY(near(line->box.x(), firstLine.x()));
        QVERIFY(near(line->box.y(), firstLine.y() + (m - 1) * 66.1 / 11));
        QCOMPARE(line->font, (ReportFont{u"Arial"_s, 11, true, false}));
        QCOMPARE(line->alignment, Qt::AlignLeft);
    }
    QCOMPARE(made.item(u"Table%1Line1"_s.arg(table))->text, first);
    QCOMPARE(made.item(u"Table%1Line12"_s.arg(table))->text, last);
    // Twelve tables of twelve lines each, so every item named from "Table" counts, 144 in all.
    const auto lines = std::count_if(made.items().begin(), made.items().end(),
                                     [](const ReportItem &item) { return item.name.startsWith(u"Table"); });
    QCOMPARE(lines, 144);
}

void tst_WorksheetPages::allItemsLieWithinTheMargins_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("nameLine");
    // Each page type is checked both plain and with a name line added.
    for (const char *name : {"with", "without", "random", "grid", "blank grid"}) {
        QTest::addRow("%s", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s, name line", name) << QString::fromLatin1(name) << true;
    }
}

void tst_WorksheetPages::allItemsLieWithinTheMargins()
{
    QFETCH(QString, page);
    QFETCH(bool, nameLine);
    // An A4 page of 210 × 297 mm less 10 mm on every side, so x runs from 10 to 200 and y from 10
    // to 287.
    const QRectF printable(10, 10, 190, 277);
    for (const ReportItem &item : (nameLine ? withNameLine(page) : makePage(page)).items()) {
        // extent gives a zero-height label one line of height, so text at the foot of the page
        // still has to end above 287 mm.
        const QRectF box = extent(item);
        QVERIFY2(printable.contains(box.topLeft()) && printable.contains(box.bottomRight()),
                 qPrintable(item.name));
    }
}

void tst_WorksheetPages::gridHoldsHeadersAndProducts()
{
    const TRPrintGrid grid;
    // The corner cell has neither text nor shading.
    QVERIFY(!grid.item(u"Cell0_0"_s));
    QVERIFY(!grid.item(u"Shade0_0"_s));
    int shades = 0;
    for (int row = 0; row < TRPrintGrid::Rows; ++row) {
        for (int column = 0; column < TRPrintGrid::Columns; ++column) {
            if (row == 0 && column == 0)
                continue;
            const ReportItem *cell = grid.item(u"Cell%1_%2"_s.arg(row).arg(column));
            QVERIFY(cell);
            const bool header = row == 0 || column == 0;
            // Row 0 holds column + 1 and column 0 holds the row. The rest hold row × (column + 1),
            // so Cell1_1 is 1 × 2 = 2 and Cell12_11 is 12 × 12 = 144.
            const int expected = row == 0 ? column + 1 : column == 0 ? row : row * (column + 1);
            QCOMPARE(cell->text, QString::number(expected));
            QCOMPARE(cell->font.bold, header);
            QCOMPARE(cell->alignment, Qt::AlignCenter);
            QCOMPARE(cell->box, TRPrintGrid::cell(row, column));
            shades += grid.item(u"Shade%1_%2"_s.arg(row).arg(column)) != nullptr;
            // Header cells are shaded and products are not.
            QCOMPARE(grid.item(u"Shade%1_%2"_s.arg(row).arg(column)) != nullptr, header);
        }
    }
    // Eleven shaded headers in row 0 beside the corner, and twelve in column 0 below it.
    QCOMPARE(shades, 11 + 12);
    QCOMPARE(grid.item(u"Cell1_1"_s)->text, u"2"_s);
    QCOMPARE(grid.item(u"Cell12_11"_s)->text, u"144"_s);
    // Picture is the grid's overall area, 157.7 × 131.2 mm with its top left at 23.3, 46.6.
    QVERIFY(near(TRPrintGrid::Picture.width(), 157.7));
    QVERIFY(near(TRPrintGrid::Picture.height(), 131.2));
    QCOMPARE(TRPrintGrid::Picture.topLeft(), QPointF(23.3, 46.6));
}

// The headers and the shading of the grid, every other cell empty.
void tst_WorksheetPages::blankGridHoldsHeadersOnly()
{
    const TRPrintGrid grid;
    const TRPrintGrid blank(TRPrintGrid::Cells::Empty);
    int items = 0;
    for (const ReportItem &item : blank.items()) {
        // A product cell is one outside row 0 and column 0. Since "Cell10_0" also ends in "_0", it
        // counts as a header.
        const bool product = item.name.startsWith(u"Cell") && !item.name.startsWith(u"Cell0_")
                             && !item.name.endsWith(u"_0");
        QVERIFY2(!product, qPrintable(item.name));
        // Unnamed items are counted but not looked up in the filled grid.
        const ReportItem *same = item.name.isEmpty() ? nullptr : grid.item(item.name);
        if (same) {
            QCOMPARE(item.text, same->text);
            QCOMPARE(item.box, same->box);
        }
        ++items;
    }
    // The blank grid has exactly the filled grid's items less the 11 × 12 = 132 product cells, so
    // nothing else is dropped or added.
    QCOMPARE(items, grid.items().size() - 11 * 12);
    QCOMPARE(blank.item(u"Cell0_11"_s)->text, u"12"_s);
    QCOMPARE(blank.item(u"Cell12_0"_s)->text, u"12"_s);
    QVERIFY(blank.item(u"Shade12_0"_s));
}

void tst_WorksheetPages::nameLineMovesThePageDown_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<qreal>("left");
    QTest::addColumn<bool>("score");
    // The left values match each page's title left from the item table, 16.3 mm on random and 20.6
    // mm elsewhere; only random gets a score.
    QTest::newRow("random") << u"random"_s << 16.3 << true;
    QTest::newRow("without") << u"without"_s << 20.6 << false;
    QTest::newRow("blank grid") << u"blank grid"_s << 20.6 << false;
}

// Everything keeps its place relative to the rest, the name line above it.
void tst_WorksheetPages::nameLineMovesThePageDown()
{
    QFETCH(QString, page);
    QFETCH(qreal, left);
    QFETCH(bool, score);
    const ReportPage plain = makePage(page);
    const ReportPage named = withNameLine(page);
    // The name line adds one item, and the score a second.
    QCOMPARE(named.items().size(), plain.items().size() + (score ? 2 : 1));
    // Pairing items by index requires NameLine::add to append its items after the existing ones,
    // and to shift every existing box and rule by exactly NameLine::Height.
    for (qsizetype i = 0; i < plain.items().size(); ++i) {
        const ReportItem &before = plain.items()[i];
        const ReportItem &after = named.items()[i];
        QCOMPARE(after.box, before.box.translated(0, NameLine::Height));
        QCOMPARE(after.rule, before.rule.translated(0, NameLine::Height));
    }
    const ReportItem *line = named.item(NameLine::Name);
    QVERIFY(line);
    QCOMPARE(line->box.left(), left);
    // Starting at the page height ensures any item lies above the start value.
    qreal topmost = ReportPage::HeightMm;
    for (const ReportItem &item : plain.items())
        topmost = std::min(topmost, extent(item).top());
    // The name line must end within the space freed above the page's former topmost item.
    QVERIFY(extent(*line).bottom() < topmost + NameLine::Height);
    QVERIFY(line->text.contains(QString(28, u'_')));
    QCOMPARE(named.item(NameLine::Score) != nullptr, score);
    if (score) {
        QCOMPARE(named.item(NameLine::Score)->text, u"____ / 72"_s);
        QCOMPARE(named.item(NameLine::Score)->alignment, Qt::AlignRight);
    }
}

void tst_WorksheetPages::gridLinesAndCorner()
{
    const TRPrintGrid grid;
    // Two and three pixels at 96 dpi, about 0.529 mm and 0.794 mm.
    const qreal thin = 2 * 25.4 / 96;
    const qreal thick = 3 * 25.4 / 96;
    const QRectF corner = TRPrintGrid::cell(0, 0);
    QList<QLineF> thick_lines;
    bool diagonal = false;
    bool cornerEdge = false;
    for (const ReportItem &item : grid.items()) {
        if (item.kind != ReportItem::Kind::Rule)
            continue;
        QVERIFY(near(item.ruleWidth, thin) || near(item.ruleWidth, thick));
        if (near(item.ruleWidth, thick))
            thick_lines << item.rule;
        const QLineF line = item.rule;
        // The corner needs a diagonal from its bottom left to its top right, in either direction.
        if ((line.p1() == corner.bottomLeft() && line.p2() == corner.topRight())
            || (line.p2() == corner.bottomLeft() && line.p1() == corner.topRight()))
            diagonal = true;
        // Nothing runs along the corner's outer edges.
        const bool onTopEdge = near(line.y1(), corner.top()) && near(line.y2(), corner.top())
                               && std::min(line.x1(), line.x2()) < corner.right() - Tolerance;
        // A line counts as lying on an edge only if it reaches into the corner's span. Lines along
        // the same top or left line that start at the corner's far edge or beyond are allowed.
        const bool onLeftEdge = near(line.x1(), corner.left()) && near(line.x2(), corner.left())
                                && std::min(line.y1(), line.y2()) < corner.bottom() - Tolerance;
        cornerEdge = cornerEdge || onTopEdge || onLeftEdge;
    }
    QVERIFY(diagonal);
    QVERIFY(!cornerEdge);
    // The lines under the header row and beside the header column.
    QCOMPARE(thick_lines.size(), 2);
    // The two thick rules come in item order: first the horizontal one at the corner's bottom,
    // then the vertical one at its right.
    QVERIFY(near(thick_lines[0].y1(), corner.bottom()) && near(thick_lines[0].y2(), corner.bottom()));
    QVERIFY(near(thick_lines[1].x1(), corner.right()) && near(thick_lines[1].x2(), corner.right()));
}

// 50 lines of Arial 11 pt, as the painter spaces them on a PDF page.
void tst_WorksheetPages::randomColumnsFitAboveTheFooter()
{
    const TRPrintRandom page;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QFont font(u"Arial"_s);
    font.setPointSizeF(11);
    // lineSpacing is in writer device units; dividing by the logical dpi gives inches, and
    // multiplying by 25.4 gives millimetres per line.
    const qreal lineMm = QFontMetricsF(font, &writer).lineSpacing() / writer.logicalDpiY() * 25.4;
    const ReportItem *column = page.item(u"QRMemo1"_s);
    QVERIFY(50 * lineMm <= column->box.height());
    // Fifty lines from the column's top must end above the footer's address label.
    QVERIFY(column->box.top() + 50 * lineMm < page.item(u"QRLabel1"_s)->box.top());
}

void tst_WorksheetPages::longTextsAreSetSmallerToFit_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("item");
    QTest::addColumn<qreal>("rightmost"); // millimetres
    // Each row gives the x that a long text must not pass, the left edge of the neighbouring item
    // or the right margin at 200 mm.
    QTest::newRow("tables title before the address") << u"without"_s << u"QROtherTitle"_s << 131.7;
    QTest::newRow("random title before the options") << u"random"_s << u"QRRandomTitle"_s << 156.1;
    QTest::newRow("random comment before the options") << u"random"_s << u"QRRandomComment"_s << 156.1;
    QTest::newRow("option within the margin") << u"random"_s << u"QROptionCrossed"_s << 200.0;
    QTest::newRow("grid title before the date text") << u"grid"_s << u"QRGridCaption"_s << 128.5;
    QTest::newRow("grid date text before the date") << u"grid"_s << u"QRDate"_s << 168.2;
}

// A translation far longer than the English text stays clear of its neighbours.
void tst_WorksheetPages::longTextsAreSetSmallerToFit()
{
    QFETCH(QString, page);
    QFETCH(QString, item);
    QFETCH(qreal, rightmost);
    ReportPage alone;
    // Copies the item onto an empty page with a long text, so that its ink is the only thing
    // painted.
    ReportItem label = *makePage(page).item(item);
    label.text = u"A very long translation of the text on this worksheet, longer than any"_s;
    alone.add(label);

    // A4 at 200 pixels per inch.
    QImage sheet(1654, 2339, QImage::Format_RGB32);
    // 7874 dots per metre is 200 dpi, so the 1654 × 2339 pixel image covers about 210 × 297 mm.
    sheet.setDotsPerMeterX(7874);
    sheet.setDotsPerMeterY(7874);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    ReportPainter::paint(painter, alone);
    painter.end();
    // left starts beyond the last column and right before the first, so the first non-white pixel
    // sets both.
    int left = sheet.width();
    int right = -1;
    for (int y = 0; y < sheet.height(); ++y) {
        // Format_RGB32 stores one 32-bit QRgb per pixel, so each scan line can be read as a QRgb
        // array.
        const auto *line = reinterpret_cast<const QRgb *>(sheet.constScanLine(y));
        for (int x = 0; x < sheet.width(); ++x) {
            if (line[x] != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    const qreal mmPerPixel = 25.4 / 200;
    QVERIFY(right > left);
    // Ink may begin up to 1 mm left of the box's left edge.
    QVERIFY(left * mmPerPixel >= label.box.left() - 1);
    // On failure, the rightmost ink position in millimetres is printed.
    QVERIFY2(right * mmPerPixel <= rightmost, qPrintable(QString::number(right * mmPerPixel)));
}

// QTEST_MAIN supplies a GUI application, which QFontMetricsF, QPdfWriter and painting text onto a
// QImage require.
QTEST_MAIN(tst_WorksheetPages)
#include "tst_WorksheetPages.moc"
