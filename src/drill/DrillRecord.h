#pragma once

#include "DrillState.h"
#include "Recording.h"

// The drill's record that outlives every showing of the drill window: the
// question on screen, the counters and the modes, and the recording drawn
// from them. The drill window and its record dialogs share it.
struct DrillRecord
{
    DrillState state;
    Recording recording{state};
};
