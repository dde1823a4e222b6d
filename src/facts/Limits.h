#pragma once

#include <algorithm>

// The program's ranges and limits, each stated once.
namespace Limits {

// A range of whole numbers, both ends included.
struct Range
{
    int smallest;
    int largest;

    constexpr bool contains(int value) const { return value >= smallest && value <= largest; }
    constexpr int clamped(int value) const { return std::clamp(value, smallest, largest); }
};

// The tables, and the multiplicators of each.
inline constexpr Range Factors{1, 12};

// The chronometer's think time, in seconds.
inline constexpr Range ThinkSeconds{1, 15};

// How long a revealed answer stays shown: the positions of its track bar.
inline constexpr Range DisplaySteps{1, 4};

// The sound sets 1 to 5; 0 is Silence.
inline constexpr int SoundSetCount = 5;
// The characters of a sound set's title.
inline constexpr int MaxSoundSetTitle = 10;

// The operations or errors a recording takes: 10 to 100 in steps of 10.
inline constexpr Range RecordCounts{10, 100};
inline constexpr int RecordCountStep = 10;

// The answers the history file keeps: older ones are dropped when it is rewritten.
inline constexpr int MaxHistoryAnswers = 50000;
// The longest time an answer of the history may have taken: an hour.
inline constexpr int MaxAnswerMilliseconds = 3600 * 1000;

} // namespace Limits
