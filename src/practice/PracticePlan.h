#pragma once

#include "history/Answer.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

// What a day's series is chosen for.
struct PracticeRequest
{
    QList<int> tables; // the ticked tables
    QDate day;
    int length = 20;
    QString pupil;     // the pupil's name; empty for the one pupil
};

// The rules that choose "Today's practice", a short series for one pupil
// from their own history of answers, as incremental rehearsal and spaced
// review have it:
//
// - Facts of the ticked tables never answered come in a few at a time: at
//   most MaxNewPerDay a day (counting those first answered earlier the same
//   day), first the multiplications of the ticked tables in the order
//   1, 10, 2, 5, 11, 3, 4, 9, 6, 8, 7, 12 of the multiplicator (easy ones
//   first), then their divisions in the same order. Each division is a fact
//   of its own: knowing 7 x 8 does not make 56 ÷ 8 known.
// - Unknown facts (the new ones, and those answered wrong the last time,
//   which come first) take at most one place in KnownPerNew + 1, so that
//   each is placed among about three known facts; they are spread evenly
//   through the series. With many facts still wrong, no new ones come.
// - Known facts fill the other places: first those due for review on the
//   widening schedule of ReviewSchedule, the most overdue first, then those
//   due soonest. Reviews that do not fit wait for the next day.
// - When the ticked tables do not hold enough facts for the series, the
//   chosen facts come round again, the unknown ones first, never twice in
//   a row.
// - Among equals, and for the order of the known facts, the draw comes
//   from a generator seeded with the pupil's name and the day: the same
//   pupil, history and day always give the same series.
//
// What happens during the series (a wrong answer's return) is
// PracticeSeries; what counts as fluent is FluencyThreshold.
namespace PracticePlan {

inline constexpr int MaxNewPerDay = 4;
inline constexpr int KnownPerNew = 3;
inline constexpr std::array<int, 3> Lengths{10, 20, 30};
inline constexpr int DefaultLength = 20;

// The series length of a stored setting: one of Lengths, else the default.
int lengthOf(int stored);

// The seed of the pupil's day.
quint32 seed(const QString &pupil, QDate day);

// The facts of the tables (in any order) in the order new ones are brought in.
QList<Fact> newFactOrder(const QList<int> &tables);

// The series of the day: request.length facts (none without a table).
QList<Fact> choose(const QList<Answer> &answers, const PracticeRequest &request);

} // namespace PracticePlan
