/*
 * Keeps the day's facts in a list and a cursor, m_answered, on the step being asked. answer and
 * pass move the cursor on; a wrong answer also writes the fact and its reversed fact further
 * ahead. Each return is inserted and then the last fact is dropped, so length never changes.
 */
#include "PracticeSeries.h"

#include <algorithm>

PracticeSeries::PracticeSeries(const QList<Fact> &planned, quint32 seed)
    : m_facts(planned)
    , m_random(seed)
{
}

Fact PracticeSeries::reversed(const Fact &fact)
{
    return {fact.multiplicator, fact.table, fact.sign};
}

std::optional<Fact> PracticeSeries::current() const
{
    if (isOver())
        return std::nullopt;
    return m_facts[m_answered];
}

void PracticeSeries::answer(bool right)
{
    if (isOver())
        return;
    const Fact fact = m_facts[m_answered];
    const qsizetype step = m_answered;
    ++m_answered;
    if (right) {
        ++m_rights;
        return;
    }
    // The gap is drawn from 2 to 4.
    const int gap = MinReturnGap + int(m_random() % quint32(MaxReturnGap - MinReturnGap + 1));
    // At step 5 with gap 3 in a series of 20, the fact returns at 9; the result is never past the
    // last place.
    const qsizetype back = std::min<qsizetype>(step + 1 + gap, length() - 1);
    // A wrong answer on the last step has nowhere to return.
    if (back <= step)
        return;
    placeReturn(back, fact);
    // A square has no separate reversed fact, and a return on the last place leaves no room for
    // one.
    if (reversed(fact) != fact && back + 1 < length())
        placeReturn(back + 1, reversed(fact));
}

void PracticeSeries::pass()
{
    if (!isOver())
        ++m_answered;
}

void PracticeSeries::placeReturn(qsizetype at, const Fact &fact)
{
    m_facts.insert(at, fact);
    m_facts.removeLast();
}
