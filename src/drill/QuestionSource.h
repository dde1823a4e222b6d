#pragma once

#include "DrillState.h"

// Where the drill's next question comes from: generated from the chosen
// tables, the recorded operations of a review, or a series chosen for the
// pupil. A source puts its question into the drill state: FirstText, Sign
// and SecondText as shown, Multiplicator, Table and Expected.
class QuestionSource
{
public:
    virtual ~QuestionSource() = default;

    // False when the source has no question left; the state is then as it was.
    virtual bool poseNext(DrillState &state) = 0;
};
