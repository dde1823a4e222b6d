/*
 * Checks DrillTimers on its own, with no window. Timer1 counts the think time, Timer2 shows a
 * revealed answer for the display time, and Timer3 steps the gauge. The tests call the tick slots
 * such as Timer3Timer directly instead of waiting for real intervals. They cover how positions map
 * to display intervals and how think times are clamped to 1 to 15 s. They also cover how stored
 * settings are read, how posing, clearing and revealing start and stop each timer, and whether a
 * think tick still counts when other events are queued behind it.
 */
#include "components/IntervalTimer.h"
#include "drill/DrillTimers.h"
#include "files/ProfileFile.h"
#include "settings/AppSettings.h"
#include "settings/GradientSpec.h"
#include "settings/SettingsFile.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_DrillTimers : public QObject
{
    Q_OBJECT

private slots:
    void displayInterval_data();
    void displayInterval();
    void thinkTimeInRange();
    void storedSettings_data();
    void storedSettings();
    void gaugeFillsInEightTicksPerSecond();
    void questionRestartsTheThinkCount();
    void thinkTimeChangedWhileAQuestionRuns();
    void mentalRevealShowsForTheDisplayTime_data();
    void mentalRevealShowsForTheDisplayTime();
    void stoppingTheChronometer();
    void lateTickOnlyForTheQuestionSeen_data();
    void lateTickOnlyForTheQuestionSeen();
};

void tst_DrillTimers::displayInterval_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("interval");
    // Positions 2 to 4 give (position − 1) × 1000 ms, position 1 gives 300 ms, and positions off
    // the scale take the nearer end: 0 gives 300 and 9 gives 3000.
    QTest::newRow("0.2 on the scale") << 1 << 300;
    QTest::newRow("1 s") << 2 << 1000;
    QTest::newRow("2 s") << 3 << 2000;
    QTest::newRow("3 s") << 4 << 3000;
    QTest::newRow("below the scale") << 0 << 300;
    QTest::newRow("above the scale") << 9 << 3000;
}

void tst_DrillTimers::displayInterval()
{
    QFETCH(int, position);
    QFETCH(int, interval);
    QCOMPARE(DrillTimers::displayInterval(position), interval);
}

// A think time beyond either end of its range counts as that end.
void tst_DrillTimers::thinkTimeInRange()
{
    // Pairs of given and counted seconds: 16 and 99 clamp to 15, and 0 clamps to 1; the gauge
    // maximum is eight steps per counted second, e.g. 15 gives 120.
    const std::pair<int, int> givenAndCounted[] = {{3, 3}, {15, 15}, {16, 15}, {99, 15}, {0, 1}};
    for (const auto &[given, seconds] : givenAndCounted) {
        DrillTimers timers(3, 1);
        timers.startChronometer();
        // The second argument is true for "options panel shown", the case where the think timer
        // keeps running with its new interval.
        timers.changeThinkTime(given, true);
        QCOMPARE(timers.Timer1->interval(), seconds * 1000);
        QCOMPARE(timers.gaugeMaximum(), seconds * 8);
    }
}

void tst_DrillTimers::storedSettings_data()
{
    QTest::addColumn<QByteArray>("chrono");
    QTest::addColumn<int>("thinkInterval");
    QTest::addColumn<int>("gaugeMaximum");
    QTest::addColumn<int>("displayInterval");
    // Timer1=5 gives 5000 ms and a gauge of 5 × 8 = 40, while Timer2=3 maps like position 3 to
    // 2000 ms.
    QTest::newRow("in range") << QByteArray("Timer1=5\r\nTimer2=3\r\n") << 5000 << 40 << 2000;
    // Zero think seconds clamp up to 1 s (1000 ms, gauge 8); a zero display position takes the
    // lower end, 300 ms.
    QTest::newRow("zeros") << QByteArray("Timer1=0\r\nTimer2=0\r\n") << 1000 << 8 << 300;
    QTest::newRow("too big") << QByteArray("Timer1=99\r\nTimer2=9\r\n") << 15000 << 120 << 3000;
    // Unreadable or absent values fall back to a 3 s think time (3000 ms, gauge 24) and the 300 ms
    // display interval.
    QTest::newRow("text") << QByteArray("Timer1=abc\r\nTimer2=abc\r\n") << 3000 << 24 << 300;
    QTest::newRow("missing") << QByteArray() << 3000 << 24 << 300;
}

// The stored think time and display time, read as start-up reads them,
// give timers that can run.
void tst_DrillTimers::storedSettings()
{
    QFETCH(QByteArray, chrono);
    QFETCH(int, thinkInterval);
    QFETCH(int, gaugeMaximum);
    QFETCH(int, displayInterval);

    QTemporaryDir dir;
    QFile file(dir.filePath(u"multable.ini"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The INI text is written with CRLF line ends under a [CHRONO] section, the form that
    // SettingsFile::read parses here.
    file.write("[CHRONO]\r\n" + chrono);
    file.close();
    AppSettings settings;
    GradientSpec background;
    SettingsFile::read(ProfileFile(file.fileName()), settings, background);

    DrillTimers timers(settings.thinkSeconds, settings.displayStep);
    timers.startChronometer();
    QCOMPARE(timers.Timer1->interval(), thinkInterval);
    QVERIFY(timers.Timer1->isRunning());
    QCOMPARE(timers.gaugeMaximum(), gaugeMaximum);
    timers.revealAnswer(false);
    QCOMPARE(timers.Timer2->interval(), displayInterval);
    QVERIFY(timers.Timer2->isRunning());
}

void tst_DrillTimers::gaugeFillsInEightTicksPerSecond()
{
    DrillTimers timers(3, 1);
    QSignalSpy shown(&timers, &DrillTimers::gaugeChanged);
    timers.startGauge();
    // A 3 s think time gives a gauge maximum of 24, and startGauge already sets the value to 1, so
    // 23 more ticks fill it.
    QCOMPARE(timers.Timer3->interval(), 105);
    QVERIFY(timers.Timer3->isRunning());
    QCOMPARE(timers.gaugeMaximum(), 24);
    QCOMPARE(timers.gaugeValue(), 1);

    for (int tick = 2; tick <= 24; ++tick)
        timers.Timer3Timer();
    QCOMPARE(timers.gaugeValue(), 24);
    // A tick past the maximum leaves the value at 24; gaugeChanged carries the value and then the
    // maximum.
    timers.Timer3Timer();
    QCOMPARE(timers.gaugeValue(), 24);
    QCOMPARE(shown.last(), (QVariantList{24, 24}));

    // A new question empties the gauge but leaves Timer3 running.
    timers.questionPosed(false);
    QCOMPARE(timers.gaugeValue(), 0);
    QCOMPARE(shown.last(), (QVariantList{0, 24}));
    QVERIFY(timers.Timer3->isRunning()); // the gauge goes on filling for the new question

    // stopGauge both stops Timer3 and disables it.
    timers.stopGauge();
    QVERIFY(!timers.Timer3->isRunning());
    QVERIFY(!timers.Timer3->isEnabled());
}

void tst_DrillTimers::questionRestartsTheThinkCount()
{
    DrillTimers timers(3, 1);
    // Before the chronometer starts, posing with false leaves the think timer idle.
    timers.questionPosed(false);
    QVERIFY(!timers.Timer1->isRunning());

    timers.startChronometer();
    QVERIFY(timers.Timer1->isRunning());
    QCOMPARE(timers.Timer1->interval(), 3000);

    // The interval stays at 3000, so the count serial is what shows that the count restarted.
    const quint32 before = timers.Timer1->countSerial();
    timers.questionPosed(true);
    QVERIFY(timers.Timer1->isRunning());
    QCOMPARE(timers.Timer1->interval(), 3000);
    QVERIFY(timers.Timer1->countSerial() != before);

    // Clearing stops Timer1 but keeps it enabled, so the next question can start it again.
    timers.questionCleared();
    QVERIFY(!timers.Timer1->isRunning());
    QVERIFY(timers.Timer1->isEnabled());
    timers.questionPosed(true);
    QVERIFY(timers.Timer1->isRunning());
}

void tst_DrillTimers::thinkTimeChangedWhileAQuestionRuns()
{
    DrillTimers timers(10, 1);
    timers.startChronometer();
    timers.startGauge();
    for (int tick = 0; tick < 60; ++tick)
        timers.Timer3Timer();
    // startGauge's 1 plus 60 ticks gives 61, within the 10 s maximum of 80.
    QCOMPARE(timers.gaugeValue(), 61);

    // Down to 3 s: the gauge stands at its new, lower maximum.
    timers.changeThinkTime(3, true);
    QCOMPARE(timers.gaugeMaximum(), 24);
    QCOMPARE(timers.gaugeValue(), 24);

    // Up to 10 s while the options panel is shown: the count restarts with 10 s.
    const quint32 before = timers.Timer1->countSerial();
    timers.changeThinkTime(10, true);
    QCOMPARE(timers.Timer1->interval(), 10000);
    QVERIFY(timers.Timer1->isRunning());
    QVERIFY(timers.Timer1->countSerial() != before);
    QCOMPARE(timers.gaugeMaximum(), 80);

    // With the options panel hidden the think timer stays disabled.
    timers.changeThinkTime(5, false);
    // With the panel hidden, the new interval is stored and thinkTime reports 5, but Timer1 stays
    // disabled.
    QCOMPARE(timers.Timer1->interval(), 5000);
    QVERIFY(!timers.Timer1->isEnabled());
    QCOMPARE(timers.thinkTime(), 5);
}

void tst_DrillTimers::mentalRevealShowsForTheDisplayTime_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("interval");
    QTest::newRow("300 ms") << 1 << 300;
    QTest::newRow("3 s") << 4 << 3000;
}

// Enter in mental mode ends the think time at once; the answer then shows
// for the display time, and the next question counts in full.
void tst_DrillTimers::mentalRevealShowsForTheDisplayTime()
{
    QFETCH(int, position);
    QFETCH(int, interval);
    // The display step of 2 given here is replaced by changeDisplayPosition before anything runs.
    DrillTimers timers(3, 2);
    timers.changeDisplayPosition(position);
    timers.startChronometer();
    timers.startGauge();

    timers.revealNow();
    // An interval of 1 ms makes the think timer fire almost at once, ending the think time.
    QCOMPARE(timers.Timer1->interval(), 1);
    QVERIFY(timers.Timer1->isRunning());

    const int gauge = timers.gaugeValue();
    timers.revealAnswer(true);
    QVERIFY(!timers.Timer1->isRunning());
    QCOMPARE(timers.Timer2->interval(), interval);
    QVERIFY(timers.Timer2->isRunning());
    // The reveal stops the think count, starts the display timer and advances the gauge by one
    // step.
    QCOMPARE(timers.gaugeValue(), gauge + 1);

    timers.endReveal();
    QVERIFY(!timers.Timer1->isRunning());
    QVERIFY(!timers.Timer2->isRunning());
    timers.questionPosed(true);
    // The 1 ms reveal interval does not carry over; the next question counts the full 3000 ms.
    QCOMPARE(timers.Timer1->interval(), 3000);
    QVERIFY(timers.Timer1->isRunning());

    timers.stopDisplay();
    QVERIFY(!timers.Timer2->isEnabled());
}

void tst_DrillTimers::stoppingTheChronometer()
{
    DrillTimers timers(3, 1);
    timers.startChronometer();
    timers.startGauge();
    timers.revealAnswer(true);
    timers.questionPosed(true);

    // stopCounting empties the gauge and stops Timer1 and Timer3 but leaves them enabled;
    // disableAll then disables all three.
    timers.stopCounting();
    QCOMPARE(timers.gaugeValue(), 0);
    QVERIFY(!timers.Timer1->isRunning());
    QVERIFY(!timers.Timer3->isRunning());

    timers.disableAll();
    QVERIFY(!timers.Timer1->isEnabled());
    QVERIFY(!timers.Timer2->isEnabled());
    QVERIFY(!timers.Timer3->isEnabled());
}

void tst_DrillTimers::lateTickOnlyForTheQuestionSeen_data()
{
    // 0 queues nothing; 1, 2 and 3 queue a question posed, a disableAll or a gauge tick.
    QTest::addColumn<int>("pending");
    QTest::addColumn<bool>("due");
    // What an event waiting when the think time ends does.
    QTest::newRow("nothing waits") << 0 << true;
    QTest::newRow("Enter poses the next question") << 1 << false;
    QTest::newRow("the chronometer is stopped") << 2 << false;
    QTest::newRow("the gauge ticks") << 3 << true;
}

void tst_DrillTimers::lateTickOnlyForTheQuestionSeen()
{
    QFETCH(int, pending);
    QFETCH(bool, due);
    DrillTimers timers(3, 1);
    timers.startChronometer();
    timers.startGauge();
    switch (pending) {
    case 1:
        // Queued calls run only when events are processed, so this one is still waiting when
        // thinkTickStillDue is asked.
        QMetaObject::invokeMethod(&timers, [&timers] { timers.questionPosed(true); }, Qt::QueuedConnection);
        break;
    case 2:
        QMetaObject::invokeMethod(&timers, [&timers] { timers.disableAll(); }, Qt::QueuedConnection);
        break;
    case 3:
        QMetaObject::invokeMethod(&timers, &DrillTimers::Timer3Timer, Qt::QueuedConnection);
        break;
    }
    // The tick is still due when nothing waits or only a gauge tick does, and not when a new
    // question or a disableAll is queued.
    QCOMPARE(timers.thinkTickStillDue(), due);
}

QTEST_GUILESS_MAIN(tst_DrillTimers)
#include "tst_DrillTimers.moc"
