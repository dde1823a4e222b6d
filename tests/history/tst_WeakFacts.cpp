/*
 * Checks WeakFacts. family() widens one fact into its related facts, and select() picks the facts
 * of a ProgressModel that are not mastered. withFamilies() and drill() widen that selection, and
 * recordLine() and recordLines() print facts as the drill shows them. answer() builds each Answer
 * from a shown problem through Fact::fromShown, so every test writes facts as the pupil sees them.
 * lines() prints division with ':'.
 */
#include "history/WeakFacts.h"

#include <QtTest>

namespace {

const QDate Today(2026, 3, 14);

Answer answer(int shownFirst, QChar sign, int shownSecond, Verdict verdict)
{
    Answer a;
    a.date = Today;
    a.time = QTime(10, 0);
    a.fact = *Fact::fromShown(shownFirst, sign, shownSecond);
    a.verdict = verdict;
    a.milliseconds = 1000;
    return a;
}

QStringList lines(const QList<Fact> &facts)
{
    return WeakFacts::recordLines(facts, QStringLiteral(":"));
}

} // namespace

class tst_WeakFacts : public QObject
{
    Q_OBJECT

private slots:
    void family_data();
    void family();
    void mostRecentErrorsFirst();
    void drillTakesWholeFamilies();
    void nothingWeak();
    void recordLinesReadAsTheDrillShowsThem();
};

void tst_WeakFacts::family_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QChar>("sign");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("expected");
    // The asked fact comes first, then its swapped product, then the divisions. A square has two
    // members, and 1 : 1 has only 1 x 1 beside it, so no member repeats.
    QTest::newRow("7 x 8") << 7 << QChar(u'x') << 8 << QStringList{"7x8", "8x7", "56:8", "56:7"};
    QTest::newRow("56 : 7") << 56 << QChar(u':') << 7 << QStringList{"56:7", "8x7", "7x8", "56:8"};
    QTest::newRow("square") << 6 << QChar(u'x') << 6 << QStringList{"6x6", "36:6"};
    QTest::newRow("one") << 1 << QChar(u':') << 1 << QStringList{"1:1", "1x1"};
}

void tst_WeakFacts::family()
{
    QFETCH(int, first);
    QFETCH(QChar, sign);
    QFETCH(int, second);
    QFETCH(QStringList, expected);
    QCOMPARE(lines(WeakFacts::family(*Fact::fromShown(first, sign, second))), expected);
}

void tst_WeakFacts::mostRecentErrorsFirst()
{
    const ProgressModel model({answer(3, u'x', 4, Verdict::Wrong), answer(9, u'x', 9, Verdict::Right),
                               answer(5, u'x', 6, Verdict::TimeUp), answer(2, u'x', 2, Verdict::Right),
                               answer(2, u'x', 2, Verdict::Right), answer(2, u'x', 2, Verdict::Right),
                               answer(8, u'x', 8, Verdict::Right), answer(7, u'x', 7, Verdict::Wrong),
                               answer(7, u'x', 7, Verdict::Right)},
                              Today);
    // 7 x 7 erred last, then 5 x 6, then 3 x 4; 8 x 8 and 9 x 9 are learning
    // without an error, the latest tried first; 2 x 2 is mastered.
    QCOMPARE(lines(WeakFacts::select(model)), (QStringList{"7x7", "5x6", "3x4", "8x8", "9x9"}));
    // Each selected fact is followed by the rest of its family in family() order, so the square 8
    // x 8 adds only 64:8.
    QCOMPARE(lines(WeakFacts::withFamilies(WeakFacts::select(model))),
             (QStringList{"7x7", "49:7", "5x6", "6x5", "30:6", "30:5", "3x4", "4x3", "12:4", "12:3",
                          "8x8", "64:8", "9x9", "81:9"}));
}

// Whole families while they fit in 20: the family of 7 x 2 would make 22, the
// square of the oldest error still fits.
void tst_WeakFacts::drillTakesWholeFamilies()
{
    QList<Answer> answers{answer(5, u'x', 5, Verdict::Wrong)};
    for (int table = 2; table <= 6; ++table)
        answers << answer(table + 5, u'x', table, Verdict::Wrong);
    answers << answer(3, u'x', 3, Verdict::Wrong);
    const ProgressModel model(answers, Today);
    const QList<Fact> drill = WeakFacts::drill(model);
    // Newest error first: 3x3 (2 facts) plus 11x6, 10x5, 9x4 and 8x3 (4 each) make 18. The family
    // of 7x2 would reach 22, so it is passed over, and the 5x5 square fills the drill to 20.
    QCOMPARE(drill.size(), 20);
    QCOMPARE(lines(drill.first(4)), (QStringList{"3x3", "9:3", "11x6", "6x11"}));
    QVERIFY(!lines(drill).contains("7x2"));
    QCOMPARE(lines(drill.last(2)), (QStringList{"5x5", "25:5"}));
    // With a limit of 6, the families of 3x3 and 11x6 fill the drill exactly.
    QCOMPARE(WeakFacts::drill(model, 6).size(), 6);
}

void tst_WeakFacts::nothingWeak()
{
    // A mastered fact is not weak, and an empty model yields nothing.
    const ProgressModel model({answer(2, u'x', 2, Verdict::Right), answer(2, u'x', 2, Verdict::Right),
                               answer(2, u'x', 2, Verdict::Right)},
                              Today);
    QVERIFY(WeakFacts::select(model).isEmpty());
    QVERIFY(WeakFacts::drill(model).isEmpty());
    QVERIFY(WeakFacts::select(ProgressModel({}, Today)).isEmpty());
}

void tst_WeakFacts::recordLinesReadAsTheDrillShowsThem()
{
    const Fact division{7, 8, FactSign::Divide};
    // The division sign is whatever is passed, and the dividend is computed. The multiplication
    // Fact{7, 8} prints as 8x7.
    QCOMPARE(WeakFacts::recordLine(division, QStringLiteral("\u00f7")), QStringLiteral("56\u00f77"));
    QCOMPARE(WeakFacts::recordLine(Fact{7, 8, FactSign::Multiply}, QStringLiteral(":")),
             QStringLiteral("8x7"));
}

QTEST_GUILESS_MAIN(tst_WeakFacts)
#include "tst_WeakFacts.moc"
