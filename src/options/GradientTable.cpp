#include "GradientTable.h"

namespace {

// Step i of 0..255 from channel p to channel q; the division truncates
// toward zero, so a falling channel ends one short.
int step(int p, int q, int i)
{
    return p + (i * (q - p) + 127) / 255;
}

// Step i of 0..255 from colour a to colour z, channel by channel.
StoredColour step(StoredColour a, StoredColour z, int i)
{
    return StoredColour::fromRgb(step(a.red(), z.red(), i), step(a.green(), z.green(), i),
                                 step(a.blue(), z.blue(), i));
}

} // namespace

GradientTable::GradientTable(const GradientSpec &spec)
{
    const StoredColour first = spec.firstColor();
    const StoredColour last = spec.Flipped ? spec.StartColor : spec.EndColor;
    for (int i = 0; i < 256; ++i) {
        if (spec.DoubleGradient) {
            m_colors[i] = step(first, spec.MiddleColor, i);
            m_colors[256 + i] = step(spec.MiddleColor, last, i);
        } else {
            m_colors[2 * i] = m_colors[2 * i + 1] = step(first, last, i);
        }
    }
}
