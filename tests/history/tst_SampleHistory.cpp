// The made-up history of scripts/make-sample-history.py, which shows the
// progress window at work: the program reads every line it writes.
#include "facts/Limits.h"
#include "history/HistoryFile.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_SampleHistory : public QObject
{
    Q_OBJECT

private slots:
    void everyLineReads_data();
    void everyLineReads();
};

void tst_SampleHistory::everyLineReads_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("as it comes") << QStringList();
    for (const char *seed : {"1", "2", "3"})
        QTest::newRow(seed) << QStringList{u"--seed"_s, QString::fromLatin1(seed)};
    // A longer history with more answers per day, which must still stay under the history limit.
    QTest::newRow("ten weeks") << QStringList{u"--weeks"_s, u"10"_s, u"--answers-per-day"_s, u"120"_s};
}

void tst_SampleHistory::everyLineReads()
{
    QFETCH(QStringList, options);
    const QString python = QStandardPaths::findExecutable(u"python3"_s);
    // Missing python3 fails the test instead of skipping it.
    if (python.isEmpty())
        QFAIL("python3 is missing: scripts/setup.sh installs it");
    QTemporaryDir dir;
    const QString path = dir.filePath(u"history.txt"_s);
    QProcess script;
    // The script takes the output path first, then the row's options. NUMERILLO_SOURCE_DIR is
    // joined to the script path at compile time.
    script.start(python, QStringList{QStringLiteral(NUMERILLO_SOURCE_DIR "/scripts/make-sample-history.py"), path}
                             + options);
    // Allows up to 60 seconds; waitForFinished returns false on timeout.
    QVERIFY(script.waitForFinished(60000));
    QCOMPARE(script.exitCode(), 0);

    const qsizetype answers = HistoryFile::lineCount(path) - 1; // the header
    QVERIFY(answers > 100);
    QVERIFY(answers < Limits::MaxHistoryAnswers);
    // Every line after the header must come back as an answer, none dropped.
    QCOMPARE(HistoryFile::read(path).answers.size(), answers);
}

QTEST_GUILESS_MAIN(tst_SampleHistory)
#include "tst_SampleHistory.moc"
