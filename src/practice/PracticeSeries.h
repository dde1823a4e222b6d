#pragma once

#include "facts/Fact.h"

#include <QList>

#include <optional>
#include <random>

// A day's series while the pupil works through it, one step per question.
// A question stays on its step until it is answered, so a question the
// drill replaces unanswered (by a reset, say) comes again. A wrong answer
// brings the same fact back after two to four other questions, followed by
// its reversed fact (7 x 8 brings 8 x 7; 56 ÷ 8 brings 56 ÷ 7); they take
// the places of the planned facts after them, so the series keeps its
// length, and near its end they come as late as there is room.
class PracticeSeries
{
public:
    static constexpr int MinReturnGap = 2;
    static constexpr int MaxReturnGap = 4;

    PracticeSeries() = default;
    PracticeSeries(const QList<Fact> &planned, quint32 seed);

    // The fact that reverses the factors; the fact itself for a square.
    static Fact reversed(const Fact &fact);

    int length() const { return int(m_facts.size()); }
    int answered() const { return m_answered; }
    int rights() const { return m_rights; }
    bool isOver() const { return m_answered >= length(); }
    const QList<Fact> &facts() const { return m_facts; }

    // The fact of the step on screen; none once the series is over.
    std::optional<Fact> current() const;
    // The step on screen is answered; a wrong answer brings its fact back.
    void answer(bool right);
    // The step on screen is over without a judgement (a reveal).
    void pass();

private:
    void placeReturn(qsizetype at, const Fact &fact);

    QList<Fact> m_facts;
    int m_answered = 0;
    int m_rights = 0;
    std::mt19937 m_random;
};
