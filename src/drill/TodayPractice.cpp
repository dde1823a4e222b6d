#include "TodayPractice.h"

#include "base/AppContext.h"
#include "practice/PracticePlan.h"

TodayPractice::TodayPractice(AppContext &context, DrillSession &session, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_session(session)
    , m_questions(context.LanguageCode)
{
    connect(&session, &DrillSession::answerJudged, this, &TodayPractice::noteJudged);
    connect(&session, &DrillSession::revealed, this, &TodayPractice::noteRevealed);
    // A source that runs out gives way to the generated questions at once.
    connect(&session, &DrillSession::questionPosed, this, [this] {
        if (m_running && m_questions.ranOut())
            end();
    });
}

void TodayPractice::begin(QDate day)
{
    stop();
    if (m_context.chosenTables.isEmpty())
        return;
    m_day = day;
    m_before = m_context.history.answers();
    const PracticeRequest request{m_context.chosenTables, day,
                                  PracticePlan::lengthOf(m_context.settings.practiceLength), m_context.pupil.name};
    m_questions.setSeries(PracticeSeries(PracticePlan::choose(m_before, request),
                                         PracticePlan::seed(request.pupil, day)));
    m_running = true;
    m_session.setQuestionSource(&m_questions);
    emit stepsChanged(answered(), length());
}

void TodayPractice::stop()
{
    if (!m_running)
        return;
    m_running = false;
    m_session.setQuestionSource(nullptr);
}

// Only an answer to the series' own question moves it on: not one to a
// recorded operation reviewed meanwhile.
bool TodayPractice::onStep() const
{
    return m_running && m_session.state().shownFact() == m_questions.series().current();
}

void TodayPractice::noteJudged(const DrillSession::Judged &judged)
{
    if (!onStep())
        return;
    m_questions.series().answer(Verdicts::isRight(judged.verdict));
    emit stepsChanged(answered(), length());
}

void TodayPractice::noteRevealed()
{
    if (!onStep())
        return;
    m_questions.series().pass();
    emit stepsChanged(answered(), length());
}

// The question after the last one is being posed: every answer of the
// series has reached the history by now.
void TodayPractice::end()
{
    if (!m_running)
        return;
    m_running = false;
    emit finished(PracticeSummary::of(m_before, m_context.history.answers(), m_questions.series().facts(),
                                      m_context.chosenTables, m_day));
}
