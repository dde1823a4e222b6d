/*
 * Counts judged answers and right ones into 56 day slots ending today.
 */
#include "DailyTotals.h"

namespace DailyTotals {

QList<DayTotal> compute(const QList<Answer> &answers, QDate today)
{
    QList<DayTotal> days(Days);
    // With Days 56, first is 55 days before today, so index 0 is the oldest day and index 55 is
    // today.
    const QDate first = today.addDays(1 - Days);
    for (int i = 0; i < Days; ++i)
        days[i].date = first.addDays(i);
    for (const Answer &answer : answers) {
        const qint64 day = first.daysTo(answer.date);
        if (day < 0 || day >= Days || !Verdicts::isJudged(answer.verdict))
            continue;
        ++days[day].answers;
        days[day].rights += Verdicts::isRight(answer.verdict);
    }
    return days;
}

} // namespace DailyTotals
