// Resizing the start window (argument 0) or the drill window (argument 1)
// between its own size and a maximised 1920 x 1080, offscreen: the new scale
// of everything in it, and a full redraw at the new size.
#include "BenchmarkMain.h"
#include "app/TFStart.h"
#include "app/WindowSet.h"
#include "drill/TFCalculator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void resizeAndRedraw(benchmark::State &state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(u"sys"_s);
    const QString sys = dir.path() + u"/sys/"_s;
    write(sys + u"multable.ini"_s, "[GLOBAL]\r\nLanguage=en\r\nRange=1\r\nOperation=0\r\n[SON]\r\nBouton=0\r\n");
    write(sys + u"choices.txt"_s, "3\r\n7\r\n");
    write(sys + u"enOpSel.txt"_s, "Multiply\r\nDivide\r\nAlternate\r\nRandom\r\n");

    WindowSet windows(dir.path());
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
