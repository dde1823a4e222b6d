/*
 * Tests how single answers become tab-separated history lines and back, and how HistoryFile
 * appends to, reads and trims the file on disk. It also tests how History keeps answers in memory
 * and writes each one out as it is added. Files are built in a fresh program folder with lines(),
 * whose answers carry their index as the time, so a test can tell which ones survived a trim or a
 * read. Other tests cover damaged or foreign lines, line ends of any kind, paths that are not
 * regular files, failed saves that keep answers pending, and turning a shown drill question into a
 * judged answer.
 */
#include "AppDirFixture.h"
#include "MessageRecorder.h"
#include "drill/DrillState.h"
#include "facts/Limits.h"
#include "files/DataFiles.h"
#include "history/History.h"
#include "history/HistoryFile.h"
#include "history/HistoryLine.h"
#include "progress/HistorySaving.h"

#include <QtTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QString HistoryPath = DataFiles::history();

// The given text is the right result: the product for a multiplication, and the multiplicator for
// a division. Date and time are fixed, so equal arguments give equal answers.
Answer answer(int table, int multiplicator, Verdict verdict = Verdict::Right, int milliseconds = 1500,
              FactSign sign = FactSign::Multiply)
{
    Answer a;
    a.date = QDate(2026, 3, 14);
    a.time = QTime(16, 5, 9);
    a.fact = {table, multiplicator, sign};
    a.given = QString::number(sign == FactSign::Multiply ? table * multiplicator : multiplicator);
    a.verdict = verdict;
    a.milliseconds = milliseconds;
    return a;
}

// Writes a header plus count answer lines whose time column holds the line's index, so a test can
// tell from milliseconds which lines were kept. The table cycles through (firstTable + i) % 12 + 1
// and so stays within 1 to 12; with firstTable 1 the first line has table 2.
QByteArray lines(int count, int firstTable = 1)
{
    QByteArray bytes = "date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms\r\n";
    for (int i = 0; i < count; ++i)
        bytes += QByteArray("2026-03-14\t16:05:09\t") + QByteArray::number((firstTable + i) % 12 + 1)
                 + "\t3\tx\t9\tright\t" + QByteArray::number(i) + "\r\n";
    return bytes;
}

} // namespace

// Lets QTest::addColumn take Answer as a column type.
Q_DECLARE_METATYPE(Answer)

class tst_HistoryFile : public QObject
{
    Q_OBJECT

private slots:
    void lineReadsBack_data();
    void lineReadsBack();
    void damagedLine_data();
    void damagedLine();
    void fileFormat();
    void appendKeepsWhatWasThere();
    void appendAfterACutLine();
    void appendAfterAnyLineEnd_data();
    void appendAfterAnyLineEnd();
    void eachAnswerIsWrittenAsItIsAdded();
    void damagedLinesAreSkipped();
    void hugeFileIsReadFromItsEnd();
    void notARegularFile_data();
    void notARegularFile();
    void trimsToTheLastAnswers();
    void longFileKeepsItsLastAnswers();
    void trimKeepsLinesItCannotRead();
    void failedSaveKeepsTheAnswers();
    void answersIncludeTheUnsaved();
    void keepsOnlyWhatReadsBack();
    void failureIsTold();
    void judgedQuestion_data();
    void judgedQuestion();
};

void tst_HistoryFile::lineReadsBack_data()
{
    QTest::addColumn<Answer>("original");
    QTest::newRow("right multiplication") << answer(7, 8);
    QTest::newRow("division") << answer(7, 8, Verdict::Wrong, 4200, FactSign::Divide);
    QTest::newRow("late right") << answer(12, 12, Verdict::LateRight, 3000);
    QTest::newRow("late wrong") << answer(1, 1, Verdict::LateWrong, 0);
    Answer timeUp = answer(3, 9, Verdict::TimeUp, 15000);
    // A given text of "00" must read back as text, not be turned into 0.
    timeUp.given = u"00"_s;
    QTest::newRow("time up") << timeUp;
    Answer revealed = answer(6, 4, Verdict::Revealed, 900);
    // An empty given field must survive the trip through a tab-separated line.
    revealed.given.clear();
    QTest::newRow("mental reveal without digits") << revealed;
    QTest::newRow("helped") << answer(9, 6, Verdict::Helped, 2500);
}

void tst_HistoryFile::lineReadsBack()
{
    QFETCH(Answer, original);
    const QString line = HistoryLine::format(original);
    // Goes through Latin-1 bytes, as the file does, before parsing.
    const QByteArray bytes = line.toLatin1();
    const auto read = HistoryLine::parse(bytes);
    QVERIFY2(read.has_value(), qPrintable(line));
    QCOMPARE(*read, original);
}

void tst_HistoryFile::damagedLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header") << HistoryLine::header().toLatin1();
    QTest::newRow("cut short") << QByteArray("2026-03-14\t16:05:09\t7\t8\tx\t56\tri");
    QTest::newRow("extra field") << QByteArray("2026-03-14\t16:05:09\t7\t8\tx\t56\tright\t10\t1");
    // Tables outside 1 to 12 are refused, as are times below 0, above one hour (3,600,000 ms), or
    // too big for an int.
    QTest::newRow("table 13") << QByteArray("2026-03-14\t16:05:09\t13\t8\tx\t104\tright\t10");
    QTest::newRow("table 0") << QByteArray("2026-03-14\t16:05:09\t0\t8\tx\t0\tright\t10");
    QTest::newRow("negative time") << QByteArray("2026-03-14\t16:05:09\t7\t8\tx\t56\tright\t-10");
    QTest::newRow("huge time") << QByteArray("2026-03-14\t16:05:09\t7\t8\tx\t56\tright\t99999999999");
    QTest::newRow("time over an hour") << QByteArray("2026-03-14\t16:05:09\t7\t8\tx\t56\tright\t3600001");
    QTest::newRow("no such day") << QByteArray("2026-02-30\t16:05:09\t7\t8\tx\t56\tright\t10");
    QTest::newRow("no such hour") << QByteArray("2026-03-14\t25:05:09\t7\t8\tx\t56\tright\t10");
    QTest::newRow("unknown sign") << QByteArray("2026-03-14\t16:05:09\t7\t8\t+\t15\tright\t10");
    QTest::newRow("unknown verdict") << QByteArray("2026-03-14\t16:05:09\t7\t8\tx\t56\tgood\t10");
    QTest::newRow("letters as answer") << QByteArray("2026-03-14\t16:05:09\t7\t8\tx\tabc\tright\t10");
    // The explicit length keeps the leading zero byte, which would otherwise make the line empty.
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\t\x80\t7\t8", 10);
    // A single 1 MB run of digits with no tabs must also be refused.
    QTest::newRow("1 MB") << QByteArray(1024 * 1024, '7');
}

void tst_HistoryFile::damagedLine()
{
    QFETCH(QByteArray, line);
    QVERIFY(!HistoryLine::parse(line).has_value());
}

// A parent opens the file in a spreadsheet: Windows-1252, CR LF, a header,
// tab-separated columns.
void tst_HistoryFile::fileFormat()
{
    AppDirFixture dir;
    QVERIFY(HistoryFile::append(dir.path(HistoryPath),
                                {answer(7, 8), answer(7, 8, Verdict::Wrong, 2500, FactSign::Divide)}));
    // Exact bytes: one header, tab-separated fields, CR LF line ends, and the division's sign as a
    // single Windows-1252 byte.
    QCOMPARE(dir.read(HistoryPath),
             QByteArray("date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms\r\n"
                        "2026-03-14\t16:05:09\t7\t8\tx\t56\tright\t1500\r\n"
                        "2026-03-14\t16:05:09\t7\t8\t\xf7\t8\twrong\t2500\r\n"));
    QByteArray colonDivision = dir.read(HistoryPath);
    // A colon in the sign column also reads back as a division.
    colonDivision.replace('\xf7', ':');
    dir.write(HistoryPath, colonDivision);
    QCOMPARE(HistoryFile::read(dir.path(HistoryPath)).answers.last().fact.sign, FactSign::Divide);
}

void tst_HistoryFile::appendKeepsWhatWasThere()
{
    AppDirFixture dir;
    const QString path = dir.path(HistoryPath);
    QVERIFY(HistoryFile::append(path, {answer(2, 3)}));
    QVERIFY(HistoryFile::append(path, {answer(4, 5), answer(6, 7)}));
    const auto contents = HistoryFile::read(path);
    QVERIFY(contents.readable);
    QCOMPARE(contents.answers, (QList<Answer>{answer(2, 3), answer(4, 5), answer(6, 7)}));
    // Only the header contains "date", so a single match means the second append did not write the
    // header again.
    QCOMPARE(dir.read(HistoryPath).count("date"), 1);
}

// A crash left half a line: the next answers start on a line of their own.
void tst_HistoryFile::appendAfterACutLine()
{
    AppDirFixture dir;
    dir.write(HistoryPath, lines(2) + "2026-03-14\t16:0");
    QVERIFY(HistoryFile::append(dir.path(HistoryPath), {answer(9, 9)}));
    const auto answers = HistoryFile::read(dir.path(HistoryPath)).answers;
    // The cut piece is not an answer, so the count is the two old lines plus the new one.
    QCOMPARE(answers.size(), 3);
    QCOMPARE(answers.last(), answer(9, 9));
}

void tst_HistoryFile::appendAfterAnyLineEnd_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("answers");
    const QByteArray header = "date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms";
    const QByteArray line = "2026-03-14\t16:05:09\t7\t8\tx\t56\tright\t1500";
    QTest::newRow("last line ends in a lone CR") << header + "\r\n" + line + "\r" << 1;
    // A file with only lone CRs must still split into its lines.
    QTest::newRow("every line ends in a lone CR") << header + "\r" + line + "\r" + line + "\r" << 2;
    QTest::newRow("LF line ends") << header + "\n" + line + "\n" << 1;
    QTest::newRow("last line without an end") << header + "\r\n" + line << 1;
}

// Some editors leave a lone CR, or no line end at all: the answers of the
// file read, and the next one stays on a line of its own.
void tst_HistoryFile::appendAfterAnyLineEnd()
{
    QFETCH(QByteArray, file);
    QFETCH(int, answers);
    AppDirFixture dir;
    dir.write(HistoryPath, file);
    QCOMPARE(HistoryFile::read(dir.path(HistoryPath)).answers.size(), answers);
    History history;
    history.setFile(dir.path(HistoryPath));
    history.add(answer(9, 9));
    QVERIFY(history.save());
    const auto saved = HistoryFile::read(dir.path(HistoryPath)).answers;
    QCOMPARE(saved.size(), answers + 1);
    // The first answer read is the one already in the file, answer(7, 8).
    QCOMPARE(saved.first(), answer(7, 8));
    QCOMPARE(saved.last(), answer(9, 9));
    // The existing bytes stay as they were; the new line only follows them.
    QVERIFY(dir.read(HistoryPath).startsWith(file));
}

// A crash, a logout or a power cut after an answer loses nothing: each
// answer is in the file as soon as the drill tells it.
void tst_HistoryFile::eachAnswerIsWrittenAsItIsAdded()
{
    AppDirFixture dir;
    dir.write(HistoryPath, lines(2));
    History history;
    history.setFile(dir.path(HistoryPath));
    history.add(answer(3, 3));
    // Right after add, without a save, the file already ends with the new line in the exact
    // format.
    QCOMPARE(dir.read(HistoryPath), lines(2) + "2026-03-14\t16:05:09\t3\t3\tx\t9\tright\t1500\r\n");
    history.add(answer(4, 4));
    QCOMPARE(HistoryFile::read(dir.path(HistoryPath)).answers.size(), 4);
    // Nothing is left pending once each add has been written.
    QVERIFY(!history.hasUnsaved());
}

void tst_HistoryFile::damagedLinesAreSkipped()
{
    AppDirFixture dir;
    QByteArray bytes = lines(3);
    // Just after the header, inserts a megabyte of one non-text byte, an LF, two binary bytes, an
    // LF and an empty line; none of it reads as an answer.
    bytes.insert(bytes.indexOf("\r\n") + 2, QByteArray(1024 * 1024, '\x90') + QByteArray("\n\x00\x01\n\n", 5));
    bytes += "2099-12-31\t23:59:59\t5\t5\tx\t25\tright\t800\n"; // a future date and an LF ending
    dir.write(HistoryPath, bytes);
    const auto answers = HistoryFile::read(dir.path(HistoryPath)).answers;
    // The three lines from lines(3) plus the future-dated one; indices 0 and 2 keep their order.
    QCOMPARE(answers.size(), 4);
    QCOMPARE(answers[0].milliseconds, 0);
    QCOMPARE(answers[2].milliseconds, 2);
    QCOMPARE(answers[3].date, QDate(2099, 12, 31));
}

void tst_HistoryFile::hugeFileIsReadFromItsEnd()
{
    AppDirFixture dir;
    // All three answers after MaxReadBytes of filler come back, the first with index 0.
    dir.write(HistoryPath, QByteArray(HistoryFile::MaxReadBytes, 'z') + lines(3));
    const auto answers = HistoryFile::read(dir.path(HistoryPath)).answers;
    QCOMPARE(answers.size(), 3);
    QCOMPARE(answers.first().milliseconds, 0);
}

void tst_HistoryFile::notARegularFile_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("folder") << false;
    QTest::newRow("named pipe") << true;
}

// Opening a pipe would wait for a writer for ever.
void tst_HistoryFile::notARegularFile()
{
    QFETCH(bool, pipe);
    AppDirFixture dir;
    const QString path = dir.path(HistoryPath);
    if (pipe)
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(path));

    QVERIFY(!HistoryFile::read(path).readable);
    QCOMPARE(HistoryFile::lineCount(path), 0);
    // Started at Written, so the comparison proves append set the failure.
    SafeFile::Result failure = SafeFile::Result::Written;
    QVERIFY(!HistoryFile::append(path, {answer(2, 2)}, &failure));
    QCOMPARE(failure, SafeFile::Result::CannotCreate);

    History history;
    history.setFile(path);
    history.add(answer(2, 2));
    QVERIFY(!history.save());
    QVERIFY(history.hasUnsaved());
    // The answer stays in memory and pending when saving fails.
    QCOMPARE(history.answers().size(), 1);
}

void tst_HistoryFile::trimsToTheLastAnswers()
{
    AppDirFixture dir;
    const QString path = dir.path(HistoryPath);
    // MaxHistoryAnswers - 1 lines plus one added answer fill the file exactly; lineCount counts
    // the header too, hence the + 1.
    dir.write(HistoryPath, lines(Limits::MaxHistoryAnswers - 1));
    History history;
    history.setFile(path);
    history.add(answer(11, 11));
    QVERIFY(history.save());
    QCOMPARE(HistoryFile::lineCount(path), Limits::MaxHistoryAnswers + 1);

    // Two more answers go over the limit by two, so the save drops the lines with times 0 and 1.
    history.add(answer(12, 12));
    history.add(answer(12, 11));
    QVERIFY(history.save());
    const auto answers = HistoryFile::read(path).answers;
    QCOMPARE(answers.size(), Limits::MaxHistoryAnswers);
    QCOMPARE(answers.first().milliseconds, 2); // the two oldest are gone
    // 11 × 11 is third from the end, ahead of the two newer answers.
    QCOMPARE(answers[answers.size() - 3], answer(11, 11));
    QCOMPARE(answers.last(), answer(12, 11));
    // The header stays on top after the trim.
    QVERIFY(dir.read(HistoryPath).startsWith("date\t"));
}

// 200,000 lines with damaged ones among them: the last 50,000 readable ones
// count, and the next save keeps them in their order.
void tst_HistoryFile::longFileKeepsItsLastAnswers()
{
    AppDirFixture dir;
    const QString path = dir.path(HistoryPath);
    QByteArray bytes = lines(200000);
    // An unreadable last line does not count against the kept answers.
    bytes += "garbage\r\n";
    dir.write(HistoryPath, bytes);
    History history;
    history.setFile(path);
    QCOMPARE(history.answers().size(), Limits::MaxHistoryAnswers);
    // Of indices 0 to 199,999, only the last MaxHistoryAnswers stay, so the first kept is 150,000.
    QCOMPARE(history.answers().first().milliseconds, 150000);

    history.add(answer(1, 1));
    QVERIFY(history.save());
    const auto answers = HistoryFile::read(path).answers;
    QCOMPARE(answers.size(), Limits::MaxHistoryAnswers);
    // Adding one answer pushes out the oldest: the first is now 150,001, and 199,999 sits just
    // before the new one.
    QCOMPARE(answers.first().milliseconds, 150001);
    QCOMPARE(answers[answers.size() - 2].milliseconds, 199999);
    QCOMPARE(answers.last(), answer(1, 1));
    QCOMPARE(history.answers(), answers);
}

// The header, a note and a damaged line are the user's bytes: the trim
// drops the oldest answers around them and keeps them where they were.
void tst_HistoryFile::trimKeepsLinesItCannotRead()
{
    AppDirFixture dir;
    const QString path = dir.path(HistoryPath);
    QByteArray bytes = lines(Limits::MaxHistoryAnswers);
    // The searched text is 10 bytes long, so the cut line goes right after the first answer line.
    bytes.insert(bytes.indexOf("\tright\t0\r\n") + 10, "2026-03-14\t16:0\r\n");
    // Inserts a note line right after the header.
    bytes.insert(bytes.indexOf("\r\n") + 2, "Lucas, CM1\r\n");
    dir.write(HistoryPath, bytes);
    History history;
    history.setFile(path);
    history.add(answer(12, 12));
    history.add(answer(12, 11));
    QVERIFY(history.save());

    // Split on LF only, so each kept line still ends in its CR.
    const QList<QByteArray> kept = dir.read(HistoryPath).split('\n');
    // The header, the note and the cut line keep their places at the top, in their order.
    QCOMPARE(kept[0], "date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms\r");
    QCOMPARE(kept[1], "Lucas, CM1\r");
    QCOMPARE(kept[2], "2026-03-14\t16:0\r");
    QVERIFY(kept[3].endsWith("\tright\t2\r")); // the two oldest answers are gone
    const auto answers = HistoryFile::read(path).answers;
    QCOMPARE(answers.size(), Limits::MaxHistoryAnswers);
    QCOMPARE(answers.last(), answer(12, 11));
}

void tst_HistoryFile::failedSaveKeepsTheAnswers()
{
    AppDirFixture dir;
    dir.write(HistoryPath, lines(2));
    History history;
    // A path inside a folder that does not exist makes the save fail with CannotCreate.
    history.setFile(dir.path(u"no such folder/history.txt"_s));
    history.add(answer(3, 3));
    SafeFile::Result failure = SafeFile::Result::Written;
    QVERIFY(!history.save(&failure));
    QCOMPARE(failure, SafeFile::Result::CannotCreate);
    QVERIFY(history.hasUnsaved());

    // Pointing History at a usable file lets the same pending answer be saved there, after the two
    // lines already in it.
    history.setFile(dir.path(HistoryPath));
    QVERIFY(history.save());
    QVERIFY(!history.hasUnsaved());
    QCOMPARE(HistoryFile::read(dir.path(HistoryPath)).answers.size(), 3);
}

void tst_HistoryFile::answersIncludeTheUnsaved()
{
    AppDirFixture dir;
    dir.write(HistoryPath, lines(2));
    History history;
    history.setFile(dir.path(HistoryPath));
    history.add(answer(3, 3));
    // answers() returns the file's answers followed by those added, whether or not they are saved
    // yet.
    QCOMPARE(history.answers().size(), 3);
    history.add(answer(4, 4));
    QCOMPARE(history.answers().size(), 4);
    QVERIFY(history.save());
    QCOMPARE(history.answers().size(), 4);
    QCOMPARE(HistoryFile::read(dir.path(HistoryPath)).answers, history.answers());
}

// A question left on screen over lunch, and no time at all: the answer is
// kept with a time the file can hold; a fact outside the tables is not.
void tst_HistoryFile::keepsOnlyWhatReadsBack()
{
    AppDirFixture dir;
    History history;
    history.setFile(dir.path(HistoryPath));
    history.add(answer(6, 7, Verdict::Right, 5 * 3600 * 1000));
    history.add(answer(6, 7, Verdict::Right, -40));
    history.add(answer(13, 7));
    QVERIFY(history.save());
    const auto answers = HistoryFile::read(dir.path(HistoryPath)).answers;
    QCOMPARE(answers.size(), 2);
    // Five hours is capped at MaxAnswerMilliseconds and -40 is raised to 0. The table 13 answer is
    // dropped both from the file and from History's own list.
    QCOMPARE(answers[0].milliseconds, Limits::MaxAnswerMilliseconds);
    QCOMPARE(answers[1].milliseconds, 0);
    QCOMPARE(history.answers(), answers);
}

void tst_HistoryFile::failureIsTold()
{
    AppDirFixture dir;
    // A folder where the file should be makes any write to that path fail.
    QVERIFY(QDir().mkpath(dir.path(HistoryPath)));
    MessageRecorder recorder;
    History history;
    history.setFile(dir.path(HistoryPath));
    // With nothing pending, save succeeds and shows no message.
    QVERIFY(HistorySaving::save(history)); // nothing to save
    history.add(answer(5, 5));
    QVERIFY(!HistorySaving::save(history));
    // Expects one message, naming the path with the platform's separators.
    QCOMPARE(recorder.messages,
             QStringList{u"Cannot create file "_s + QDir::toNativeSeparators(dir.path(HistoryPath))});
    QVERIFY(history.hasUnsaved());
}

void tst_HistoryFile::judgedQuestion_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("multiplicator");
    // Both "8 x 7" and "56 : 7" give table 7 and multiplicator 8; empty texts give no fact.
    QTest::newRow("8 x 7") << u"8"_s << u"x"_s << u"7"_s << true << 7 << 8;
    QTest::newRow("56 : 7") << u"56"_s << u":"_s << u"7"_s << true << 7 << 8;
    QTest::newRow("no question yet") << QString() << QString() << QString() << false << 0 << 0;
}

void tst_HistoryFile::judgedQuestion()
{
    QFETCH(QString, first);
    QFETCH(QString, sign);
    QFETCH(QString, second);
    QFETCH(bool, kept);
    DrillState question;
    question.FirstText = first;
    question.Sign = sign;
    question.SecondText = second;
    const QDateTime when(QDate(2026, 3, 14), QTime(16, 5, 9, 870));
    const auto fact = question.shownFact();
    QCOMPARE(fact.has_value(), kept);
    if (!kept)
        return;
    // The same given text and verdict serve both rows; only the fact differs.
    const auto judged = Answer::judged(*fact, u"56"_s, Verdict::LateRight, 4100, when);
    QFETCH(int, table);
    QFETCH(int, multiplicator);
    QCOMPARE(judged.fact.table, table);
    QCOMPARE(judged.fact.multiplicator, multiplicator);
    // The 870 ms of the moment are dropped, leaving whole seconds.
    QCOMPARE(judged.time, QTime(16, 5, 9));
    QCOMPARE(judged.verdict, Verdict::LateRight);
    QCOMPARE(judged.milliseconds, 4100);
    // The second is what the file keeps: the answer reads back the same.
    QCOMPARE(HistoryLine::parse(HistoryLine::format(judged).toLatin1()), judged);
}

QTEST_GUILESS_MAIN(tst_HistoryFile)
#include "tst_HistoryFile.moc"
