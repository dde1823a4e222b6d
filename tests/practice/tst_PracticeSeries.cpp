/*
 * Tests PracticeSeries, which walks a planned list of facts one question at a time. answer(true)
 * or answer(false) moves on; pass() moves on without counting a right. After a wrong answer the
 * fact and its turnaround come back a few places later, and the series keeps its length. Each
 * wrong-answer row runs under six seeds, and every seed must keep the return inside the same
 * window of places.
 */
#include "MadeUpHistory.h"
#include "practice/PracticeSeries.h"

#include <QtTest>

using namespace MadeUpHistory;

namespace {

// Ten facts of table 7, at places 0 to 9.
const QStringList Planned{"1x7", "2x7", "3x7", "4x7", "5x7", "6x7", "7x7", "8x7", "9x7", "10x7"};

} // namespace

class tst_PracticeSeries : public QObject
{
    Q_OBJECT

private slots:
    void wrongAnswerReturns_data();
    void wrongAnswerReturns();
    void unansweredQuestionStays();
    void revealPassesOn();
};

void tst_PracticeSeries::wrongAnswerReturns_data()
{
    QTest::addColumn<int>("wrongAt");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QStringList>("returns"); // the facts that come back, in their order
    QTest::addColumn<int>("earliest");        // where the first may come
    QTest::addColumn<int>("latest");
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // A wrong 4x7 at place 3 must bring back 4x7 then 7x4, starting at place 6, 7 or 8.
        QTest::addRow("4 x 7 brings 7 x 4, seed %u", seed)
            << 3 << seed << QStringList{"4x7", "7x4"} << 3 + 3 << 3 + 5;
        QTest::addRow("early in the series, seed %u", seed) << 1 << seed << QStringList{"2x7", "7x2"} << 4 << 6;
    }
    // 7x7 is its own turnaround, so it comes back once.
    QTest::newRow("a square comes back alone") << 6 << 1u << QStringList{"7x7"} << 9 << 9;
    // After a wrong answer at place 8, place 9 is the only room left.
    QTest::newRow("near the end: as late as there is room") << 8 << 1u << QStringList{"9x7"} << 9 << 9;
    // After the last question there is no room, and the series stays as planned.
    QTest::newRow("the last question: no room") << 9 << 1u << QStringList{} << 0 << 0;
}

void tst_PracticeSeries::wrongAnswerReturns()
{
    QFETCH(int, wrongAt);
    QFETCH(quint32, seed);
    QFETCH(QStringList, returns);
    QFETCH(int, earliest);
    QFETCH(int, latest);

    PracticeSeries series(facts(Planned), seed);
    for (int i = 0; i < wrongAt; ++i)
        series.answer(true);
    series.answer(false);
    // The length stays ten, so the returns push planned facts off the end.
    QCOMPARE(series.length(), Planned.size());
    const QStringList now = shown(series.facts());
    QCOMPARE(now.first(wrongAt + 1), Planned.first(wrongAt + 1));
    if (returns.isEmpty()) {
        QCOMPARE(now, Planned);
        return;
    }
    // The search starts after the wrong answer so that the answered copy is not found.
    const qsizetype back = now.indexOf(returns.first(), wrongAt + 1);
    QVERIFY2(back >= earliest && back <= latest, qPrintable(now.join(u' ')));
    QCOMPARE(now.mid(back, returns.size()), returns);
    // The planned facts keep their order, pushed on by the returns.
    QStringList planned = now;
    // Removing the returns must leave a prefix of Planned: wrongAt 3, back 6 leaves the first
    // eight.
    planned.remove(back, returns.size());
    QCOMPARE(planned, Planned.first(planned.size()));
    QCOMPARE(series.answered(), wrongAt + 1);
    QCOMPARE(series.rights(), wrongAt);
}

void tst_PracticeSeries::unansweredQuestionStays()
{
    PracticeSeries series(facts({"1x7", "2x7"}), 1);
    // current() can be read again without moving on.
    QCOMPARE(*series.current(), fact(QStringLiteral("1x7")));
    QCOMPARE(*series.current(), fact(QStringLiteral("1x7")));
    series.answer(true);
    QCOMPARE(*series.current(), fact(QStringLiteral("2x7")));
    series.answer(true);
    QVERIFY(series.isOver());
    QVERIFY(!series.current());
    // Once the series is over, answer() changes nothing: answered and rights stay 2.
    series.answer(false);
    QCOMPARE(series.answered(), 2);
    QCOMPARE(series.rights(), 2);
}

void tst_PracticeSeries::revealPassesOn()
{
    PracticeSeries series(facts({"1x7", "2x7", "3x7", "4x7", "5x7"}), 1);
    // pass() moves to the next question, leaves the plan unchanged and counts no right.
    series.pass();
    QCOMPARE(*series.current(), fact(QStringLiteral("2x7")));
    QCOMPARE(shown(series.facts()), (QStringList{"1x7", "2x7", "3x7", "4x7", "5x7"}));
    QCOMPARE(series.rights(), 0);
}

QTEST_GUILESS_MAIN(tst_PracticeSeries)
#include "tst_PracticeSeries.moc"
