// Drawing random worksheets and writing them to a PDF file, as the print
// dialog and the command line do, offscreen: one sheet, and a class set of 30
// numbered sheets followed by their 30 answer keys.
#include "BenchmarkMain.h"
#include "report/ReportPdf.h"
#include "worksheets/Worksheets.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

RandomWorksheetRequest request(int copies, bool answers)
{
    RandomWorksheetRequest wanted;
    wanted.code = SheetCode(SheetChoices{{2, 5, 7}, OperatorKind::Random, true, 1}, 2024);
    wanted.languageCode = QStringLiteral("en");
    wanted.operatorNames = {QStringLiteral("Operator: Multiply"), QStringLiteral("Operator: Divide"),
                            QStringLiteral("Operator: Alternate"), QStringLiteral("Operator: Random")};
    wanted.set.copies = copies;
    wanted.set.answers = answers;
    wanted.set.nameLine = answers;
    return wanted;
}

void toPdf(benchmark::State &state, const RandomWorksheetRequest &wanted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheets.pdf"));
    Worksheets worksheets;
    for (auto _ : state) {
        const QList<ReportPage> pages = worksheets.makeRandom(CaptionTexts(), wanted).pages();
        if (ReportPdf::write(path, QStringLiteral("Numerillo"), pages) != SafeFile::Result::Written)
            state.SkipWithError("the PDF file could not be written");
    }
}

void randomSheetToPdf(benchmark::State &state)
{
    toPdf(state, request(1, false));
}

// 60 pages: 30 sheets with name lines, then their keys.
void classSetWithKeysToPdf(benchmark::State &state)
{
    toPdf(state, request(30, true));
}

} // namespace

BENCHMARK(randomSheetToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(classSetWithKeysToPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}
