#pragma once

#include "StoredColour.h"

// The six values that describe a background gradient.
struct GradientSpec
{
    enum Orientation { goVertical = 0, goHorizontal = 1 };

    static constexpr StoredColour White = StoredColour::fromRgb(255, 255, 255);
    static constexpr StoredColour Blue = StoredColour::fromRgb(0, 0, 255);
    static constexpr StoredColour Navy = StoredColour::fromRgb(0, 0, 128);

    StoredColour StartColor = White;
    StoredColour MiddleColor = Blue;
    StoredColour EndColor = Navy;
    Orientation orientation = goVertical;
    bool DoubleGradient = false;
    bool Flipped = false;

    // The colour the gradient begins with, at the top or the left.
    StoredColour firstColor() const { return Flipped ? EndColor : StartColor; }

    friend bool operator==(const GradientSpec &, const GradientSpec &) = default;
};
