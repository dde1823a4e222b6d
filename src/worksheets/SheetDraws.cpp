#include "SheetDraws.h"

SheetDraws::SheetDraws(quint32 seed)
    : m_engine(seed)
{
}

int SheetDraws::below(int n)
{
    if (n < 1)
        return 0;
    // Values from the last, incomplete run of n are drawn again, so that
    // every result is equally likely.
    const quint64 range = quint64(std::mt19937::max()) + 1;
    const quint64 limit = range - range % quint64(n);
    quint64 value = m_engine();
    while (value >= limit)
        value = m_engine();
    return int(value % quint64(n));
}
