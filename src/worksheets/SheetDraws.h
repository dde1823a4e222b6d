#pragma once

#include <QtGlobal>

#include <random>

// The draws of one set of random worksheets: a generator of the set's own,
// seeded from its sheet code, so that the code draws the same set again, on
// any machine and with any later build. The sequence of std::mt19937 is fixed
// by the C++ standard; the bound is applied here, because the standard's
// distributions may draw differently from one library to another. The
// program's one generator (base/Random) only picks the seeds of new codes.
class SheetDraws
{
public:
    explicit SheetDraws(quint32 seed);

    // A uniform whole number from 0 to n - 1; 0 when n is below 1.
    int below(int n);

private:
    std::mt19937 m_engine;
};
