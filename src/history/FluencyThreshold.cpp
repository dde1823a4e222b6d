/*
 * Finds the median time of recent right answers to easy facts and adds the recall time.
 */
#include "FluencyThreshold.h"

#include <algorithm>

namespace FluencyThreshold {

bool isTypingFact(const Fact &fact)
{
    const auto easy = [](int factor) { return factor == 1 || factor == 10; };
    return easy(fact.table) || easy(fact.multiplicator);
}

int milliseconds(const QList<Answer> &answers)
{
    QList<int> times;
    // Walks from the newest answer back, keeping at most 30 times.
    for (auto it = answers.crbegin(); it != answers.crend() && times.size() < SampleSize; ++it) {
        if (it->verdict == Verdict::Right && isTypingFact(it->fact))
            times << it->milliseconds;
    }
    if (times.size() < MinimumSample)
        return DefaultMilliseconds;
    // For an even count this takes the upper middle: with 10 times, the sixth smallest; a median
    // of 600 ms gives 2100, then clamped to 2000–6000.
    const auto middle = times.begin() + times.size() / 2;
    std::nth_element(times.begin(), middle, times.end());
    return std::clamp(*middle + RecallMilliseconds, LowestMilliseconds, HighestMilliseconds);
}

} // namespace FluencyThreshold
