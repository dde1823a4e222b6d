#pragma once

#include "facts/Fact.h"
#include "facts/Verdict.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// One judged answer of the drill, as the history keeps it.
struct Answer
{
    QDate date;
    QTime time; // to the second
    Fact fact;
    QString given; // the digits in the answer box; empty when none were typed
    Verdict verdict = Verdict::Right;
    int milliseconds = 0; // from the question shown to the judgement

    // A judgement of the drill, kept to the second.
    static Answer judged(const Fact &fact, const QString &given, Verdict verdict, int milliseconds,
                         const QDateTime &when = QDateTime::currentDateTime());

    friend bool operator==(const Answer &, const Answer &) = default;
};
