/*
 * Builds ProgressModel objects from hand-made Answer lists and checks four things: the FactRecord
 * kept for each fact, the totals over all answers, the daily totals of a window ending at the date
 * passed to the model, and how Fact::fromShown reads a shown problem. answer() fills every Answer
 * field, so each test names only the fact, verdict, duration and date that matter. Today is fixed
 * and given to every model as its reference date, so the day windows do not depend on when the
 * test runs.
 */
#include "history/ProgressModel.h"

#include <QtTest>

namespace {

const QDate Today(2026, 3, 14);

Answer answer(Fact fact, Verdict verdict, int milliseconds = 1000, QDate date = Today)
{
    Answer a;
    a.date = date;
    a.time = QTime(10, 0);
    a.fact = fact;
    a.verdict = verdict;
    a.milliseconds = milliseconds;
    return a;
}

// SevenEight and Fact{7, 8, FactSign::Multiply} are distinct facts, as the NotSeen check in
// factRecords shows. A record is kept per ordered pair and sign, not per product.
const Fact SevenEight{8, 7, FactSign::Multiply};
const Fact FiftySixBySeven{7, 8, FactSign::Divide};

} // namespace

class tst_ProgressModel : public QObject
{
    Q_OBJECT

private slots:
    void factRecords();
    void fluencyNeedsAnAnswerInTime();
    void revealsTellNothing();
    void helpedAnswersNeverMakeAFactKnown();
    void totals();
    void dailyTotals();
    void factFromShown_data();
    void factFromShown();
};

void tst_ProgressModel::factRecords()
{
    // SevenEight gets three tries and only the first is right. The median of 4000, 1000 and 6000
    // ms is 4000. lastError 3 shows that TimeUp counts as an error, numbered from 1 among the
    // fact's own tries; the FiftySixBySeven answer between them does not shift that count.
    const ProgressModel model({answer(SevenEight, Verdict::Right, 4000),
                               answer(SevenEight, Verdict::Wrong, 1000),
                               answer(FiftySixBySeven, Verdict::Right, 2000),
                               answer(SevenEight, Verdict::TimeUp, 6000)},
                              Today);
    const FactRecord &record = model.record(SevenEight);
    QCOMPARE(record.attempts, 3);
    QCOMPARE(record.rights, 1);
    QCOMPARE(record.medianMilliseconds, 4000);
    QCOMPARE(record.state, MasteryState::Shaky);
    QCOMPARE(record.lastError, 3);
    QCOMPARE(model.record(FiftySixBySeven).state, MasteryState::Learning);
    QCOMPARE(model.record(Fact{7, 8, FactSign::Multiply}).state, MasteryState::NotSeen);
}

// Three right answers count as Mastered only if each is right in time and faster than 3000 ms.
// LateRight and exactly 3000 ms both stop at Known.
void tst_ProgressModel::fluencyNeedsAnAnswerInTime()
{
    const QList<Answer> late(3, answer(SevenEight, Verdict::LateRight, 2000));
    QCOMPARE(ProgressModel(late, Today).record(SevenEight).state, MasteryState::Known);
    const QList<Answer> slow(3, answer(SevenEight, Verdict::Right, 3000));
    QCOMPARE(ProgressModel(slow, Today).record(SevenEight).state, MasteryState::Known);
    const QList<Answer> quick(3, answer(SevenEight, Verdict::Right, 2999));
    QCOMPARE(ProgressModel(quick, Today).record(SevenEight).state, MasteryState::Mastered);
}

void tst_ProgressModel::revealsTellNothing()
{
    // A Revealed answer is no attempt: the fact stays NotSeen, and the answer is missing from the
    // total and from today's day total.
    const ProgressModel model({answer(SevenEight, Verdict::Revealed)}, Today);
    QCOMPARE(model.record(SevenEight).state, MasteryState::NotSeen);
    QCOMPARE(model.answers(), 0);
    QCOMPARE(model.days().last().answers, 0);
}

// An answer that the answer help showed is a try, but not the pupil's own
// right answer: three of them, quick and in time, leave the fact shaky.
void tst_ProgressModel::helpedAnswersNeverMakeAFactKnown()
{
    const QList<Answer> helped(3, answer(SevenEight, Verdict::Helped, 1000));
    const ProgressModel model(helped, Today);
    QCOMPARE(model.record(SevenEight).state, MasteryState::Shaky);
    QCOMPARE(model.record(SevenEight).attempts, 3);
    QCOMPARE(model.record(SevenEight).rights, 0);
    QCOMPARE(model.mastered(), 0);
    // The helped tries weigh here as W does in tst_Mastery. Two quick answers of the pupil's own
    // after them still leave Shaky, and the third makes Mastered, as WWFFF does.
    QList<Answer> ownAfterHelp = helped;
    ownAfterHelp.append(QList<Answer>(2, answer(SevenEight, Verdict::Right, 1000)));
    QCOMPARE(ProgressModel(ownAfterHelp, Today).record(SevenEight).state, MasteryState::Shaky);
    ownAfterHelp.append(answer(SevenEight, Verdict::Right, 1000));
    QCOMPARE(ProgressModel(ownAfterHelp, Today).record(SevenEight).state, MasteryState::Mastered);
}

void tst_ProgressModel::totals()
{
    // Six answers, and only the LateWrong is not right. Accuracy 5 of 6 is 83.3 percent, reported
    // as 83. Only SevenEight, with three quick right answers, is mastered. An empty model reports
    // 0 rather than dividing by zero.
    QList<Answer> answers(3, answer(SevenEight, Verdict::Right));
    answers << answer(FiftySixBySeven, Verdict::LateWrong) << answer(FiftySixBySeven, Verdict::Right);
    answers << answer(Fact{1, 1, FactSign::Divide}, Verdict::Right);
    const ProgressModel model(answers, Today);
    QCOMPARE(model.answers(), 6);
    QCOMPARE(model.rights(), 5);
    QCOMPARE(model.accuracy(), 83);
    QCOMPARE(model.mastered(), 1);
    QCOMPARE(ProgressModel().accuracy(), 0);
}

void tst_ProgressModel::dailyTotals()
{
    // The window is 56 days, eight weeks ending on Today, so its first date is Today minus 55. The
    // answers from 56 days back and from tomorrow fall outside it. The answer from 7 days back
    // lands at index 55 - 7 = 48.
    const ProgressModel model({answer(SevenEight, Verdict::Right, 1000, Today),
                               answer(SevenEight, Verdict::Wrong, 1000, Today),
                               answer(SevenEight, Verdict::Right, 1000, Today.addDays(-55)),
                               answer(SevenEight, Verdict::Right, 1000, Today.addDays(-56)),
                               answer(SevenEight, Verdict::Right, 1000, Today.addDays(1)),
                               answer(SevenEight, Verdict::Right, 1000, Today.addDays(-7))},
                              Today);
    const QList<DayTotal> &days = model.days();
    QCOMPARE(days.size(), 56);
    QCOMPARE(days.first().date, Today.addDays(-55));
    QCOMPARE(days.last().date, Today);
    QCOMPARE(days.last().answers, 2);
    QCOMPARE(days.last().rights, 1);
    QCOMPARE(days.first().answers, 1);
    QCOMPARE(days[48].answers, 1);
    int sum = 0;
    for (const DayTotal &day : days)
        sum += day.answers;
    QCOMPARE(sum, 4); // neither the day before the eight weeks nor tomorrow
    QCOMPARE(model.answers(), 6); // but the facts know them all
}

// For x, the second shown number is the table, in either order. For a division, the divisor is the
// table and the quotient the multiplicator, and ÷ reads like :. The refused rows show 13 x 2 out
// of range while 144 : 12 is accepted, plus a zero divisor, a dividend that is not a multiple, and
// an unknown sign.
void tst_ProgressModel::factFromShown_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QChar>("sign");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("multiplicator");
    QTest::addColumn<bool>("divide");
    QTest::addColumn<bool>("valid");
    QTest::newRow("8 x 7") << 8 << QChar(u'x') << 7 << 7 << 8 << false << true;
    QTest::newRow("crossed 7 x 8") << 7 << QChar(u'x') << 8 << 8 << 7 << false << true;
    QTest::newRow("56 : 7") << 56 << QChar(u':') << 7 << 7 << 8 << true << true;
    QTest::newRow("56 \u00f7 8") << 56 << QChar(u'\u00f7') << 8 << 8 << 7 << true << true;
    QTest::newRow("13 x 2") << 13 << QChar(u'x') << 2 << 0 << 0 << false << false;
    QTest::newRow("by zero") << 5 << QChar(u':') << 0 << 0 << 0 << true << false;
    QTest::newRow("not a product") << 50 << QChar(u':') << 7 << 0 << 0 << true << false;
    QTest::newRow("unknown sign") << 5 << QChar(u'+') << 2 << 0 << 0 << false << false;
    QTest::newRow("144 : 12") << 144 << QChar(u':') << 12 << 12 << 12 << true << true;
}

void tst_ProgressModel::factFromShown()
{
    QFETCH(int, first);
    QFETCH(QChar, sign);
    QFETCH(int, second);
    QFETCH(bool, valid);
    const auto fact = Fact::fromShown(first, sign, second);
    QCOMPARE(fact.has_value(), valid);
    if (!valid)
        return;
    // The fact columns are fetched only for valid rows, since the refused rows carry zeros there.
    QFETCH(int, table);
    QFETCH(int, multiplicator);
    QFETCH(bool, divide);
    QCOMPARE(fact->table, table);
    QCOMPARE(fact->multiplicator, multiplicator);
    QCOMPARE(fact->sign == FactSign::Divide, divide);
    // A fact must survive the round trip through its index.
    QCOMPARE(Fact::fromIndex(fact->index()), *fact);
}

QTEST_GUILESS_MAIN(tst_ProgressModel)
#include "tst_ProgressModel.moc"
