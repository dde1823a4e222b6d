/*
 * Checks the random-sheet generator by reading back the text it lays out. Each operation line is
 * parsed into its two numbers and its sign, and the tests assert on the column shape, the
 * no-repeat rule, crossing, division signs and the exact order of the random draws. A shared
 * optional SheetDraws feeds every sheet that make() builds. init() reseeds it before every test
 * function and data row, so results are deterministic and each test starts from the same state.
 * The last tests go through Worksheets with a caption file or a SheetCode and check the page items
 * that make up a printed random sheet.
 */
#include "base/Random.h"
#include "worksheets/RandomSheetGenerator.h"
#include "worksheets/SheetDraws.h"
#include "worksheets/Worksheets.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The division sign U+00F7, which divisionSignByLanguage expects for every language except French.
const QString Division = QString(QChar(0x00F7));

// One parsed line: the left number, the sign and the right number, in the order they are printed.
struct Operation
{
    int first = 0;
    QString sign;
    int second = 0;

    // Any sign other than x counts as division, so both ":" and "÷" pass.
    bool dividing() const { return sign != u"x"; }
    // With the factors uncrossed: the table is the second factor or the divisor.
    int table() const { return second; }
    // For a division the left number is the product, so 56 ÷ 7 gives 56 / 7 = 8. For a crossed
    // multiplication such as 12 x 4 with table 12, table() and multiplicator() read the factors
    // the wrong way round, which is why crossing() checks such lines by their first number
    // instead.
    int multiplicator() const { return dividing() ? first / second : first; }
};

Operation parse(const QString &line)
{
    // Exactly one space around the sign, two spaces after the equals sign and eight underscores;
    // the anchors refuse any line carrying more, such as one with an answer in place of the blank.
    static const QRegularExpression form(u"^(\\d+) (x|:|\u00f7) (\\d+) =  ________$"_s);
    const QRegularExpressionMatch match = form.match(line);
    // qFatal ends the whole test run instead of failing one check, so a layout change shows up at
    // once.
    if (!match.hasMatch())
        qFatal("Not an operation line: '%s'", qPrintable(line));
    return {match.captured(1).toInt(), match.captured(2), match.captured(3).toInt()};
}

// Inclusive at both ends: numbers(4, 12) holds nine values, and from greater than to gives an
// empty list.
QList<int> numbers(int from, int to)
{
    QList<int> list;
    for (int n = from; n <= to; ++n)
        list << n;
    return list;
}

// Builds a generator request in its field order: tables, multiplicators, operator, crossing,
// language. The defaults are multiplicators 1 to 12, no crossing and English.
RandomSheetRequest request(OperatorKind operation, const QList<int> &tables,
                           const QList<int> &multiplicators = numbers(1, 12), bool crossed = false,
                           const QString &language = u"en"_s)
{
    return {tables, multiplicators, operation, crossed, language};
}

// The operation lines of a sheet, column after column.
QList<Operation> operations(const RandomSheetGenerator::Sheet &sheet)
{
    QList<Operation> all;
    for (const QStringList &column : sheet) {
        for (const QString &line : column) {
            // Blank lines hold a single space; every other line must parse.
            if (line != u" ")
                all << parse(line);
        }
    }
    return all;
}

// The draws of the sheets made by make(); each test starts them afresh.
std::optional<SheetDraws> draws;

// Dereferences the shared draws, so it works only after init() or a test has emplaced them. Tests
// that build several sheets pass the same generator to each call.
RandomSheetGenerator::Sheet make(RandomSheetGenerator &generator, const RandomSheetRequest &wanted)
{
    return RandomSheetGenerator::layOut(generator.draw(wanted, *draws), false);
}

QList<Operation> column(const RandomSheetGenerator::Sheet &sheet, int index)
{
    // Copies one column into slot 0 of an otherwise empty sheet, so that operations() reads that
    // column alone.
    RandomSheetGenerator::Sheet one;
    one[0] = sheet[index];
    return operations(one);
}

} // namespace

class tst_RandomSheet : public QObject
{
    Q_OBJECT

private slots:
    // Qt calls init() before each test function and each data row, so every test starts from this
    // seed; tests that want another seed emplace it themselves.
    void init() { draws.emplace(20240611); }

    void columnsHoldFiftyLinesWithBlanksInPlace_data();
    void columnsHoldFiftyLinesWithBlanksInPlace();
    void neverRepeatsTableOrMultiplicator_data();
    void neverRepeatsTableOrMultiplicator();
    void firstDrawAvoidsFirstEntries();
    void singleEntriesAreAlwaysUsed();
    void alternateStartsEveryColumnWithADivision();
    void crossing_data();
    void crossing();
    void divisionSignByLanguage_data();
    void divisionSignByLanguage();
    void drawsInTheirOrder_data();
    void drawsInTheirOrder();
    void headerNamesTablesAndOptions_data();
    void headerNamesTablesAndOptions();
    void requestedTwiceGivesNewDrawsAndNoLeftovers();
};

void tst_RandomSheet::columnsHoldFiftyLinesWithBlanksInPlace_data()
{
    QTest::addColumn<OperatorKind>("operation");
    QTest::newRow("multiply") << OperatorKind::Multiply;
    QTest::newRow("divide") << OperatorKind::Divide;
    QTest::newRow("alternate") << OperatorKind::Alternate;
    QTest::newRow("random") << OperatorKind::Random;
}

void tst_RandomSheet::columnsHoldFiftyLinesWithBlanksInPlace()
{
    QFETCH(OperatorKind, operation);
    RandomSheetGenerator generator;
    // Every operator kind, with crossing on, must give the same 50-line pattern of blanks.
    const auto sheet = make(generator, request(operation, {2, 5, 7}, numbers(1, 12), true));
    for (const QStringList &lines : sheet) {
        // Worked count per column: odd indexes 1 to 49 give 25 blanks, and index 24 makes 26. Even
        // indexes 0 to 48 give 25 lines, less index 24, so 24 operations.
        QCOMPARE(lines.size(), 50);
        for (int i = 0; i < lines.size(); ++i) {
            // Operations on the even lines, but for the third of the three
            // blank lines between the 12th and the 13th operation.
            const bool operationLine = i % 2 == 0 && i != 24;
            QCOMPARE(lines[i] != u" "_s, operationLine);
        }
        QCOMPARE(lines.count(u" "_s), 26);
    }
    // Three columns of 24 operations make the 72 operations of a sheet.
    QCOMPARE(operations(sheet).size(), 72);
}

void tst_RandomSheet::neverRepeatsTableOrMultiplicator_data()
{
    QTest::addColumn<QList<int>>("tables");
    QTest::addColumn<QList<int>>("multiplicators");
    QTest::addColumn<OperatorKind>("operation");
    QTest::newRow("one table, four multiplicators")
        << QList<int>{4} << numbers(9, 12) << OperatorKind::Multiply;
    QTest::newRow("two tables, divisions") << QList<int>{3, 8} << numbers(1, 12)
                                           << OperatorKind::Divide;
    QTest::newRow("three tables, two multiplicators, random")
        << QList<int>{2, 5, 7} << numbers(11, 12) << OperatorKind::Random;
}

// Also across the end of a column and from one sheet to the next.
void tst_RandomSheet::neverRepeatsTableOrMultiplicator()
{
    QFETCH(QList<int>, tables);
    QFETCH(QList<int>, multiplicators);
    QFETCH(OperatorKind, operation);
    RandomSheetGenerator generator;
    QList<Operation> all;
    // Three sheets from one generator and one draw sequence are appended in order, so the checks
    // below also span the seam between sheets.
    for (int sheet = 0; sheet < 3; ++sheet)
        all += operations(make(generator, request(operation, tables, multiplicators)));
    QCOMPARE(all.size(), 3 * 72);
    for (qsizetype i = 0; i < all.size(); ++i) {
        // request() leaves crossing off here, so table() and multiplicator() read the right
        // factors.
        QVERIFY(tables.contains(all[i].table()));
        QVERIFY(multiplicators.contains(all[i].multiplicator()));
        if (i == 0)
            continue;
        // The failing index is printed, to find the repeat.
        QVERIFY2(all[i].multiplicator() != all[i - 1].multiplicator(), qPrintable(QString::number(i)));
        // With a single table a repeat is unavoidable, so only the multiplicator is checked.
        if (tables.size() > 1)
            QVERIFY2(all[i].table() != all[i - 1].table(), qPrintable(QString::number(i)));
    }
}

void tst_RandomSheet::firstDrawAvoidsFirstEntries()
{
    // Forty seeds, each with a fresh generator and fresh draws. With tables {2, 9} and
    // multiplicators 3 to 12, the first operation must never use the first entry of either list.
    // This matches drawsInTheirOrder, which starts its previous indexes at 0.
    for (quint32 seed = 1; seed <= 40; ++seed) {
        draws.emplace(seed);
        RandomSheetGenerator generator;
        const Operation first = operations(make(generator, request(OperatorKind::Multiply, {2, 9},
                                                                  numbers(3, 12))))
                                    .first();
        QCOMPARE_NE(first.table(), 2);
        QCOMPARE_NE(first.multiplicator(), 3);
    }
}

void tst_RandomSheet::singleEntriesAreAlwaysUsed()
{
    RandomSheetGenerator generator;
    // With one table and one multiplicator the no-repeat rule cannot hold, yet the sheet must
    // still fill every line with 6 x 12.
    for (const Operation &operation :
         operations(make(generator, request(OperatorKind::Multiply, {6}, {12})))) {
        QCOMPARE(operation.table(), 6);
        QCOMPARE(operation.multiplicator(), 12);
    }
}

void tst_RandomSheet::alternateStartsEveryColumnWithADivision()
{
    RandomSheetGenerator generator;
    for (int sheet = 0; sheet < 2; ++sheet) {
        // Each column holds 24 operations, an even count, so a sheet that alternates from its
        // first line also starts every column with a division; the second sheet must start its
        // columns the same way.
        const auto made = make(generator, request(OperatorKind::Alternate, {3, 4, 9}));
        for (int c = 0; c < RandomSheetGenerator::Columns; ++c) {
            const QList<Operation> lines = column(made, c);
            QCOMPARE(lines.size(), 24);
            for (qsizetype i = 0; i < lines.size(); ++i)
                QCOMPARE(lines[i].dividing(), i % 2 == 0);
        }
    }
}

void tst_RandomSheet::crossing_data()
{
    QTest::addColumn<OperatorKind>("operation");
    QTest::addColumn<bool>("crossed");
    QTest::addColumn<int>("fewestCrossed");
    QTest::addColumn<int>("mostCrossed");
    // Only multiplications can be crossed, so divide with crossing on, and every row with crossing
    // off, expect none. The bands are bounds that the draws from the fixed seed must fall within.
    QTest::newRow("multiply, crossing on") << OperatorKind::Multiply << true << 22 << 50;
    QTest::newRow("multiply, crossing off") << OperatorKind::Multiply << false << 0 << 0;
    QTest::newRow("divide, crossing on") << OperatorKind::Divide << true << 0 << 0;
    QTest::newRow("alternate, crossing on") << OperatorKind::Alternate << true << 8 << 28;
    QTest::newRow("random, crossing on") << OperatorKind::Random << true << 6 << 30;
    QTest::newRow("random, crossing off") << OperatorKind::Random << false << 0 << 0;
}

// Table 12 among multiplicators below 12: a line that starts with 12 is crossed.
void tst_RandomSheet::crossing()
{
    QFETCH(OperatorKind, operation);
    QFETCH(bool, crossed);
    QFETCH(int, fewestCrossed);
    QFETCH(int, mostCrossed);
    RandomSheetGenerator generator;
    int crossings = 0;
    // A division must be a multiple of 12 divided by 12, for example 84 ÷ 12. A multiplication
    // that does not start with 12 keeps 12 as its second factor.
    for (const Operation &line : operations(make(generator, request(operation, {12}, numbers(2, 11), crossed)))) {
        if (line.dividing()) {
            QCOMPARE(line.second, 12);
            QCOMPARE(line.first % 12, 0);
        } else if (line.first == 12) {
            ++crossings;
        } else {
            QCOMPARE(line.second, 12);
        }
    }
    // The count is printed on failure.
    QVERIFY2(crossings >= fewestCrossed && crossings <= mostCrossed, qPrintable(QString::number(crossings)));
}

void tst_RandomSheet::divisionSignByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sign");
    // Only French uses the colon; German, English, Dutch and an unknown code all get the division
    // sign.
    QTest::newRow("French") << u"fr"_s << u":"_s;
    QTest::newRow("German") << u"de"_s << Division;
    QTest::newRow("English") << u"en"_s << Division;
    QTest::newRow("Dutch") << u"nl"_s << Division;
    QTest::newRow("New") << u"New"_s << Division;
}

void tst_RandomSheet::divisionSignByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, sign);
    RandomSheetGenerator generator;
    const auto sheet = make(generator, request(OperatorKind::Divide, {3}, numbers(1, 12), false, language));
    for (const Operation &line : operations(sheet))
        QCOMPARE(line.sign, sign);
    // The first line of the first column must carry the sign with single spaces around it, then
    // table 3 and the blank.
    QVERIFY(sheet[0].first().contains(u' ' + sign + u" 3 =  ________"_s));
}

void tst_RandomSheet::drawsInTheirOrder_data()
{
    QTest::addColumn<OperatorKind>("operation");
    QTest::addColumn<bool>("crossed");
    QTest::newRow("multiply, crossed") << OperatorKind::Multiply << true;
    QTest::newRow("random, crossed") << OperatorKind::Random << true;
    QTest::newRow("alternate, crossed") << OperatorKind::Alternate << true;
    QTest::newRow("divide, crossed") << OperatorKind::Divide << true;
}

// Multiplicator, table, operator (Random only), crossing (only when it
// applies): the same seed gives the same lines as drawing them by hand.
void tst_RandomSheet::drawsInTheirOrder()
{
    QFETCH(OperatorKind, operation);
    QFETCH(bool, crossed);
    const QList<int> tables = {2, 5, 7};
    const QList<int> multiplicators = numbers(4, 12);

    // Replays the generator by hand from seed 77. For each line it takes a multiplicator index
    // below 9 (multiplicators 4 to 12), redrawn while it equals the previous one, then a table
    // index below 3 in the same way. The previous indexes start at 0, so the first line can never
    // use multiplicator 4 or table 2.
    SheetDraws byHand(77);
    QStringList expected;
    int previousM = 0;
    int previousT = 0;
    bool dividing = false;
    for (int i = 0; i < 72; ++i) {
        int m = byHand.below(9);
        while (m == previousM)
            m = byHand.below(9);
        int t = byHand.below(3);
        while (t == previousT)
            t = byHand.below(3);
        previousM = m;
        previousT = t;
        // Random spends one extra draw on the operator. Alternate toggles from false, so the first
        // line is a division. Divide and Multiply draw nothing here.
        if (operation == OperatorKind::Random)
            dividing = byHand.below(2) == 1;
        else if (operation == OperatorKind::Alternate)
            dividing = !dividing;
        else
            dividing = operation == OperatorKind::Divide;
        const QString mText = QString::number(multiplicators[m]);
        const QString tText = QString::number(tables[t]);
        // A division prints the product before the table: indexes 2 and 1 give 6 and 5, so "30 ÷ 5
        // =  ________". The crossing draw is taken only for a multiplication with crossing on, so
        // the Divide row spends no draw on it.
        if (dividing)
            expected << QString::number(mText.toInt() * tText.toInt()) + u' ' + Division + u' ' + tText + u" =  ________"_s;
        else if (crossed && byHand.below(2) == 1)
            expected << tText + u" x "_s + mText + u" =  ________"_s;
        else
            expected << mText + u" x "_s + tText + u" =  ________"_s;
    }

    // Reseeds the shared draws with the same 77, so the generator starts where the hand replay
    // did. Its lines are read column after column and must equal the hand list in draw order.
    draws.emplace(77);
    RandomSheetGenerator generator;
    QStringList made;
    for (const QStringList &lines : make(generator, request(operation, tables, multiplicators, crossed)))
        for (const QString &line : lines)
            if (line != u" ")
                made << line;
    QCOMPARE(made, expected);
}

void tst_RandomSheet::headerNamesTablesAndOptions_data()
{
    QTest::addColumn<QList<int>>("tables");
    QTest::addColumn<bool>("crossed");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("crossing");
    QTest::newRow("three tables, crossed") << QList<int>{2, 5, 7} << true << u"Find them: 2, 5, 7 *"_s
                                           << u"Swapped"_s;
    QTest::newRow("one table, not crossed") << QList<int>{4} << false << u"Find them: 4 *"_s << u"Kept"_s;
}

void tst_RandomSheet::headerNamesTablesAndOptions()
{
    QFETCH(QList<int>, tables);
    QFETCH(bool, crossed);
    QFETCH(QString, comment);
    QFETCH(QString, crossing);
    // A caption file holding only the keys the random page reads, as CRLF lines under the PrintDlg
    // section; the temporary folder removes it at the end of the test.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"en.lng"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[PrintDlg]\r\nvQRRandSheetTitle=Random\r\nvQRRandSheetComment=Find them:\r\n"
               "vQROptions=Options\r\nvQRRandSheetCrossed=Swapped\r\nvQRRandSheetNotCrossed=Kept\r\n"
               "vQRRandSheetMult=From\r\nvQRDateString=On\r\n");
    file.close();

    Worksheets worksheets;
    RandomWorksheetRequest wanted;
    // The code carries the choices (the tables, Divide, the crossing flag and from 6) and seed 5,
    // and the page must be built from these alone.
    wanted.code = SheetCode(SheetChoices{tables, OperatorKind::Divide, crossed, 6}, 5);
    wanted.languageCode = u"en"_s;
    wanted.operatorNames = {u"Operator: Multiply"_s, u"Operator: Divide"_s};
    // One code gives one page.
    const QList<ReportPage> pages = worksheets.makeRandom(CaptionTexts::load(path, u"PrintDlg"_s), wanted).pages();
    QCOMPARE(pages.size(), 1);
    const ReportPage &page = pages[0];
    QCOMPARE(page.item(u"QRRandomTitle"_s)->text, u"Random"_s);
    // The comment caption is followed by the tables, comma-separated, and " *".
    QCOMPARE(page.item(u"QRRandomComment"_s)->text, comment);
    QCOMPARE(page.item(u"QROptions"_s)->text, u"Options"_s);
    QCOMPARE(page.item(u"QROptionCrossed"_s)->text, crossing);
    // The multiplier caption is followed by the smallest multiplicator taken from the code.
    QCOMPARE(page.item(u"QROptionMultiplier"_s)->text, u"From 6"_s);
    // The second operator name, matching Divide.
    QCOMPARE(page.item(u"QRLabel2"_s)->text, u"Operator: Divide"_s);
    QCOMPARE(page.item(u"QRDate"_s)->text, u"On"_s);
    // Every printed column must have 50 lines, and its operations must be divisions by the chosen
    // tables with a quotient of 6 or more.
    for (const QString &name : TRPrintRandom::ColumnNames) {
        QCOMPARE(page.item(name)->lines.size(), 50);
        for (const QString &line : page.item(name)->lines) {
            if (line != u" ") {
                const Operation operation = parse(line);
                QVERIFY(tables.contains(operation.table()));
                QVERIFY(operation.dividing());
                QVERIFY(operation.multiplicator() >= 6);
            }
        }
    }
}

// Each request draws afresh from a new code, and the page it was made on
// keeps no lines.
void tst_RandomSheet::requestedTwiceGivesNewDrawsAndNoLeftovers()
{
    // A fixed global seed keeps the two fresh codes reproducible.
    Random::seed(8);
    Worksheets worksheets;
    RandomWorksheetRequest wanted;
    const SheetChoices choices{{2, 3, 4, 5}, OperatorKind::Multiply, false, 1};
    wanted.code = SheetCode::fresh(choices);
    // The lines come back with the returned sheet. The column items of the Worksheets' own random
    // page are checked right after and must be empty, so nothing of one request stays for the
    // next.
    const QStringList first = worksheets.makeRandom({}, wanted).sheets.first().item(u"QRMemo1"_s)->lines;
    for (const QString &name : TRPrintRandom::ColumnNames)
        QVERIFY(worksheets.page(WorksheetKind::Random).item(name)->lines.isEmpty());
    wanted.code = SheetCode::fresh(choices);
    const QStringList second = worksheets.makeRandom({}, wanted).sheets.first().item(u"QRMemo1"_s)->lines;
    QCOMPARE(second.size(), 50);
    // A second fresh code must give a different first column of the same 50 lines.
    QCOMPARE_NE(second, first);
}

QTEST_GUILESS_MAIN(tst_RandomSheet)
#include "tst_RandomSheet.moc"
