#pragma once

#include "settings/GradientSpec.h"

#include <QString>

#include <array>

// The seven ready-made backgrounds of the screen colour window, in the order
// of their swatches, each with its English name and the key of the name its
// button shows in the language file.
namespace BackgroundPresets {

struct Preset
{
    const char *name;
    const char16_t *captionKey;
    GradientSpec background;
};

constexpr int Count = 7;

const std::array<Preset, Count> &all();

} // namespace BackgroundPresets
