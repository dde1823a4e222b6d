/*
 * Exercises QuestionGenerator, which fills a DrillState with one question from a Request.
 * chooseSign picks the multiplication or division sign from the operator kind. drawFactors then
 * draws a multiplicator and a table from the request's lists and writes the shown texts and the
 * expected answer. Random is reseeded before each test function, so draws repeat across runs, and
 * drawOrder pins the exact sequence of draws. The other slots cover sign alternation, crossing
 * only under Multiply, no repeated multiplicator, division form by language, factors kept within 1
 * to 12 whatever the lists hold, OperatorKinds' stored index, and screenAnswer.
 */
#include "base/Random.h"
#include "drill/QuestionGenerator.h"
#include "facts/OperatorKind.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using QuestionGenerator::Request;

namespace {

// The division sign passed in every request built here, except in divisionForm, which takes it
// from the language.
const QString Obelus = QString(QChar(0x00F7));

QList<int> numbers(int from, int to)
{
    QList<int> list;
    for (int n = from; n <= to; ++n)
        list << n;
    return list;
}

// Both lists run 1 to 12. inversion lets a multiplication show its factors crossed, table first.
Request request(OperatorKind kind, bool inversion = false)
{
    return Request{kind, Obelus, numbers(1, 12), numbers(1, 12), inversion};
}

// Calls in the drill's order: sign first, then factors. drawOrder requires this sequence of draws.
void pose(DrillState &state, const Request &request)
{
    QuestionGenerator::chooseSign(state, request);
    QuestionGenerator::drawFactors(state, request);
}

// What every generated question must satisfy; false with a message otherwise.
bool invariantsHold(const DrillState &s, const Request &r, QString *why)
{
    // Both factors are turned into text once, to compare against the texts shown for either sign.
    const QString multiplicator = QString::number(s.Multiplicator);
    const QString table = QString::number(s.Table);
    if (!r.range.contains(s.Multiplicator) || !r.tables.contains(s.Table))
        *why = u"factor outside the lists"_s;
    else if (s.PreviousMultiplicator != s.Multiplicator)
        *why = u"previous multiplicator not kept"_s;
    else if (s.Sign == u"x") {
        // A multiplication may show its factors in either order, but the product must be the
        // expected answer.
        const bool straight = s.FirstText == multiplicator && s.SecondText == table;
        const bool crossed = s.FirstText == table && s.SecondText == multiplicator;
        if (!straight && !crossed)
            *why = u"texts do not show the factors"_s;
        else if (s.Expected != s.Multiplicator * s.Table)
            *why = u"wrong product"_s;
    } else if (s.Sign == r.divisionSign) {
        // A division shows the product over the table, so the answer is the multiplicator: 3 and 7
        // show 21 over 7 with 3 expected.
        if (s.FirstText != QString::number(s.Multiplicator * s.Table) || s.SecondText != table)
            *why = u"division not shown as product and table"_s;
        else if (s.Expected != s.Multiplicator)
            *why = u"division answer is not the multiplicator"_s;
    } else {
        *why = u"unknown sign "_s + s.Sign;
    }
    // The message starts empty, so an empty result means every check passed. Callers must pass an
    // empty string.
    return why->isEmpty();
}

} // namespace

class tst_QuestionGenerator : public QObject
{
    Q_OBJECT

private slots:
    // Reseeding before each test function makes every run draw the same numbers.
    void init() { Random::seed(1234); }

    void operators_data();
    void operators();
    void alternateFollowsThePreviousSign_data();
    void alternateFollowsThePreviousSign();
    void crossingOnlyUnderMultiply_data();
    void crossingOnlyUnderMultiply();
    void multiplicatorNeverRepeats_data();
    void multiplicatorNeverRepeats();
    void singleMultiplicatorRepeats();
    void divisionForm_data();
    void divisionForm();
    void drawOrder();
    void entriesOutsideTheTables_data();
    void entriesOutsideTheTables();
    void storedOperation_data();
    void storedOperation();
    void screenAnswer_data();
    void screenAnswer();
};

void tst_QuestionGenerator::operators_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expectedSigns"); // m = "x", d = division, ? = either
    QTest::newRow("multiply") << int(OperatorKind::Multiply) << u"mmmmmmmm"_s;
    QTest::newRow("divide") << int(OperatorKind::Divide) << u"dddddddd"_s;
    QTest::newRow("alternate") << int(OperatorKind::Alternate) << u"mdmdmdmd"_s;
    // Two hundred questions under Random check no sign one by one, but both signs must appear
    // among them.
    QTest::newRow("random") << int(OperatorKind::Random) << QString(200, u'?');
}

void tst_QuestionGenerator::operators()
{
    QFETCH(int, kind);
    QFETCH(QString, expectedSigns);
    // Crossing is on, so invariantsHold must accept factors in either order.
    const Request r = request(OperatorKind(kind), true);
    DrillState state;
    QSet<QString> seen;
    for (QChar expected : expectedSigns) {
        pose(state, r);
        QString why;
        QVERIFY2(invariantsHold(state, r, &why), qPrintable(why));
        if (expected == u'm')
            QCOMPARE(state.Sign, u"x"_s);
        else if (expected == u'd')
            QCOMPARE(state.Sign, Obelus);
        seen << state.Sign;
    }
    if (OperatorKind(kind) == OperatorKind::Random)
        QCOMPARE(seen, (QSet<QString>{u"x"_s, Obelus}));
}

void tst_QuestionGenerator::alternateFollowsThePreviousSign_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("next");
    QTest::newRow("first question of a run") << QString() << u"x"_s;
    QTest::newRow("after a multiplication") << u"x"_s << Obelus;
    QTest::newRow("after a division") << Obelus << u"x"_s;
    // Only an x is followed by a division. An empty sign and a colon from another language both
    // lead to x.
    QTest::newRow("after a division of another language") << u":"_s << u"x"_s;
}

void tst_QuestionGenerator::alternateFollowsThePreviousSign()
{
    QFETCH(QString, previous);
    QFETCH(QString, next);
    DrillState state;
    state.Sign = previous;
    QuestionGenerator::chooseSign(state, request(OperatorKind::Alternate));
    QCOMPARE(state.Sign, next);
}

void tst_QuestionGenerator::crossingOnlyUnderMultiply_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("inversion");
    QTest::addColumn<bool>("crossingExpected");
    QTest::newRow("multiply, crossing on") << int(OperatorKind::Multiply) << true << true;
    QTest::newRow("multiply, crossing off") << int(OperatorKind::Multiply) << false << false;
    QTest::newRow("divide, crossing on") << int(OperatorKind::Divide) << true << false;
    QTest::newRow("alternate, crossing on") << int(OperatorKind::Alternate) << true << false;
    QTest::newRow("random, crossing on") << int(OperatorKind::Random) << true << false;
}

void tst_QuestionGenerator::crossingOnlyUnderMultiply()
{
    QFETCH(int, kind);
    QFETCH(bool, inversion);
    QFETCH(bool, crossingExpected);
    Request r = request(OperatorKind(kind), inversion);
    r.range = numbers(1, 6);   // the two lists never share a value,
    r.tables = numbers(7, 12); // so a crossed question shows
    DrillState state;
    int crossed = 0;
    const int questions = 400;
    for (int i = 0; i < questions; ++i) {
        pose(state, r);
        QString why;
        QVERIFY2(invariantsHold(state, r, &why), qPrintable(why));
        // The sign check is needed: with a multiplicator of 1, a division's first text equals the
        // table.
        if (state.Sign == u"x" && state.FirstText == QString::number(state.Table))
            ++crossed;
    }
    if (crossingExpected) {
        // With crossing on, about half of 400 questions should be crossed. The bounds of a third
        // and two thirds leave room for the seeded draws.
        QVERIFY2(crossed > questions / 3 && crossed < questions * 2 / 3, qPrintable(QString::number(crossed)));
    } else {
        QCOMPARE(crossed, 0);
    }
}

void tst_QuestionGenerator::multiplicatorNeverRepeats_data()
{
    QTest::addColumn<QList<int>>("range");
    QTest::newRow("two entries") << numbers(5, 6);
    QTest::newRow("three entries") << numbers(10, 12);
    QTest::newRow("twelve entries") << numbers(1, 12);
}

void tst_QuestionGenerator::multiplicatorNeverRepeats()
{
    QFETCH(QList<int>, range);
    Request r = request(OperatorKind::Multiply);
    r.range = range;
    DrillState state;
    QSet<int> used;
    int previous = 0;
    // Over 300 questions every entry of the range must show up, even though none may follow
    // itself.
    for (int i = 0; i < 300; ++i) {
        pose(state, r);
        // Each multiplicator must differ from the one just before, even with only two entries to
        // choose from.
        QVERIFY(state.Multiplicator != previous);
        previous = state.Multiplicator;
        used << previous;
    }
    QCOMPARE(used.size(), range.size());
}

void tst_QuestionGenerator::singleMultiplicatorRepeats()
{
    Request r = request(OperatorKind::Multiply);
    // With a single entry there is nothing else to draw, so the no-repeat rule must give way and
    // keep returning 12.
    r.range = {12};
    DrillState state;
    for (int i = 0; i < 20; ++i) {
        pose(state, r);
        QCOMPARE(state.Multiplicator, 12);
    }
}

void tst_QuestionGenerator::divisionForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sign");
    QTest::newRow("fr") << u"fr"_s << u":"_s;
    QTest::newRow("de") << u"de"_s << u":"_s;
    QTest::newRow("en") << u"en"_s << Obelus;
    QTest::newRow("nl") << u"nl"_s << Obelus;
    QTest::newRow("New") << u"New"_s << Obelus;
}

void tst_QuestionGenerator::divisionForm()
{
    QFETCH(QString, language);
    QFETCH(QString, sign);
    // Range {3} and tables {7} leave a single question, 21 over 7 with 3 expected. The sign comes
    // from OperatorKinds::divisionSign: a colon for fr and de, the Obelus for en, nl and an
    // unknown name.
    const Request r{OperatorKind::Divide, OperatorKinds::divisionSign(language), {3}, {7}, true};
    DrillState state;
    pose(state, r);
    QCOMPARE(state.Sign, sign);
    QCOMPARE(state.FirstText, u"21"_s);
    QCOMPARE(state.SecondText, u"7"_s);
    QCOMPARE(state.Expected, 3);
}

// The draws of one question come in a fixed order: sign, multiplicator (again
// while it repeats), table, crossing.
void tst_QuestionGenerator::drawOrder()
{
    const Request randomSign{OperatorKind::Random, Obelus, numbers(1, 12), numbers(2, 9), true};
    const Request crossing{OperatorKind::Multiply, Obelus, numbers(1, 12), numbers(2, 9), true};
    for (const Request &r : {randomSign, crossing}) {
        Random::seed(99);
        DrillState state;
        // A preset previous multiplicator of 4 makes a drawn 4 repeat, which the replay below
        // mirrors with its while loop.
        state.PreviousMultiplicator = 4;
        pose(state, r);
        // One draw after pose serves as a marker. The replay must land on the same next value,
        // which proves pose made no extra or missing draw.
        const int nextAfterPose = Random::below(1000);

        Random::seed(99);
        QString sign = u"x"_s;
        if (r.kind == OperatorKind::Random)
            sign = Random::below(2) == 0 ? u"x"_s : Obelus;
        int multiplicator = 4;
        while (multiplicator == 4)
            multiplicator = Random::below(12) + 1;
        const int table = Random::below(8) + 2;
        // Crossing is drawn only under Multiply, after the table, and 1 means crossed.
        const bool crossed = r.kind == OperatorKind::Multiply && Random::below(2) == 1;

        QCOMPARE(state.Sign, sign);
        QCOMPARE(state.Multiplicator, multiplicator);
        QCOMPARE(state.Table, table);
        if (sign == u"x")
            QCOMPARE(state.FirstText, QString::number(crossed ? table : multiplicator));
        QCOMPARE(Random::below(1000), nextAfterPose); // no other draw was made
    }
}

void tst_QuestionGenerator::entriesOutsideTheTables_data()
{
    QTest::addColumn<QList<int>>("range");
    QTest::addColumn<QList<int>>("tables");
    // Each row holds entries that are zero, missing, negative, equal to the previous multiplicator
    // or far too large. pose must still yield factors from 1 to 12.
    QTest::newRow("zero table") << numbers(1, 3) << QList<int>{0};
    QTest::newRow("empty lists") << QList<int>() << QList<int>();
    QTest::newRow("zero, thirteen and negative entries") << QList<int>{0, 13} << QList<int>{-4, -1};
    // Every range entry equals the preset previous multiplicator 3, so no entry can be drawn
    // without a repeat.
    QTest::newRow("twice the previous value") << QList<int>{3, 3} << numbers(2, 2);
    QTest::newRow("huge numbers") << QList<int>{99999} << QList<int>{70000};
}

void tst_QuestionGenerator::entriesOutsideTheTables()
{
    QFETCH(QList<int>, range);
    QFETCH(QList<int>, tables);
    for (OperatorKind kind : {OperatorKind::Multiply, OperatorKind::Divide}) {
        const Request r{kind, Obelus, range, tables, false};
        DrillState state;
        state.PreviousMultiplicator = 3;
        pose(state, r);
        QVERIFY(state.Table >= 1 && state.Table <= 12);
        QVERIFY(state.Multiplicator >= 1 && state.Multiplicator <= 12);
        // screenAnswer recomputes the answer from the shown texts and sign, so this checks that
        // texts and Expected agree.
        const qint64 answer = QuestionGenerator::screenAnswer(state.FirstText, state.SecondText, state.Sign);
        QCOMPARE(answer, qint64(state.Expected));
    }
}

void tst_QuestionGenerator::storedOperation_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("index");
    // Only stored values 0 to 3 are valid indexes. Larger, negative and non-numeric values give
    // -1.
    QTest::newRow("0") << u"0"_s << 0;
    QTest::newRow("3") << u"3"_s << 3;
    QTest::newRow("4") << u"4"_s << -1;
    QTest::newRow("7") << u"7"_s << -1;
    QTest::newRow("-1") << u"-1"_s << -1;
    QTest::newRow("text") << u"divide"_s << -1;
    QTest::newRow("empty") << QString() << -1;
}

void tst_QuestionGenerator::storedOperation()
{
    QFETCH(QString, stored);
    QFETCH(int, index);
    QCOMPARE(OperatorKinds::indexFromStored(stored), index);
}

void tst_QuestionGenerator::screenAnswer_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<qint64>("answer");
    QTest::newRow("product") << u"3"_s << u"7"_s << u"x"_s << qint64(21);
    QTest::newRow("crossed product") << u"7"_s << u"3"_s << u"x"_s << qint64(21);
    QTest::newRow("colon") << u"21"_s << u"7"_s << u":"_s << qint64(3);
    QTest::newRow("obelus") << u"144"_s << u"12"_s << Obelus << qint64(12);
    // Dividing by zero yields 0 rather than failing.
    QTest::newRow("by zero") << u"21"_s << u"0"_s << u":"_s << qint64(0);
}

void tst_QuestionGenerator::screenAnswer()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, sign);
    QFETCH(qint64, answer);
    QCOMPARE(QuestionGenerator::screenAnswer(first, second, sign), answer);
}

QTEST_GUILESS_MAIN(tst_QuestionGenerator)
#include "tst_QuestionGenerator.moc"
