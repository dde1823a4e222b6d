#include "MultiplicatorRange.h"

#include <algorithm>

namespace MultiplicatorRange {

QList<int> from(int smallest)
{
    QList<int> multiplicators;
    for (int multiplicator = std::clamp(smallest, 1, 12); multiplicator <= 12; ++multiplicator)
        multiplicators << multiplicator;
    return multiplicators;
}

} // namespace MultiplicatorRange
