#pragma once

#include "DrillSession.h"
#include "VerdictLine.h"

#include <QObject>

struct AppSettings;
class CaptionTexts;
struct TFCalculatorUi;

// Shows the drill session on the drill window's controls as its signals
// tell: the question, the verdict, the counters and the mark, the state
// texts of the result and comment lines and the record button's caption.
// It keeps nothing of the drill; what it shows is always read from the
// session.
class DrillView : public QObject
{
    Q_OBJECT

public:
    DrillView(TFCalculatorUi &ui, DrillSession &session, const CaptionTexts &texts, const AppSettings &settings,
              QObject *parent);

    // The keyboard focus goes where the pupil answers: the hidden Enter of
    // mental mode, else the answer box.
    void restoreFocus();
    void showScore();
    // During today's series the pupil sees how far the series is ("Question
    // 5 of 20") where the score was: the counters, the mark, the reset
    // button that clears them and its line of help are hidden. Empty: the
    // score again.
    void showSeriesStep(const QString &step);
    void showMoment(DrillSession::Moment moment);
    void showRecordCaption();
    // What a screen reader says for the check mark and the cross.
    void setVerdictNames(const QString &right, const QString &wrong);

private:
    void showQuestion(const DrillState &question);
    void showJudged(const DrillSession::Judged &answer);
    void showRevealed(const QString &answer);
    void showOperator(int index);

    TFCalculatorUi &m_ui;
    DrillSession &m_session;
    const CaptionTexts &m_texts;
    const AppSettings &m_settings;
    VerdictLine m_verdict;
    QString m_step;
};
