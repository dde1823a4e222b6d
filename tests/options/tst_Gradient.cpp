/*
 * Checks the colour table that GradientTable builds from a GradientSpec, the way a pixel extent is
 * split into one band per table entry, and how TGradient paints those bands in either orientation.
 * The data rows fix exact colour numbers at chosen entries, and band starts and thicknesses for
 * chosen extents. The painting tests grab the widget and compare the pixels at both ends of each
 * line with the table, where a later band overwrites an earlier one wherever they overlap. The
 * last test checks that repeating a setter with the value it already holds leaves the table as it
 * was.
 */
#include "components/ColorValue.h"
#include "options/GradientTable.h"
#include "options/TGradient.h"

#include <QTest>

#include <algorithm>
#include <vector>

class tst_Gradient : public QObject
{
    Q_OBJECT

private slots:
    void colourTable_data();
    void colourTable();
    void bands_data();
    void bands();
    void paintsTheTable();
    void paintsEveryLineWithItsLastBand_data();
    void paintsEveryLineWithItsLastBand();
    void changeRebuildsOnlyOnRealChange();
};

// Registers GradientSpec as a meta-type so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(GradientSpec)

namespace {

// Packs red into the low byte and blue into the high one, the order of the colour numbers compared
// below; for example rgb(255, 0, 100) is 255 + 100 * 65536 = 6553855.
constexpr int rgb(int red, int green, int blue)
{
    return red | (green << 8) | (blue << 16);
}

// Sets only the five fields the rows vary, and every other field keeps the value a
// default-constructed GradientSpec gives it.
GradientSpec spec(StoredColour start, StoredColour middle, StoredColour end, bool twice, bool flipped)
{
    GradientSpec s;
    s.StartColor = start;
    s.MiddleColor = middle;
    s.EndColor = end;
    s.DoubleGradient = twice;
    s.Flipped = flipped;
    return s;
}

} // namespace

void tst_Gradient::colourTable_data()
{
    QTest::addColumn<GradientSpec>("gradient");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("color");

    // Each channel falls from 255 to 0, and entries 510 and 511 both expect 1, so the black end
    // colour itself never appears in the table.
    const GradientSpec whiteToBlack = spec(GradientSpec::White, 0, rgb(0, 0, 0), false, false);
    QTest::newRow("single: first two entries white") << whiteToBlack << 1 << GradientSpec::White.number();
    QTest::newRow("single: a falling channel ends one short") << whiteToBlack << 511 << rgb(1, 1, 1);
    QTest::newRow("single: the last two entries are equal") << whiteToBlack << 510 << rgb(1, 1, 1);
    QTest::newRow("single: a rising channel reaches its end")
        << spec(0, 0, GradientSpec::White, false, false) << 511 << GradientSpec::White.number();
    // At entry 256, red expects 128 rather than 127, and blue, rising to 100, expects exactly 50.
    QTest::newRow("single: rounding in the middle")
        << spec(0, 0, rgb(255, 0, 100), false, false) << 256 << rgb(128, 0, 50);

    // In a double gradient, entries 255 and 256 both hold the middle colour, so each half ends on
    // it. Entry 511 again stops one short of black.
    const GradientSpec blackWhiteBlack = spec(0, GradientSpec::White, 0, true, false);
    QTest::newRow("double: entry 255 is the middle") << blackWhiteBlack << 255 << GradientSpec::White.number();
    QTest::newRow("double: entry 256 is the middle") << blackWhiteBlack << 256 << GradientSpec::White.number();
    QTest::newRow("double: entry 511") << blackWhiteBlack << 511 << rgb(1, 1, 1);
    QTest::newRow("double: entry 0 is the start") << blackWhiteBlack << 0 << 0;

    // With Flipped set, entry 0 holds the end colour and entry 511 compares equal to the start
    // colour number.
    const GradientSpec ocean = spec(16777088, GradientSpec::Blue, GradientSpec::Navy, false, true);
    QTest::newRow("flipped: begins with the end colour") << ocean << 0 << GradientSpec::Navy.number();
    QTest::newRow("flipped: ends near the start colour") << ocean << 511 << 16777088;
}

void tst_Gradient::colourTable()
{
    QFETCH(GradientSpec, gradient);
    QFETCH(int, entry);
    QFETCH(int, color);
    QCOMPARE(GradientTable(gradient).color(entry), color);
}

void tst_Gradient::bands_data()
{
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("thickness");

    // With 512 pixels, each band starts at its own index and is two pixels thick, so neighbours
    // share one pixel. With 533 pixels, band 511 starts at 532, the last pixel, and its second
    // pixel lies past the extent. With 100 pixels, band 300 starts at 59 and bands are one pixel
    // thick, so many of them land on the same pixel.
    QTest::newRow("512 pixels: band 0") << 512 << 0 << 0 << 2;
    QTest::newRow("512 pixels: band 1") << 512 << 1 << 1 << 2;
    QTest::newRow("512 pixels: band 511") << 512 << 511 << 511 << 2;
    QTest::newRow("533 pixels: band 511") << 533 << 511 << 532 << 2;
    QTest::newRow("100 pixels: bands overlap") << 100 << 300 << 59 << 1;
    QTest::newRow("1100 pixels: thicker bands") << 1100 << 1 << 2 << 3;
}

void tst_Gradient::bands()
{
    QFETCH(int, extent);
    QFETCH(int, band);
    QFETCH(int, start);
    QFETCH(int, thickness);
    QCOMPARE(GradientTable::bandStart(band, extent), start);
    QCOMPARE(GradientTable::bandThickness(extent), thickness);
}

void tst_Gradient::paintsTheTable()
{
    TGradient gradient;
    // A 512-pixel height puts band n at row n, so row 511 shows table entry 511.
    gradient.resize(40, 512);
    gradient.setSpec(spec(GradientSpec::White, 0, 0, false, false));
    const QImage vertical = gradient.grab().toImage();
    QCOMPARE(ColorValue::fromColor(vertical.pixelColor(20, 0)), GradientSpec::White);
    QCOMPARE(ColorValue::fromColor(vertical.pixelColor(20, 511)), rgb(1, 1, 1));

    // After the turn, the widget is resized to the transposed size, so the same colours should run
    // along x.
    gradient.setOrientation(GradientSpec::goHorizontal);
    gradient.resize(512, 40);
    const QImage horizontal = gradient.grab().toImage();
    QCOMPARE(ColorValue::fromColor(horizontal.pixelColor(0, 20)), GradientSpec::White);
    QCOMPARE(ColorValue::fromColor(horizontal.pixelColor(511, 20)), rgb(1, 1, 1));
}

void tst_Gradient::paintsEveryLineWithItsLastBand_data()
{
    QTest::addColumn<GradientSpec>("background");
    QTest::addColumn<QSize>("size");
    const GradientSpec plain = spec(rgb(0, 128, 0), 0, rgb(0, 128, 0), false, false);
    const GradientSpec steps = spec(0, rgb(3, 3, 3), rgb(6, 6, 6), true, false);
    const GradientSpec full = spec(GradientSpec::White, 0, rgb(255, 0, 100), false, true);
    QTest::newRow("plain, the start window") << plain << QSize(748, 533);
    QTest::newRow("a few colours in runs of bands") << steps << QSize(30, 533);
    QTest::newRow("every band its own colour") << full << QSize(30, 533);
    QTest::newRow("overlapping bands") << full << QSize(30, 100);
    QTest::newRow("thicker bands") << steps << QSize(30, 1100);
}

// Whatever bands share a colour, each line shows the last band that covers it.
void tst_Gradient::paintsEveryLineWithItsLastBand()
{
    QFETCH(GradientSpec, background);
    QFETCH(QSize, size);
    // The expected colours come from one table built before the loop sets the orientation, so the
    // test expects orientation to leave the table unchanged.
    const GradientTable table(background);
    for (auto orientation : {GradientSpec::goVertical, GradientSpec::goHorizontal}) {
        background.orientation = orientation;
        const bool vertical = orientation == GradientSpec::goVertical;
        TGradient gradient;
        // For the horizontal run the size is transposed, which keeps size.height() as the
        // gradient's extent and size.width() as the length of each line.
        gradient.resize(vertical ? size : size.transposed());
        gradient.setSpec(background);
        const QImage painted = gradient.grab().toImage();

        const int extent = size.height();
        std::vector<int> expected(extent);
        // Bands are applied in increasing order so a later band overwrites the pixels it shares
        // with an earlier one. std::min clips bands that run past the extent, as band 511 does at
        // 533 pixels.
        for (int band = 0; band < GradientTable::Bands; ++band) {
            const int start = GradientTable::bandStart(band, extent);
            for (int i = start; i < std::min(extent, start + GradientTable::bandThickness(extent)); ++i)
                expected[i] = table.color(band).number();
        }
        for (int line = 0; line < extent; ++line) {
            const QPoint first = vertical ? QPoint(0, line) : QPoint(line, 0);
            // Both ends of each line are checked, so a line painted only part of the way across
            // fails.
            const QPoint last = vertical ? QPoint(size.width() - 1, line) : QPoint(line, size.width() - 1);
            QCOMPARE(ColorValue::fromColor(painted.pixelColor(first)), expected[line]);
            QCOMPARE(ColorValue::fromColor(painted.pixelColor(last)), expected[line]);
        }
    }
}

void tst_Gradient::changeRebuildsOnlyOnRealChange()
{
    TGradient gradient;
    // A default widget holds a default spec, and its table starts with white.
    QCOMPARE(gradient.spec(), GradientSpec());
    QCOMPARE(gradient.table().color(0), GradientSpec::White);
    gradient.setFlipped(true);
    QCOMPARE(gradient.table().color(0), GradientSpec::Navy);
    // Setting Flipped to the value it already has must not flip the table back, so entry 0 stays
    // navy.
    gradient.setFlipped(true);
    QCOMPARE(gradient.table().color(0), GradientSpec::Navy);
}

QTEST_MAIN(tst_Gradient)
#include "tst_Gradient.moc"
