/*
 * Builds, in one pass over the history in file order, each fact's counts, its window of last
 * attempts and its response times. It then turns these into a mastery state and a median for each
 * fact.
 */
#include "ProgressModel.h"

#include "FluencyThreshold.h"

#include <algorithm>

namespace {

int median(QList<int> &values)
{
    if (values.isEmpty())
        return 0;
    // nth_element reorders the list and takes the upper middle: {100, 200, 300, 400} gives 300.
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

ProgressModel::ProgressModel()
    : ProgressModel({}, QDate::currentDate())
{
}

ProgressModel::ProgressModel(const QList<Answer> &answers, QDate today)
    : m_days(DailyTotals::compute(answers, today))
    , m_fluentMilliseconds(FluencyThreshold::milliseconds(answers))
{
    std::array<QList<Mastery::Attempt>, Fact::Count> recent;
    std::array<QList<int>, Fact::Count> times;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const Answer &answer = answers[i];
        // Taken before the judged test, so answers that are not judged still move the last day.
        if (answer.date > m_lastDay)
            m_lastDay = answer.date;
        if (!Verdicts::isJudged(answer.verdict) || !answer.fact.isValid())
            continue;
        const int index = answer.fact.index();
        FactRecord &record = m_records[index];
        const bool right = Verdicts::isRight(answer.verdict);
        ++record.attempts;
        record.rights += right;
        // These are positions in the answer list, so WeakFacts can rank recency without using
        // dates.
        record.lastAttempt = i;
        if (!right)
            record.lastError = i;
        times[index].append(answer.milliseconds);
        QList<Mastery::Attempt> &attempts = recent[index];
        // Only the last Mastery::Window attempts reach Mastery::state. A late-right answer counts
        // as right but never as fluent.
        if (attempts.size() == Mastery::Window)
            attempts.removeFirst();
        attempts.append({right, answer.verdict == Verdict::Right
                                    && answer.milliseconds < m_fluentMilliseconds});
        ++m_answers;
        m_rights += right;
        if (!m_practisedDays.contains(answer.date))
            m_practisedDays.append(answer.date);
    }
    std::ranges::sort(m_practisedDays);
    for (int index = 0; index < Fact::Count; ++index) {
        m_records[index].state = Mastery::state(recent[index]);
        m_records[index].medianMilliseconds = median(times[index]);
    }
}

int ProgressModel::accuracy() const
{
    // The result is rounded: 2 right of 3 gives 66.7, then 67.
    return m_answers == 0 ? 0 : int(qRound(100.0 * m_rights / m_answers));
}

int ProgressModel::mastered() const
{
    return int(std::ranges::count(m_records, MasteryState::Mastered, &FactRecord::state));
}
