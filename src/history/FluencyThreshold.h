#pragma once

#include "Answer.h"

#include <QList>

// How quick a right answer must be to count as fluent, for this pupil. A
// child who types slowly needs longer for any answer, known or not, so the
// usual three seconds are adjusted by the pupil's own typing time: the
// median time of their recent right answers to the facts with a factor 1 or
// 10, which every pupil recalls at once, plus the time of recall itself.
namespace FluencyThreshold {

inline constexpr int DefaultMilliseconds = 3000;
inline constexpr int LowestMilliseconds = 2000;
inline constexpr int HighestMilliseconds = 6000;
// The recall time added to the typing time: a pupil who types an easy answer
// in 1.5 s gets the usual three seconds.
inline constexpr int RecallMilliseconds = 1500;
// The easy answers that tell the typing time: the most recent ones, and
// the default until there are enough of them.
inline constexpr int SampleSize = 30;
inline constexpr int MinimumSample = 10;

// True for the facts that tell the typing time: 1 x 7, 7 x 10, 70 ÷ 10, ...
bool isTypingFact(const Fact &fact);

int milliseconds(const QList<Answer> &answers);

} // namespace FluencyThreshold
