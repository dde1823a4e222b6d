#pragma once

#include "history/Answer.h"

#include <QDate>
#include <QList>
#include <QStringList>

// Histories written as the tests read them: one answer per entry,
// "-3 7x8 right 1200" is 7 x 8 answered right in 1.2 s three days before
// `today`; "0 56:7 wrong" is 56 ÷ 7 answered wrong today (in one second).
namespace MadeUpHistory {

inline const QDate Today(2026, 3, 14);

inline Fact fact(const QString &shown)
{
    const bool times = shown.contains(u'x');
    const QStringList numbers = shown.split(times ? u'x' : u':');
    return *Fact::fromShown(numbers[0].toInt(), times ? u'x' : u':', numbers[1].toInt());
}

inline QList<Fact> facts(const QStringList &shown)
{
    QList<Fact> list;
    for (const QString &one : shown)
        list << fact(one);
    return list;
}

inline QStringList shown(const QList<Fact> &facts)
{
    QStringList list;
    for (const Fact &one : facts)
        list << one.text(u':').remove(u' ');
    return list;
}

inline QList<Answer> answers(const QStringList &entries, QDate today = Today)
{
    QList<Answer> list;
    int second = 0;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(u' ');
        Answer answer;
        answer.date = today.addDays(parts[0].toInt());
        answer.time = QTime(16, 0).addSecs(second++);
        answer.fact = fact(parts[1]);
        answer.verdict = *Verdicts::fromWord(parts[2].toLatin1());
        answer.milliseconds = parts.size() > 3 ? parts[3].toInt() : 1000;
        list << answer;
    }
    return list;
}

// The same answer for each fact given, on one day.
inline QStringList each(int day, const QStringList &shown, const QString &verdict, int milliseconds = 1000)
{
    QStringList entries;
    for (const QString &one : shown)
        entries << QStringLiteral("%1 %2 %3 %4").arg(day).arg(one, verdict).arg(milliseconds);
    return entries;
}

} // namespace MadeUpHistory
