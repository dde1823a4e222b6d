/*
 * Builds one pupil's summary for the overview from a ProgressModel: totals and accuracy are
 * copied, the recent answers are summed from the daily totals, and mastered facts are counted by
 * sign.
 */
#include "PupilSummary.h"

PupilSummary PupilSummary::of(const Pupil &pupil, const ProgressModel &model)
{
    PupilSummary summary;
    summary.pupil = pupil;
    summary.answers = model.answers();
    summary.accuracy = model.accuracy();
    const QList<DayTotal> &days = model.days();
    // Sums the last WeekDays entries of days, or all of them when there are fewer; for example, 10
    // entries gives indexes 3 to 9.
    for (qsizetype i = std::max<qsizetype>(0, days.size() - WeekDays); i < days.size(); ++i)
        summary.answersThisWeek += days[i].answers;
    for (int index = 0; index < Fact::Count; ++index) {
        const Fact fact = Fact::fromIndex(index);
        if (model.record(fact).state == MasteryState::Mastered)
            ++(fact.sign == FactSign::Multiply ? summary.masteredMultiplications : summary.masteredDivisions);
    }
    summary.lastDay = model.lastDay();
    return summary;
}
