/*
 * Checks Mastery::state against a table of attempt sequences. Each sequence is written as letters,
 * and attempts() turns the letters into a list of Mastery::Attempt. state_data() adds one row per
 * sequence with the MasteryState that sequence should yield, and state() runs each row.
 * Q_DECLARE_METATYPE lets MasteryState serve as a data column.
 */
#include "history/Mastery.h"

#include <QtTest>

Q_DECLARE_METATYPE(MasteryState)

namespace {

// One letter per attempt, the oldest first: F fluent (right and quick), R
// right but slow or late, W wrong.
QList<Mastery::Attempt> attempts(const char *letters)
{
    QList<Mastery::Attempt> list;
    // W alone clears the first flag and F alone sets the second, so R means right but not fluent.
    // An empty string gives an empty list, which the NotSeen row relies on.
    for (const char *c = letters; *c; ++c)
        list.append({*c != 'W', *c == 'F'});
    return list;
}

} // namespace

class tst_Mastery : public QObject
{
    Q_OBJECT

private slots:
    void state_data();
    void state();
};

void tst_Mastery::state_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<MasteryState>("expected");
    const auto row = [](const char *letters, MasteryState state) {
        // The empty sequence gets the row name "none" instead of an empty tag.
        QTest::newRow(*letters ? letters : "none") << QString::fromLatin1(letters) << state;
    };
    row("", MasteryState::NotSeen);
    row("F", MasteryState::Learning);
    row("FF", MasteryState::Learning);
    row("R", MasteryState::Learning);
    row("W", MasteryState::Shaky);
    row("FFF", MasteryState::Mastered);
    row("WWFFF", MasteryState::Mastered);
    row("RFF", MasteryState::Known);
    row("FFR", MasteryState::Known);
    row("RRR", MasteryState::Known);
    row("WFFR", MasteryState::Known);
    row("FFW", MasteryState::Shaky);
    row("FWF", MasteryState::Shaky);
    row("WFFFF", MasteryState::Mastered);
    row("FFFW", MasteryState::Shaky);
    row("WRRFW", MasteryState::Shaky);
    row("WFRFRF", MasteryState::Known);
    row("WFWFR", MasteryState::Shaky);
    // Three right answers since the last error outweigh it.
    row("WRFRFR", MasteryState::Known);
    row("WFFFFFFW", MasteryState::Shaky);
}

void tst_Mastery::state()
{
    QFETCH(QString, sequence);
    QFETCH(MasteryState, expected);
    // Goes through Latin-1 bytes because attempts() walks a zero-terminated char string.
    QCOMPARE(Mastery::state(attempts(sequence.toLatin1().constData())), expected);
}

QTEST_GUILESS_MAIN(tst_Mastery)
#include "tst_Mastery.moc"
