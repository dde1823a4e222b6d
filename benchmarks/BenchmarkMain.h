#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <benchmark/benchmark.h>

// A program folder of a benchmark's own, with its sys folder, removed at the end.
class ProgramFolder
{
public:
    ProgramFolder() { QDir(m_dir.path()).mkpath(QStringLiteral("sys")); }

    QString path() const { return m_dir.path(); }

    // Writes a file of the sys folder.
    void writeSys(const QString &name, const QByteArray &bytes) const
    {
        QFile file(m_dir.path() + QStringLiteral("/sys/") + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

private:
    QTemporaryDir m_dir;
};

// Runs the registered benchmarks inside an application of the given kind,
// offscreen unless the environment names a platform.
template<typename Application>
int runBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
