#pragma once

#include "Pupil.h"
#include "history/Answer.h"
#include "history/ProgressModel.h"

#include <QDate>
#include <QList>

// What the overview of the pupils shows of one pupil: the answers of the
// last seven days, the share of right answers, the facts mastered of each
// sign and the last day practised.
struct PupilSummary
{
    Pupil pupil;
    int answersThisWeek = 0; // judged answers, today and the six days before
    int answers = 0;         // judged answers kept
    int accuracy = 0;        // right answers in percent of the judged ones
    int masteredMultiplications = 0; // of Fact::Side * Fact::Side
    int masteredDivisions = 0;
    QDate lastDay; // null without answers

    static constexpr int WeekDays = 7;

    static PupilSummary of(const Pupil &pupil, const ProgressModel &model);
};
