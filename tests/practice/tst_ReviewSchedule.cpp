/*
 * Tests the schedule that ReviewSchedule gives 7x8 from a made-up history on Today. Each row is
 * checked for its due date, whether the fact is known, and whether it is new, which here means the
 * history is empty. Rows list answers by day offsets from Today.
 */
#include "MadeUpHistory.h"
#include "practice/ReviewSchedule.h"

#include <QtTest>

using namespace MadeUpHistory;

class tst_ReviewSchedule : public QObject
{
    Q_OBJECT

private slots:
    void schedule_data();
    void schedule();
};

void tst_ReviewSchedule::schedule_data()
{
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<int>("due");   // days after Today; -99 for none
    QTest::addColumn<bool>("known");
    QTest::newRow("never answered") << QStringList{} << -99 << false;
    QTest::newRow("first right answer: tomorrow") << QStringList{"0 7x8 right"} << 1 << true;
    QTest::newRow("first wrong answer: tomorrow") << QStringList{"0 7x8 wrong"} << 1 << false;
    // Answers at -58, -57, -55, -51, -44, -30 and 0 are each on their due day, 1, 2, 4, 7, 14 and
    // 30 days apart, so the next gap stays 30.
    QTest::newRow("widening: 1, 2, 4, 7, 14, 30, 30")
        << QStringList{"-58 7x8 right", "-57 7x8 right", "-55 7x8 right", "-51 7x8 right",
                       "-44 7x8 right", "-30 7x8 right", "0 7x8 right"}
        << 30 << true;
    // -20 is due at -19 but answered at -10, so the next gap of 2 runs from -10 to -8. Answered at
    // 0, a gap of 4 gives 4.
    QTest::newRow("late reviews widen from the day they came")
        << QStringList{"-20 7x8 right", "-10 7x8 right", "0 7x8 right"} << 4 << true;
    // -3 is due at -2 and answered there, then due at 0; the two answers at -1 come early and
    // leave it due at 0.
    QTest::newRow("early rights change nothing")
        << QStringList{"-3 7x8 right", "-2 7x8 right", "-1 7x8 right", "-1 7x8 right"} << 0 << true;
    QTest::newRow("a wrong answer starts again")
        << QStringList{"-30 7x8 right", "-29 7x8 right", "-27 7x8 right", "-23 7x8 right", "-1 7x8 wrong"}
        << 0 << false;
    // A right answer after the wrong one on the same day makes the fact known again, due tomorrow.
    QTest::newRow("right again after the wrong one, the same day")
        << QStringList{"-1 7x8 right", "0 7x8 wrong", "0 7x8 right"} << 1 << true;
    QTest::newRow("late-wrong, time-up and helped are wrong")
        << QStringList{"-9 7x8 right", "-8 7x8 right", "-1 7x8 helped"} << 0 << false;
    // The first answer was at -2, so it was due at -1.
    QTest::newRow("a late right answer is right") << QStringList{"-2 7x8 late-right"} << -1 << true;
    QTest::newRow("a reveal tells nothing") << QStringList{"-2 7x8 right", "-1 7x8 revealed"} << -1 << true;
    QTest::newRow("answers after the day are left out") << QStringList{"-2 7x8 right", "3 7x8 wrong"} << -1 << true;
    // Answers to 8x7, 56:8 and 56:7 leave the schedule of 7x8 unchanged.
    QTest::newRow("other facts are their own")
        << QStringList{"-2 7x8 right", "-1 8x7 wrong", "-1 56:8 wrong", "0 56:7 wrong"} << -1 << true;
}

void tst_ReviewSchedule::schedule()
{
    QFETCH(QStringList, history);
    QFETCH(int, due);
    QFETCH(bool, known);
    const FactSchedule &state = ReviewSchedule(answers(history), Today).of(fact(QStringLiteral("7x8")));
    QCOMPARE(state.due, due == -99 ? QDate() : Today.addDays(due));
    QCOMPARE(state.isKnown(), known);
    QCOMPARE(state.isNew(), history.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ReviewSchedule)
#include "tst_ReviewSchedule.moc"
