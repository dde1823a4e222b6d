// Choosing the day's series from a full history of 50,000 answers: six
// months of a pupil answering all twelve tables, about 280 answers a day,
// one in five wrong.
#include "BenchmarkMain.h"
#include "facts/Limits.h"
#include "practice/PracticePlan.h"
#include "practice/PracticeSummary.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

const QDate Today(2026, 3, 14);
const QList<int> AllTables{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

QList<Answer> history()
{
    QList<Answer> answers;
    for (int i = 0; i < Limits::MaxHistoryAnswers; ++i) {
        const Fact fact = Fact::fromIndex(int((i * 7919u) % Fact::Count));
        answers << Answer{Today.addDays(-180 + i * 180 / Limits::MaxHistoryAnswers), QTime(16, 0).addSecs(i % 3600),
                          fact, QString::number(fact.product()), i % 5 == 0 ? Verdict::Wrong : Verdict::Right,
                          800 + i % 4000};
    }
    return answers;
}

void chooseSeries(benchmark::State &state)
{
    const QList<Answer> answers = history();
    const PracticeRequest request{AllTables, Today, int(state.range(0)), QStringLiteral("Ana")};
    for (auto _ : state)
        benchmark::DoNotOptimize(PracticePlan::choose(answers, request));
}
BENCHMARK(chooseSeries)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);

// The summary at the series' end reads the whole history twice.
void summarise(benchmark::State &state)
{
    const QList<Answer> after = history();
    const QList<Answer> before = after.first(after.size() - 20);
    const QList<Fact> series = PracticePlan::choose(before, {AllTables, Today, 20, {}});
    for (auto _ : state)
        benchmark::DoNotOptimize(PracticeSummary::of(before, after, series, AllTables, Today));
}
BENCHMARK(summarise)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
