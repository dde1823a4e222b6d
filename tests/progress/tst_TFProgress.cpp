/*
 * Tests the TFProgress window over a throwaway folder. Program writes two language files and a
 * history, builds the WindowSet and its start window, then shows and activates the progress
 * window. The tests read its labels, grids, chart and buttons and compare them with texts built
 * from the made-up language files. They send mouse, key and tooltip events and spy on the window's
 * request signals. The last test feeds unreadable histories and expects empty totals, no message
 * and the file left as it was.
 */
#include "AppDirFixture.h"
#include "MessageRecorder.h"
#include "ScreenReaderLog.h"
#include "app/WindowSet.h"
#include "files/Cp1252.h"
#include "files/DataFiles.h"
#include "progress/DailyChart.h"
#include "progress/FactGrid.h"
#include "progress/TFProgress.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// A CP1252 [FProgress] section with CRLF lines. Each caption carries the given word, so a test can
// tell which language was loaded. The tips hold only placeholders, so their text is the program's
// figures joined by spaces.
QByteArray languageFile(const QString &word)
{
    return Cp1252::encode(u"[FProgress]\r\nvFProgressCaption="_s + word
                          + u" progress\r\nvMultiplyGridLbl="_s + word
                          + u" multiplications\r\nvCellTip=%1 %2 %3 %4 %5\r\n"
                            "vCellNotSeenTip=%1 "_s + word
                          + u" unseen\r\nvTotalsLbl=%1 %2 %3\r\nvShakyLbl="_s + word
                          + u" shaky\r\nvDayTip=%1 %2 %3\r\nvDrillWeakBtn="_s + word + u" drill\r\n"_s);
}

// A line of the history file for today, `ms` milliseconds to answer.
QByteArray line(const char *table, const char *multiplicator, const char *sign, const char *verdict,
                const char *ms = "1200")
{
    // Tab-separated fields: today's date, 10:00:00, table, multiplicator, sign, 1, verdict and
    // milliseconds, ended by CRLF. Using today's date puts every line on the chart's last day.
    return QDate::currentDate().toString(u"yyyy-MM-dd"_s).toLatin1() + "\t10:00:00\t" + table + '\t'
           + multiplicator + '\t' + sign + "\t1\t" + verdict + '\t' + ms + "\r\n";
}

// The steps must run in this order: the files are written before WindowSet reads the folder, and
// the start window is created before TFProgress takes the context and pupils.
struct Program
{
    explicit Program(const QByteArray &history)
    {
        dir.write(u"sys/en.lng"_s, languageFile(u"English"_s));
        dir.write(u"sys/fr.lng"_s, languageFile(u"Fran\u00e7ais"_s));
        dir.write(DataFiles::history(), history);
        windows = std::make_unique<WindowSet>(dir.path());
        // The start window gives the history to the folder's one pupil.
        windows->create({});
        windows->context.LanguageCode = u"en"_s;
        progress = std::make_unique<TFProgress>(windows->context, windows->pupils);
        progress->show();
        progress->activateWindow();
        // Whether the window became active; cellsTellTheirAnswers needs this for focus and
        // tooltips.
        active = QTest::qWaitForWindowActive(progress.get());
    }

    template<typename T>
    T *control(const char *name) const
    {
        // Looks a child up by object name; gives null if there is none.
        return progress->findChild<T *>(QString::fromLatin1(name));
    }

    // Declared first, so it is destroyed last, after the windows that use the folder.
    AppDirFixture dir;
    // Collects messages the program shows; unreadableHistory expects none.
    MessageRecorder recorder;
    std::unique_ptr<WindowSet> windows;
    std::unique_ptr<TFProgress> progress;
    bool active = false;
};

// 8 x 7 twice wrong, 56 : 8 once right, 3 x 3 mastered.
const QByteArray SomeHistory = "date\ttime\n" + line("7", "8", "x", "wrong") + line("7", "8", "x", "time-up")
                               + line("8", "7", "\xf7", "right", "2500") + line("3", "3", "x", "right")
                               + line("3", "3", "x", "right") + line("3", "3", "x", "right");

} // namespace

class tst_TFProgress : public QObject
{
    Q_OBJECT

private slots:
    void showsTheHistory();
    void cellsTellTheirAnswers();
    void followsTheLanguage();
    void drillsTheWeakFacts_data();
    void drillsTheWeakFacts();
    void nothingToDrill();
    void asksForAWorksheet();
    void unreadableHistory_data();
    void unreadableHistory();
};

void tst_TFProgress::showsTheHistory()
{
    Program program(SomeHistory);
    QCOMPARE(program.progress->windowTitle(), u"English progress"_s);
    QCOMPARE(program.control<QLabel>("TotalsLbl")->text(), u"6 67 1"_s);
    QCOMPARE(program.control<QLabel>("MultiplyLbl")->text(), u"English multiplications"_s);
    QCOMPARE(program.progress->model().record(Fact{7, 8, FactSign::Multiply}).state, MasteryState::Shaky);
    // Compares through dayTip, so the test does not depend on the tip's format: the last day holds
    // 6 answers, 4 of them shown in the chart's figures.
    QCOMPARE(program.control<DailyChart>("Chart")->dayTip(program.progress->model().days().last()),
             program.control<DailyChart>("Chart")->dayTip({QDate::currentDate(), 6, 4}));
    QCOMPARE(program.progress->model().days().last().answers, 6);

    // An answer saved since is there at the next showing.
    program.progress->hide();
    // The answer goes into the shared history while the window is hidden; the totals change only
    // at the next show.
    program.windows->context.history.add({QDate::currentDate(), QTime(11, 0), {3, 3}, u"9"_s,
                                          Verdict::Right, 900});
    program.progress->show();
    QCOMPARE(program.control<QLabel>("TotalsLbl")->text(), u"7 71 1"_s);
}

// The pupil clicks a cell and moves with the arrow keys: the focused cell's
// figures are its tip and its accessible description, and each move is said.
void tst_TFProgress::cellsTellTheirAnswers()
{
    Program program(SomeHistory);
    QVERIFY(program.active);
    auto *grid = program.control<FactGrid>("MultiplyGrid");
    QCOMPARE(grid->accessibleName(), u"English multiplications"_s);
    // cellRect(7, 8) is the fact 7, 8, shown as "8 x 7"; the click gives the grid focus and shows
    // the tip.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(7, 8).center());
    QVERIFY(grid->hasFocus());
    QCOMPARE(grid->currentFact(), (Fact{7, 8, FactSign::Multiply}));
    QCOMPARE(grid->accessibleDescription(), u"8 x 7 English shaky 2 0 1.2"_s);
    QCOMPARE(QToolTip::text(), grid->accessibleDescription());

    // Pointing at a cell tells the same.
    const QPoint sixFour = grid->cellRect(4, 6).center();
    // The tooltip event is sent straight to the grid, at the centre of the cell.
    QHelpEvent pointed(QEvent::ToolTip, sixFour, grid->mapToGlobal(sixFour));
    QApplication::sendEvent(grid, &pointed);
    QCOMPARE(QToolTip::text(), u"6 x 4 English unseen"_s);

    ScreenReaderLog log;
    // Four steps up go from 8 x 7 down to 8 x 3, and one step left goes to 7 x 3. The log must
    // hold one line for each move.
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(grid->currentFact(), (Fact{3, 7, FactSign::Multiply}));
    QCOMPARE(grid->accessibleDescription(), u"7 x 3 English unseen"_s);
    QCOMPARE(log.take(), QStringList({u"8 x 6 English unseen"_s, u"8 x 5 English unseen"_s,
                                      u"8 x 4 English unseen"_s, u"8 x 3 English unseen"_s,
                                      u"7 x 3 English unseen"_s}));

    auto *divisions = program.control<FactGrid>("DivideGrid");
    QTest::mouseClick(divisions, Qt::LeftButton, {}, divisions->cellRect(8, 7).center());
    QCOMPARE(divisions->accessibleDescription(), u"56 \u00f7 8  1 1 2.5"_s);
    // Twenty steps right stop at the last column, 12, and do not wrap.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(divisions, Qt::Key_Right);
    QCOMPARE(divisions->currentFact(), (Fact{8, 12, FactSign::Divide}));
}

void tst_TFProgress::followsTheLanguage()
{
    Program program(SomeHistory);
    program.progress->hide();
    program.windows->context.LanguageCode = u"fr"_s;
    // LoadCaptions updates the labels while the window is hidden; the title follows at the next
    // show.
    program.progress->LoadCaptions();
    QCOMPARE(program.control<QLabel>("MultiplyLbl")->text(), u"Fran\u00e7ais multiplications"_s);
    QCOMPARE(program.control<QPushButton>("DrillWeakBtn")->text(), u"Fran\u00e7ais drill"_s);
    program.progress->show();
    QCOMPARE(program.progress->windowTitle(), u"Fran\u00e7ais progress"_s);
    auto *divisions = program.control<FactGrid>("DivideGrid");
    QTest::mouseClick(divisions, Qt::LeftButton, {}, divisions->cellRect(8, 7).center());
    // French shows ":" where English shows "÷", and a decimal comma in the time.
    QCOMPARE(divisions->accessibleDescription(), u"56 : 8  1 1 2,5"_s);
}

void tst_TFProgress::drillsTheWeakFacts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines");
    // Both orders of the weak multiplication and both of its divisions; the division sign follows
    // the language.
    QTest::newRow("en") << u"en"_s << QStringList{u"8x7"_s, u"7x8"_s, u"56\u00f77"_s, u"56\u00f78"_s};
    QTest::newRow("fr") << u"fr"_s << QStringList{u"8x7"_s, u"7x8"_s, u"56:7"_s, u"56:8"_s};
}

void tst_TFProgress::drillsTheWeakFacts()
{
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    Program program(SomeHistory);
    program.windows->context.LanguageCode = language;
    QSignalSpy requested(program.progress.get(), &TFProgress::drillWeakFactsRequested);
    auto *drill = program.control<QPushButton>("DrillWeakBtn");
    QVERIFY(drill->isEnabled());
    QTest::mouseClick(drill, Qt::LeftButton);
    QCOMPARE(requested.size(), 1);
    // The signal's first argument is the fact lines as a string list.
    QCOMPARE(requested.first().first().toStringList(), lines);
    QVERIFY(!program.progress->isVisible());
}

void tst_TFProgress::nothingToDrill()
{
    // A history with three mastered 3x3 lines and no header line.
    Program program(line("3", "3", "x", "right") + line("3", "3", "x", "right")
                    + line("3", "3", "x", "right"));
    QVERIFY(!program.control<QPushButton>("DrillWeakBtn")->isEnabled());
}

void tst_TFProgress::asksForAWorksheet()
{
    Program program(SomeHistory);
    QSignalSpy requested(program.progress.get(), &TFProgress::weakSheetRequested);
    QTest::mouseClick(program.control<QPushButton>("WeakSheetBtn"), Qt::LeftButton);
    QCOMPARE(requested.size(), 1);
}

void tst_TFProgress::unreadableHistory_data()
{
    QTest::addColumn<QByteArray>("history");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the bytes start with a NUL.
    QTest::newRow("binary") << QByteArray("\x00\xff\x13\t\t\t\r\r\n\x80", 10);
    QTest::newRow("not a history") << QByteArray("[GLOBAL]\r\nLanguage=en\r\n");
}

void tst_TFProgress::unreadableHistory()
{
    QFETCH(QByteArray, history);
    Program program(history);
    QVERIFY(program.progress->isVisible());
    QCOMPARE(program.control<QLabel>("TotalsLbl")->text(), u"0 0 0"_s);
    QVERIFY(program.recorder.messages.isEmpty());
    // The unreadable file is left as it was.
    QCOMPARE(program.dir.read(DataFiles::history()), history);
}

QTEST_MAIN(tst_TFProgress)
#include "tst_TFProgress.moc"
