// Thirty pupils of a full history each, offscreen: reading the list of
// pupils at start-up (their histories are not read then), and the overview
// of the pupils, open with the names and with every pupil's figures.
#include "BenchmarkMain.h"
#include "app/WindowSet.h"
#include "facts/Limits.h"
#include "history/HistoryFile.h"
#include "progress/TFOverview.h"
#include "pupils/PupilList.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Pupils = 30;

Answer answer(int i)
{
    const bool divide = i % 3 == 0;
    return {QDate::currentDate().addDays(-(i / 1000)), QTime(16, 0).addSecs(i % 1000),
            {i % 12 + 1, i / 12 % 12 + 1, divide ? FactSign::Divide : FactSign::Multiply},
            QString::number(i % 144), i % 5 == 0 ? Verdict::Wrong : Verdict::Right, 800 + i % 4000};
}

// A program folder with the delivered English texts and thirty pupils, each
// with a history of the most answers a history keeps.
struct Class
{
    Class()
    {
        QDir sys(dir.path() + QStringLiteral("/sys"));
        sys.mkpath(QStringLiteral("pupils"));
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../sys/en.lng"),
                    sys.filePath(QStringLiteral("en.lng")));
        QFile settings(sys.filePath(QStringLiteral("multable.ini")));
        settings.open(QIODevice::WriteOnly);
        settings.write("[GLOBAL]\r\nLanguage=en\r\n");
        settings.close();
        QList<Answer> answers;
        for (int i = 0; i < Limits::MaxHistoryAnswers; ++i)
            answers << answer(i);
        const QString first = sys.filePath(QStringLiteral("history.txt"));
        HistoryFile::append(first, answers);
        for (int pupil = 1; pupil <= Pupils; ++pupil) {
            const QString folder = sys.filePath(QStringLiteral("pupils/pupil-%1/").arg(pupil));
            QDir().mkpath(folder);
            QFile::copy(first, folder + QStringLiteral("history.txt"));
            QFile name(folder + QStringLiteral("multable.ini"));
            name.open(QIODevice::WriteOnly);
            name.write("[PUPIL]\r\nName=Pupil " + QByteArray::number(pupil) + "\r\n");
        }
        QFile::remove(first);
    }

    QTemporaryDir dir;
};

Class &theClass()
{
    static Class made;
    return made;
}

// What start-up reads of the pupils: their names, not their histories.
void readThePupils(benchmark::State &state)
{
    const DataPlace place(theClass().dir.path() + u'/');
    PupilList pupils(place);
    for (auto _ : state) {
        pupils.load();
        if (pupils.pupils().size() != Pupils)
            state.SkipWithError("the pupils were not all read");
    }
}
BENCHMARK(readThePupils)->Unit(benchmark::kMillisecond);

// The window shows with every name; the figures follow.
void openOverview(benchmark::State &state)
{
    WindowSet windows(theClass().dir.path());
    windows.context.LanguageCode = QStringLiteral("en");
    TFOverview overview(windows.context, windows.pupils);
    for (auto _ : state) {
        overview.show();
        QApplication::processEvents();
        state.PauseTiming();
        overview.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(openOverview)->Unit(benchmark::kMillisecond);

// Until the last pupil's figures are shown.
void fillOverview(benchmark::State &state)
{
    WindowSet windows(theClass().dir.path());
    windows.context.LanguageCode = QStringLiteral("en");
    TFOverview overview(windows.context, windows.pupils);
    auto *table = overview.findChild<QTableWidget *>(QStringLiteral("OverviewTable"));
    for (auto _ : state) {
        overview.show();
        while (table->rowCount() != Pupils || table->item(Pupils - 1, 1)->text().isEmpty())
            QApplication::processEvents();
        state.PauseTiming();
        overview.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(fillOverview)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
