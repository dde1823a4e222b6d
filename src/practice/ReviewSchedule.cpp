/*
 * Replays the answers in their order into one FactSchedule per fact, indexed by Fact::index.
 * Whatever add ends with for a fact stands for the fact's whole history.
 */
#include "ReviewSchedule.h"

#include <algorithm>

ReviewSchedule::ReviewSchedule(const QList<Answer> &answers, QDate lastDay)
{
    for (const Answer &answer : answers) {
        if (answer.date <= lastDay)
            add(answer);
    }
}

void ReviewSchedule::add(const Answer &answer)
{
    if (!Verdicts::isJudged(answer.verdict) || !answer.fact.isValid() || !answer.date.isValid())
        return;
    FactSchedule &fact = m_facts[answer.fact.index()];
    if (fact.isNew())
        fact.firstDay = answer.date;
    fact.lastRight = Verdicts::isRight(answer.verdict);
    if (!fact.lastRight) {
        fact.level = 1;
        // A wrong answer sets level 1, so the next right answer on its due day waits 2 days, not
        // 1.
        fact.due = answer.date.addDays(IntervalDays.front());
        return;
    }
    // A right answer before the due day leaves due and level as they were.
    if (fact.due.isValid() && answer.date < fact.due)
        return;
    // Level 0 gives 1 day and level 1 gives 2; from level 5 on, the answer waits 30 days and the
    // level stops at 6.
    const auto step = std::min<std::size_t>(std::size_t(fact.level), IntervalDays.size() - 1);
    fact.due = answer.date.addDays(IntervalDays[step]);
    fact.level = std::min<int>(fact.level + 1, int(IntervalDays.size()));
}
