/*
 * Tests PracticePlan::choose, which picks a series of facts from a made-up answer history and a
 * request of tables, day, length and pupil. Each series row is checked against a ReviewSchedule
 * built from the same history on Today. series() walks the chosen series once and gathers four
 * things: the facts in the order they first appear, which of them were never answered, how many
 * are distinct, and where the facts that are not known first come. sameDaySameSeries checks that
 * the choice repeats for one pupil and day and changes with either. lengthSetting checks how
 * lengthOf turns a stored setting into a series length.
 */
#include "MadeUpHistory.h"
#include "practice/PracticePlan.h"
#include "practice/ReviewSchedule.h"

#include <QtTest>

using namespace MadeUpHistory;

namespace {

// Builds "mxtable" strings, the table as the second number; multiplications(7, 1, 3) gives "1x7",
// "2x7", "3x7".
QStringList multiplications(int table, int from = 1, int to = 12)
{
    QStringList list;
    for (int m = from; m <= to; ++m)
        list << QStringLiteral("%1x%2").arg(m).arg(table);
    return list;
}

// Builds "product:table" strings; divisions(7, 2, 3) gives "14:7", "21:7".
QStringList divisions(int table, int from = 1, int to = 12)
{
    QStringList list;
    for (int m = from; m <= to; ++m)
        list << QStringLiteral("%1:%2").arg(m * table).arg(table);
    return list;
}

// The braces give tables, day, length and pupil in that order; the pupil defaults to empty and the
// day to Today.
PracticeRequest request(const QList<int> &tables, int length, const QString &pupil = {}, QDate day = Today)
{
    return {tables, day, length, pupil};
}

} // namespace

class tst_PracticePlan : public QObject
{
    Q_OBJECT

private slots:
    void series_data();
    void series();
    void sameDaySameSeries();
    void lengthSetting_data();
    void lengthSetting();
};

void tst_PracticePlan::series_data()
{
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QList<int>>("tables");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("fresh");    // the facts never answered, in their order
    QTest::addColumn<int>("distinct");         // -1: not checked
    QTest::addColumn<QStringList>("contains");
    QTest::addColumn<QStringList>("excludes");
    QTest::addColumn<QList<int>>("unknownAt"); // where the unknown facts first come; empty: not checked

    const QList<int> seven{7};
    // With no history and only table 7, exactly four facts are new, in the order 1x7, 10x7, 2x7,
    // 5x7, and they fill the first four places.
    QTest::newRow("a beginner: four new facts, easy ones first")
        << QStringList{} << seven << 20 << QStringList{"1x7", "10x7", "2x7", "5x7"} << 4 << QStringList{}
        << QStringList{} << QList<int>{0, 1, 2, 3};
    // A longer series still brings only four distinct facts; the empty unknownAt skips the
    // position check.
    QTest::newRow("a beginner's series of 30") << QStringList{} << seven << 30
                                               << QStringList{"1x7", "10x7", "2x7", "5x7"} << 4 << QStringList{}
                                               << QStringList{} << QList<int>{};
    QTest::newRow("two tables: the easy multiplicators of both first")
        << QStringList{} << QList<int>{8, 3} << 20 << QStringList{"1x3", "1x8", "10x3", "10x8"} << 4
        << QStringList{} << QStringList{} << QList<int>{};
    // Two facts answered today for the first time leave room for only two more new ones.
    QTest::newRow("facts first answered today count among the day's four")
        << each(0, {"1x7", "10x7"}, "right") << seven << 20 << QStringList{"2x7", "5x7"} << 4 << QStringList{}
        << QStringList{} << QList<int>{};
    QTest::newRow("four new facts today already: no more")
        << each(0, {"1x7", "10x7", "2x7", "5x7"}, "right") << seven << 20 << QStringList{} << 4 << QStringList{}
        << QStringList{} << QList<int>{};
    // Yesterday's four facts are known and must come back; the four new ones first appear at every
    // other place, 0, 2, 4 and 6.
    QTest::newRow("yesterday's new facts are not today's")
        << each(-1, {"1x7", "10x7", "2x7", "5x7"}, "right") << seven << 20
        << QStringList{"11x7", "3x7", "4x7", "9x7"} << 8 << QStringList{"1x7", "10x7", "2x7", "5x7"}
        << QStringList{} << QList<int>{0, 2, 4, 6};
    // All twelve multiplications known, so the new facts are divisions: 12 known plus 4 new gives
    // 16 distinct.
    QTest::newRow("divisions come new once the multiplications are in")
        << each(-1, multiplications(7), "right") << seven << 20 << QStringList{"7:7", "70:7", "14:7", "35:7"} << 16
        << multiplications(7) << QStringList{} << QList<int>{};
    // Twenty facts are known and four are new, and the new ones first come at 0, 5, 10 and 15.
    QTest::newRow("one new for three known, spread through the series")
        << each(-1, multiplications(7) + multiplications(8, 1, 5) + QStringList{"10x8", "11x8", "9x8"}, "right")
        << QList<int>{7, 8} << 20 << QStringList{"6x8", "8x8", "7x8", "12x8"} << 20 << QStringList{}
        << QStringList{} << QList<int>{0, 5, 10, 15};
    // Six facts wrong yesterday: no fact is new, and only five distinct facts fill the twenty
    // places.
    QTest::newRow("wrong facts first, and no new ones while many are wrong")
        << each(-1, multiplications(7, 1, 6), "wrong") << seven << 20 << QStringList{} << 5 << QStringList{}
        << QStringList{} << QList<int>{};
    // The wrong fact is not known, so it counts among the unknown first places with the four new
    // ones: 0 to 4.
    QTest::newRow("one wrong fact leaves room for four new ones")
        << each(-1, {"3x7"}, "wrong") << seven << 20 << QStringList{"1x7", "10x7", "2x7", "5x7"} << 5
        << QStringList{"3x7"} << QStringList{} << QList<int>{0, 1, 2, 3, 4};
    // The divisions were answered once, yesterday; the multiplications were answered on two days.
    // The multiplications must stay out, and three new facts join the reviews.
    QTest::newRow("due reviews before early ones")
        << each(-1, divisions(7, 1, 10), "right") + each(-2, multiplications(7, 1, 10), "right")
               + each(-1, multiplications(7, 1, 10), "right")
        << seven << 10 << QStringList{"11x7", "12x7", "77:7"} << 10 << QStringList{}
        << multiplications(7, 1, 10) << QList<int>{};
    // Facts last answered thirty days ago must be among the ten.
    QTest::newRow("the most overdue reviews first")
        << each(-30, {"4x7", "5x7", "6x7"}, "right")
               + each(-1, multiplications(7, 7, 12) + multiplications(7, 1, 3) + divisions(7), "right")
        << seven << 10 << QStringList{} << 10 << QStringList{"4x7", "5x7", "6x7"} << QStringList{}
        << QList<int>{};
    // One wrong answer after six right ones puts 8x7 back in the series, leaving room for two new
    // facts.
    QTest::newRow("a long-known fact answered wrong yesterday comes back")
        << QStringList{"-40 8x7 right", "-39 8x7 right", "-37 8x7 right", "-33 8x7 right", "-26 8x7 right",
                       "-12 8x7 right", "-1 8x7 wrong"}
               + each(-2, divisions(7), "right") + each(-1, divisions(7), "right")
        << seven << 10 << QStringList{"1x7", "10x7"} << 10 << QStringList{"8x7"} << QStringList{}
        << QList<int>{};
    // No tables: the series is empty whatever the length.
    QTest::newRow("without a table, no series")
        << QStringList{} << QList<int>{} << 20 << QStringList{} << 0 << QStringList{} << QStringList{}
        << QList<int>{};
}

void tst_PracticePlan::series()
{
    QFETCH(QStringList, history);
    QFETCH(QList<int>, tables);
    QFETCH(int, length);
    QFETCH(QStringList, fresh);
    QFETCH(int, distinct);
    QFETCH(QStringList, contains);
    QFETCH(QStringList, excludes);
    QFETCH(QList<int>, unknownAt);

    // Days in the history are relative to Today, the same day the request and the schedule use.
    const QList<Answer> before = answers(history);
    const QList<Fact> series = PracticePlan::choose(before, request(tables, length));
    const QStringList shownSeries = shown(series);
    // The series has exactly the requested length unless no table is asked, then none.
    QCOMPARE(series.size(), tables.isEmpty() ? 0 : length);

    const ReviewSchedule schedule(before, Today);
    QStringList firstSeen;
    QList<int> unknownFirst;
    // firstSeen keeps each fact at its first place only. unknownFirst records those places for
    // facts the schedule does not count as known, which covers wrong facts as well as new ones.
    for (qsizetype i = 0; i < series.size(); ++i) {
        // No fact may come twice in a row.
        if (i > 0)
            QVERIFY2(series[i] != series[i - 1], qPrintable(shownSeries.join(u' ')));
        if (firstSeen.contains(shownSeries[i]))
            continue;
        firstSeen << shownSeries[i];
        if (!schedule.of(series[i]).isKnown())
            unknownFirst << int(i);
    }
    QStringList freshSeen;
    // isNew marks facts with no answer at all; they are kept in first-seen order, so fresh is
    // compared in order too.
    for (const QString &one : firstSeen) {
        if (schedule.of(fact(one)).isNew())
            freshSeen << one;
    }
    QCOMPARE(freshSeen, fresh);
    // A distinct of -1 skips the count.
    if (distinct >= 0)
        QCOMPARE(firstSeen.size(), distinct);
    for (const QString &one : contains)
        QVERIFY2(firstSeen.contains(one), qPrintable(one + QStringLiteral(" missing from ") + shownSeries.join(u' ')));
    for (const QString &one : excludes)
        QVERIFY2(!firstSeen.contains(one), qPrintable(one + QStringLiteral(" in ") + shownSeries.join(u' ')));
    if (!unknownAt.isEmpty())
        QCOMPARE(unknownFirst, unknownAt);
}

// Every fact of tables 7 and 8 is known from yesterday, so the plan has many equal choices. The
// same pupil and day must give the same series; another pupil or the next day must give a
// different one.
void tst_PracticePlan::sameDaySameSeries()
{
    const QList<Answer> history = answers(each(-1, multiplications(7) + multiplications(8), "right"));
    const QList<int> tables{7, 8};
    const QList<Fact> series = PracticePlan::choose(history, request(tables, 20, QStringLiteral("Ana")));
    QCOMPARE(PracticePlan::choose(history, request(tables, 20, QStringLiteral("Ana"))), series);
    QVERIFY(PracticePlan::choose(history, request(tables, 20, QStringLiteral("Ben"))) != series);
    QVERIFY(PracticePlan::choose(history, request(tables, 20, QStringLiteral("Ana"), Today.addDays(1))) != series);
}

// Stored 10 and 30 are kept; 0 and any other number give 20.
void tst_PracticePlan::lengthSetting_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("length");
    QTest::newRow("10") << 10 << 10;
    QTest::newRow("30") << 30 << 30;
    QTest::newRow("none") << 0 << 20;
    QTest::newRow("another number") << 25 << 20;
}

void tst_PracticePlan::lengthSetting()
{
    QFETCH(int, stored);
    QFETCH(int, length);
    QCOMPARE(PracticePlan::lengthOf(stored), length);
}

QTEST_GUILESS_MAIN(tst_PracticePlan)
#include "tst_PracticePlan.moc"
