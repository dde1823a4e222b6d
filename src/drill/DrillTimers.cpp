/*
 * Drives the drill's three timers through the window's operations and keeps the gauge count in
 * step with the think time. Each operation sets the intervals and enabled states of Timer1
 * (think), Timer2 (display) and Timer3 (gauge); only Timer3's timeout is connected here, to the
 * gauge step. Every change of the gauge value goes through setGaugeValue, which clamps it to 8 x
 * the think time and emits gaugeChanged.
 */
#include "DrillTimers.h"

#include "components/IntervalTimer.h"
#include "facts/Limits.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The DrillTimers object is the parent, so Qt's object tree deletes each timer with it.
IntervalTimer *namedTimer(const QString &name, QObject *parent)
{
    auto *timer = new IntervalTimer(parent);
    timer->setObjectName(name);
    return timer;
}

} // namespace

int DrillTimers::displayInterval(int position)
{
    // Position 4 gives (4 - 1) x 1000 = 3000 ms; a position below the range is first clamped to
    // the smallest and so also gives 300 ms.
    const int inRange = Limits::DisplaySteps.clamped(position);
    return inRange == Limits::DisplaySteps.smallest ? 300 : (inRange - 1) * 1000;
}

DrillTimers::DrillTimers(int thinkTime, int displayPosition, QObject *parent)
    : QObject(parent)
    , Timer1(namedTimer(u"Timer1"_s, this))
    , Timer2(namedTimer(u"Timer2"_s, this))
    , Timer3(namedTimer(u"Timer3"_s, this))
    , m_thinkTime(Limits::ThinkSeconds.clamped(thinkTime))
    , m_displayPosition(Limits::DisplaySteps.clamped(displayPosition))
{
    connect(Timer3, &IntervalTimer::timeout, this, &DrillTimers::Timer3Timer);
}

void DrillTimers::questionPosed(bool chronometerOn)
{
    setGaugeValue(0);
    if (chronometerOn)
        restartThinkCount();
}

void DrillTimers::restartThinkCount()
{
    // The detour through 0 makes the next call always change the interval, even when the think
    // time is the same, so the count starts again in full.
    Timer1->setInterval(0);
    Timer1->setInterval(thinkInterval());
}

void DrillTimers::questionCleared()
{
    setGaugeValue(0);
    // Interval 0 stops the count but leaves the timer enabled, so the next question's interval
    // starts it without enabling it again.
    Timer1->setInterval(0);
}

void DrillTimers::startChronometer()
{
    // The interval is set before enabling, so the first count already runs with the current think
    // time.
    Timer1->setInterval(thinkInterval());
    Timer1->setEnabled(true);
}

void DrillTimers::disableAll()
{
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    Timer3->setEnabled(false);
}

void DrillTimers::stopCounting()
{
    setGaugeValue(0);
    Timer1->setInterval(0);
    // Only the intervals are zeroed; enabled states stay, ready for the next start.
    Timer3->setInterval(0);
}

void DrillTimers::startGauge()
{
    Timer3->setInterval(GaugeInterval);
    Timer3->setEnabled(true);
    // The gauge just shown first receives the current value and maximum, then advances one step at
    // once instead of waiting 105 ms for the first tick.
    emit gaugeChanged(m_gaugeValue, gaugeMaximum());
    Timer3Timer();
}

void DrillTimers::stopGauge()
{
    Timer3->setEnabled(false);
    Timer3->setInterval(0);
    setGaugeValue(0);
}

void DrillTimers::Timer3Timer()
{
    setGaugeValue(m_gaugeValue + 1);
}

void DrillTimers::changeThinkTime(int seconds, bool keepCounting)
{
    Timer1->setEnabled(false);
    m_thinkTime = Limits::ThinkSeconds.clamped(seconds);
    // Setting the same value clamps it to the new maximum and emits it: a gauge at 30 with T going
    // from 5 to 3 falls to the new maximum 24.
    setGaugeValue(m_gaugeValue);
    Timer1->setInterval(thinkInterval());
    if (keepCounting)
        Timer1->setEnabled(true);
}

void DrillTimers::changeDisplayPosition(int position)
{
    m_displayPosition = Limits::DisplaySteps.clamped(position);
    // As with the think count, the detour through 0 restarts the display count even when the
    // interval is unchanged.
    Timer2->setInterval(0);
    Timer2->setInterval(displayInterval(m_displayPosition));
}

void DrillTimers::stopDisplay()
{
    Timer2->setEnabled(false);
}

void DrillTimers::revealNow()
{
    Timer1->setInterval(RevealInterval);
}

void DrillTimers::revealAnswer(bool gaugeShown)
{
    // The display count is stopped and reset before the think count ends, so the revealed answer
    // stays for the full display time counted from now.
    Timer2->setInterval(0);
    Timer2->setEnabled(false);
    if (gaugeShown)
        Timer3Timer();
    Timer1->setInterval(0);
    Timer2->setInterval(displayInterval(m_displayPosition));
    Timer2->setEnabled(true);
}

void DrillTimers::endReveal()
{
    Timer1->setInterval(0);
    Timer2->setInterval(0);
}

bool DrillTimers::thinkTickStillDue()
{
    // A serial that differs after processEvents means the count was restarted or stopped while
    // those events ran.
    const quint32 count = Timer1->countSerial();
    QCoreApplication::processEvents();
    return Timer1->countSerial() == count;
}

void DrillTimers::setGaugeValue(int value)
{
    // A shorter think time lowers the maximum under a gauge already further on.
    m_gaugeValue = std::clamp(value, 0, gaugeMaximum());
    // Emitted even when the value is unchanged, so a change of maximum alone still reaches the
    // gauge.
    emit gaugeChanged(m_gaugeValue, gaugeMaximum());
}
