/*
 * Lists the multiplicators from the clamped smallest up to 12: for example, 0 gives 1 to 12 and 15
 * gives only 12.
 */
#include "MultiplicatorRange.h"

#include "Limits.h"

namespace MultiplicatorRange {

QList<int> from(int smallest)
{
    QList<int> multiplicators;
    for (int multiplicator = Limits::Factors.clamped(smallest); multiplicator <= Limits::Factors.largest; ++multiplicator)
        multiplicators << multiplicator;
    return multiplicators;
}

} // namespace MultiplicatorRange
