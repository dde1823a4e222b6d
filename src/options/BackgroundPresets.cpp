/*
 * Builds the fixed table of ready-made backgrounds once, on the first call. A constexpr helper
 * fills each GradientSpec, and short local names keep the table rows compact.
 */
#include "BackgroundPresets.h"

namespace {

// Sets start, middle and end colours, the orientation, and DoubleGradient from twice; Flipped
// keeps GradientSpec's default.
constexpr GradientSpec preset(StoredColour start, StoredColour middle, StoredColour end, GradientSpec::Orientation orientation,
                              bool twice)
{
    GradientSpec spec;
    spec.StartColor = start;
    spec.MiddleColor = middle;
    spec.EndColor = end;
    spec.orientation = orientation;
    spec.DoubleGradient = twice;
    return spec;
}

constexpr auto V = GradientSpec::goVertical;
constexpr auto H = GradientSpec::goHorizontal;
constexpr StoredColour White = GradientSpec::White;
constexpr StoredColour Blue = GradientSpec::Blue;

} // namespace

namespace BackgroundPresets {

const std::array<Preset, Count> &all()
{
    // Entries follow the swatch order, and each passes its colours, orientation and double flag to
    // preset.
    static const std::array<Preset, Count> presets{{
        {"Aqua", u"vAquaBtn", preset(9285131, 9285131, White, V, false)},
        {"Ocean", u"vOceanBtn", preset(16777088, Blue, GradientSpec::Navy, V, false)},
        {"Nature", u"vNatureBtn", preset(16755712, 4227072, 6776753, V, true)},
        {"Lila", u"vLilaBtn", preset(16693475, White, 16693475, H, true)},
        {"Honey", u"vHoneyBtn", preset(14548991, 4249087, 14548991, V, true)},
        {"Magma", u"vMagmaBtn", preset(174, Blue, 10790143, V, false)},
        {"Pastel", u"vPastelBtn", preset(12895487, White, 16767889, V, true)},
    }};
    return presets;
}

} // namespace BackgroundPresets
