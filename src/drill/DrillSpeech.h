#pragma once

#include "DrillPhrases.h"

#include <QObject>
#include <QTimer>

class SpokenNotice;
struct TFCalculatorUi;

// Says the drill to screen readers as it goes: each question as it is
// posed, the verdict with the right operation before the next question, a
// time-up alike, the answer that mental mode reveals and the one the answer
// help shows. The counters and the mark are said on F2, and read when the
// pupil tabs to the score's heading; the answer box describes the question
// on screen, read with it whenever it takes the focus. Nothing is shown.
class DrillSpeech : public QObject
{
    Q_OBJECT

public:
    DrillSpeech(TFCalculatorUi &ui, DrillSession &session, const CaptionTexts &texts, QWidget *window);

    // The counters and the mark; during today's series how far the pupil
    // is instead, as the strip of steps says it.
    void sayScore();
    void showSeries(bool running);
    // The language changed: the descriptions take the new texts.
    void describe();

private:
    void questionPosed(const DrillState &question);
    void answerJudged(const DrillSession::Judged &answer);
    void sayPending();

    TFCalculatorUi &m_ui;
    DrillSession &m_session;
    DrillPhrases m_phrases;
    SpokenNotice *m_notice;
    // A verdict waits for the question that follows it, to be said with it.
    QString m_pending;
    QTimer m_alone;
    bool m_series = false;
};
