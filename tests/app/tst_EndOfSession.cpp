// A logout or a shutdown in the middle of a drill: the desktop sends the
// running program a terminating signal. The program itself runs here, in a
// process of its own, offscreen: this test starts itself again as that
// program, which a pupil drives to the middle of a drill.
#include "AppDirFixture.h"
#include "WindowControls.h"
#include "app/TFStart.h"
#include "app/WindowSet.h"
#include "drill/TFCalculator.h"
#include "files/DataFiles.h"
#include "files/ProfileFile.h"
#include "history/HistoryFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const char *const ProgramArgument = "--program";

// Once the drill is on screen with its first question: two answers, then
// the word that the parent waits for.
void answerTwice(WindowSet &windows)
{
    TFCalculator *drill = windows.FCalculator;
    if (QApplication::activeModalWidget() != drill || control<QLabel>(drill, u"F1"_s)->text().isEmpty()) {
        QTimer::singleShot(20, qApp, [&windows] { answerTwice(windows); });
        return;
    }
    auto *answer = control<QLineEdit>(drill, u"Ans"_s);
    for (const char *typed : {"12", "7"}) {
        QTest::keyClicks(answer, QString::fromLatin1(typed));
        QTest::keyClick(answer, Qt::Key_Return);
    }
    std::puts("mid-drill");
    std::fflush(stdout);
}

// The pupil ticks table 7 beside the saved 3 and starts a drill.
void startDrill(WindowSet &windows)
{
    windows.FStart->finishStartup();
    auto *seven = control<QCheckBox>(windows.FStart, u"CheckBox7"_s);
    QTest::mouseClick(seven, Qt::LeftButton, {}, QPoint(8, seven->height() / 2));
    QTimer::singleShot(0, qApp, [&windows] { answerTwice(windows); });
    QTest::mouseClick(control<QPushButton>(windows.FStart, u"BitBtn2"_s), Qt::LeftButton);
}

// The program as its entry runs it, in the folder given.
int runProgram(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    WindowSet windows(QString::fromLocal8Bit(argv[2]));
    if (!windows.start())
        return 3;
    QTimer::singleShot(0, &application, [&windows] { startDrill(windows); });
    return application.exec();
}

QByteArray delivered(const QString &name)
{
    QFile file(QStringLiteral(NUMERILLO_PROGRAM_DIR "/sys/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_EndOfSession : public QObject
{
    Q_OBJECT

private slots:
    void signalMidDrillSavesAsQuitDoes_data();
    void signalMidDrillSavesAsQuitDoes();
};

void tst_EndOfSession::signalMidDrillSavesAsQuitDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM, a logout or a shutdown") << int(SIGTERM);
    QTest::newRow("SIGHUP, the terminal closed") << int(SIGHUP);
    QTest::newRow("SIGINT, Ctrl+C") << int(SIGINT);
}

void tst_EndOfSession::signalMidDrillSavesAsQuitDoes()
{
    const QString pupilFolder = u"sys/pupils/pupil-1/"_s;
    QFETCH(int, signal);
    AppDirFixture dir;
    dir.write(DataFiles::settings(), "[GLOBAL]\r\nLanguage=en\r\n[SON]\r\nBouton=0\r\n");
    dir.write(DataFiles::choices(), "3\r\n");
    for (const QString &name : {u"en.lng"_s, u"enOpSel.txt"_s})
        dir.write(u"sys/"_s + name, delivered(name));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ProgramArgument), dir.path()});
    QVERIFY(program.waitForStarted());
    QVERIFY(QTest::qWaitFor([&program] { return program.canReadLine() || program.state() == QProcess::NotRunning; },
                            60000));
    QCOMPARE(program.readLine().trimmed(), "mid-drill");

    // The answers are in the file as soon as they are judged.
    QCOMPARE(HistoryFile::read(dir.path(pupilFolder + u"history.txt"_s)).answers.size(), 2);
    QCOMPARE(dir.read(pupilFolder + u"choices.txt"_s), "3\r\n");
    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    QCOMPARE(dir.read(pupilFolder + u"choices.txt"_s), "3\r\n7\r\n");
    // The first pupil's, made from the folder from before there were pupils.
    const ProfileFile settings(dir.path(pupilFolder + u"multable.ini"_s));
    QCOMPARE(settings.readInteger(u"GLOBAL"_s, u"Operation"_s, -5), 0); // the drill's operator
    QCOMPARE(settings.readInteger(u"CHRONO"_s, u"Timer1"_s, 0), 3);
    const HistoryFile::Contents history = HistoryFile::read(dir.path(pupilFolder + u"history.txt"_s));
    QCOMPARE(history.answers.size(), 2);
    QCOMPARE(history.answers.last().given, u"7"_s);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], ProgramArgument) == 0)
        return runProgram(argc, argv);
    QCoreApplication application(argc, argv);
    tst_EndOfSession test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_EndOfSession.moc"
