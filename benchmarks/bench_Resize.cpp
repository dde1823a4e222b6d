// Resizing the start window (argument 0) or the drill window (argument 1)
// between its own size and a maximised 1920 x 1080, offscreen: the new scale
// of everything in it, and a full redraw at the new size.
#include "BenchmarkMain.h"
#include "app/TFStart.h"
#include "app/WindowSet.h"
#include "drill/TFCalculator.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void resizeAndRedraw(benchmark::State &state)
{
    const ProgramFolder folder;
    folder.writeSys(u"multable.ini"_s, "[GLOBAL]\r\nLanguage=en\r\nRange=1\r\nOperation=0\r\n[SON]\r\nBouton=0\r\n");
    folder.writeSys(u"choices.txt"_s, "3\r\n7\r\n");
    folder.writeSys(u"enOpSel.txt"_s, "Multiply\r\nDivide\r\nAlternate\r\nRandom\r\n");

    WindowSet windows(folder.path());
    if (!windows.create(WindowSet::DrillWindow)) {
        state.SkipWithError("the program folder could not be read");
        return;
    }
    QWidget *window = state.range(0) == 0 ? static_cast<QWidget *>(windows.FStart)
                                          : static_cast<QWidget *>(windows.FCalculator);
    window->show();
    QCoreApplication::processEvents();
    const QSize sizes[] = {window->size(), QSize(1920, 1080)};
    int next = 1;
    for (auto _ : state) {
        window->resize(sizes[next]);
        QCoreApplication::processEvents();
        window->repaint();
        next = 1 - next;
    }
    window->hide();
}

} // namespace

BENCHMARK(resizeAndRedraw)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
