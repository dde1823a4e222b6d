// Where the program keeps its data as a whole program sees it: beside
// itself while it may write there, else in the user's data folder or a
// folder named when starting; and the pupils' answers through folders
// that change under the running program.

#include "AppDirFixture.h"
#include "MessageRecorder.h"
#include "PermissionChecks.h"
#include "TemporaryHome.h"
#include "app/TFStart.h"
#include "app/WindowSet.h"
#include "files/ProfileFile.h"
#include "history/HistoryFile.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every file of a folder with its size and time: what a run must leave alone.
QStringList snapshot(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files << u"%1 %2 %3"_s.arg(info.filePath()).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    files.sort();
    return files;
}

Answer answer(int table, int multiplicator)
{
    return Answer::judged({table, multiplicator, FactSign::Multiply}, QString::number(table * multiplicator),
                          Verdict::Right, 1500);
}

void setWritable(const QString &folder, bool writable)
{
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | (writable ? QFile::WriteOwner : QFile::Permissions()));
}

// A program folder from before there were pupils: settings with German
// texts, tables 3 and 7, and three answers.
struct Program
{
    Program()
    {
        dir.write(u"sys/multable.ini"_s, "[GLOBAL]\r\nLanguage=de\r\nRange=2\r\n[SON]\r\nBouton=0\r\n");
        dir.write(u"sys/choices.txt"_s, "3\r\n7\r\n");
        dir.write(u"sys/de.lng"_s, "[FPupils]\r\nvFirstPupilName=Kind 1\r\n"
                                   "vDataMovedMsg=Jetzt in %1.\r\n"
                                   "[Messages]\r\nvNoSuchPupilMsg=Kein Kind namens %s.\r\n");
        dir.write(u"sys/history.txt"_s, "date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms\r\n"
                                        "2026-03-14\t16:05:09\t7\t8\tx\t56\tright\t1830\r\n"
                                        "2026-03-14\t16:05:12\t7\t9\tx\t63\tright\t1830\r\n"
                                        "2026-03-14\t16:05:15\t3\t4\tx\t13\twrong\t1830\r\n");
    }

    bool start(const StartOptions &options = {})
    {
        windows = std::make_unique<WindowSet>(dir.path(), options);
        return windows->create(WindowSet::DrillWindow);
    }
    void quit() { windows->FStart->BitBtn1Click(); }
    AppContext &context() const { return windows->context; }
    int savedAnswers() const { return int(HistoryFile::read(context().historyFile()).answers.size()); }
    bool ticked(int table) const
    {
        return windows->FStart->findChild<QCheckBox *>(u"CheckBox%1"_s.arg(table))->isChecked();
    }

    AppDirFixture dir;
    MessageRecorder recorder;
    std::unique_ptr<WindowSet> windows;
};

} // namespace

class tst_DataFolders : public QObject
{
    Q_OBJECT

private slots:
    void onePupilStartsAsBefore();
    void readOnlyProgramFolderWritesNothingThere();
    void programFolderThatBecameReadOnly();
    void namedDataFolder();
    void unknownPupilRefusesToStart();
    void pupilFolderRemovedWhileRunning_data();
    void pupilFolderRemovedWhileRunning();
    void readOnlyPupilFolderKeepsTheAnswers();
    void twoCopiesOnOnePupil();
};

// A family with one child sees nothing new: the same tables, settings and
// answers, now the first pupil's; the old files stay where they were.
void tst_DataFolders::onePupilStartsAsBefore()
{
    Program program;
    const QByteArray oldHistory = program.dir.read(u"sys/history.txt"_s);
    QVERIFY(program.start());
    QCOMPARE(program.context().pupil.name, u"Kind 1"_s);
    QVERIFY(program.ticked(3) && program.ticked(7) && !program.ticked(2));
    QCOMPARE(program.context().settings.smallestMultiplicator, 2);
    QCOMPARE(program.context().history.answers().size(), 3);
    program.context().history.add(answer(6, 6));
    program.quit();
    QCOMPARE(program.savedAnswers(), 4);
    QCOMPARE(program.dir.read(u"sys/history.txt"_s), oldHistory);
    QVERIFY(program.recorder.messages.isEmpty());
}

// Installed where the user cannot write: the program's folder is never
// written, the data lives in the user's data folder, made from it.
void tst_DataFolders::readOnlyProgramFolderWritesNothingThere()
{
    TemporaryHome home;
    Program program;
    const QStringList before = snapshot(program.dir.path());
    setWritable(program.dir.path(u"sys"_s), false);
    {
        PermissionChecks checked;
        QVERIFY(program.start());
        QCOMPARE(program.context().place.kept(), home.dataFolder());
        program.context().history.add(answer(6, 6));
        program.windows->FStart->findChild<QCheckBox *>(u"CheckBox9"_s)->setChecked(true);
        program.quit();
    }
    setWritable(program.dir.path(u"sys"_s), true);
    QCOMPARE(snapshot(program.dir.path()), before);
    QVERIFY(QFileInfo::exists(home.dataFolder() + u"sys/multable.ini"_s));
    QVERIFY(program.context().historyFile().startsWith(home.dataFolder()));
    // The answers it held come along, and the user hears where they are now.
    QCOMPARE(program.savedAnswers(), 4);
    QCOMPARE(program.recorder.messages,
             QStringList{u"Jetzt in %1."_s.arg(QDir::toNativeSeparators(home.dataFolder()))});

    // The next start finds it all there.
    setWritable(program.dir.path(u"sys"_s), false);
    {
        PermissionChecks checked;
        QVERIFY(program.start());
    }
    setWritable(program.dir.path(u"sys"_s), true);
    QVERIFY(program.ticked(9));
    QCOMPARE(program.savedAnswers(), 4);
    QCOMPARE(program.recorder.messages.size(), 1);
}

// Every answer comes along to the user's data folder, and the user is told
// where they are now.
void tst_DataFolders::programFolderThatBecameReadOnly()
{
    TemporaryHome home;
    Program program;
    QVERIFY(program.start());
    program.context().history.add(answer(6, 6));
    program.quit();
    const QStringList before = snapshot(program.dir.path());

    setWritable(program.dir.path(u"sys"_s), false);
    {
        PermissionChecks checked;
        QVERIFY(program.start());
    }
    setWritable(program.dir.path(u"sys"_s), true);
    QCOMPARE(snapshot(program.dir.path()), before);
    QCOMPARE(program.recorder.messages,
             QStringList{u"Jetzt in %1."_s.arg(QDir::toNativeSeparators(home.dataFolder()))});
    QVERIFY(program.context().historyFile().startsWith(home.dataFolder()));
    QCOMPARE(program.savedAnswers(), 4);
    QVERIFY(program.ticked(3) && program.ticked(7));
}

// A class's folder named when starting keeps the data; this computer's
// pupils stay here.
void tst_DataFolders::namedDataFolder()
{
    Program program;
    AppDirFixture share;
    const QStringList before = snapshot(program.dir.path());
    QVERIFY(program.start({share.path(u"class 3b"_s), {}}));
    program.context().history.add(answer(6, 6));
    program.quit();
    QCOMPARE(snapshot(program.dir.path()), before);
    QVERIFY(program.context().historyFile().startsWith(share.path(u"class 3b/sys/pupils/"_s)));
    QCOMPARE(program.savedAnswers(), 1);
}

void tst_DataFolders::unknownPupilRefusesToStart()
{
    Program program;
    QVERIFY(!program.start({{}, u"Nobody"_s}));
    QCOMPARE(program.windows->FStart->unknownPupil(), u"Nobody"_s);
    QCOMPARE(program.recorder.messages, QStringList{u"Kein Kind namens Nobody."_s});
    QVERIFY(program.start({{}, u"KIND 1"_s}));
    QCOMPARE(program.context().pupil.name, u"Kind 1"_s);
}

void tst_DataFolders::pupilFolderRemovedWhileRunning_data()
{
    QTest::addColumn<bool>("removed");
    QTest::newRow("removed") << true;
    QTest::newRow("emptied") << false;
}

// Made again with what the program holds: the name, the settings, the
// choice and the answers that could not be saved as they came.
void tst_DataFolders::pupilFolderRemovedWhileRunning()
{
    QFETCH(bool, removed);
    Program program;
    QVERIFY(program.start());
    const QString folder = program.dir.path(program.context().pupil.folder);
    if (removed)
        QVERIFY(QDir(folder).removeRecursively());
    else
        for (const QString &file : QDir(folder).entryList(QDir::Files))
            QVERIFY(QFile::remove(folder + file));
    program.context().history.add(answer(6, 6));
    program.quit();
    QVERIFY(program.recorder.messages.isEmpty());
    QCOMPARE(program.savedAnswers(), 1);
    QCOMPARE(program.dir.read(program.context().pupil.folder + u"choices.txt"_s), QByteArray("3\r\n7\r\n"));
    QVERIFY(program.start());
    QCOMPARE(program.context().pupil.name, u"Kind 1"_s);
    QCOMPARE(program.context().settings.smallestMultiplicator, 2);
}

// The user is told; the answers stay in memory for the next save.
void tst_DataFolders::readOnlyPupilFolderKeepsTheAnswers()
{
    Program program;
    QVERIFY(program.start());
    const QString folder = program.dir.path(program.context().pupil.folder);
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString &file : files)
        QFile::setPermissions(folder + file, QFile::ReadOwner);
    setWritable(folder, false);
    {
        PermissionChecks checked;
        program.context().history.add(answer(6, 6));
        QVERIFY(!program.windows->FStart->savePupil());
    }
    QCOMPARE(program.recorder.messages.size(), 3);
    QVERIFY(program.recorder.messages.last().startsWith(u"Cannot create file "_s));
    QVERIFY(program.context().history.hasUnsaved());
    setWritable(folder, true);
    for (const QString &file : files)
        QFile::setPermissions(folder + file, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(program.windows->FStart->savePupil());
    QCOMPARE(program.savedAnswers(), 4);
}

// Each copy's answers are added whole; neither takes the other's away.
void tst_DataFolders::twoCopiesOnOnePupil()
{
    Program program;
    QVERIFY(program.start());
    MessageRecorder secondRecorder;
    WindowSet second(program.dir.path());
    QVERIFY(second.create(WindowSet::DrillWindow));
    QCOMPARE(second.context.pupil, program.context().pupil);
    program.context().history.add(answer(2, 2));
    second.context.history.add(answer(5, 5));
    second.context.history.add(answer(5, 6));
    QVERIFY(second.FStart->savePupil());
    program.context().history.add(answer(2, 3));
    QVERIFY(program.windows->FStart->savePupil());
    QCOMPARE(program.savedAnswers(), 3 + 4);
    QVERIFY(program.recorder.messages.isEmpty());
}

QTEST_MAIN(tst_DataFolders)
#include "tst_DataFolders.moc"
