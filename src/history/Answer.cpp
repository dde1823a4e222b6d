/*
 * Makes an Answer from a judgement, dropping the milliseconds of its time.
 */
#include "Answer.h"

Answer Answer::judged(const Fact &fact, const QString &given, Verdict verdict, int milliseconds,
                      const QDateTime &when)
{
    const QTime time = when.time();
    return Answer{when.date(), QTime(time.hour(), time.minute(), time.second()), fact, given,
                  verdict, milliseconds};
}
