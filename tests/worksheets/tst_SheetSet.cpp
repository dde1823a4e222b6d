/*
 * Checks that random worksheet sets can be drawn again exactly from their sheet code, and that
 * sheets, answer keys and name lines come out as asked. Each test builds a Worksheets and calls
 * makeRandom, makeWeak or makeFixed. It passes caption texts loaded by texts() and a request built
 * around the one shared SheetCode, then reads the resulting ReportPage items by name. The helpers
 * lines() and text() reduce a page to its question strings and item texts, so pages from separate
 * draws can be compared directly.
 */
#include "worksheets/NameLine.h"
#include "worksheets/Worksheets.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Writes a PrintDlg section holding every caption the tests compare against into en.lng in a
// temporary directory, then loads the texts from that section.
CaptionTexts texts()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"en.lng"_s);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The %1 and %2 placeholders take the sheet number and the sheet count, as the expected "Sheet
    // 2 of 3" in the data rows shows.
    file.write("[PrintDlg]\r\nvQRRandSheetTitle=Random sums\r\nvQRSheetOf=Sheet %1 of %2\r\n"
               "vQRSheetNumber=Sheet %1\r\nvQRSheetCode=Code: %1\r\nvQRAnswerKey=Answers\r\n"
               "vQRNameLbl=Name:\r\nvQRPupilDateLbl=Date:\r\nvQRWeakSheetTitle=Weak facts\r\n");
    file.close();
    return CaptionTexts::load(path, u"PrintDlg"_s);
}

// Every request draws from this one code, so all tests see the same tables and seed; the tables
// checked below are read back through Code.choices().
const SheetCode Code(SheetChoices{{3, 4, 6, 7, 8}, OperatorKind::Random, true, 2}, 31337);

// By default a request is one copy starting at sheet 1, with no answer keys and no name lines; the
// operator names list the four operator kinds.
RandomWorksheetRequest request(int copies, int firstSheet = 1, bool answers = false, bool nameLine = false)
{
    RandomWorksheetRequest wanted;
    wanted.code = Code;
    wanted.languageCode = u"en"_s;
    wanted.operatorNames = {u"Times"_s, u"Share"_s, u"Both"_s, u"Mixed"_s};
    wanted.set = SheetSetOptions{copies, firstSheet, answers, nameLine};
    return wanted;
}

// Joins the lines of each column in ColumnNames order and drops entries that are a single space,
// so a sheet yields only its questions, 72 strings in the tests below.
QStringList lines(const ReportPage &page)
{
    QStringList all;
    for (const QString &name : TRPrintRandom::ColumnNames)
        all += page.item(name)->lines;
    all.removeAll(u" "_s);
    return all;
}

// item() is dereferenced without a check, so the named item must exist on the page.
QString text(const ReportPage &page, const QString &item)
{
    return page.item(item)->text;
}

// "7 x 3", "21 ÷ 3" or "21 : 3" and what it comes to.
int worked(const QString &question)
{
    // Anything but "x" between the numbers divides with integer division, so "21 : 3" splits into
    // "21", ":", "3" and gives 7, and "7 x 3" gives 21.
    const QStringList parts = question.split(u' ');
    return parts[1] == u"x" ? parts[0].toInt() * parts[2].toInt() : parts[0].toInt() / parts[2].toInt();
}

} // namespace

// Each slot ending in _data feeds its rows to the slot of the same name without that suffix.
class tst_SheetSet : public QObject
{
    Q_OBJECT

private slots:
    void theCodeDrawsTheSameSet();
    void aSheetIsDrawnAgainFromItsOwnCode();
    void sheetsSayWhichTheyAreAndTheirCode_data();
    void sheetsSayWhichTheyAreAndTheirCode();
    void keysFollowTheirSheets_data();
    void keysFollowTheirSheets();
    void nameLinesOnSheetsNotOnKeys();
    void fixedSheetsComeAsAskedWithoutNumbers();
};

// Whatever is chosen elsewhere: the code holds the tables and options.
void tst_SheetSet::theCodeDrawsTheSameSet()
{
    // Two separate Worksheets objects, plus a smaller draw in between, show that the pages depend
    // only on the request and not on state left behind by earlier draws.
    Worksheets first;
    Worksheets second;
    const QList<ReportPage> one = first.makeRandom(texts(), request(4)).pages();
    first.makeRandom(texts(), request(2)); // draws in between change nothing
    const QList<ReportPage> again = first.makeRandom(texts(), request(4)).pages();
    const QList<ReportPage> elsewhere = second.makeRandom(texts(), request(4)).pages();
    QCOMPARE(one.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(lines(again[i]), lines(one[i]));
        QCOMPARE(lines(elsewhere[i]), lines(one[i]));
        QCOMPARE(lines(one[i]).size(), 72);
        if (i > 0)
            QCOMPARE_NE(lines(one[i]), lines(one[i - 1]));
        for (const QString &line : lines(one[i])) {
            // Multiplications may have the table first, divisions never.
            const QStringList parts = line.split(u' ');
            // Either factor of a product may come from the tables, but a division must use a table
            // as its divisor. For example "5 x 4" passes through the 4, and "21 ÷ 7" passes
            // because 7 is a chosen table.
            const bool tableFirst = parts[1] == u"x" && Code.choices().tables.contains(parts[0].toInt());
            QVERIFY2(tableFirst || Code.choices().tables.contains(parts[2].toInt()), qPrintable(line));
        }
    }
    RandomWorksheetRequest other = request(1);
    // The same choices with the seed raised by one must give a different first sheet.
    other.code = SheetCode(Code.choices(), Code.seed() + 1);
    QCOMPARE_NE(lines(first.makeRandom(texts(), other).pages()[0]), lines(one[0]));
}

// The sixth sheet of a set of eight, drawn alone or with the next ones.
void tst_SheetSet::aSheetIsDrawnAgainFromItsOwnCode()
{
    Worksheets worksheets;
    const QList<ReportPage> set = worksheets.makeRandom(texts(), request(8)).pages();
    // section(' ', 1) keeps everything after the first space, dropping the "Code:" caption from
    // the printed text.
    const QString printed = text(set[5], TRPrintRandom::Code).section(u' ', 1);
    QCOMPARE(printed, Code.text(6));
    // parse recovers the sheet number from the printed code, and request(1, typed->sheet) then
    // draws only that sheet.
    const std::optional<SheetCode::Typed> typed = SheetCode::parse(printed);
    QVERIFY(typed);
    const QList<ReportPage> alone = worksheets.makeRandom(texts(), request(1, typed->sheet)).pages();
    QCOMPARE(alone.size(), 1);
    QCOMPARE(lines(alone[0]), lines(set[5]));
    QCOMPARE(text(alone[0], TRPrintRandom::Code), text(set[5], TRPrintRandom::Code));
    // Three copies starting at sheet 6 must match sheets 6 to 8 of the full set, so each sheet
    // depends only on its own number.
    const QList<ReportPage> rest = worksheets.makeRandom(texts(), request(3, 6)).pages();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(lines(rest[i]), lines(set[5 + i]));
}

void tst_SheetSet::sheetsSayWhichTheyAreAndTheirCode_data()
{
    const QString code = Code.text();
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("firstSheet");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("codes");
    // A single sheet prints an empty number and the bare code, while a set prints "Sheet n of
    // total" and the code with "-n".
    QTest::newRow("one sheet") << 1 << 1 << QStringList{QString()} << QStringList{u"Code: "_s + code};
    QTest::newRow("a set of three")
        << 3 << 1 << QStringList{u"Sheet 1 of 3"_s, u"Sheet 2 of 3"_s, u"Sheet 3 of 3"_s}
        << QStringList{u"Code: "_s + code + u"-1"_s, u"Code: "_s + code + u"-2"_s, u"Code: "_s + code + u"-3"_s};
    // A set started at a later sheet still numbers from that sheet, but prints "Sheet n" without a
    // total.
    QTest::newRow("drawn again from the ninth")
        << 2 << 9 << QStringList{u"Sheet 9"_s, u"Sheet 10"_s}
        << QStringList{u"Code: "_s + code + u"-9"_s, u"Code: "_s + code + u"-10"_s};
}

void tst_SheetSet::sheetsSayWhichTheyAreAndTheirCode()
{
    QFETCH(int, copies);
    QFETCH(int, firstSheet);
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, codes);
    Worksheets worksheets;
    const QList<ReportPage> pages = worksheets.makeRandom(texts(), request(copies, firstSheet)).pages();
    QCOMPARE(pages.size(), copies);
    for (int i = 0; i < copies; ++i) {
        QCOMPARE(text(pages[i], TRPrintRandom::Number), numbers[i]);
        QCOMPARE(text(pages[i], TRPrintRandom::Code), codes[i]);
        // The title comes from the vQRRandSheetTitle caption.
        QCOMPARE(text(pages[i], u"QRRandomTitle"_s), u"Random sums"_s);
    }
}

void tst_SheetSet::keysFollowTheirSheets_data()
{
    QTest::addColumn<bool>("weak");
    QTest::newRow("random") << false;
    QTest::newRow("weak facts") << true;
}

// After the sheets, one key each in their order: the same questions with
// their answers, the same number and code.
void tst_SheetSet::keysFollowTheirSheets()
{
    QFETCH(bool, weak);
    Worksheets worksheets;
    // These facts are handed to makeWeak. The same checks then run on weak-fact sheets as on
    // random ones.
    const QList<Fact> facts = {{7, 8, FactSign::Multiply}, {8, 7, FactSign::Multiply}, {7, 8, FactSign::Divide},
                               {8, 7, FactSign::Divide}};
    const QList<ReportPage> pages = weak ? worksheets.makeWeak(texts(), request(3, 1, true), facts).pages()
                                         : worksheets.makeRandom(texts(), request(3, 1, true)).pages();
    // Three sheets come first, followed by three keys in the same order.
    QCOMPARE(pages.size(), 6);
    // A sheet line ends "=", two spaces and eight underscores, and a key line ends with the
    // digits. For example "7 x 8 =  ________" pairs with "7 x 8 =  56", since worked("7 x 8")
    // gives 56.
    static const QRegularExpression blank(u"^(.+) =  ________$"_s);
    static const QRegularExpression answered(u"^(.+) =  (\\d+)$"_s);
    for (int i = 0; i < 3; ++i) {
        const ReportPage &sheet = pages[i];
        const ReportPage &key = pages[3 + i];
        // A key repeats its sheet's number and code, but its title is the vQRAnswerKey caption.
        QCOMPARE(text(key, TRPrintRandom::Number), u"Sheet %1 of 3"_s.arg(i + 1));
        QCOMPARE(text(key, TRPrintRandom::Code), text(sheet, TRPrintRandom::Code));
        QCOMPARE(text(key, u"QRRandomTitle"_s), u"Answers"_s);
        const QStringList asked = lines(sheet);
        const QStringList answers = lines(key);
        QCOMPARE(answers.size(), 72);
        for (int n = 0; n < 72; ++n) {
            const QRegularExpressionMatch question = blank.match(asked[n]);
            const QRegularExpressionMatch answer = answered.match(answers[n]);
            QVERIFY2(question.hasMatch() && answer.hasMatch(), qPrintable(asked[n] + u" / "_s + answers[n]));
            QCOMPARE(answer.captured(1), question.captured(1));
            QCOMPARE(answer.captured(2).toInt(), worked(question.captured(1)));
        }
    }
    // Random sheets print a code, while weak-fact sheets print an empty one.
    QVERIFY(text(pages[0], TRPrintRandom::Code).isEmpty() == weak);
}

// The key keeps its sheet's layout but has no lines for the pupil.
void tst_SheetSet::nameLinesOnSheetsNotOnKeys()
{
    Worksheets worksheets;
    const QList<ReportPage> pages = worksheets.makeRandom(texts(), request(2, 1, true, true)).pages();
    QCOMPARE(pages.size(), 4);
    const ReportPage plain = worksheets.makeRandom(texts(), request(1)).pages().first();
    for (int i = 0; i < 4; ++i) {
        const bool key = i >= 2;
        // Pages 0 and 1 are sheets and carry the name and score items; pages 2 and 3 are their
        // keys and carry neither.
        QCOMPARE(pages[i].item(NameLine::Name) != nullptr, !key);
        QCOMPARE(pages[i].item(NameLine::Score) != nullptr, !key);
        // Every page, keys included, has its first column pushed down by NameLine::Height compared
        // with a plain sheet.
        QCOMPARE(pages[i].item(u"QRMemo1"_s)->box.top(), plain.item(u"QRMemo1"_s)->box.top() + NameLine::Height);
    }
    // The Name: and Date: captions are followed by 28 and 14 underscores, with four spaces between
    // the two parts.
    QCOMPARE(text(pages[0], NameLine::Name), u"Name: %1    Date: %2"_s.arg(QString(28, u'_'), QString(14, u'_')));
    // The score is out of 72, the number of questions on a sheet.
    QCOMPARE(text(pages[1], NameLine::Score), u"____ / 72"_s);
}

void tst_SheetSet::fixedSheetsComeAsAskedWithoutNumbers()
{
    Worksheets worksheets;
    // makeFixed returns the page list itself instead of going through pages().
    const QList<ReportPage> pages =
        worksheets.makeFixed(WorksheetKind::BlankGrid, texts(), SheetSetOptions{3, 1, false, true});
    QCOMPARE(pages.size(), 3);
    for (const ReportPage &page : pages) {
        // A blank grid has no sheet number and no product cells, but it keeps its header cells
        // such as Cell5_0. It also gets a name line without a score.
        QVERIFY(!page.item(TRPrintRandom::Number));
        QVERIFY(!page.item(u"Cell5_5"_s));
        QVERIFY(page.item(u"Cell5_0"_s));
        QVERIFY(page.item(NameLine::Name));
        QVERIFY(!page.item(NameLine::Score));
    }
    // With no options given, one page is made.
    QCOMPARE(worksheets.makeFixed(WorksheetKind::Grid, texts()).size(), 1);
}

QTEST_GUILESS_MAIN(tst_SheetSet)
#include "tst_SheetSet.moc"
