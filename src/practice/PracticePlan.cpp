/*
 * Chooses a pupil's practice series for a day. newFactOrder lists the ticked tables' facts in the
 * order new ones are introduced; choose sorts them through a ReviewSchedule into wrong, new and
 * known, orders the wrong and known facts by due day, caps the unknown and new ones, then
 * interleaves and pads the series. All draws come from one mt19937 seeded with seed(pupil, day),
 * and they are made in a fixed order, so the same history, pupil and day give the same series.
 */
#include "PracticePlan.h"

#include "ReviewSchedule.h"

#include <algorithm>
#include <random>

namespace PracticePlan {

namespace {

// The multiplicators in the order their facts are introduced.
constexpr std::array<int, Fact::Side> EasyFirst{1, 10, 2, 5, 11, 3, 4, 9, 6, 8, 7, 12};

// Fisher-Yates with the generator's own numbers, so that every compiler's
// library gives the same order.
void shuffle(QList<Fact> &facts, std::mt19937 &random)
{
    for (qsizetype i = facts.size() - 1; i > 0; --i)
        facts.swapItemsAt(i, qsizetype(random() % quint32(i + 1)));
}

// Each unknown fact followed by its even share of the known ones.
QList<Fact> spread(const QList<Fact> &unknown, const QList<Fact> &known)
{
    if (unknown.isEmpty())
        return known;
    QList<Fact> series;
    qsizetype placed = 0;
    for (qsizetype i = 0; i < unknown.size(); ++i) {
        series << unknown[i];
        // With 2 unknown and 6 known facts, upTo is 3 and then 6, which gives U K K K U K K K.
        const qsizetype upTo = (i + 1) * known.size() / unknown.size();
        for (; placed < upTo; ++placed)
            series << known[placed];
    }
    return series;
}

// The chosen facts again, in their turn, until the series is full.
void comeRound(QList<Fact> &series, const QList<Fact> &pool, int length)
{
    if (pool.isEmpty())
        return;
    qsizetype turn = 0;
    while (series.size() < length) {
        Fact next = pool[turn++ % pool.size()];
        // A pooled fact that equals the one just placed is skipped for the next one; with a pool
        // of one fact, repeats are allowed.
        if (pool.size() > 1 && next == series.last())
            next = pool[turn++ % pool.size()];
        series << next;
    }
}

} // namespace

int lengthOf(int stored)
{
    // A stored 25 is not among Lengths, so it gives 20.
    return std::ranges::find(Lengths, stored) != Lengths.end() ? stored : DefaultLength;
}

quint32 seed(const QString &pupil, QDate day)
{
    // FNV-1a: the same number on every machine and in every run.
    quint32 hash = 2166136261u;
    // The newline keeps the name apart from the day number, so a name ending in digits cannot run
    // into the day.
    const QByteArray bytes = pupil.toUtf8() + '\n' + QByteArray::number(day.toJulianDay());
    for (const char byte : bytes) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash;
}

QList<Fact> newFactOrder(const QList<int> &tables)
{
    QList<int> ascending = tables;
    std::ranges::sort(ascending);
    QList<Fact> order;
    for (const FactSign sign : {FactSign::Multiply, FactSign::Divide}) {
        for (const int multiplicator : EasyFirst) {
            for (const int table : ascending) {
                const Fact fact{table, multiplicator, sign};
                // contains drops repeats, such as those from a table ticked twice.
                if (fact.isValid() && !order.contains(fact))
                    order << fact;
            }
        }
    }
    return order;
}

QList<Fact> choose(const QList<Answer> &answers, const PracticeRequest &request)
{
    const ReviewSchedule schedule(answers, request.day);
    std::mt19937 random(seed(request.pupil, request.day));
    const int length = std::max(request.length, 1);
    // This is length / (KnownPerNew + 1) rounded up: 10 gives 3, 20 gives 5, 30 gives 8.
    const int unknownPlaces = (length + KnownPerNew) / (KnownPerNew + 1);

    QList<Fact> wrong, fresh, known;
    int newToday = 0;
    for (const Fact &fact : newFactOrder(request.tables)) {
        const FactSchedule &state = schedule.of(fact);
        if (state.isNew())
            fresh << fact;
        else if (state.isKnown())
            known << fact;
        else
            wrong << fact;
        // Every fact first answered today counts against the daily limit, including one already
        // answered right.
        newToday += state.firstDay == request.day;
    }
    const auto byDueDay = [&schedule](const Fact &a, const Fact &b) {
        return schedule.of(a).due < schedule.of(b).due;
    };
    // Shuffling before the stable sort leaves facts with the same due day in a drawn order.
    shuffle(wrong, random);
    std::ranges::stable_sort(wrong, byDueDay);
    shuffle(known, random);
    std::ranges::stable_sort(known, byDueDay);

    QList<Fact> unknown = wrong.first(std::min<qsizetype>(wrong.size(), unknownPlaces));
    // Both the day's remaining allowance and the unknown places left cap the new facts: with 1 new
    // today, 5 places and 2 wrong, min(3, 3) lets 3 come.
    const qsizetype newPlaces = std::min<qsizetype>(MaxNewPerDay - std::min(newToday, MaxNewPerDay),
                                                    unknownPlaces - unknown.size());
    unknown += fresh.first(std::min(newPlaces, fresh.size()));
    // Known facts take only the places the unknown ones leave, the earliest due first.
    known = known.first(std::min<qsizetype>(known.size(), length - unknown.size()));
    // The reviews in a drawn order, not the order of their due days.
    shuffle(known, random);

    QList<Fact> series = spread(unknown, known);
    // The unknown facts lead the pool, so they are the first to come round again.
    comeRound(series, unknown + known, length);
    return series;
}

} // namespace PracticePlan
