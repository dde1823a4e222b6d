#pragma once

#include "StoredColour.h"

#include <QtGlobal>

// The settings every window reads and changes while the program runs; they
// are read once at start-up and written back when the program quits.
struct AppSettings
{
    static constexpr StoredColour DefaultColour = StoredColour::fromRgb(135, 127, 0);

    qint8 thinkSeconds = 3;          // the chronometer's think time, within Limits::ThinkSeconds
    qint8 displayStep = 1;           // how long an answer stays shown, within Limits::DisplaySteps
    qint8 soundSet = 1;              // 0 silence, else a sound set
    qint8 smallestMultiplicator = 1; // within Limits::Factors
    bool crossed = false;            // the factors of a multiplication may swap places
    bool gaugeShown = true;          // the chronometer's time bar
    bool leftTextHidden = false;     // the drill window's side texts
    bool rightTextHidden = false;
    StoredColour gaugeColour = DefaultColour;
    StoredColour keypadColour = DefaultColour;
    bool nameLine = false;           // worksheets have name, date and score lines
    qint8 practiceLength = 20;       // questions in today's practice: 10, 20 or 30
};
