#include "DrillSession.h"

#include "Judgement.h"
#include "Marking.h"
#include "QuestionGenerator.h"
#include "base/AppContext.h"
#include "facts/Limits.h"

#include <QLocale>

#include <algorithm>
#include <limits>

DrillSession::DrillSession(AppContext &context, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_timers(context.settings.thinkSeconds, context.settings.displayStep)
    , m_generated(context)
{
}

void DrillSession::takeSettings()
{
    m_timers.changeThinkTime(m_context.settings.thinkSeconds, false);
    m_timers.changeDisplayPosition(m_context.settings.displayStep);
}

DrillSession::Score DrillSession::score() const
{
    return {m_shownOperations, m_state.ErrorCount, m_markEarned ? m_state.MarkText : QString(), !mental(),
            m_markEarned && !mental()};
}

int DrillSession::operatorIndex() const
{
    const std::optional<OperatorKind> kind = m_generated.operatorKind();
    return kind ? int(*kind) : -1;
}

void DrillSession::setOperatorIndex(int index)
{
    m_generated.setOperator(OperatorKinds::fromIndex(index));
}

void DrillSession::changeOperator(int index)
{
    setOperatorIndex(index);
    pose();
}

void DrillSession::setQuestionSource(QuestionSource *source)
{
    m_source = source ? source : &m_generated;
}

void DrillSession::pose()
{
    // A question replaced before it was judged or revealed gives its count to
    // the next one; after a reset the next one is operation 1.
    if (!m_questionOpen || m_state.OperationCount == 0)
        ++m_state.OperationCount;
    m_questionOpen = true;
    m_helped = false;
    m_keyPressed = false;
    m_revealAsked = false;
    m_timers.questionPosed(m_switchOn);

    if (m_state.Replaying) {
        // A recorded operation left unanswered (by a reset, or by leaving the
        // drill) is posed again, not passed over.
        if (!m_recordedOpen && !m_recording.poseNext()) {
            // The review is over: erased with its message, then generated
            // questions again.
            erase();
            pose();
            return;
        }
        m_recordedOpen = true;
    } else {
        m_recordedOpen = false;
        const int chosen = operatorIndex();
        // A source that runs out gives way to the generated questions.
        if (!m_source->poseNext(m_state)) {
            m_source = &m_generated;
            m_generated.poseNext(m_state);
        }
        if (operatorIndex() != chosen)
            emit operatorChanged(operatorIndex());
    }
    m_questionShown.start();
    emit questionPosed(m_state);
}

void DrillSession::judge(const QString &typed)
{
    if (typed.isEmpty() || !m_questionOpen || mental())
        return;
    conclude(JudgementOutcome::ofAnswer(typed, m_state.Expected), typed, false);
    pose();
}

void DrillSession::thinkTimeUp(const QString &typed)
{
    if (!m_switchOn || !m_questionOpen)
        return;
    if (!m_revealAsked)
        emit timeUp();
    if (mental()) {
        reveal();
        return;
    }
    const JudgementOutcome outcome = JudgementOutcome::ofLateAnswer(typed, m_state.Expected);
    conclude(outcome, typed, outcome == JudgementOutcome::TimeUp && !m_keyPressed);
    if (m_quietTimeUps >= QuietTimeUpsToStop && m_switchOn) {
        // Nobody is at the keyboard: these time-ups tell nothing of what the
        // pupil knows, and the clock waits for the pupil's return.
        m_quietTimeUps = 0;
        m_heldTimeUps.clear();
        stopChronometer();
        emit stoppedForQuiet();
        return;
    }
    pose();
}

// The one judgement of Enter and of the think time: the verdict shown and
// sounded, the counters and the mark, the history and the recording.
void DrillSession::conclude(JudgementOutcome outcome, const QString &typed, bool quiet)
{
    if (outcome.isError())
        ++m_state.ErrorCount;
    m_questionOpen = false;
    m_recordedOpen = false;
    m_shownOperations = m_state.OperationCount;
    m_markEarned = true;
    m_recording.countJudgement(outcome);
    Marking::CalcMark(m_state, QLocale());

    const Verdict verdict = m_helped && !outcome.isError() ? Verdict::Helped : outcome.verdict();
    emit answerJudged({outcome, verdict, Judgement::resultLine(m_state), typed, QString::number(m_state.Expected),
                       typed.isEmpty() ? QStringLiteral("00") : typed});
    emit scoreChanged();
    emit soundRequested(outcome.event());

    const std::optional<Answer> answer = answerOnScreen(typed, verdict);
    if (quiet) {
        ++m_quietTimeUps;
        if (answer)
            m_heldTimeUps << *answer;
    } else {
        releaseHeldTimeUps();
        keep(answer);
    }
    if (m_recording.storeJudgement(outcome) && !m_choosing)
        completeRecording();
}

std::optional<Answer> DrillSession::answerOnScreen(const QString &given, Verdict verdict) const
{
    const std::optional<Fact> fact = m_state.shownFact();
    if (!fact)
        return std::nullopt;
    const qint64 elapsed = std::min<qint64>(m_questionShown.elapsed(), std::numeric_limits<int>::max());
    return Answer::judged(*fact, given, verdict, int(elapsed));
}

void DrillSession::keep(const std::optional<Answer> &answer)
{
    if (answer)
        emit answerToKeep(*answer);
}

// The pupil is there after all: the time-ups held back are kept as they were.
void DrillSession::releaseHeldTimeUps()
{
    m_quietTimeUps = 0;
    const QList<Answer> held = std::exchange(m_heldTimeUps, {});
    for (const Answer &answer : held)
        emit answerToKeep(answer);
}

void DrillSession::notePupilActive()
{
    m_keyPressed = true;
    releaseHeldTimeUps();
}

// The recording reached its count: the chronometer stops counting (its
// options stay shown until review or erase) and the pupil chooses.
void DrillSession::completeRecording()
{
    m_timers.stopCounting();
    switchOff();
    m_choosing = true;
    emit recordingCompleted();
    m_choosing = false;
}

QString DrillSession::answerHelp()
{
    m_helped = true;
    m_keyPressed = true;
    emit momentShown(Moment::AnswerHelp);
    return QString::number(QuestionGenerator::screenAnswer(m_state.FirstText, m_state.SecondText, m_state.Sign));
}

// Mental mode: the right answer shows for the display time; nothing is judged.
void DrillSession::reveal()
{
    m_questionOpen = false;
    m_shownOperations = m_state.OperationCount;
    m_timers.revealAnswer(gaugeShown());
    emit scoreChanged();
    keep(answerOnScreen(QString(), Verdict::Revealed));
    emit revealed(QString::number(m_state.Expected));
    emit revealSoundRequested();
}

QString DrillSession::revealNow()
{
    if (!mental() || !m_questionOpen || !m_switchOn)
        return {};
    m_revealAsked = true;
    m_timers.revealNow();
    return QString::number(m_state.Expected);
}

void DrillSession::endReveal()
{
    m_timers.endReveal();
    pose();
}

void DrillSession::resetCounters()
{
    m_state.OperationCount = 0;
    m_state.ErrorCount = 0;
    m_shownOperations = 0;
    m_markEarned = false;
    emit scoreChanged();
}

void DrillSession::startForPupil()
{
    m_recording.erase();
    m_recordedOpen = false;
    m_questionOpen = false;
    takeSettings();
    resetCounters();
    emit recordingChanged();
}

void DrillSession::reset()
{
    resetCounters();
    m_timers.questionCleared();
    pose();
}

DrillSession::Clock DrillSession::clock() const
{
    if (!m_switchOn)
        return Clock::Off;
    return mental() ? Clock::Mental : Clock::Written;
}

// Recording and review always run in written mode.
bool DrillSession::modeChoiceEnabled() const
{
    return m_switchOn && !m_recording.isChosen() && !m_state.Replaying;
}

bool DrillSession::gaugeShown() const
{
    return m_context.settings.gaugeShown;
}

void DrillSession::toggleChronometer()
{
    if (m_optionsShown)
        stopChronometer();
    else
        start();
}

void DrillSession::start()
{
    if (gaugeShown())
        SetGauge();
    setMental(false);
    m_optionsShown = true;
    emit momentShown(Moment::ChronometerStarted);
    setSwitch(true);
    m_timers.startChronometer();
    emit chronometerChanged();
    reset();
}

void DrillSession::stopChronometer()
{
    if (!m_optionsShown)
        return;
    m_timers.disableAll();
    m_optionsShown = false;
    setSwitch(false);
    emit momentShown(Moment::ChronometerStopped);
    emit chronometerChanged();
    reset();
}

void DrillSession::switchOff()
{
    setSwitch(false);
}

// Every change of the switch beeps.
void DrillSession::setSwitch(bool on)
{
    if (on == m_switchOn)
        return;
    m_switchOn = on;
    if (on)
        ChronoOn();
    else
        ChronoOff();
    emit chronometerChanged();
    emit beepRequested();
}

void DrillSession::ChronoOn()
{
    setMental(false);
    if (gaugeShown())
        m_timers.resetGauge();
}

void DrillSession::ChronoOff()
{
    setMental(false);
    m_timers.stopCounting();
    releaseHeldTimeUps();
}

void DrillSession::SetGauge()
{
    m_timers.startGauge();
    m_context.settings.gaugeShown = true;
}

void DrillSession::setMental(bool mental)
{
    m_state.MentalMode = mental;
}

void DrillSession::chooseMental(bool mental)
{
    if (mental == this->mental() || !modeChoiceEnabled())
        return;
    setMental(mental);
    if (!mental)
        m_timers.stopDisplay();
    emit momentShown(mental ? Moment::MentalChosen : Moment::WrittenChosen);
    emit chronometerChanged();
    reset();
}

void DrillSession::chooseGauge(bool shown)
{
    if (shown) {
        SetGauge();
    } else {
        m_timers.stopGauge();
        m_context.settings.gaugeShown = false;
    }
    emit chronometerChanged();
}

// The current question's count starts again with the new time while the
// chronometer is started.
void DrillSession::changeThinkTime(int seconds)
{
    m_timers.changeThinkTime(seconds, m_optionsShown);
    m_context.settings.thinkSeconds = qint8(m_timers.thinkTime());
}

void DrillSession::changeDisplayStep(int step)
{
    m_context.settings.displayStep = qint8(Limits::DisplaySteps.clamped(step));
    m_timers.changeDisplayPosition(step);
}

// Recording always starts with the chronometer stopped, in written mode,
// with fresh counters.
void DrillSession::beginRecordChoice()
{
    stopChronometer();
    switchOff();
}

bool DrillSession::chooseRecording(RecordMode mode)
{
    m_recording.choose(mode);
    // A recording chosen during a review ends it at the next question: the
    // recorded operation on screen is not posed again.
    if (m_recording.isChosen())
        m_recordedOpen = false;
    emit recordingChanged();
    return !m_recording.isChosen() && !m_recording.RecordList().isEmpty();
}

void DrillSession::endRecordChoice()
{
    resetCounters();
    pose();
}

// The reset poses a generated question before the review starts, so the
// first recorded operation comes with the caller's next question, as
// operation 1.
void DrillSession::review()
{
    stopChronometer();
    reset();
    m_recording.startReview();
    emit recordingChanged();
}

void DrillSession::erase()
{
    m_recording.erase();
    m_recordedOpen = false;
    emit recordingChanged();
    switchOff();
    reset();
    emit recordErased();
    stopChronometer();
    m_state.OperationCount = 0;
}

// A review left unfinished gives way, its question on screen too.
void DrillSession::reviewOperations(const QStringList &lines)
{
    m_recording.erase();
    m_recordedOpen = false;
    stopChronometer();
    reset();
    m_recording.startReview(lines);
    emit recordingChanged();
}

void DrillSession::leave()
{
    m_timers.disableAll();
    m_optionsShown = false;
    m_switchOn = false;
    setMental(false);
    releaseHeldTimeUps();
    emit chronometerChanged();
    if (m_recording.isChosen())
        erase();
}
