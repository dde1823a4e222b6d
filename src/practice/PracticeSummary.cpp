/*
 * Compares ProgressModel built from the history before and after a series to tell what the series
 * achieved. It counts the judged answers added, the posed facts that rose to Known or Mastered,
 * the ticked tables' facts due tomorrow, and the tables newly mastered.
 */
#include "PracticeSummary.h"

#include "ReviewSchedule.h"
#include "history/ProgressModel.h"

namespace {

bool isMastered(const ProgressModel &model, int table)
{
    // A table counts as mastered only when all 12 multiplications and 12 divisions are Mastered.
    for (int multiplicator = 1; multiplicator <= Fact::Side; ++multiplicator) {
        for (const FactSign sign : {FactSign::Multiply, FactSign::Divide}) {
            if (model.record({table, multiplicator, sign}).state != MasteryState::Mastered)
                return false;
        }
    }
    return true;
}

} // namespace

QList<int> PracticeSummary::masteredTables(const ProgressModel &model)
{
    QList<int> tables;
    for (int table = 1; table <= Fact::Side; ++table) {
        if (isMastered(model, table))
            tables << table;
    }
    return tables;
}

PracticeSummary PracticeSummary::of(const QList<Answer> &before, const QList<Answer> &after,
                                    const QList<Fact> &series, const QList<int> &tables, QDate day)
{
    const ProgressModel was(before, day);
    const ProgressModel now(after, day);
    PracticeSummary summary;
    summary.day = day;
    // The answers of the series are taken as those past the end of `before`, so `after` must begin
    // with `before`.
    for (qsizetype i = before.size(); i < after.size(); ++i) {
        if (!Verdicts::isJudged(after[i].verdict))
            continue;
        ++summary.answered;
        summary.rights += Verdicts::isRight(after[i].verdict);
    }
    for (const Fact &fact : series) {
        const MasteryState state = now.record(fact).state;
        // A rise counts only when the state goes up by the order of MasteryState's values and ends
        // on Known or Mastered.
        const bool rose = state > was.record(fact).state
                          && (state == MasteryState::Known || state == MasteryState::Mastered);
        const Rise rise{fact, state};
        // A fact posed more than once, such as one brought back after a wrong answer, is listed
        // and starred only once.
        if (rose && !summary.risen.contains(rise)) {
            summary.risen << rise;
            summary.stars += state == MasteryState::Mastered;
        }
    }
    const ReviewSchedule schedule(after, day);
    for (const int table : tables) {
        for (int multiplicator = 1; multiplicator <= Fact::Side; ++multiplicator) {
            for (const FactSign sign : {FactSign::Multiply, FactSign::Divide})
                summary.reviewsTomorrow += schedule.of({table, multiplicator, sign}).isDue(day.addDays(1));
        }
    }
    // Only tables mastered now and not before earn a certificate.
    const QList<int> wereMastered = masteredTables(was);
    for (const int table : masteredTables(now)) {
        if (!wereMastered.contains(table))
            summary.tablesMastered << table;
    }
    return summary;
}
