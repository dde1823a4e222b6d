/*
 * Drives a whole drill window through DrillProgram and checks what reaches the answer history.
 * Each judgement, and each mental-mode reveal, must become exactly one Answer with its question,
 * verdict, typed text, date and duration. After every judgement, the history file on disk must
 * read back equal to the in-memory list. The data-driven test sets up one question per row from
 * optional settings text, a chronometer mode and a way of answering. The second test answers
 * twice, closes the window and rereads the file.
 */
#include "DrillProgram.h"
#include "drill/TFCalculator.h"
#include "files/DataFiles.h"
#include "history/HistoryFile.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

enum class Clock { Off, Written, Mental };

// Off clicks nothing; Written and Mental both click the chronometer button first, and Mental then
// picks the second radio button of RadioGroup2.
void startChronometer(const DrillProgram &program, Clock clock)
{
    if (clock == Clock::Off)
        return;
    QTest::mouseClick(program.find<QPushButton>(u"BitBtn12"_s), Qt::LeftButton);
    if (clock == Clock::Mental)
        program.find<QGroupBox>(u"RadioGroup2"_s)->findChildren<QRadioButton *>().at(1)->click();
}

// Any sign other than "x" is read as a division, so the Fact matches the question whichever
// operation the settings chose.
Fact questionOnScreen(const DrillState &state)
{
    return {state.Table, state.Multiplicator, state.Sign == u"x" ? FactSign::Multiply : FactSign::Divide};
}

} // namespace

// Needed so that QTest columns and QFETCH can hold the Clock enum.
Q_DECLARE_METATYPE(Clock)

// What the drill window tells the history of answers: every judgement and
// every mental-mode reveal, with the question, the answer and the time.
class tst_DrillHistory : public QObject
{
    Q_OBJECT

private slots:
    void eachJudgementIsKept_data();
    void eachJudgementIsKept();
    void answersReachTheFileAsTheyAreJudged();
};

void tst_DrillHistory::eachJudgementIsKept_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<Clock>("clock");
    QTest::addColumn<QString>("typed"); // "=" stands for the right answer, "?" for the answer help's
    QTest::addColumn<bool>("enter"); // else the think time runs out
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<bool>("given"); // the typed answer is kept

    // The rows that pass this INI text start with Operation=1 in [GLOBAL]; the others pass an
    // empty QByteArray and keep the program's default settings.
    const QByteArray divide = "[GLOBAL]\r\nOperation=1\r\n";
    QTest::newRow("Enter, right") << QByteArray() << Clock::Off << u"="_s << true << Verdict::Right << true;
    QTest::newRow("Enter, wrong") << QByteArray() << Clock::Off << u"100"_s << true << Verdict::Wrong << true;
    QTest::newRow("Enter, right division") << divide << Clock::Off << u"="_s << true << Verdict::Right << true;
    QTest::newRow("Enter against the clock") << QByteArray() << Clock::Written << u"100"_s << true
                                             << Verdict::Wrong << true;
    QTest::newRow("late, right") << QByteArray() << Clock::Written << u"="_s << false << Verdict::LateRight << true;
    QTest::newRow("late, wrong") << divide << Clock::Written << u"0"_s << false << Verdict::LateWrong << true;
    // Nothing is typed, so the kept answer must have an empty given text.
    QTest::newRow("time up") << QByteArray() << Clock::Written << QString() << false << Verdict::TimeUp << false;
    QTest::newRow("Enter after the answer help") << QByteArray() << Clock::Off << u"?"_s << true << Verdict::Helped
                                                 << true;
    QTest::newRow("late after the answer help") << QByteArray() << Clock::Written << u"?"_s << false
                                                << Verdict::Helped << true;
    // Mental mode is judged by the think time alone; the verdict is Revealed and no typed text is
    // kept.
    QTest::newRow("mental, revealed") << QByteArray() << Clock::Mental << QString() << false
                                      << Verdict::Revealed << false;
}

void tst_DrillHistory::eachJudgementIsKept()
{
    QFETCH(QByteArray, settings);
    QFETCH(Clock, clock);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(Verdict, verdict);
    QFETCH(bool, given);

    DrillProgram program(settings);
    History &history = program.windows->context.history;
    startChronometer(program, clock);
    QVERIFY(history.answers().isEmpty()); // starting the clock judged nothing
    // Read before answering, because a judgement poses the next question and replaces this state.
    const Fact fact = questionOnScreen(program.state());
    // "=" and "?" both resolve to the expected number: for "?" the answer help fills the box, so
    // the kept text should equal the right answer.
    const QString answer = typed == u"=" || typed == u"?" ? program.expected() : typed;
    if (typed == u"?")
        QTest::mouseClick(program.find<QToolButton>(u"SpeedButton11"_s), Qt::LeftButton);
    else
        QTest::keyClicks(program.find<QLineEdit>(u"Ans"_s), answer);
    // Calling Timer1Timer directly stands in for the think time running out, without waiting for
    // the real interval.
    if (enter)
        QTest::keyClick(program.find<QLineEdit>(u"Ans"_s), Qt::Key_Return);
    else
        program.drill->Timer1Timer();
    // A time-up with no key pressed waits until a key shows that the pupil
    // is there (three in a row with nobody there are not kept at all).
    if (clock == Clock::Written && answer.isEmpty())
        QTest::keyClick(program.find<QLineEdit>(u"Ans"_s), Qt::Key_1);

    QCOMPARE(history.answers().size(), 1);
    const Answer &kept = history.answers().first();
    QCOMPARE(kept.fact, fact);
    QCOMPARE(kept.verdict, verdict);
    QCOMPARE(kept.given, given ? answer : QString());
    QCOMPARE(kept.date, QDate::currentDate());
    QVERIFY(kept.milliseconds >= 0);
    QVERIFY2(kept.milliseconds < 60'000, qPrintable(QString::number(kept.milliseconds)));
    // Reading the file back right after one judgement shows that each answer is written as soon as
    // it is judged.
    QCOMPARE(HistoryFile::read(program.windows->context.historyFile()).answers, history.answers());
}

// Not at the drill's close: a logout or a crash in the middle of a drill
// loses no answer.
void tst_DrillHistory::answersReachTheFileAsTheyAreJudged()
{
    DrillProgram program;
    const QString path = program.windows->context.historyFile();
    const Fact first = questionOnScreen(program.state());
    program.answer(program.expected());
    QCOMPARE(HistoryFile::read(path).answers.size(), 1);
    program.answer(u"100"_s);
    QCOMPARE(HistoryFile::read(path).answers.size(), 2);

    // Clicking BitBtn1 closes the drill window, as the next line checks.
    QTest::mouseClick(program.find<QPushButton>(u"BitBtn1"_s), Qt::LeftButton);
    QVERIFY(!program.drill->isVisible());
    const HistoryFile::Contents saved = HistoryFile::read(path);
    QCOMPARE(saved.answers.size(), 2);
    QCOMPARE(saved.answers.first().fact, first);
    QCOMPARE(saved.answers.first().verdict, Verdict::Right);
    QCOMPARE(saved.answers.last().verdict, Verdict::Wrong);
    QCOMPARE(saved.answers.last().given, u"100"_s);
    // After the close, the in-memory history has nothing left to write.
    QVERIFY(!program.windows->context.history.hasUnsaved());
}

QTEST_MAIN(tst_DrillHistory)
#include "tst_DrillHistory.moc"
