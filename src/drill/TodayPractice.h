#pragma once

#include "DrillSession.h"
#include "TodayQuestions.h"
#include "practice/PracticeSummary.h"

#include <QDate>
#include <QList>
#include <QObject>

struct AppContext;

// "Today's practice" in the drill: the series PracticePlan chooses for the
// pupil practising, the ticked tables and the day (the one the worksheet of
// that day prints) takes the place of the generated questions, follows the
// pupil's answers, and at its end sums up what moved. The session goes on
// with the generated questions afterwards.
class TodayPractice : public QObject
{
    Q_OBJECT

public:
    TodayPractice(AppContext &context, DrillSession &session, QObject *parent = nullptr);

    // The day's series, from the next question on; nothing without a
    // ticked table.
    void begin(QDate day = QDate::currentDate());
    // The drill window closes: a series not finished is dropped.
    void stop();

    bool isRunning() const { return m_running; }
    int length() const { return m_questions.series().length(); }
    int answered() const { return m_questions.series().answered(); }

signals:
    void stepsChanged(int answered, int length);
    // The last question of the series is answered.
    void finished(const PracticeSummary &summary);

private:
    void noteJudged(const DrillSession::Judged &judged);
    void noteRevealed();
    bool onStep() const;
    void end();

    AppContext &m_context;
    DrillSession &m_session;
    TodayQuestions m_questions;
    bool m_running = false;
    QDate m_day;
    QList<Answer> m_before;
};
