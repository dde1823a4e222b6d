/*
 * Runs the built program as a child process, without a display, in a temporary program folder. The
 * folder is prepared with settings, a saved table choice, language captions and operator names.
 * Each test passes command-line options, then checks the exit status (0 written, 1 write refused,
 * 2 bad usage or choice), the messages on stdout and stderr, and the written PDF's pages as
 * pdftotext lays them out. Many tests also compare saved files byte for byte afterwards, to show
 * that a run only reads them. Places adds a folder outside the program's own and symbolic links,
 * for the rules on where the PDF may go.
 */
#include "AppDirFixture.h"
#include "files/Cp1252.h"
#include "files/DataFiles.h"
#include "history/HistoryFile.h"
#include "practice/PracticePlan.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// English captions encoded as Windows-1252, one key per CRLF line, with %1 and %2 placeholders
// that the tests expect filled with sheet numbers and codes.
const QByteArray English = Cp1252::encode(
    u"[PrintDlg]\r\nvQRRandSheetTitle=Random sums\r\nvQRRandSheetComment=Tables:\r\n"
    "vQROptions=Options\r\nvQRRandSheetCrossed=Swapped\r\nvQRRandSheetNotCrossed=Kept\r\n"
    "vQRRandSheetMult=From\r\nvQROtherSheetTitle=All tables\r\nvQROtherSheetComment=Fill them in\r\n"
    "vQRDateString=Printed on\r\nvQRPrintGridCaption=The grid\r\nvQRWeakSheetTitle=Weak facts\r\n"
    "vQRWeakSheetComment=Yours to practise\r\nvQRWeakFallback=Too few weak facts, so:\r\n"
    "vQRSheetOf=Sheet %1 of %2\r\nvQRSheetNumber=Sheet %1\r\nvQRSheetCode=Code %1\r\nvQRAnswerKey=Answers\r\n"
    "vQRNameLbl=Name:\r\nvQRPupilDateLbl=Date:\r\nvQRTodaySheetTitle=Today's practice\r\n"
    "vQRTodaySheetComment=Chosen for you\r\n"_s);
// French has fewer keys than English; the é in "Imprimé" goes through the Windows-1252 encoding.
const QByteArray French = Cp1252::encode(
    u"[PrintDlg]\r\nvQRRandSheetTitle=Calculs au hasard\r\nvQRRandSheetComment=Tables :\r\n"
    "vQRDateString=Imprim\u00e9 le\r\nvQRPrintGridCaption=La grille\r\nvQRSheetOf=Feuille %1 sur %2\r\n"
    "vQRSheetCode=Code %1\r\nvQRNameLbl=Nom :\r\nvQRPupilDateLbl=Date :\r\n"_s);
// takesTheSavedChoicesAndChangesNoFile shows how these are read: Range=3 prints "From 3", and
// Operation=1 gives divisions named with the second operator name.
const QByteArray Settings = "[GLOBAL]\r\nLanguage=en\r\nRange=3\r\nOperation=1\r\n";
// The saved tables 4 and 9, one per line.
const QByteArray Choices = "4\r\n9\r\n";

struct Run
{
    // -1 until a run fills it.
    int status = -1;
    QString out;
    QString err;
};

// A program folder holding a copy of the program, its texts and choices.
struct Program
{
    Program()
    {
        // The executable is copied into the temporary folder, with the texts and choices in sys/
        // below it.
        QFile::copy(QStringLiteral(NUMERILLO_EXECUTABLE), dir.path(u"numerillo"_s));
        dir.write(u"sys/multable.ini"_s, Settings);
        dir.write(u"sys/choices.txt"_s, Choices);
        dir.write(u"sys/en.lng"_s, English);
        dir.write(u"sys/fr.lng"_s, French);
        // Operator names, one per line, in the order multiply, divide, alternate, random as the
        // tests read them; the French file holds a Windows-1252 é byte.
        dir.write(u"sys/enOpSel.txt"_s, "Times\r\nShare\r\nBoth\r\nMixed\r\n");
        dir.write(u"sys/frOpSel.txt"_s, "Fois\r\nPartage\r\nLes deux\r\nM\xe9lange\r\n");
    }

    Run run(const QStringList &arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without DISPLAY or a forced platform plugin, the program must run headless.
        environment.remove(u"DISPLAY"_s);
        environment.remove(u"QT_QPA_PLATFORM"_s);
        process.setProcessEnvironment(environment);
        process.start(dir.path(u"numerillo"_s), arguments);
        // Waits up to 30 seconds; the exit code and both output streams are read afterwards.
        process.waitForFinished(30000);
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    QString pdf(const QString &name = u"out.pdf"_s) const { return dir.path(name); }

    AppDirFixture dir;
};

// A folder apart from the program's, for "outside/..." paths.
struct Places
{
    explicit Places(const Program &program)
        : program(program)
    {
        // filePath keeps the outside/ prefix, so these files land in an outside folder inside the
        // separate temporary directory.
        QDir().mkpath(outside.path() + u"/outside"_s);
        write(u"outside/notes.txt"_s, "my notes\r\n");
        // The file starts with a PDF header, so it passes as an older worksheet, which may be
        // overwritten without --force.
        write(u"outside/old.pdf"_s, "%PDF-1.4 an old worksheet");
        // An existing history file in the program folder, which writesOnlyWhereItMay expects to be
        // refused as a target.
        write(u"sys/history.txt"_s, "date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms\r\n");
    }
    QString path(const QString &relative) const
    {
        // Paths that start with outside/ go to the separate temporary folder; all others go to the
        // program folder.
        return relative.startsWith(u"outside/"_s) ? outside.filePath(relative) : program.dir.path(relative);
    }
    void write(const QString &relative, const QByteArray &bytes) const
    {
        QFile file(path(relative));
        // A setup file that cannot be written ends the run at once.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("Cannot write %s", qPrintable(relative));
    }
    QByteArray read(const QString &relative) const
    {
        QFile file(path(relative));
        // A missing or unreadable file reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Makes the target a link to the other file, when there is one.
    bool link(const QString &target, const QString &linkTo) const
    {
        // QFile::link creates the target as a symbolic link pointing at linkTo; an empty linkTo
        // leaves the target alone and counts as success.
        return linkTo.isEmpty() || QFile::link(path(linkTo), path(target));
    }
    // Writes the grid to the target.
    Run writeTo(const QString &target, bool force) const
    {
        QStringList arguments{u"--pdf"_s, path(target), u"--sheet"_s, u"grid"_s};
        if (force)
            arguments << u"--force"_s;
        return program.run(arguments);
    }

    // Held by reference, so a Places must not outlive its Program; the tests declare it after the
    // Program.
    const Program &program;
    QTemporaryDir outside;
};

QStringList pdfPages(const QString &path)
{
    QProcess process;
    // -layout keeps the columns side by side on each text row, and "-" sends the text to standard
    // output.
    process.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    process.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    // pdftotext ends each page with a form feed, which leaves an empty piece after the last page.
    // A missing file gives no output and so no pages.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QStringList matches(const QString &page, const QRegularExpression &form)
{
    QStringList found;
    for (auto it = form.globalMatch(page); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

// The operations of a sheet, row after row, each ending in its blank.
QStringList operations(const QString &page)
{
    // Matches an operation that ends in underscores, with any spacing after the equals sign as the
    // layout widens it; answered lines end in a number and do not match.
    static const QRegularExpression form(u"(\\d+) (x|:|\u00f7) (\\d+) = +________"_s);
    return matches(page, form);
}

// The operations of an answer key with their answers.
QStringList answered(const QString &page)
{
    // The same shape, with the answer digits in place of the blank.
    static const QRegularExpression form(u"(\\d+) (x|:|\u00f7) (\\d+) = +(\\d+)"_s);
    return matches(page, form);
}

// The code in a page's footer: "K7MQ-4XRB-2" from "Code K7MQ-4XRB-2".
QString printedCode(const QString &page)
{
    // The sheet-number suffix is optional, so a single sheet gives 9 characters and a numbered one
    // gives more.
    static const QRegularExpression form(u"Code ([2-9A-Z]{4}-[2-9A-Z]{4}(-\\d+)?)"_s);
    return form.match(page).captured(1);
}

} // namespace

class tst_SheetCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheRandomSheet_data();
    void writesTheRandomSheet();
    void writesTheFixedSheets_data();
    void writesTheFixedSheets();
    void takesTheSavedChoicesAndChangesNoFile();
    void copiesAreFreshlyDrawn();
    void writesTheWeakFactSheet_data();
    void writesTheWeakFactSheet();
    void choosesThePupil_data();
    void choosesThePupil();
    void weakSheetForEachPupil();
    void badArguments_data();
    void badArguments();
    void help();
    void unwritableTarget_data();
    void unwritableTarget();
    void numbersTheSheetsAndPrintsTheirCode();
    void theSameCodeDrawsTheSameSet();
    void keysHoldTheAnswersOfTheirOwnSheet();
    void nameAndScoreLines_data();
    void nameAndScoreLines();
    void blankGrid();
    void crossingFromTheSettingsUnlessGiven_data();
    void crossingFromTheSettingsUnlessGiven();
    void commandLine_data();
    void commandLine();
    void tablesOnTheCommandLineNeedNoChoiceFile();
    void writesTodaysPractice_data();
    void writesTodaysPractice();
    void writesOnlyWhereItMay_data();
    void writesOnlyWhereItMay();
};

void tst_SheetCommand::initTestCase()
{
    // Every PDF check depends on pdftotext, so the whole class fails up front without it.
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QFAIL("pdftotext is missing: scripts/setup.sh --tests installs it (poppler-utils)");
}

void tst_SheetCommand::writesTheRandomSheet_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("shows");
    QTest::addColumn<QString>("sign");
    QTest::newRow("English, multiply")
        << QStringList{u"--tables"_s, u"2,5,7"_s, u"--operator"_s, u"multiply"_s}
        << QStringList{u"Random sums"_s, u"Tables: 2, 5, 7 *"_s, u"Kept"_s, u"From 3"_s, u"Times"_s}
        << u"x"_s;
    // Tables given as 7,2 are shown sorted, and French uses the colon as its sign.
    QTest::newRow("French, divide, from 6, crossed")
        << QStringList{u"--tables"_s, u"7,2"_s, u"--operator=divide"_s, u"--language"_s, u"fr"_s,
                       u"--from"_s, u"6"_s, u"--crossed"_s}
        << QStringList{u"Calculs au hasard"_s, u"Tables : 2, 7 *"_s, u"Partage"_s, u"Imprim\u00e9 le"_s}
        << u":"_s;
    QTest::newRow("German signs") << QStringList{u"--tables"_s, u"3"_s, u"--operator"_s, u"divide"_s, u"--language"_s, u"de"_s}
                                  << QStringList{} << u"\u00f7"_s;
}

void tst_SheetCommand::writesTheRandomSheet()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, shows);
    QFETCH(QString, sign);
    const Program program;
    const Run run = program.run(QStringList{u"--pdf"_s, program.pdf(), u"--sheet"_s, u"random"_s} + arguments);
    QCOMPARE(run.status, 0);
    const QStringList pages = pdfPages(program.pdf());
    QCOMPARE(pages.size(), 1);
    for (const QString &text : shows)
        QVERIFY2(pages[0].contains(text), qPrintable(text));
    const QStringList lines = operations(pages[0]);
    QCOMPARE(lines.size(), 72);
    // The sign is the second space-separated field of each operation.
    for (const QString &line : lines)
        QCOMPARE(line.section(u' ', 1, 1), sign);
}

// Each of 1 x 7 to 12 x 7 answered wrong once today: twelve weak facts.
QByteArray weakSevens()
{
    // A header row, then one wrong answer for each of 1 x 7 to 12 x 7, dated today.
    QByteArray history = "date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms\r\n";
    const QByteArray today = QDate::currentDate().toString(u"yyyy-MM-dd"_s).toLatin1();
    for (int multiplicator = 1; multiplicator <= 12; ++multiplicator)
        history += today + "\t10:00:00\t7\t" + QByteArray::number(multiplicator) + "\tx\t1\twrong\t2000\r\n";
    return history;
}

void tst_SheetCommand::writesTheWeakFactSheet_data()
{
    QTest::addColumn<QByteArray>("history");
    QTest::addColumn<QStringList>("shows");
    QTest::addColumn<QString>("absent");
    QTest::newRow("twelve weak facts") << weakSevens() << QStringList{u"Weak facts"_s, u"Yours to practise"_s}
                                       << u"Too few"_s;
    QTest::newRow("no history") << QByteArray()
                                << QStringList{u"Weak facts"_s, u"Too few weak facts, so: 4, 9 *"_s}
                                << u"Yours to practise"_s;
}

// Drawn from the weak facts and their families (7 x 8 brings 8 x 7, 56 ÷ 7
// and 56 ÷ 8), or from the saved tables when too few facts are weak; the
// history is only read.
void tst_SheetCommand::writesTheWeakFactSheet()
{
    QFETCH(QByteArray, history);
    QFETCH(QStringList, shows);
    QFETCH(QString, absent);
    const Program program;
    // Without history no file is written, so the program finds none.
    if (!history.isEmpty())
        program.dir.write(DataFiles::history(), history);
    const Run run = program.run({u"--pdf"_s, program.pdf(), u"--sheet"_s, u"weak"_s, u"--copies"_s, u"2"_s});
    QCOMPARE(run.status, 0);
    // Reading back must give the same bytes, or nothing when no file was written.
    QCOMPARE(program.dir.read(DataFiles::history()), history);
    const QStringList pages = pdfPages(program.pdf());
    QCOMPARE(pages.size(), 2);
    for (const QString &page : pages) {
        for (const QString &text : shows)
            QVERIFY2(page.contains(text), qPrintable(text));
        QVERIFY(!page.contains(absent));
        const QStringList lines = operations(page);
        QCOMPARE(lines.size(), 72);
        for (const QString &line : lines) {
            const int first = line.section(u' ', 0, 0).toInt();
            const int second = line.section(u' ', 2, 2).toInt();
            const bool divides = line.section(u' ', 1, 1) != u"x"_s;
            // A division a ÷ b has the factors b and a / b: 56 ÷ 8 gives 8 and 7, so family lines
            // of 7 pass.
            const QList<int> factors = divides ? QList<int>{second, first / second} : QList<int>{first, second};
            // Weak facts involve 7; with no history, the saved tables 4 and 9 are the fallback.
            const QList<int> wanted = history.isEmpty() ? QList<int>{4, 9} : QList<int>{7};
            QVERIFY2(std::any_of(factors.begin(), factors.end(), [&](int f) { return wanted.contains(f); }),
                     qPrintable(line));
        }
    }
}

void tst_SheetCommand::writesTheFixedSheets_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("shows");
    QTest::addColumn<QString>("absent");
    // with shows the products, without shows only the questions, and grid shows the full grid with
    // 144 and the footer text.
    QTest::newRow("with") << u"with"_s << QStringList{u"All tables"_s, u"12 x 12 = 144"_s, u"Printed on"_s} << u"Fill them in"_s;
    QTest::newRow("without") << u"without"_s << QStringList{u"All tables"_s, u"Fill them in"_s, u"12 x 12 ="_s} << u"= 144"_s;
    QTest::newRow("grid") << u"grid"_s << QStringList{u"The grid"_s, u"144"_s, u"Numerillo"_s} << u"All tables"_s;
}

void tst_SheetCommand::writesTheFixedSheets()
{
    QFETCH(QString, sheet);
    QFETCH(QStringList, shows);
    QFETCH(QString, absent);
    const Program program;
    QCOMPARE(program.run({u"--sheet"_s, sheet, u"--pdf"_s, program.pdf()}).status, 0);
    const QStringList pages = pdfPages(program.pdf());
    QCOMPARE(pages.size(), 1);
    for (const QString &text : shows)
        QVERIFY2(pages[0].contains(text), qPrintable(text));
    QVERIFY(!pages[0].contains(absent));
}

// The saved tables 4 and 9, the saved smallest multiplicator 3 and operator
// (divide) and language; neither the settings nor the choice are written.
void tst_SheetCommand::takesTheSavedChoicesAndChangesNoFile()
{
    const Program program;
    QCOMPARE(program.run({u"--pdf"_s, program.pdf(), u"--sheet"_s, u"random"_s}).status, 0);
    const QString page = pdfPages(program.pdf()).value(0);
    QVERIFY(page.contains(u"Tables: 4, 9 *"_s));
    QVERIFY(page.contains(u"From 3"_s));
    QVERIFY(page.contains(u"Share"_s));
    for (const QString &line : operations(page)) {
        // With division saved, every line is a division, so the third field is the table; the
        // first field divided by it is the multiplicator, which must be at least the saved 3.
        const int table = line.section(u' ', 2, 2).toInt();
        QVERIFY(table == 4 || table == 9);
        QVERIFY(line.section(u' ', 0, 0).toInt() / table >= 3);
    }
    // Both saved files must be unchanged byte for byte.
    QCOMPARE(program.dir.read(u"sys/multable.ini"_s), Settings);
    QCOMPARE(program.dir.read(u"sys/choices.txt"_s), Choices);
}

void tst_SheetCommand::copiesAreFreshlyDrawn()
{
    const Program program;
    QCOMPARE(program.run({u"--pdf"_s, program.pdf(), u"--sheet"_s, u"random"_s, u"--copies"_s, u"3"_s,
                          u"--tables"_s, u"2,3,4,5,6,7,8,9"_s})
                 .status,
             0);
    const QStringList pages = pdfPages(program.pdf());
    QCOMPARE(pages.size(), 3);
    QCOMPARE(operations(pages[0]).size(), 72);
    QCOMPARE(operations(pages[2]).size(), 72);
    // Each page is compared with the next; only the first and last pages are counted.
    QCOMPARE_NE(operations(pages[0]), operations(pages[1]));
    QCOMPARE_NE(operations(pages[1]), operations(pages[2]));
}

void tst_SheetCommand::choosesThePupil_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shows"); // on the page, or the error

    QTest::newRow("weak facts of the named pupil")
        << QStringList{u"--sheet"_s, u"weak"_s, u"--pupil"_s, u"ANNA"_s} << 0 << u"Yours to practise"_s;
    QTest::newRow("saved tables of the named pupil")
        << QStringList{u"--sheet"_s, u"random"_s, u"--pupil"_s, u"Ben"_s} << 0 << u"Tables: 2 *"_s;
    QTest::newRow("weak facts of nobody")
        << QStringList{u"--sheet"_s, u"weak"_s} << 2
        << u"numerillo: there are several pupils: name one with --pupil, or all of them with --pupil all\n"_s;
    QTest::newRow("an unknown pupil")
        << QStringList{u"--sheet"_s, u"weak"_s, u"--pupil"_s, u"Zed"_s} << 2
        << u"numerillo: there is no pupil called Zed\n"_s;
    QTest::newRow("today of the named pupil, headed with the name")
        << QStringList{u"--sheet"_s, u"today"_s, u"--pupil"_s, u"ben"_s} << 0 << u"Ben \u2013 Today's practice"_s;
    QTest::newRow("today of nobody")
        << QStringList{u"--sheet"_s, u"today"_s} << 2 << u"numerillo: there are several pupils: name one with --pupil\n"_s;
    QTest::newRow("today of an unknown pupil")
        << QStringList{u"--sheet"_s, u"today"_s, u"--pupil"_s, u"Zed"_s} << 2
        << u"numerillo: there is no pupil called Zed\n"_s;
    // EMPTY: a data folder whose pupils' folders are all gone.
    QTest::newRow("today where there is no pupil")
        << QStringList{u"--sheet"_s, u"today"_s, u"--tables"_s, u"2"_s, u"--data"_s, u"EMPTY"_s} << 2
        << u"numerillo: there is no pupil yet\n"_s;
    QTest::newRow("random of nobody needs the tables")
        << QStringList{u"--sheet"_s, u"random"_s, u"--tables"_s, u"6"_s} << 0 << u"Tables: 6 *"_s;
}

// With several pupils, each has their own choice, settings and history;
// nothing of the folder from before there were pupils is read.
void tst_SheetCommand::choosesThePupil()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, shows);
    const Program program;
    // Anna has weak sevens and Ben has only a choice of table 2; names match in any case, as
    // "ANNA" and "ben" show.
    program.dir.write(u"sys/history.txt"_s, weakSevens());
    program.dir.write(u"sys/pupils/anna/multable.ini"_s, "[PUPIL]\r\nName=Anna\r\n");
    program.dir.write(u"sys/pupils/anna/history.txt"_s, weakSevens());
    program.dir.write(u"sys/pupils/ben/multable.ini"_s, "[PUPIL]\r\nName=Ben\r\n");
    program.dir.write(u"sys/pupils/ben/choices.txt"_s, "2\r\n");
    // A data folder with a pupils folder but no pupil in it, put in place of EMPTY.
    QVERIFY(QDir().mkpath(program.dir.path(u"empty/sys/pupils"_s)));
    program.dir.write(u"empty/sys/multable.ini"_s, Settings);
    arguments.replaceInStrings(u"EMPTY"_s, program.dir.path(u"empty"_s));
    const Run run = program.run(QStringList{u"--pdf"_s, program.pdf()} + arguments);
    QCOMPARE(run.status, status);
    if (status != 0) {
        // A refusal prints exactly one line on stderr and writes no PDF.
        QCOMPARE(run.err, shows);
        QVERIFY(!QFile::exists(program.pdf()));
        return;
    }
    QVERIFY2(pdfPages(program.pdf()).value(0).contains(shows), qPrintable(pdfPages(program.pdf()).value(0)));
}

// A class set: each pupil's weak sheet headed with the name, in the order of
// the names, then each one's key; a pupil without weak facts gets a sheet of
// the saved tables.
void tst_SheetCommand::weakSheetForEachPupil()
{
    const Program program;
    program.dir.write(u"sys/pupils/anna/multable.ini"_s, "[PUPIL]\r\nName=Anna\r\n");
    program.dir.write(u"sys/pupils/anna/history.txt"_s, weakSevens());
    program.dir.write(u"sys/pupils/ben/multable.ini"_s, "[PUPIL]\r\nName=Ben\r\n");
    program.dir.write(u"sys/pupils/ben/choices.txt"_s, "2\r\n");
    const Run run = program.run(
        {u"--pdf"_s, program.pdf(), u"--sheet"_s, u"weak"_s, u"--pupil"_s, u"all"_s, u"--answers"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QStringList pages = pdfPages(program.pdf());
    // Two pupils with --answers give four pages: both sheets in name order, then both keys.
    QCOMPARE(pages.size(), 4);
    QVERIFY2(pages[0].contains(u"Anna \u2013 Weak facts"_s) && pages[0].contains(u"Yours to practise"_s),
             qPrintable(pages[0]));
    // Ben has no history, so his sheet falls back to his saved table 2.
    QVERIFY2(pages[1].contains(u"Ben \u2013 Weak facts"_s) && pages[1].contains(u"Too few weak facts, so: 2"_s),
             qPrintable(pages[1]));
    QVERIFY2(pages[2].contains(u"Anna \u2013 Answers"_s), qPrintable(pages[2]));
    QVERIFY2(pages[3].contains(u"Ben \u2013 Answers"_s), qPrintable(pages[3]));
    QVERIFY(!answered(pages[2]).isEmpty());
}

void tst_SheetCommand::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Every row must be refused before anything is written.
    QTest::newRow("tables out of range") << QStringList{u"--sheet"_s, u"random"_s, u"--tables"_s, u"0,13,x"_s};
    QTest::newRow("table not a number") << QStringList{u"--sheet"_s, u"random"_s, u"--tables"_s, u"2,x"_s};
    QTest::newRow("unknown sheet") << QStringList{u"--sheet"_s, u"answers"_s};
    QTest::newRow("no sheet") << QStringList{};
    QTest::newRow("unknown operator") << QStringList{u"--sheet"_s, u"random"_s, u"--operator"_s, u"plus"_s};
    QTest::newRow("from 0") << QStringList{u"--sheet"_s, u"random"_s, u"--from"_s, u"0"_s};
    QTest::newRow("from 13") << QStringList{u"--sheet"_s, u"random"_s, u"--from"_s, u"13"_s};
    QTest::newRow("no copies") << QStringList{u"--sheet"_s, u"grid"_s, u"--copies"_s, u"0"_s};
    QTest::newRow("unknown language") << QStringList{u"--sheet"_s, u"grid"_s, u"--language"_s, u"xx"_s};
    QTest::newRow("unknown option") << QStringList{u"--sheet"_s, u"grid"_s, u"--colour"_s};
    QTest::newRow("missing value") << QStringList{u"--sheet"_s};
    QTest::newRow("stray argument") << QStringList{u"--sheet"_s, u"grid"_s, u"extra"_s};
    // --date belongs to the today sheet only, and the other date is not a real day.
    QTest::newRow("date of another sheet") << QStringList{u"--sheet"_s, u"random"_s, u"--date"_s, u"2026-03-14"_s};
    QTest::newRow("no such day") << QStringList{u"--sheet"_s, u"today"_s, u"--date"_s, u"2026-02-30"_s};
}

void tst_SheetCommand::badArguments()
{
    QFETCH(QStringList, arguments);
    const Program program;
    const Run run = program.run(QStringList{u"--pdf"_s, program.pdf()} + arguments);
    // Exit 2, a first line with the program's prefix and a usage line second, no PDF, and the
    // settings unchanged.
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.startsWith(u"numerillo: "_s), qPrintable(run.err));
    QCOMPARE(run.err.section(u'\n', 1, 1).left(6), u"usage:"_s);
    QVERIFY(!QFile::exists(program.pdf()));
    QCOMPARE(program.dir.read(u"sys/multable.ini"_s), Settings);
}

void tst_SheetCommand::help()
{
    const Program program;
    const Run run = program.run({u"--help"_s});
    QCOMPARE(run.status, 0);
    // Help goes to stdout with exit 0 and must name each option listed.
    QVERIFY(run.out.startsWith(u"usage: numerillo --pdf FILE"_s));
    for (const QString &option : {u"blank-grid"_s, u"--not-crossed"_s, u"--seed"_s, u"--answers"_s,
                                  u"--name-line"_s, u"--no-name-line"_s})
        QVERIFY2(run.out.contains(option), qPrintable(option));
}

void tst_SheetCommand::unwritableTarget_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("missing folder") << u"missing"_s << false;
    QTest::newRow("read-only folder") << u"locked"_s << true;
}

void tst_SheetCommand::unwritableTarget()
{
    QFETCH(QString, folder);
    QFETCH(bool, readOnly);
    // Root ignores folder permissions, so the read-only row is skipped when run as root.
    if (readOnly && geteuid() == 0)
        QSKIP("Folders are always writable for root");
    const Program program;
    const QString target = program.dir.path(folder + u"/out.pdf"_s);
    if (readOnly) {
        QVERIFY(QDir().mkpath(program.dir.path(folder)));
        // Owner read and execute only, so files can be looked up in the folder but not created.
        QFile::setPermissions(program.dir.path(folder), QFile::ReadOwner | QFile::ExeOwner);
    }
    const Run run = program.run({u"--pdf"_s, target, u"--sheet"_s, u"grid"_s});
    QCOMPARE(run.status, 1);
    QVERIFY(run.err.startsWith(u"numerillo: cannot write"_s));
    // The error is a single line.
    QCOMPARE(run.err.count(u'\n'), 1);
    if (readOnly) {
        // No file, hidden or not, may be left in the locked folder; write permission is then
        // restored so the temporary folder can be removed.
        QCOMPARE(QDir(program.dir.path(folder)).entryList(QDir::Files | QDir::Hidden), QStringList());
        QFile::setPermissions(program.dir.path(folder), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QVERIFY(!QFile::exists(target));
}

void tst_SheetCommand::numbersTheSheetsAndPrintsTheirCode()
{
    const Program program;
    QCOMPARE(program.run({u"--pdf"_s, program.pdf(), u"--sheet"_s, u"random"_s, u"--copies"_s, u"3"_s}).status, 0);
    const QStringList pages = pdfPages(program.pdf());
    QCOMPARE(pages.size(), 3);
    // The first page's code ends in -1; chopping two characters leaves the 9-character code shared
    // by the set.
    const QString code = printedCode(pages[0]).chopped(2);
    QCOMPARE(code.size(), 9);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(pages[i].contains(u"Sheet %1 of 3"_s.arg(i + 1)));
        QCOMPARE(printedCode(pages[i]), code + u"-%1"_s.arg(i + 1));
    }

    QCOMPARE(program.run({u"--pdf"_s, program.pdf(u"one.pdf"_s), u"--sheet"_s, u"random"_s}).status, 0);
    const QString single = pdfPages(program.pdf(u"one.pdf"_s)).value(0);
    // A single sheet carries no sheet numbering, and its code has no number suffix.
    QVERIFY(!single.contains(u"Sheet "_s));
    QCOMPARE(printedCode(single).size(), 9);
}

// The code brings the tables and options: the saved ones changed in
// between, and the language, change nothing. A sheet's own code draws that
// sheet, numbered as in its set.
void tst_SheetCommand::theSameCodeDrawsTheSameSet()
{
    const Program program;
    QCOMPARE(program.run({u"--pdf"_s, program.pdf(), u"--sheet"_s, u"random"_s, u"--copies"_s, u"3"_s,
                          u"--operator"_s, u"multiply"_s, u"--tables"_s, u"3,6,8"_s, u"--from"_s, u"2"_s})
                 .status,
             0);
    const QStringList first = pdfPages(program.pdf());
    const QString code = printedCode(first[0]).chopped(2);

    // The saved tables, range and operator are changed before the second run, so only the code can
    // decide the sheets.
    program.dir.write(u"sys/choices.txt"_s, "11\r\n");
    program.dir.write(u"sys/multable.ini"_s, "[GLOBAL]\r\nLanguage=en\r\nRange=9\r\nOperation=3\r\n");
    // --seed is given in lower case and with French captions; the pages must match the first run
    // line for line.
    QCOMPARE(program.run({u"--pdf"_s, program.pdf(u"again.pdf"_s), u"--sheet"_s, u"random"_s, u"--copies"_s,
                          u"3"_s, u"--seed"_s, code.toLower(), u"--language"_s, u"fr"_s})
                 .status,
             0);
    const QStringList again = pdfPages(program.pdf(u"again.pdf"_s));
    QCOMPARE(again.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(operations(again[i]), operations(first[i]));
        QVERIFY(again[i].contains(u"Tables : 3, 6, 8 *"_s));
        QVERIFY(again[i].contains(u"Feuille %1 sur 3"_s.arg(i + 1)));
        QCOMPARE(printedCode(again[i]), printedCode(first[i]));
    }

    // A numbered code, here sheet 2 of the set, redraws only that sheet and labels it "Sheet 2"
    // without "of".
    QCOMPARE(program.run({u"--pdf"_s, program.pdf(u"second.pdf"_s), u"--sheet"_s, u"random"_s, u"--seed"_s,
                          printedCode(first[1])})
                 .status,
             0);
    const QStringList second = pdfPages(program.pdf(u"second.pdf"_s));
    QCOMPARE(second.size(), 1);
    QCOMPARE(operations(second[0]), operations(first[1]));
    QVERIFY(second[0].contains(u"Sheet 2"_s));
    QCOMPARE(printedCode(second[0]), printedCode(first[1]));
}

// Sheet after sheet, then each sheet's key with the same number and code,
// each operation of the sheet with its right answer.
void tst_SheetCommand::keysHoldTheAnswersOfTheirOwnSheet()
{
    const Program program;
    QCOMPARE(program.run({u"--pdf"_s, program.pdf(), u"--sheet"_s, u"random"_s, u"--copies"_s, u"2"_s,
                          u"--answers"_s, u"--operator"_s, u"random"_s, u"--crossed"_s})
                 .status,
             0);
    const QStringList pages = pdfPages(program.pdf());
    QCOMPARE(pages.size(), 4);
    // \S takes whichever sign is printed: x, ÷ or :.
    static const QRegularExpression parts(u"(\\d+) (\\S) (\\d+) = +(\\d+)"_s);
    for (int i = 0; i < 2; ++i) {
        const QString &sheet = pages[i];
        const QString &key = pages[2 + i];
        QVERIFY(key.contains(u"Answers"_s));
        QVERIFY(key.contains(u"Sheet %1 of 2"_s.arg(i + 1)));
        QCOMPARE(printedCode(key), printedCode(sheet));
        // A key has no blanks left, and each answered line must pair with the question at the same
        // position.
        QVERIFY(operations(key).isEmpty());
        const QStringList asked = operations(sheet);
        const QStringList answers = answered(key);
        QCOMPARE(asked.size(), 72);
        QCOMPARE(answers.size(), 72);
        for (int n = 0; n < 72; ++n) {
            const QRegularExpressionMatch answer = parts.match(answers[n]);
            QVERIFY(answer.hasMatch());
            QCOMPARE(asked[n].section(u'=', 0, 0), answers[n].section(u'=', 0, 0));
            const int first = answer.captured(1).toInt();
            const int second = answer.captured(3).toInt();
            // Multiplication gives the product; a division must come out exact, so 56 ÷ 7 = 8.
            const int expected = answer.captured(2) == u"x"_s ? first * second : first / second;
            QVERIFY2(answer.captured(2) == u"x"_s || first % second == 0, qPrintable(answers[n]));
            QCOMPARE(answer.captured(4).toInt(), expected);
        }
    }
}

void tst_SheetCommand::nameAndScoreLines_data()
{
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("shows");
    QTest::addColumn<QStringList>("absent");
    const QByteArray off = Settings;
    // on adds a saved name line under [PRINT].
    const QByteArray on = Settings + "[PRINT]\r\nNameLine=1\r\n";
    const QStringList random = {u"--sheet"_s, u"random"_s};
    // Random and weak sheets also get a score box out of 72, the operation count; fixed sheets get
    // the name lines only.
    QTest::newRow("English, random") << off << random + QStringList{u"--name-line"_s}
                                     << QStringList{u"Name: ____"_s, u"Date: ____"_s, u"____ / 72"_s}
                                     << QStringList{};
    QTest::newRow("French, random") << off << random + QStringList{u"--name-line"_s, u"--language"_s, u"fr"_s}
                                    << QStringList{u"Nom : ____"_s, u"Date : ____"_s, u"____ / 72"_s}
                                    << QStringList{u"Name:"_s};
    QTest::newRow("weak facts") << off << QStringList{u"--sheet"_s, u"weak"_s, u"--name-line"_s}
                                << QStringList{u"Name: ____"_s, u"____ / 72"_s} << QStringList{};
    QTest::newRow("tables without answers, saved")
        << on << QStringList{u"--sheet"_s, u"without"_s} << QStringList{u"Name: ____"_s, u"Date: ____"_s}
        << QStringList{u"/ 72"_s};
    QTest::newRow("French grid, saved")
        << on << QStringList{u"--sheet"_s, u"grid"_s, u"--language"_s, u"fr"_s}
        << QStringList{u"Nom : ____"_s, u"Date : ____"_s} << QStringList{u"/ 72"_s};
    // --no-name-line overrides the saved setting.
    QTest::newRow("saved, but not wanted") << on << random + QStringList{u"--no-name-line"_s} << QStringList{}
                                           << QStringList{u"Name:"_s, u"/ 72"_s};
    QTest::newRow("not saved") << off << random << QStringList{} << QStringList{u"Name:"_s, u"/ 72"_s};
}

void tst_SheetCommand::nameAndScoreLines()
{
    QFETCH(QByteArray, saved);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, shows);
    QFETCH(QStringList, absent);
    const Program program;
    program.dir.write(u"sys/multable.ini"_s, saved);
    QCOMPARE(program.run(QStringList{u"--pdf"_s, program.pdf()} + arguments).status, 0);
    const QString page = pdfPages(program.pdf()).value(0);
    for (const QString &text : shows)
        QVERIFY2(page.contains(text), qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(!page.contains(text), qPrintable(text));
    QCOMPARE(program.dir.read(u"sys/multable.ini"_s), saved);
}

// The headers 1 to 12 and 2 to 12, no product.
void tst_SheetCommand::blankGrid()
{
    const Program program;
    QCOMPARE(program.run({u"--pdf"_s, program.pdf(), u"--sheet"_s, u"blank-grid"_s, u"--copies"_s, u"2"_s}).status,
             0);
    const QStringList pages = pdfPages(program.pdf());
    QCOMPARE(pages.size(), 2);
    static const QRegularExpression number(u"\\b\\d+\\b"_s);
    for (const QString &page : pages) {
        QVERIFY(page.contains(u"The grid"_s));
        QString grid = page;
        // Skips the caption, whose 8 characters the offset counts, and cuts at the footer text.
        grid.remove(0, grid.indexOf(u"The grid"_s) + 8);
        grid.truncate(grid.indexOf(u"Numerillo"_s));
        // Drops the rest of the caption line, collects whole numbers and sorts them by value.
        QStringList numbers = matches(grid.section(u'\n', 1), number);
        std::sort(numbers.begin(), numbers.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        // 23 numbers in all; any product printed inside the grid would add more.
        QCOMPARE(numbers, (QStringList{u"1"_s, u"2"_s, u"2"_s, u"3"_s, u"3"_s, u"4"_s, u"4"_s, u"5"_s, u"5"_s,
                                       u"6"_s, u"6"_s, u"7"_s, u"7"_s, u"8"_s, u"8"_s, u"9"_s, u"9"_s, u"10"_s,
                                       u"10"_s, u"11"_s, u"11"_s, u"12"_s, u"12"_s}));
        // Copies of the blank grid are not numbered.
        QVERIFY(!page.contains(u"Sheet"_s));
    }
}

void tst_SheetCommand::crossingFromTheSettingsUnlessGiven_data()
{
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("crossed");
    // [CALCULS] Inversion=1 saves crossing; --crossed and --not-crossed override it either way.
    QTest::newRow("saved crossing") << QByteArray("[CALCULS]\r\nInversion=1\r\n") << QStringList{} << true;
    QTest::newRow("saved crossing, --not-crossed")
        << QByteArray("[CALCULS]\r\nInversion=1\r\n") << QStringList{u"--not-crossed"_s} << false;
    QTest::newRow("nothing saved") << QByteArray() << QStringList{} << false;
    QTest::newRow("nothing saved, --crossed") << QByteArray() << QStringList{u"--crossed"_s} << true;
}

// Table 12 among smaller multiplicators: a line that starts with 12 is crossed.
void tst_SheetCommand::crossingFromTheSettingsUnlessGiven()
{
    QFETCH(QByteArray, saved);
    QFETCH(QStringList, arguments);
    QFETCH(bool, crossed);
    const Program program;
    program.dir.write(u"sys/multable.ini"_s, "[GLOBAL]\r\nLanguage=en\r\n" + saved);
    QCOMPARE(program.run(QStringList{u"--pdf"_s, program.pdf(), u"--sheet"_s, u"random"_s, u"--tables"_s,
                                     u"12"_s, u"--operator"_s, u"multiply"_s} + arguments)
                 .status,
             0);
    const QString page = pdfPages(program.pdf()).value(0);
    QVERIFY(page.contains(crossed ? u"Swapped"_s : u"Kept"_s));
    const QStringList lines = operations(page);
    const auto tableFirst = std::count_if(lines.begin(), lines.end(), [](const QString &line) {
        // 12 x 12 reads the same either way round, so it is left out of the count.
        return line.startsWith(u"12 x "_s) && !line.startsWith(u"12 x 12 "_s);
    });
    QCOMPARE(tableFirst > 0, crossed);
}

// Options with one dash work as with two; anything else is refused with the
// usage. Without a display either way: no window, no abort.
void tst_SheetCommand::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments"); // PDF stands for the file to write
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("pages");
    const QString pdf = u"PDF"_s;
    // PDF is replaced by the real path before the run.
    QTest::newRow("one dash") << QStringList{u"-pdf"_s, pdf, u"-sheet"_s, u"grid"_s} << 0 << 1;
    QTest::newRow("one dash with values after =")
        << QStringList{u"-sheet=random"_s, u"-pdf="_s + pdf, u"-copies=2"_s, u"-answers"_s, u"-name-line"_s} << 0 << 4;
    QTest::newRow("both") << QStringList{u"--pdf"_s, pdf, u"-sheet"_s, u"blank-grid"_s, u"-copies"_s, u"3"_s} << 0 << 3;
    QTest::newRow("unknown one-dash option") << QStringList{u"-pdf"_s, pdf, u"-sheet"_s, u"grid"_s, u"-x"_s} << 2 << 0;
    QTest::newRow("unknown option alone") << QStringList{u"-sheets"_s} << 2 << 0;
    QTest::newRow("repeated sheet") << QStringList{u"--pdf"_s, pdf, u"--sheet"_s, u"grid"_s, u"-sheet"_s, u"random"_s}
                                    << 2 << 0;
    QTest::newRow("repeated flag") << QStringList{u"--pdf"_s, pdf, u"--sheet"_s, u"random"_s, u"--answers"_s,
                                                  u"--answers"_s}
                                   << 2 << 0;
    QTest::newRow("repeated file") << QStringList{u"--pdf"_s, pdf, u"--pdf"_s, pdf, u"--sheet"_s, u"grid"_s} << 2 << 0;
    QTest::newRow("crossed and not") << QStringList{u"--pdf"_s, pdf, u"--sheet"_s, u"random"_s, u"--crossed"_s,
                                                    u"--not-crossed"_s}
                                     << 2 << 0;
    QTest::newRow("name line and not") << QStringList{u"--pdf"_s, pdf, u"--sheet"_s, u"grid"_s, u"--name-line"_s,
                                                      u"--no-name-line"_s}
                                       << 2 << 0;
    // The last character is a zero, which no code holds.
    QTest::newRow("seed that is no code") << QStringList{u"--pdf"_s, pdf, u"--sheet"_s, u"random"_s, u"--seed"_s,
                                                         u"K7MQ-4XR0"_s}
                                          << 2 << 0;
    QTest::newRow("seed with tables") << QStringList{u"--pdf"_s, pdf, u"--sheet"_s, u"random"_s, u"--seed"_s,
                                                     u"K7MQ-4XRB"_s, u"--tables"_s, u"2"_s}
                                      << 2 << 0;
    QTest::newRow("seed of a fixed sheet") << QStringList{u"--pdf"_s, pdf, u"--sheet"_s, u"grid"_s, u"--seed"_s,
                                                          u"K7MQ-4XRB"_s}
                                           << 2 << 0;
    // Starting at sheet 499, three copies would need sheets 499 to 501, past 500, the largest
    // sheet number.
    QTest::newRow("seed past the last sheet") << QStringList{u"--pdf"_s, pdf, u"--sheet"_s, u"random"_s, u"--seed"_s,
                                                             u"K7MQ-4XRB-499"_s, u"--copies"_s, u"3"_s}
                                              << 2 << 0;
    QTest::newRow("answers to a fixed sheet") << QStringList{u"--pdf"_s, pdf, u"--sheet"_s, u"without"_s,
                                                             u"--answers"_s}
                                              << 2 << 0;
    // A Qt window option such as -platform is refused.
    QTest::newRow("an option for windows") << QStringList{u"-platform"_s, u"xcb"_s, u"--pdf"_s, pdf, u"--sheet"_s,
                                                          u"grid"_s}
                                           << 2 << 0;
    QTest::newRow("all pupils with a random sheet")
        << QStringList{u"--pdf"_s, pdf, u"--sheet"_s, u"random"_s, u"--pupil"_s, u"all"_s} << 2 << 0;
    // A data folder that does not exist yet is no error for the grid.
    QTest::newRow("a data folder not made yet")
        << QStringList{u"-pdf"_s, pdf, u"-sheet"_s, u"grid"_s, u"-data"_s, u"no-such-folder"_s} << 0 << 1;
    QTest::newRow("help with one dash") << QStringList{u"-help"_s} << 0 << 0;
    QTest::newRow("help in short") << QStringList{u"-h"_s} << 0 << 0;
}

void tst_SheetCommand::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(int, pages);
    const Program program;
    arguments.replaceInStrings(u"PDF"_s, program.pdf());
    const Run run = program.run(arguments);
    QCOMPARE(run.status, status);
    if (status == 2) {
        QVERIFY2(run.err.startsWith(u"numerillo: "_s), qPrintable(run.err));
        QCOMPARE(run.err.section(u'\n', 1, 1).left(6), u"usage:"_s);
    }
    // A PDF exists only when pages are expected, and the settings are never changed.
    QCOMPARE(QFile::exists(program.pdf()), pages > 0);
    if (pages > 0)
        QCOMPARE(pdfPages(program.pdf()).size(), pages);
    QCOMPARE(program.dir.read(u"sys/multable.ini"_s), Settings);
}

// The saved choice is not read when the tables are given.
// Known facts of the table of 7 and two wrong ones, answered the day before.
QByteArray sevensOfYesterday(QDate day)
{
    // The date is taken relative to the given day, not to today.
    QByteArray history = "date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms\r\n";
    const QByteArray yesterday = day.addDays(-1).toString(u"yyyy-MM-dd"_s).toLatin1();
    for (int multiplicator = 1; multiplicator <= 12; ++multiplicator) {
        // Multiplicators 3 and 8 (m % 5 == 3) get a wrong answer: 7 x 3 prints 21 followed by 1,
        // so 211 with verdict wrong. The rest print the product with verdict right.
        history += yesterday + "\t10:00:00\t7\t" + QByteArray::number(multiplicator) + "\tx\t"
                   + QByteArray::number(7 * multiplicator) + (multiplicator % 5 == 3 ? "1\twrong" : "\tright")
                   + "\t2000\r\n";
    }
    return history;
}

void tst_SheetCommand::writesTodaysPractice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("tables");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("length");
    // The settings ask for 10 questions and name the single pupil Mia.
    QTest::newRow("saved tables, today, the saved length") << QStringList{} << QList<int>{4, 9}
                                                          << QDate::currentDate() << 10;
    QTest::newRow("a day and tables given")
        << QStringList{u"--date"_s, u"2026-03-14"_s, u"--tables"_s, u"7"_s} << QList<int>{7} << QDate(2026, 3, 14) << 10;
    QTest::newRow("the one pupil named, a name line")
        << QStringList{u"--date"_s, u"2026-03-14"_s, u"--pupil"_s, u"mia"_s, u"--name-line"_s} << QList<int>{4, 9}
        << QDate(2026, 3, 14) << 10;
}

// The questions the drill would pose the pupil that day, in its order, down
// the columns, and no box for a score; the history is only read.
void tst_SheetCommand::writesTodaysPractice()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, tables);
    QFETCH(QDate, day);
    QFETCH(int, length);
    const Program program;
    // Questions=10 sets the length, and [PUPIL] gives the name of the one pupil.
    program.dir.write(u"sys/multable.ini"_s, Settings + "[PRACTICE]\r\nQuestions=10\r\n[PUPIL]\r\nName=Mia\r\n");
    const QByteArray history = sevensOfYesterday(day);
    program.dir.write(DataFiles::history(), history);
    const Run run = program.run(QStringList{u"--pdf"_s, program.pdf(), u"--sheet"_s, u"today"_s} + arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(program.dir.read(DataFiles::history()), history);

    // The expected questions come from PracticePlan::choose, fed the same history, tables, day,
    // length and name.
    const QList<Fact> series = PracticePlan::choose(HistoryFile::read(program.dir.path(DataFiles::history())).answers,
                                                    {tables, day, length, u"Mia"_s});
    QCOMPARE(series.size(), length);
    // The rows are n / 3 rounded up, so 10 questions give 4 rows. Questions run down the columns,
    // so row r holds indexes r, r + 4 and r + 8, and the last row holds only 3 and 7.
    const qsizetype rows = (series.size() + 2) / 3;
    QStringList rowByRow;
    for (qsizetype row = 0; row < rows; ++row) {
        for (qsizetype column = 0; column < 3 && column * rows + row < series.size(); ++column)
            rowByRow << series[column * rows + row].text(QChar(0x00F7));
    }
    const QStringList pages = pdfPages(program.pdf());
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages[0].contains(u"Today's practice"_s));
    // The name line appears only when asked for, and no " / " means no score box.
    QCOMPARE(pages[0].contains(u"Name:"_s), arguments.contains(u"--name-line"_s));
    QVERIFY2(!pages[0].contains(u" / "_s), qPrintable(pages[0]));
    QStringList printed = operations(pages[0]);
    for (QString &line : printed)
        line = line.section(QStringLiteral(" ="), 0, 0);
    QCOMPARE(printed, rowByRow);
}

void tst_SheetCommand::tablesOnTheCommandLineNeedNoChoiceFile()
{
    const Program program;
    // With the choice file gone and the tables given, the run must neither complain nor write a
    // new choice file.
    program.dir.remove(u"sys/choices.txt"_s);
    const Run run = program.run({u"--pdf"_s, program.pdf(), u"--sheet"_s, u"random"_s, u"--tables"_s, u"2"_s});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QVERIFY(!program.dir.exists(u"sys/choices.txt"_s));
}

void tst_SheetCommand::writesOnlyWhereItMay_data()
{
    QTest::addColumn<QString>("target"); // in the program folder, or "outside/..."
    QTest::addColumn<QString>("linkTo"); // the target is a link to this file
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("refusal"); // a word of the message; empty when written
    // The program's own settings and history are refused even with --force.
    QTest::newRow("the settings, forced") << u"sys/multable.ini"_s << QString() << true << u"own files"_s;
    QTest::newRow("the history, forced") << u"sys/history.txt"_s << QString() << true << u"own files"_s;
    QTest::newRow("a text file") << u"outside/notes.txt"_s << QString() << false << u"--force"_s;
    // A link whose real file lies in another folder is refused, even when the link name looks
    // harmless.
    QTest::newRow("a link to the settings") << u"outside/sheets.pdf"_s << u"sys/multable.ini"_s << true
                                            << u"out of its folder"_s;
    QTest::newRow("a link to a PDF elsewhere") << u"sheets.pdf"_s << u"outside/old.pdf"_s << false
                                               << u"out of its folder"_s;
    // An existing PDF may be overwritten without --force; any other file only with it.
    QTest::newRow("an older worksheet") << u"outside/old.pdf"_s << QString() << false << QString();
    QTest::newRow("a text file, forced") << u"outside/notes.txt"_s << QString() << true << QString();
    QTest::newRow("a link within its folder") << u"outside/latest.pdf"_s << u"outside/old.pdf"_s << false
                                              << QString();
    QTest::newRow("a new file beside the program") << u"new.pdf"_s << QString() << false << QString();
}

// The worksheet goes where it was asked, and the output says where; or
// nothing is written, and the message says why.
void tst_SheetCommand::writesOnlyWhereItMay()
{
    QFETCH(QString, target);
    QFETCH(QString, linkTo);
    QFETCH(bool, force);
    QFETCH(QString, refusal);
    const Program program;
    const Places places(program);
    // When a row asks for one, the target becomes a link first; written is the file actually
    // behind the target.
    QVERIFY(places.link(target, linkTo));
    const QString written = linkTo.isEmpty() ? target : linkTo;
    const QByteArray before = places.read(written);

    const Run run = places.writeTo(target, force);
    // The target must still be a link afterwards, not replaced by a plain file.
    QCOMPARE(QFileInfo(places.path(target)).isSymLink(), !linkTo.isEmpty());
    if (!refusal.isEmpty()) {
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith(u"numerillo: "_s) && run.err.contains(refusal), qPrintable(run.err));
        QCOMPARE(run.out, QString());
        // On refusal stdout stays empty and the file behind the target keeps its bytes.
        QCOMPARE(places.read(written), before);
        return;
    }
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // The reported path is the canonical one in native separators, so links and temporary-folder
    // paths are resolved before comparing.
    const QString path = QFileInfo(places.path(written)).canonicalFilePath();
    QCOMPARE(run.out, u"Wrote 1 page to %1\n"_s.arg(QDir::toNativeSeparators(path)));
    QCOMPARE(pdfPages(path).size(), 1);
}

QTEST_GUILESS_MAIN(tst_SheetCommand)
#include "tst_SheetCommand.moc"
