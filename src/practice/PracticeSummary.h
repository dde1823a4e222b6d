#pragma once

#include "history/Answer.h"
#include "history/Mastery.h"

#include <QDate>
#include <QList>

class ProgressModel;

// What a finished series tells the pupil: how many answers were right, the
// facts that moved up ("7 x 8 is now known"), a star for each fact newly
// mastered, how many facts come back for review tomorrow, and the tables
// now mastered whole (their twelve multiplications and twelve divisions),
// each worth a certificate. Progress, never points.
struct PracticeSummary
{
    struct Rise
    {
        Fact fact;
        MasteryState now = MasteryState::Known;
        friend bool operator==(const Rise &, const Rise &) = default;
    };

    QDate day;
    int answered = 0;
    int rights = 0;
    QList<Rise> risen; // in the order of the series
    int stars = 0;
    int reviewsTomorrow = 0;
    QList<int> tablesMastered;

    // `before` the answers when the series started, `after` those at its
    // end; `series` the facts it posed.
    static PracticeSummary of(const QList<Answer> &before, const QList<Answer> &after,
                              const QList<Fact> &series, const QList<int> &tables, QDate day);

    // The tables whose every fact is mastered.
    static QList<int> masteredTables(const ProgressModel &model);
};
