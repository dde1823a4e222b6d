#pragma once

#include "settings/StoredColour.h"

#include <QColor>

// The one conversion between the colours the settings keep and the ones the
// windows paint with.
namespace ColorValue {

inline QColor toColor(StoredColour colour)
{
    return QColor(colour.red(), colour.green(), colour.blue());
}

inline StoredColour fromColor(const QColor &color)
{
    return StoredColour::fromRgb(color.red(), color.green(), color.blue());
}

} // namespace ColorValue
