/*
 * Checks how FluencyThreshold turns a pupil's past answers into a time limit, and how
 * ProgressModel uses that limit to grade a fact. Every row fits one rule. Without ten right
 * answers to facts with 1 or 10 in them, the limit is 3000 ms. Otherwise it is the median of the
 * latest thirty such answers plus 1500 ms, kept between 2000 and 6000.
 */
#include "history/FluencyThreshold.h"
#include "history/ProgressModel.h"

#include <QtTest>

namespace {

const QDate Today(2026, 3, 14);

// Takes the multiplicator first, while the fact is built table first; the given text stays empty.
Answer answer(int multiplicator, int table, Verdict verdict, int milliseconds, FactSign sign = FactSign::Multiply)
{
    return {Today, QTime(16, 0), {table, multiplicator, sign}, {}, verdict, milliseconds};
}

QList<Answer> repeated(int count, const Answer &one)
{
    return QList<Answer>(count, one);
}

} // namespace

class tst_FluencyThreshold : public QObject
{
    Q_OBJECT

private slots:
    void threshold_data();
    void threshold();
    void masteredUsesThePupilsThreshold();
};

void tst_FluencyThreshold::threshold_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("no answers: three seconds") << QList<Answer>{} << 3000;
    QTest::newRow("nine easy answers are too few") << repeated(9, answer(1, 7, Verdict::Right, 4000)) << 3000;
    QTest::newRow("a slow typist") << repeated(10, answer(10, 7, Verdict::Right, 3000)) << 4500;
    QTest::newRow("a quick one") << repeated(10, answer(7, 1, Verdict::Right, 1000)) << 2500;
    QTest::newRow("never under two seconds") << repeated(10, answer(1, 1, Verdict::Right, 100)) << 2000;
    QTest::newRow("never over six") << repeated(10, answer(7, 10, Verdict::Right, 9000)) << 6000;
    QTest::newRow("divisions by 1 and 10 tell it too")
        << repeated(10, answer(7, 10, Verdict::Right, 2000, FactSign::Divide)) << 3500;
    // The median of 6 × 1000 and 5 × 60000 ms is 1000, giving 2500; a mean of about 27,800 would
    // hit the 6000 cap instead.
    QTest::newRow("the median, not the mean")
        << repeated(6, answer(1, 5, Verdict::Right, 1000)) + repeated(5, answer(1, 5, Verdict::Right, 60000)) << 2500;
    QTest::newRow("other facts, wrong, late and helped answers tell nothing")
        << repeated(20, answer(7, 8, Verdict::Right, 500)) + repeated(10, answer(1, 8, Verdict::Wrong, 500))
               + repeated(10, answer(1, 8, Verdict::LateRight, 500)) + repeated(10, answer(1, 8, Verdict::Helped, 500))
        << 3000;
    QTest::newRow("the last thirty count")
        << repeated(40, answer(1, 8, Verdict::Right, 4000)) + repeated(30, answer(1, 8, Verdict::Right, 1000)) << 2500;
}

void tst_FluencyThreshold::threshold()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(int, milliseconds);
    QCOMPARE(FluencyThreshold::milliseconds(answers), milliseconds);
}

// 7 x 8 three times right in 4 s: mastered for a slow typist, only known
// for the usual three seconds.
void tst_FluencyThreshold::masteredUsesThePupilsThreshold()
{
    const QList<Answer> attempts = repeated(3, answer(7, 8, Verdict::Right, 4000));
    const Fact fact{8, 7, FactSign::Multiply};
    QCOMPARE(ProgressModel(attempts, Today).record(fact).state, MasteryState::Known);
    // Ten right answers at 3000 ms to a fact with 10 in it raise the limit to 4500, so the three
    // 4000 ms answers to 7 × 8 now count as fluent.
    const ProgressModel slowTypist(repeated(10, answer(10, 3, Verdict::Right, 3000)) + attempts, Today);
    QCOMPARE(slowTypist.fluentMilliseconds(), 4500);
    QCOMPARE(slowTypist.record(fact).state, MasteryState::Mastered);
}

QTEST_GUILESS_MAIN(tst_FluencyThreshold)
#include "tst_FluencyThreshold.moc"
