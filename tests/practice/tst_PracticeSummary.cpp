#include "MadeUpHistory.h"
#include "history/ProgressModel.h"
#include "practice/PracticeSummary.h"

#include <QtTest>

using namespace MadeUpHistory;

namespace {

QStringList tableOne()
{
    QStringList facts;
    for (int m = 1; m <= 12; ++m)
        facts << QStringLiteral("%1x1").arg(m) << QStringLiteral("%1:1").arg(m);
    return facts;
}

} // namespace

class tst_PracticeSummary : public QObject
{
    Q_OBJECT

private slots:
    void factsThatMovedUp();
    void wholeTableMastered();
};

// 6 x 7 becomes known (too slow to be fluent), 8 x 7 mastered (a star),
// 9 x 7 stays shaky; the answers of the series count, those before it do not.
void tst_PracticeSummary::factsThatMovedUp()
{
    const QList<Answer> before = answers({"-2 6x7 right 5000", "-1 6x7 right 5000", "-2 8x7 right", "-1 8x7 right",
                                          "-1 9x7 wrong", "-1 5x7 right", "-4 4x7 right", "-3 4x7 right",
                                          "-1 4x7 right"});
    const QList<Answer> after = before + answers({"0 6x7 right 5000", "0 8x7 right", "0 9x7 wrong", "0 9x7 right"});
    const PracticeSummary summary =
        PracticeSummary::of(before, after, facts({"6x7", "8x7", "9x7", "9x7"}), {7}, Today);
    QCOMPARE(summary.answered, 4);
    QCOMPARE(summary.rights, 3);
    QCOMPARE(summary.risen, (QList<PracticeSummary::Rise>{{fact(QStringLiteral("6x7")), MasteryState::Known},
                                                          {fact(QStringLiteral("8x7")), MasteryState::Mastered}}));
    QCOMPARE(summary.stars, 1);
    // The facts of the series and 5 x 7, first answered yesterday; not
    // 4 x 7, which is three days away.
    QCOMPARE(summary.reviewsTomorrow, 4);
    QCOMPARE(summary.tablesMastered, QList<int>{});
}

// The certificate comes once: when the last fact of the table is mastered.
void tst_PracticeSummary::wholeTableMastered()
{
    QStringList history;
    for (int day : {-3, -2, -1})
        history += each(day, tableOne(), "right");
    history.removeLast();
    const QList<Answer> before = answers(history);
    const QList<Answer> after = before + answers({"0 12:1 right"});
    QCOMPARE(PracticeSummary::of(before, after, facts({"12:1"}), {1}, Today).tablesMastered, QList<int>{1});
    const QList<Answer> again = after + answers({"0 12:1 right"});
    QCOMPARE(PracticeSummary::of(after, again, facts({"12:1"}), {1}, Today).tablesMastered, QList<int>{});
    QCOMPARE(PracticeSummary::masteredTables(ProgressModel(after, Today)), QList<int>{1});
}

QTEST_GUILESS_MAIN(tst_PracticeSummary)
#include "tst_PracticeSummary.moc"
