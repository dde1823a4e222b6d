#pragma once

#include "history/Answer.h"

#include <QDate>
#include <QList>

#include <array>

// Where one fact stands in its review schedule.
struct FactSchedule
{
    QDate firstDay;    // of its first judged answer; none for a new fact
    QDate due;         // the day it comes back for review
    int level = 0;     // steps of the schedule done
    bool lastRight = false; // its last judged answer was right

    bool isNew() const { return !firstDay.isValid(); }
    // Answered right the last time: one of the facts new ones are placed among.
    bool isKnown() const { return !isNew() && lastRight; }
    bool isDue(QDate day) const { return !isNew() && due <= day; }
};

// The widening review schedule of every fact, read from the history of
// answers in their order. A right answer on or after its due day moves the
// fact one step on: it comes back after 1, 2, 4, 7, 14 and then every 30
// days. A right answer before that day changes nothing, so drilling a fact
// many times in one day does not push it weeks away. A wrong, late-wrong,
// timed-out or helped answer puts it back to the start: it comes back the
// next day. A reveal of mental mode judges nothing and is passed over.
class ReviewSchedule
{
public:
    static constexpr std::array<int, 6> IntervalDays{1, 2, 4, 7, 14, 30};

    ReviewSchedule() = default;
    // The answers up to `lastDay`; later ones (a clock set wrong) are left out.
    ReviewSchedule(const QList<Answer> &answers, QDate lastDay);

    void add(const Answer &answer);

    const FactSchedule &of(const Fact &fact) const { return m_facts[fact.index()]; }

private:
    std::array<FactSchedule, Fact::Count> m_facts;
};
