/*
 * Keeps one Mersenne Twister for the whole program and draws uniform integers from it.
 */
#include "Random.h"

#include <QDateTime>

#include <random>

namespace {

std::mt19937 &generator()
{
    // Until seed is called the engine uses the standard default seed, so every run repeats the
    // same sequence.
    static std::mt19937 engine;
    return engine;
}

} // namespace

namespace Random {

void seed(quint32 value)
{
    generator().seed(value);
}

void seedFromClock()
{
    // Only the low 32 bits of the milliseconds are kept.
    seed(quint32(QDateTime::currentMSecsSinceEpoch()));
}

int below(int n)
{
    if (n < 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(generator());
}

} // namespace Random
