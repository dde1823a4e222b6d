/*
 * Tests Marking, which turns error and operation counts into a mark out of ten held in tenths,
 * then into text for a given locale. markTenths produces the integer that markText formats. Rows
 * pin down rounding of halves upward, and the switch to a whole number when the tenth is 0 or the
 * mark is above 9.9. They also fix a full 10 when nothing has been asked. An exhaustive loop
 * checks every count up to 1,000 against an exact integer rule, and CalcMark is checked to write
 * its text into DrillState.
 */
#include "drill/Marking.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class tst_Marking : public QObject
{
    Q_OBJECT

private slots:
    void markText_data();
    void markText();
    void roundsEveryCountExactly();
    void commaSeparator_data();
    void commaSeparator();
    void calcMarkFillsTheState();
};

void tst_Marking::markText_data()
{
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("operations");
    QTest::addColumn<QString>("text");
    // 7 right of 8 is 8.75, shown as 8.8 because halves go up.
    QTest::newRow("8 operations, 1 error") << 1 << 8 << u"8.8"_s;
    QTest::newRow("4 operations, 1 error") << 1 << 4 << u"7.5"_s;
    QTest::newRow("2 operations, 1 error") << 1 << 2 << u"5"_s;
    QTest::newRow("10 operations, no error") << 0 << 10 << u"10"_s;
    QTest::newRow("1 operation, 1 error") << 1 << 1 << u"0"_s;
    QTest::newRow("3 operations, 1 error") << 1 << 3 << u"6.7"_s;
    // 249 of 250 is 9.96, whose tenth rounds to 10.0, so the whole-number form is shown.
    QTest::newRow("9.96") << 1 << 250 << u"10"_s;
    QTest::newRow("9.95") << 1 << 200 << u"10"_s;
    // 497 of 500 is 9.94, which rounds to 9.9 and so keeps its tenth.
    QTest::newRow("9.94") << 3 << 500 << u"9.9"_s;
    QTest::newRow("0.25") << 39 << 40 << u"0.3"_s;
    QTest::newRow("4.04") << 149 << 250 << u"4"_s;
    // 57 of 200 is exactly 2.85, but as a double it lies just below, so the rounding must not go
    // through a double to give 2.9.
    QTest::newRow("2.85, just below as a double") << 143 << 200 << u"2.9"_s;
    QTest::newRow("0.95, just below as a double") << 181 << 200 << u"1"_s;
    // With no operation the mark is a full 10, not a division by zero.
    QTest::newRow("no operation yet") << 0 << 0 << u"10"_s;
}

void tst_Marking::markText()
{
    QFETCH(int, errors);
    QFETCH(int, operations);
    QFETCH(QString, text);
    QCOMPARE(Marking::markText(Marking::markTenths(errors, operations), QLocale::c()), text);
}

// Every count up to 1,000 operations against the rule worked out exactly: s
// is the mark rounded to a tenth, halves up; a 0 in its third character or a
// value above 9.9 gives the mark rounded to a whole number instead.
void tst_Marking::roundsEveryCountExactly()
{
    // The whole number r nearest to numerator / denominator, halves up:
    // (2r - 1) d <= 2 n < (2r + 1) d.
    const auto nearest = [](qint64 numerator, qint64 denominator) {
        // The nearest whole number is the floor or the floor plus one, so only two candidates are
        // tried. A result of -1 would fail the comparison below.
        const qint64 below = numerator / denominator;
        for (qint64 r = below; r <= below + 1; ++r) {
            if ((2 * r - 1) * denominator <= 2 * numerator && 2 * numerator < (2 * r + 1) * denominator)
                return r;
        }
        return qint64(-1);
    };
    int checked = 0;
    for (int operations = 1; operations <= 1000; ++operations) {
        for (int errors = 0; errors <= operations; ++errors) {
            const qint64 rights = operations - errors;
            // The mark is 10 × rights / operations, so its tenths are 100 × rights / operations.
            // For 7 of 8, nearest(700, 8) is 88, since 1400 ≤ 1400 < 1416.
            const qint64 tenths = nearest(100 * rights, operations);
            // For 88 this builds "8.8", and for 90 it builds "9.0".
            const QString s = u"%1.%2"_s.arg(tenths / 10).arg(tenths % 10);
            // For a one-digit mark, character 2 is the tenth digit. For 100 tenths the string is
            // "10.0", where character 2 is the point, hence the separate test above 99.
            const QString expected = s.at(2) == u'0' || tenths > 99
                                         ? QString::number(nearest(10 * rights, operations))
                                         : s;
            const QString shown = Marking::markText(Marking::markTenths(errors, operations), QLocale::c());
            if (shown != expected)
                QFAIL(qPrintable(u"%1 errors in %2: \"%3\", not \"%4\""_s.arg(errors).arg(operations)
                                     .arg(shown, expected)));
            ++checked;
        }
    }
    // Each operation count n gives n + 1 error counts. The sum over n = 1 to 1,000 is 500,500 +
    // 1,000 = 501,500, which is 1000 × 1003 / 2.
    QCOMPARE(checked, 1000 * 1003 / 2);
}

void tst_Marking::commaSeparator_data()
{
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("operations");
    QTest::addColumn<QString>("text");
    QTest::newRow("8.75") << 1 << 8 << u"8,8"_s;
    QTest::newRow("7.5") << 1 << 4 << u"7,5"_s;
    QTest::newRow("10") << 0 << 10 << u"10"_s;
    QTest::newRow("9.96") << 1 << 250 << u"10"_s;
}

void tst_Marking::commaSeparator()
{
    QFETCH(int, errors);
    QFETCH(int, operations);
    QFETCH(QString, text);
    const int tenths = Marking::markTenths(errors, operations);
    // French and German both use a comma as decimal separator, so both must give the same text.
    // Whole marks carry no separator at all.
    QCOMPARE(Marking::markText(tenths, QLocale(QLocale::French, QLocale::France)), text);
    QCOMPARE(Marking::markText(tenths, QLocale(QLocale::German, QLocale::Germany)), text);
}

void tst_Marking::calcMarkFillsTheState()
{
    DrillState state;
    state.OperationCount = 8;
    state.ErrorCount = 1;
    // CalcMark reads OperationCount and ErrorCount from the state and writes MarkText: 7 of 8
    // right gives 8.8 in the C locale.
    Marking::CalcMark(state, QLocale::c());
    QCOMPARE(state.MarkText, u"8.8"_s);
}

QTEST_GUILESS_MAIN(tst_Marking)
#include "tst_Marking.moc"
