#pragma once

#include <QList>

namespace MultiplicatorRange {

// The multiplicators that operations may use: from the smallest one (brought
// into 1 to 12) to 12, ascending.
QList<int> from(int smallest);

} // namespace MultiplicatorRange
