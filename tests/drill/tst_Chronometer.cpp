/*
 * Checks the drill window's chronometer: starting and stopping it, the think, display and gauge
 * timers, late and mental answers, stored time limits, and what else stops it besides its own
 * button. Each test builds a fresh DrillProgram, whose settings give a 3 s think time and a shown
 * gauge. The test then starts the clock by clicking BitBtn12. Ticks are fired by calling
 * Timer1Timer, Timer2Timer and Timer3Timer directly. Results are read from labels, the state
 * counters, the recorded beeps and messages, and whether each IntervalTimer is enabled and
 * running.
 */
#include "DrillProgram.h"
#include "components/DropDownList.h"
#include "components/IntervalTimer.h"
#include "drill/DrillTimers.h"
#include "drill/TFCalculator.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QColor Green(0, 112, 0); // dark enough to read on white
// This is the colour expected on the result label for an answer that is judged wrong, or that is
// late with nothing typed.
const QColor Red(192, 0, 0);

// Radio buttons are taken in the order findChildren returns them. In RadioGroup2, index 0 is the
// written mode and index 1 the mental mode, as the tests below rely on.
QRadioButton *item(const DrillProgram &program, const QString &group, int index)
{
    return program.find<QGroupBox>(group)->findChildren<QRadioButton *>().at(index);
}

void startChronometer(const DrillProgram &program)
{
    // The same button starts and stops the chronometer, so a second call turns it off again.
    QTest::mouseClick(program.find<QPushButton>(u"BitBtn12"_s), Qt::LeftButton);
}

void chooseMental(const DrillProgram &program)
{
    item(program, u"RadioGroup2"_s, 1)->click();
}

} // namespace

// The chronometer of the drill window. Its ticks are delivered by calling
// the tick handlers, never by waiting.
class tst_Chronometer : public QObject
{
    Q_OBJECT

private slots:
    void startAndStopBeepOnceAndRestartTheCounters();
    void gaugeFillsInEightTicksPerSecond();
    void lateJudgement_data();
    void lateJudgement();
    void enterPendingAtTheTickWins();
    void mentalModeRevealsWithoutJudging_data();
    void mentalModeRevealsWithoutJudging();
    void thinkTimeChangedWhileAQuestionRuns();
    void storedTimesOutOfRange_data();
    void storedTimesOutOfRange();
    void modeStaysWrittenWhileRecordingIsChosen();
    void openingTheOperatorListStopsIt();
    void optionButtonsStopIt_data();
    void optionButtonsStopIt();
    void closingStopsItAndTheNextStartBeeps();
    void drillAgainstTheClockWithTheKeyboardOnly();
    void threeQuietTimeUpsStopIt();
    void twoDigitThinkTime();
    void mentalEnterAfterAClickOnTheAnswerBox();
};

void tst_Chronometer::startAndStopBeepOnceAndRestartTheCounters()
{
    DrillProgram program;
    // A wrong answer comes first, so there is an error for the start to clear.
    program.answer(program.expected() + u'1');
    QCOMPARE(program.state().ErrorCount, 1);

    // Starting beeps once and resets the counters to the question now shown: one operation and no
    // errors.
    startChronometer(program);
    QCOMPARE(program.messages.beeps, 1);
    QVERIFY(!program.find<QFrame>(u"Panel7"_s)->isHidden());
    QCOMPARE(program.find<QPushButton>(u"BitBtn12"_s)->text(), u"Stop the ti&mer"_s);
    QCOMPARE(program.find<QLabel>(u"Label12"_s)->text(), u"Clock on!"_s);
    QCOMPARE(program.state().OperationCount, 1);
    QCOMPARE(program.state().ErrorCount, 0);
    IntervalTimer *think = program.timer(u"Timer1"_s);
    QVERIFY(think->isEnabled());
    QVERIFY(think->isRunning());
    QCOMPARE(think->interval(), 3000);
    // Here no recording is chosen, and the mode group stays usable while the clock runs.
    QVERIFY(program.find<QGroupBox>(u"RadioGroup2"_s)->isEnabled());

    // A change of mode restarts the counters without a beep.
    program.answer(program.expected());
    chooseMental(program);
    QCOMPARE(program.messages.beeps, 1);
    QCOMPARE(program.state().OperationCount, 1);
    QCOMPARE(program.find<QLabel>(u"Label12"_s)->text(), u"In your head"_s);

    startChronometer(program); // now its button stops it
    // Stopping beeps a second time, hides the clock panel, disables the think timer, and brings
    // the window back to written mode with an editable answer box.
    QCOMPARE(program.messages.beeps, 2);
    QVERIFY(program.find<QFrame>(u"Panel7"_s)->isHidden());
    QVERIFY(!think->isEnabled());
    QCOMPARE(program.find<QLabel>(u"Label12"_s)->text(), u"Ready?"_s);
    QCOMPARE(program.find<QLabel>(u"Label6"_s)->text(), u"Zzzzzz..."_s);
    QVERIFY(!program.find<QLineEdit>(u"Ans"_s)->isReadOnly());
    QVERIFY(!program.state().MentalMode);
}

void tst_Chronometer::gaugeFillsInEightTicksPerSecond()
{
    DrillProgram program;
    startChronometer(program);
    auto *gauge = program.find<QProgressBar>(u"Gauge1"_s);
    // The maximum is the think time times eight: 3 s gives 24, and the 10 s of a later test gives
    // 80.
    QCOMPARE(gauge->maximum(), 24);
    QVERIFY(program.timer(u"Timer3"_s)->isRunning());
    QCOMPARE(program.timer(u"Timer3"_s)->interval(), 105);
    for (int i = 0; i < 12; ++i)
        program.timers()->Timer3Timer();
    QCOMPARE(gauge->value(), 12);
    // This makes 32 ticks in all, 8 more than the maximum.
    for (int i = 0; i < 20; ++i)
        program.timers()->Timer3Timer();
    QCOMPARE(gauge->value(), 24); // full, never beyond

    program.answer(program.expected());
    QCOMPARE(gauge->value(), 0); // every question starts it again

    // Hidden: no longer counting, and so it stays for the next drill.
    item(program, u"RadioGroup1"_s, 1)->click();
    QVERIFY(gauge->isHidden());
    // Hiding the gauge also disables its tick timer and stores the choice in the settings.
    QVERIFY(!program.timer(u"Timer3"_s)->isEnabled());
    QVERIFY(!program.windows->context.settings.gaugeShown);
}

void tst_Chronometer::lateJudgement_data()
{
    QTest::addColumn<QString>("typed"); // "=" stands for the right answer
    QTest::addColumn<bool>("filled"); // the box shows "00" while judged
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QString>("comment");

    // With nothing typed, the tick fills the box with 00 before judging, counts an error and says
    // the time is up.
    QTest::newRow("nothing typed") << QString() << true << Red << 1 << u"Time is up!"_s;
    // When text is typed but not confirmed with Enter, the tick still judges it, with no 00 shown.
    // A right answer is green with no error; a wrong one is red with an error.
    QTest::newRow("right, not confirmed") << u"="_s << false << Green << 0 << u"Right, but late"_s;
    QTest::newRow("wrong, not confirmed") << u"0"_s << false << Red << 1 << u"Wrong and late"_s;
}

void tst_Chronometer::lateJudgement()
{
    QFETCH(QString, typed);
    QFETCH(bool, filled);
    QFETCH(QColor, colour);
    QFETCH(int, errors);
    QFETCH(QString, comment);

    DrillProgram program;
    startChronometer(program);
    const QString expected = program.expected();
    // The tick shows the whole operation in Label12. With F1 3, F2 7 and 21 expected, it must read
    // 3 x 7 = 21.
    const QString result = program.find<QLabel>(u"F1"_s)->text() + u" x "_s + program.find<QLabel>(u"F2"_s)->text()
                           + u" = "_s + expected;
    auto *box = program.find<QLineEdit>(u"Ans"_s);
    QTest::keyClicks(box, typed == u"=" ? expected : typed);
    QStringList seen;
    // The connection is made after typing, so only the changes made by the tick are seen. The
    // first change is either 00 or the clearing of the box.
    connect(box, &QLineEdit::textChanged, box, [&seen](const QString &text) { seen << text; });
    program.drill->Timer1Timer();

    QCOMPARE(seen.first(), filled ? u"00"_s : QString());
    QCOMPARE(program.find<QLabel>(u"Label12"_s)->text(), result);
    QCOMPARE(program.find<QLabel>(u"Label12"_s)->palette().color(QPalette::WindowText), colour);
    QCOMPARE(program.find<QLabel>(u"Label6"_s)->text(), comment);
    QCOMPARE(program.state().ErrorCount, errors);
    QCOMPARE(program.find<QLabel>(u"Label10"_s)->text(), QString::number(errors));
    QCOMPARE(program.find<QLabel>(u"Label8"_s)->text(), u"1"_s);
    QVERIFY(program.find<QLabel>(u"Label11"_s)->isVisible());
    // The next question follows with a fresh think time.
    QCOMPARE(program.state().OperationCount, 2);
    QVERIFY(box->text().isEmpty());
    QVERIFY(program.timer(u"Timer1"_s)->isRunning());
}

// An Enter that is waiting when the think time ends judges its own
// question; the tick then has nothing left to judge late.
void tst_Chronometer::enterPendingAtTheTickWins()
{
    DrillProgram program;
    startChronometer(program);
    QTest::keyClicks(program.find<QLineEdit>(u"Ans"_s), program.expected());
    // The click is queued, not called, so the Enter is still waiting when the tick below is called
    // directly. The checks show the answer was judged on time and the question moved on only once.
    QMetaObject::invokeMethod(program.drill, &TFCalculator::BitBtn2Click, Qt::QueuedConnection);
    program.drill->Timer1Timer();
    QCOMPARE(program.find<QLabel>(u"Label6"_s)->text(), u"Well done!"_s);
    QCOMPARE(program.state().ErrorCount, 0);
    QCOMPARE(program.state().OperationCount, 2);
    QVERIFY(program.find<QLineEdit>(u"Ans"_s)->text().isEmpty());
}

void tst_Chronometer::mentalModeRevealsWithoutJudging_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("display");
    // Slider position 1 gives a 300 ms display and position 4 gives 3000 ms. The position itself
    // is stored as displayStep.
    QTest::newRow("0.2 s scale, 300 ms") << 1 << 300;
    QTest::newRow("3 s") << 4 << 3000;
}

void tst_Chronometer::mentalModeRevealsWithoutJudging()
{
    QFETCH(int, position);
    QFETCH(int, display);

    DrillProgram program;
    startChronometer(program);
    chooseMental(program);
    program.find<QSlider>(u"TrackBar2"_s)->setValue(position);
    QCOMPARE(program.windows->context.settings.displayStep, position);
    // Mental mode shows Panel9 and GroupBox2, makes the answer box read-only, hides the error
    // count and moves the focus to Button1.
    QVERIFY(program.find<QFrame>(u"Panel9"_s)->isVisible());
    QVERIFY(program.find<QGroupBox>(u"GroupBox2"_s)->isVisible());
    auto *box = program.find<QLineEdit>(u"Ans"_s);
    QVERIFY(box->isReadOnly());
    QVERIFY(program.find<QLabel>(u"Label10"_s)->isHidden());
    QVERIFY(program.find<QPushButton>(u"Button1"_s)->hasFocus());

    // Enter a second into the think time: the answer at once. (The real
    // 1 ms tick may come before the direct call; the reveal is the same.)
    int thinkInterval = 0;
    // The think interval is read at the moment Button1 is clicked. A value of 1 ms shows that
    // Enter cut the think time short.
    connect(program.find<QPushButton>(u"Button1"_s), &QPushButton::clicked, program.drill,
            [&] { thinkInterval = program.timer(u"Timer1"_s)->interval(); });
    program.keys(Qt::Key_Return);
    QCOMPARE(box->text(), program.expected());
    QCOMPARE(thinkInterval, 1);
    // A further tick reveals nothing new. It stops the think timer and starts the display timer
    // for the chosen time.
    program.drill->Timer1Timer();
    QCOMPARE(box->text(), program.expected());
    QVERIFY(!program.timer(u"Timer1"_s)->isRunning());
    QVERIFY(program.timer(u"Timer2"_s)->isRunning());
    QCOMPARE(program.timer(u"Timer2"_s)->interval(), display);

    // The end of the display clears the box, poses the next question and restarts the think timer.
    program.drill->Timer2Timer();
    QVERIFY(!program.timer(u"Timer2"_s)->isRunning());
    QVERIFY(program.timer(u"Timer1"_s)->isRunning());
    QVERIFY(box->text().isEmpty());
    QCOMPARE(program.state().OperationCount, 2);

    // The think time ends unanswered: revealed, never an error.
    program.drill->Timer1Timer();
    QCOMPARE(box->text(), program.expected());
    program.drill->Timer2Timer();
    QCOMPARE(program.state().OperationCount, 3);
    QCOMPARE(program.state().ErrorCount, 0);
}

void tst_Chronometer::thinkTimeChangedWhileAQuestionRuns()
{
    DrillProgram program;
    startChronometer(program);
    // A time changed mid-question through the spin box applies at once and keeps the think timer
    // running. It is also stored, and it rescales the gauge to 10 × 8 = 80.
    program.find<QSpinBox>(u"SpinEdit1"_s)->setValue(10);
    IntervalTimer *think = program.timer(u"Timer1"_s);
    QCOMPARE(think->interval(), 10000);
    QVERIFY(think->isRunning());
    QCOMPARE(program.windows->context.settings.thinkSeconds, 10);
    QCOMPARE(program.find<QProgressBar>(u"Gauge1"_s)->maximum(), 80);

    // Typed above 15, the box keeps it at 15.
    auto *spin = program.find<QSpinBox>(u"SpinEdit1"_s);
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, u"20"_s);
    // Only the upper bound is checked, not the exact value the box settles on.
    QVERIFY(spin->value() <= 15);
    QVERIFY(think->interval() <= 15000);
}

void tst_Chronometer::storedTimesOutOfRange_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("think");
    QTest::addColumn<int>("display");
    // Stored values outside the allowed range are pulled in. 0 and 0 give 1000 ms and 300 ms; 99
    // and 9 give 15000 ms and 3000 ms.
    QTest::newRow("0 and 0") << QByteArray("Timer1=0\r\nTimer2=0\r\n") << 1000 << 300;
    QTest::newRow("99 and 9") << QByteArray("Timer1=99\r\nTimer2=9\r\n") << 15000 << 3000;
}

void tst_Chronometer::storedTimesOutOfRange()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, think);
    QFETCH(int, display);
    // This CHRONO section comes before the fixture's own, so its Timer1 and Timer2 are the ones
    // read.
    DrillProgram program("[CHRONO]\r\n" + stored);
    startChronometer(program);
    QCOMPARE(program.timer(u"Timer1"_s)->interval(), think);
    chooseMental(program);
    // In mental mode the tick reveals the answer and starts the display timer, whose interval can
    // then be read.
    program.drill->Timer1Timer();
    QCOMPARE(program.timer(u"Timer2"_s)->interval(), display);
}

void tst_Chronometer::modeStaysWrittenWhileRecordingIsChosen()
{
    DrillProgram program;
    // When recording is chosen before the start, the mode group is disabled and stays on written.
    // The operation group stays usable.
    program.recording().choose(RecordMode::Operations);
    startChronometer(program);
    QVERIFY(!program.find<QGroupBox>(u"RadioGroup2"_s)->isEnabled());
    QVERIFY(item(program, u"RadioGroup2"_s, 0)->isChecked());
    QVERIFY(program.find<QGroupBox>(u"RadioGroup1"_s)->isEnabled());
}

void tst_Chronometer::openingTheOperatorListStopsIt()
{
    DrillProgram program;
    startChronometer(program);
    auto *list = program.find<DropDownList>(u"OpSel"_s);
    // Just opening the popup stops the clock: a second beep, a hidden panel and a disabled think
    // timer.
    list->showPopup();
    QVERIFY(program.find<QFrame>(u"Panel7"_s)->isHidden());
    QCOMPARE(program.messages.beeps, 2);
    QVERIFY(!program.timer(u"Timer1"_s)->isEnabled());
    list->hidePopup();
    // Picking the entry already selected poses no new question.
    QCOMPARE(program.state().OperationCount, 1);
    const QString line = program.questionLine();
    int picked = -1;
    // This records which entry Return activates, to show that it is entry 0, the one already
    // selected.
    connect(list, &QComboBox::activated, list, [&picked](int index) { picked = index; });
    list->showPopup();
    QTest::keyClick(list->view(), Qt::Key_Return);
    QCOMPARE(picked, 0);
    QCOMPARE(program.questionLine(), line);
    QCOMPARE(program.state().OperationCount, 1);
}

void tst_Chronometer::optionButtonsStopIt_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("expert") << u"BitBtn6"_s;
    QTest::newRow("sound") << u"BitBtn8"_s;
    QTest::newRow("screen") << u"BitBtn10"_s;
    QTest::newRow("help") << u"BitBtn9"_s;
}

void tst_Chronometer::optionButtonsStopIt()
{
    QFETCH(QString, button);
    DrillProgram program;
    startChronometer(program);
    // A wrong answer comes before the click. The stop resets the counters, so the error does not
    // survive.
    program.answer(program.expected() + u'1');
    // Each of the four option buttons must give this same outcome.
    QTest::mouseClick(program.find<QPushButton>(button), Qt::LeftButton);
    QVERIFY(program.find<QFrame>(u"Panel7"_s)->isHidden());
    QCOMPARE(program.messages.beeps, 2);
    QCOMPARE(program.state().ErrorCount, 0);
    QCOMPARE(program.state().OperationCount, 1);
    QVERIFY(!program.timer(u"Timer1"_s)->isEnabled());
}

void tst_Chronometer::closingStopsItAndTheNextStartBeeps()
{
    DrillProgram program;
    startChronometer(program);
    chooseMental(program);
    // Closing with reject disables all three timers.
    program.drill->reject();
    QVERIFY(!program.timer(u"Timer1"_s)->isEnabled());
    QVERIFY(!program.timer(u"Timer2"_s)->isEnabled());
    QVERIFY(!program.timer(u"Timer3"_s)->isEnabled());

    program.drill->show();
    // This lets the events that follow showing run before the panels and the button text are
    // checked.
    QCoreApplication::processEvents();
    QVERIFY(program.find<QFrame>(u"Panel7"_s)->isHidden());
    QVERIFY(program.find<QFrame>(u"Panel9"_s)->isHidden());
    QVERIFY(!program.find<QLineEdit>(u"Ans"_s)->isReadOnly());
    QCOMPARE(program.find<QPushButton>(u"BitBtn12"_s)->text(), u"Start the &timer"_s);
    // The beeps so far are counted, so the check below sees exactly one more for the new start.
    const int beeps = program.messages.beeps;
    startChronometer(program);
    QCOMPARE(program.messages.beeps, beeps + 1);
    QVERIFY(program.timer(u"Timer1"_s)->isRunning());
}

void tst_Chronometer::drillAgainstTheClockWithTheKeyboardOnly()
{
    DrillProgram program;
    auto *clock = program.find<QPushButton>(u"BitBtn12"_s);
    // Tab reaches the clock button and Space presses it. The focus then lands in the answer box.
    QVERIFY(program.tabTo(clock));
    program.keys(Qt::Key_Space);
    QVERIFY(!program.find<QFrame>(u"Panel7"_s)->isHidden());
    QVERIFY(program.find<QLineEdit>(u"Ans"_s)->hasFocus());
    // The digits go through keys() to the focused widget, as a pupil would type them.
    program.typeDigits(program.expected());
    program.keys(Qt::Key_Return);
    QCOMPARE(program.find<QLabel>(u"Label6"_s)->text(), u"Well done!"_s);

    QVERIFY(program.tabTo(item(program, u"RadioGroup2"_s, 0)));
    // Down on the written radio moves the choice to mental, which then moves the focus to Button1.
    program.keys(Qt::Key_Down);
    QCoreApplication::processEvents(); // the focus moves on after the radio's own key
    QVERIFY(program.state().MentalMode);
    QVERIFY(program.find<QPushButton>(u"Button1"_s)->hasFocus());
    // Return presses Button1, and the tick then shows the answer in the box.
    program.keys(Qt::Key_Return);
    program.drill->Timer1Timer();
    QCOMPARE(program.find<QLineEdit>(u"Ans"_s)->text(), program.expected());

    QVERIFY(program.tabTo(clock));
    program.keys(Qt::Key_Space);
    QVERIFY(program.find<QFrame>(u"Panel7"_s)->isHidden());
    QVERIFY(!program.state().MentalMode);
    // There are two beeps: the keyboard start and the keyboard stop.
    QCOMPARE(program.messages.beeps, 2);
}

// Nobody at the keyboard: the third time-up in a row stops the chronometer
// as its button does, says why, and none of the three is kept.
void tst_Chronometer::threeQuietTimeUpsStopIt()
{
    DrillProgram program;
    startChronometer(program);
    for (int i = 0; i < 3; ++i)
        program.drill->Timer1Timer();
    QVERIFY(program.find<QFrame>(u"Panel7"_s)->isHidden());
    QVERIFY(!program.timer(u"Timer1"_s)->isEnabled());
    QCOMPARE(program.messages.beeps, 2);
    QCOMPARE(program.messages.messages, QStringList{u"Nobody there?"_s});
    QCOMPARE(program.find<QLabel>(u"Label12"_s)->text(), u"Ready?"_s);
    QCOMPARE(program.state().ErrorCount, 0);
    // None of the three time-ups is counted as an error or stored in the answer history.
    QVERIFY(program.windows->context.history.answers().isEmpty());

    // A key pressed in between: the pupil is there, every time-up is kept.
    startChronometer(program);
    program.drill->Timer1Timer();
    program.drill->Timer1Timer();
    // A digit typed and then erased leaves the box empty but counts as a key. So two quiet
    // time-ups before it and two after never make three in a row.
    QTest::keyClick(program.find<QLineEdit>(u"Ans"_s), Qt::Key_5);
    QTest::keyClick(program.find<QLineEdit>(u"Ans"_s), Qt::Key_Backspace);
    program.drill->Timer1Timer();
    program.drill->Timer1Timer();
    QVERIFY(!program.find<QFrame>(u"Panel7"_s)->isHidden());
    QCOMPARE(program.windows->context.history.answers().size(), 3);
    // Only the message from the first round is there.
    QCOMPARE(program.messages.messages.size(), 1);
}

// The first digit of "10" does not time the question with 1 second while
// the second is typed; the new time counts once it is confirmed.
void tst_Chronometer::twoDigitThinkTime()
{
    DrillProgram program;
    startChronometer(program);
    auto *spin = program.find<QSpinBox>(u"SpinEdit1"_s);
    IntervalTimer *think = program.timer(u"Timer1"_s);
    spin->setFocus();
    spin->selectAll();
    // After the first digit, the think timer still has the old 3 s.
    QTest::keyClick(spin, Qt::Key_1);
    QCOMPARE(think->interval(), 3000);
    QTest::keyClick(spin, Qt::Key_0);
    // Return confirms 10. The interval becomes 10000 ms without stopping the timer, and the focus
    // stays in the spin box.
    QTest::keyClick(spin, Qt::Key_Return);
    QCOMPARE(think->interval(), 10000);
    QVERIFY(think->isRunning());
    QCOMPARE(program.windows->context.settings.thinkSeconds, 10);
    QVERIFY(spin->hasFocus());
}

// In mental mode the answer box takes no focus from a click: Enter still
// reveals the answer, as the panel says.
void tst_Chronometer::mentalEnterAfterAClickOnTheAnswerBox()
{
    DrillProgram program;
    startChronometer(program);
    chooseMental(program);
    QCoreApplication::processEvents();
    auto *box = program.find<QLineEdit>(u"Ans"_s);
    QTest::mouseClick(box, Qt::LeftButton);
    // The click leaves the focus where it was.
    QVERIFY(!box->hasFocus());
    // keys() sends Return to the drill window's focused widget. This reveals the answer and sets
    // the 1 ms think time, as Button1 did in the earlier test.
    program.keys(Qt::Key_Return);
    QCOMPARE(box->text(), program.expected());
    QCOMPARE(program.timer(u"Timer1"_s)->interval(), 1);
}

// Creates the application object the widgets need and runs every test slot above.
QTEST_MAIN(tst_Chronometer)
#include "tst_Chronometer.moc"
