#pragma once

#include "DrillState.h"
#include "DrillTimers.h"
#include "GeneratedQuestions.h"
#include "JudgementOutcome.h"
#include "Recording.h"
#include "history/Answer.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include <optional>

struct AppContext;

// One drill, question after question: the question on screen, the counters
// and the mark, the chronometer (off, written or mental mode) with its
// timers, and the recording and review of operations. Every rule of the
// drill lives here; the drill window calls these operations from its
// handlers and shows what the signals tell, the record dialogs likewise.
//
// A new rule for the drill goes here too. Where the questions come from is
// a seam: setQuestionSource() replaces the generated questions (a series
// chosen for the pupil, say) until it is given back with nullptr.
class DrillSession : public QObject
{
    Q_OBJECT

public:
    enum class Clock { Off, Written, Mental };

    // What the result line and the comment line show between verdicts.
    enum class Moment {
        WindowShown,
        ChronometerStarted,
        ChronometerStopped,
        MentalChosen,
        WrittenChosen,
        AnswerHelp,
    };

    // A judged answer as the window shows it.
    struct Judged
    {
        JudgementOutcome outcome;
        Verdict verdict;    // as the history keeps it: an answer the help showed is Helped
        QString resultLine; // the question with its right answer, "21 : 7 = 3"
        QString given;      // the answer as typed, empty when none was
        QString right;      // the right answer, "3"
        QString shownAnswer; // what the answer box shows meanwhile: "00" for none
    };

    // The counters and the mark as the result area shows them.
    struct Score
    {
        int operations = 0; // the number of the last question judged or revealed
        int errors = 0;
        QString mark;       // empty until a judgement after the last reset
        bool errorsShown = true; // not in mental mode, which counts no errors
        bool markShown = false;
    };

    // Time-ups in a row with no key pressed that stop the chronometer.
    static constexpr int QuietTimeUpsToStop = 3;

    explicit DrillSession(AppContext &context, QObject *parent = nullptr);

    // The settings have been read: the timers take the stored think time
    // and display time.
    void takeSettings();

    // Another pupil practises: the counters, the mark and the recording
    // begin afresh, and the timers take the pupil's settings.
    void startForPupil();

    const DrillState &state() const { return m_state; }
    Recording &recording() { return m_recording; }
    const Recording &recording() const { return m_recording; }
    DrillTimers &timers() { return m_timers; }
    Score score() const;

    // The generated questions' operator: an index of OperatorKind, -1 for none.
    int operatorIndex() const;
    // The window's list is loaded: the operator to start from, no question posed.
    void setOperatorIndex(int index);
    // The pupil picks another operator: a question with it at once.
    void changeOperator(int index);

    // Another source of questions in place of the generated ones; nullptr
    // gives them back. The session does not own it.
    void setQuestionSource(QuestionSource *source);

    // The next question (the window's activation step).
    void pose();
    // Enter with the answer as typed.
    void judge(const QString &typed);
    // The think time ran out: the typed answer is judged late, or in mental
    // mode the right answer is revealed.
    void thinkTimeUp(const QString &typed);
    // The answer help key: the right answer of the question on screen, for
    // the answer box; a right answer confirmed after it counts as helped.
    QString answerHelp();
    // Enter in mental mode: the answer at once; what the answer box shows.
    QString revealNow();
    // The revealed answer's display time is over: the next question.
    void endReveal();
    // The reset button: fresh counters and a new question.
    void reset();
    // Fresh counters and mark; the next question posed is the first.
    void resetCounters();
    // The pupil typed or clicked something for the question on screen.
    void notePupilActive();

    // The chronometer.
    Clock clock() const;
    bool optionsShown() const { return m_optionsShown; }
    bool modeChoiceEnabled() const;
    bool gaugeChoiceEnabled() const { return m_switchOn; }
    bool gaugeShown() const;
    bool mental() const { return m_state.MentalMode; }
    // Its button: starts it when stopped, stops it when started.
    void toggleChronometer();
    // Stops it as its button does; nothing when it is not started.
    void stopChronometer();
    // The switch goes off: questions are no longer timed.
    void switchOff();
    void chooseMental(bool mental);
    void chooseGauge(bool shown);
    void changeThinkTime(int seconds);
    void changeDisplayStep(int step);

    // Recording and review.
    // The record button: the chronometer stops and switches off first.
    void beginRecordChoice();
    // The record dialog's OK. True when the lines recorded so far are to be
    // offered for review or erase.
    bool chooseRecording(RecordMode mode);
    // The record dialog closed: fresh counters and a new question.
    void endRecordChoice();
    // The after-record dialog's choices.
    void review();
    void erase();
    // Operations from elsewhere (the weak facts of the history), reviewed as
    // recorded ones from the next question on.
    void reviewOperations(const QStringList &lines);

    // The drill window closes: the chronometer stops without its steps, a
    // recording breaks off with its erase; a review goes on at the next showing.
    void leave();

signals:
    void questionPosed(const DrillState &question);
    void answerJudged(const DrillSession::Judged &answer);
    // Each judged answer and each reveal, for the history of answers.
    void answerToKeep(const Answer &answer);
    void timeUp();
    void revealed(const QString &answer);
    void momentShown(DrillSession::Moment moment);
    void scoreChanged();
    void chronometerChanged();
    void operatorChanged(int index);
    void recordingChanged();
    // The recording reached its count: review or erase is asked for now.
    void recordingCompleted();
    void recordErased();
    // The chronometer stopped after time-ups with nobody at the keyboard.
    void stoppedForQuiet();
    void soundRequested(SoundEvent event);
    void revealSoundRequested();
    void beepRequested();

private:
    void conclude(JudgementOutcome outcome, const QString &typed, bool quiet);
    std::optional<Answer> answerOnScreen(const QString &given, Verdict verdict) const;
    void keep(const std::optional<Answer> &answer);
    void releaseHeldTimeUps();
    void reveal();
    void completeRecording();
    void start();
    void setSwitch(bool on);
    void ChronoOn();
    void ChronoOff();
    void SetGauge();
    void setMental(bool mental);

    AppContext &m_context;
    DrillState m_state;
    Recording m_recording{m_state};
    DrillTimers m_timers;
    GeneratedQuestions m_generated;
    QuestionSource *m_source = &m_generated;
    int m_shownOperations = 0;
    bool m_markEarned = false;
    bool m_switchOn = false;
    bool m_optionsShown = false;
    // The question on screen is neither judged nor revealed yet.
    bool m_questionOpen = false;
    // The question on screen is a recorded one, not judged yet.
    bool m_recordedOpen = false;
    // The answer help showed the answer of the question on screen.
    bool m_helped = false;
    // A key was pressed for the question on screen.
    bool m_keyPressed = false;
    // Enter asked for the answer in mental mode.
    bool m_revealAsked = false;
    // Time-ups in a row with no key pressed, held back from the history
    // until it is clear whether the pupil is there.
    int m_quietTimeUps = 0;
    QList<Answer> m_heldTimeUps;
    bool m_choosing = false; // the after-record dialog is open
    QElapsedTimer m_questionShown;
};
