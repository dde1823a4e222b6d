// The overview's figures of a pupil, the CSV file of every pupil's facts,
// and the command line that writes it without a window.

#include "AppDirFixture.h"
#include "pupils/ProgressExport.h"
#include "pupils/PupilSummary.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A fixed day keeps the week and last-day figures independent of the real clock.
const QDate Today(2026, 3, 14);

// The typed answer is always the product as text, whatever the sign; only the verdict decides
// whether the answer counts as right.
Answer answer(QDate date, int table, int multiplicator, FactSign sign, Verdict verdict, int ms = 1500)
{
    return {date, QTime(16, 5), {table, multiplicator, sign}, QString::number(table * multiplicator), verdict, ms};
}

// Three right and fluent answers: the fact is mastered.
QList<Answer> mastered(QDate date, int table, int multiplicator, FactSign sign)
{
    // Three identical copies of one right answer at the default 1500 ms.
    return QList<Answer>(3, answer(date, table, multiplicator, sign, Verdict::Right));
}

// One history line in the file's tab-separated layout, with the typed answer column always "1" and
// a fixed time of day.
QByteArray historyLine(const char *date, int table, int multiplicator, const char *sign, const char *verdict, int ms)
{
    return QByteArray(date) + "\t16:05:09\t" + QByteArray::number(table) + '\t' + QByteArray::number(multiplicator)
           + '\t' + sign + "\t1\t" + verdict + '\t' + QByteArray::number(ms) + "\r\n";
}

} // namespace

class tst_ProgressExport : public QObject
{
    Q_OBJECT

private slots:
    void summary_data();
    void summary();
    void csvRows();
    void fields_data();
    void fields();
    void commandLine_data();
    void commandLine();
};

void tst_ProgressExport::summary_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QList<int>>("figures"); // this week, accuracy, multiplications, divisions
    QTest::addColumn<QDate>("lastDay");

    QTest::newRow("no answers") << QList<Answer>() << QList<int>{0, 0, 0, 0} << QDate();
    // The answer 7 days back falls in last week, so 2 answers count this week. Accuracy is 2 right
    // of 3, which is 66.7 rounded to 67. No fact reaches three right answers, so nothing is
    // mastered.
    QTest::newRow("seven days back is last week")
        << QList<Answer>{answer(Today.addDays(-7), 3, 4, FactSign::Multiply, Verdict::Wrong),
                         answer(Today.addDays(-6), 3, 4, FactSign::Multiply, Verdict::Right),
                         answer(Today, 3, 5, FactSign::Multiply, Verdict::Right)}
        << QList<int>{2, 67, 0, 0} << Today;
    // 7×8 is mastered as a multiplication and 7×8 and 9×9 as divisions, giving 1 and 2. All 9
    // answers are right, so accuracy is 100. Nothing is within this week, and the last day is the
    // later of the two dates, 29 days back.
    QTest::newRow("mastered of each sign")
        << mastered(Today.addDays(-30), 7, 8, FactSign::Multiply) + mastered(Today.addDays(-30), 7, 8, FactSign::Divide)
               + mastered(Today.addDays(-29), 9, 9, FactSign::Divide)
        << QList<int>{0, 100, 1, 2} << Today.addDays(-29);
    // A revealed answer counts neither toward this week's total nor toward accuracy, yet it still
    // sets the last day.
    QTest::newRow("a revealed answer is practice, not a judgement")
        << QList<Answer>{answer(Today.addDays(-2), 6, 6, FactSign::Multiply, Verdict::Revealed)}
        << QList<int>{0, 0, 0, 0} << Today.addDays(-2);
}

void tst_ProgressExport::summary()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(QList<int>, figures);
    QFETCH(QDate, lastDay);
    // A Pupil is a display name and a folder relative to the data folder.
    const Pupil anna{u"Anna"_s, u"sys/pupils/anna/"_s};
    const PupilSummary summary = PupilSummary::of(anna, ProgressModel(answers, Today));
    QCOMPARE(summary.pupil, anna);
    QCOMPARE((QList<int>{summary.answersThisWeek, summary.accuracy, summary.masteredMultiplications,
                         summary.masteredDivisions}),
             figures);
    QCOMPARE(summary.lastDay, lastDay);
}

// A header, then every fact of every pupil; the facts not seen have no
// median time.
void tst_ProgressExport::csvRows()
{
    // 7×8 gets 3 attempts with 2 right. The median of 4000, 1000 and 2000 ms is 2000, and the
    // state is "shaky".
    QList<Answer> answers{answer(Today, 7, 8, FactSign::Multiply, Verdict::Wrong, 4000),
                          answer(Today, 7, 8, FactSign::Multiply, Verdict::Right, 1000),
                          answer(Today, 7, 8, FactSign::Multiply, Verdict::Right, 2000)};
    // Three right 12÷12 answers give a median of 1500 and the state "mastered".
    answers += mastered(Today, 12, 12, FactSign::Divide);
    const QByteArray csv = ProgressExport::csv({{{u"Zo\u00eb"_s, u"sys/pupils/zoe/"_s}, ProgressModel(answers, Today)},
                                                {{u"Ben"_s, u"sys/pupils/ben/"_s}, ProgressModel({}, Today)}});
    // The file opens with the UTF-8 byte order mark, then the header, with CRLF line ends.
    QVERIFY(csv.startsWith("\xEF\xBB\xBFpupil,sign,table,multiplicator,attempts,right,median ms,state\r\n"));
    const QStringList lines = QString::fromUtf8(csv).split(u"\r\n"_s);
    // Each pupil gets 12 tables × 12 multiplicators × 2 signs = 288 rows. The count is one header
    // line, 2 × 288 rows, and one empty piece after the final CRLF.
    QCOMPARE(lines.size(), 1 + 2 * 288 + 1);
    QCOMPARE(lines.last(), QString());
    QVERIFY(lines.contains(u"Zo\u00eb,x,7,8,3,2,2000,shaky"_s));
    QVERIFY(lines.contains(u"Zo\u00eb,\u00f7,12,12,3,3,1500,mastered"_s));
    QVERIFY(lines.contains(u"Zo\u00eb,x,1,1,0,0,,not seen"_s));
    // Ben's rows start straight after Zoë's 288, in the order the pupils were passed, beginning
    // with 1×1 multiplication.
    QCOMPARE(lines[1 + 288], u"Ben,x,1,1,0,0,,not seen"_s);
}

void tst_ProgressExport::fields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain") << u"Anna"_s << QByteArray("Anna");
    // A comma makes the field quoted.
    QTest::newRow("comma") << u"Lee, Ann"_s << QByteArray("\"Lee, Ann\"");
    // Quotes are doubled inside the field, and the field is then wrapped in quotes.
    QTest::newRow("quotes") << u"Ann \"Nan\""_s << QByteArray("\"Ann \"\"Nan\"\"\"");
    // A leading = gets an apostrophe in front, so the cell is read as text and not as a formula.
    QTest::newRow("a formula") << u"=HYPERLINK(1)"_s << QByteArray("'=HYPERLINK(1)");
    // The apostrophe goes on first and the quoting comes after, so it lands inside the quotes.
    QTest::newRow("a formula with a comma") << u"=SUM(1,2)"_s << QByteArray("\"'=SUM(1,2)\"");
    // Only the first character is looked at: one apostrophe, and the later + and - stay as they
    // are.
    QTest::newRow("at, plus, minus") << u"@a +b -c"_s << QByteArray("'@a +b -c");
    // Characters outside Windows-1252 are written as UTF-8 bytes, not replaced.
    QTest::newRow("outside Windows-1252") << u"\u0141ucja \u4e2d"_s << QByteArray("\xC5\x81ucja \xE4\xB8\xAD");
}

void tst_ProgressExport::fields()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    QCOMPARE(ProgressExport::field(name), field);
}

void tst_ProgressExport::commandLine_data()
{
    // The "CSV" placeholder is swapped for a path inside the fixture before the process starts.
    QTest::addColumn<QStringList>("arguments"); // CSV stands for the file to write
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("pupils"); // in the file
    QTest::addColumn<QString>("error");
    const QString csv = u"CSV"_s;
    QTest::newRow("every pupil") << QStringList{u"--export-progress"_s, csv} << 0 << QStringList{u"Anna"_s, u"Ben"_s}
                                 << QString();
    QTest::newRow("all, said") << QStringList{u"--export-progress="_s + csv, u"--pupil"_s, u"all"_s} << 0
                               << QStringList{u"Anna"_s, u"Ben"_s} << QString();
    // A single dash works as well as two, and the pupil name is matched without regard to letter
    // case.
    QTest::newRow("one pupil") << QStringList{u"-export-progress"_s, csv, u"-pupil"_s, u"BEN"_s} << 0
                               << QStringList{u"Ben"_s} << QString();
    // An unknown pupil gives exit status 2, a message on standard error and no file.
    QTest::newRow("an unknown pupil") << QStringList{u"--export-progress"_s, csv, u"--pupil"_s, u"Zed"_s} << 2
                                      << QStringList() << u"numerillo: there is no pupil called Zed\n"_s;
    // The relative path is taken from the working directory, where there is no "missing" folder,
    // so the file cannot be made and the status is 1.
    QTest::newRow("a folder that is not there")
        << QStringList{u"--export-progress"_s, u"missing/out.csv"_s} << 1 << QStringList()
        << u"numerillo: cannot write missing/out.csv: the file cannot be made\n"_s;
}

// No window opens and no file of the program changes.
void tst_ProgressExport::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, pupils);
    QFETCH(QString, error);
    const AppDirFixture dir;
    // The executable is copied into the fixture so that the program's own folder is the fixture,
    // with the files written below.
    QFile::copy(QStringLiteral(NUMERILLO_EXECUTABLE), dir.path(u"numerillo"_s));
    const QByteArray settings = "[GLOBAL]\r\nLanguage=en\r\n";
    dir.write(u"sys/multable.ini"_s, settings);
    dir.write(u"sys/pupils/anna/multable.ini"_s, "[PUPIL]\r\nName=Anna\r\n");
    dir.write(u"sys/pupils/anna/history.txt"_s, "date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms\r\n"
                                                    + historyLine("2026-03-14", 7, 8, "\xF7", "right", 1200));
    dir.write(u"sys/pupils/ben/multable.ini"_s, "[PUPIL]\r\nName=Ben\r\n");
    arguments.replaceInStrings(u"CSV"_s, dir.path(u"out.csv"_s));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing the display and platform variables means the export has to finish without any
    // window.
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start(dir.path(u"numerillo"_s), arguments);
    // Allows 30 seconds before the test counts the process as hung.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), status);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), error);
    // The settings file must be byte for byte what the test wrote.
    QCOMPARE(dir.read(u"sys/multable.ini"_s), settings);
    QCOMPARE(dir.exists(u"out.csv"_s), status == 0);
    if (status != 0)
        return;
    const QStringList lines = QString::fromUtf8(dir.read(u"out.csv"_s)).split(u"\r\n"_s);
    // One header line, 288 rows per pupil, and the empty piece after the last CRLF.
    QCOMPARE(lines.size(), 1 + 288 * pupils.size() + 1);
    QStringList found;
    // Skips the header and the trailing empty piece, and collects each first field once, in the
    // order it first appears.
    for (const QString &line : lines.mid(1, lines.size() - 2)) {
        if (!found.contains(line.section(u',', 0, 0)))
            found << line.section(u',', 0, 0);
    }
    QCOMPARE(found, pupils);
    // Anna's single right division from the history shows 1 attempt, 1 right and 1200 ms, with the
    // state "learning".
    QCOMPARE(lines.contains(u"Anna,\u00f7,7,8,1,1,1200,learning"_s), pupils.contains(u"Anna"_s));
}

QTEST_GUILESS_MAIN(tst_ProgressExport)
#include "tst_ProgressExport.moc"
