// The data folder made ready: a program folder from before there were
// pupils moves its one pupil in, and a kept folder apart from the program
// gets what the program writes.

#include "AppDirFixture.h"
#include "PermissionChecks.h"
#include "files/DataPlace.h"
#include "files/ProfileFile.h"
#include "history/HistoryFile.h"
#include "pupils/KeptFolder.h"
#include "pupils/PupilList.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A program folder as the version before pupils left it after a few weeks:
// every key its quit writes, a comment of the parents' own, the choice of
// tables and 1,200 answers.
struct LandedFolder
{
    // Lays out sys/ the way the program left it before pupils existed: the computer's settings,
    // the chosen tables, the answer history and a language file, all with CRLF line ends.
    LandedFolder()
    {
        dir.write(u"sys/multable.ini"_s, Settings);
        dir.write(u"sys/choices.txt"_s, "2\r\n5\r\n9\r\n");
        dir.write(u"sys/history.txt"_s, history());
        dir.write(u"sys/en.lng"_s, "[FStart]\r\nvOne=One\r\n");
    }

    // Builds a header line and then 1,200 tab-separated answers. Each value is derived from i. The
    // day field is 10 + i / 200, so answers 0 to 199 fall on day 10 and answer 1199 on day 15. The
    // table is i % 12 + 1, cycling through 1 to 12. The sign is "x" except when i is a multiple of
    // 3. The verdict is "wrong" when i is a multiple of 5. The time is 900 + i ms, running from
    // 900 to 2099.
    static QByteArray history()
    {
        QByteArray bytes = "date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms\r\n";
        for (int i = 0; i < 1200; ++i)
            bytes += "2026-03-" + QByteArray::number(10 + i / 200) + "\t16:05:09\t" + QByteArray::number(i % 12 + 1)
                     + "\t7\t" + (i % 3 ? "x" : "\xf7") + "\t7\t" + (i % 5 ? "right" : "wrong") + "\t"
                     + QByteArray::number(900 + i) + "\r\n";
        return bytes;
    }

    // Mixes keys that belong to a pupil (Range, Operation, HideTextLeft, Timer1, Timer2, Jauge,
    // Inversion) with keys that belong to the computer. firstPupilTakesTheLandedFolder checks
    // which side each key ends up on. The leading comment line lets the test prove that
    // sys/multable.ini is left byte for byte.
    static inline const QByteArray Settings
        = "; set by the parents\r\n[GLOBAL]\r\nLanguage=de\r\nRange=4\r\nHideTextLeft=1\r\nHideTextRight=0\r\n"
          "CalcColor=255\r\nOperation=2\r\n[CHRONO]\r\nTimer1=7\r\nTimer2=3\r\nJauge=0\r\nCouleur=65280\r\n"
          "[SON]\r\nBouton=3\r\n[BACKGRD]\r\nStart=1\r\nMiddle=2\r\nEnd=3\r\nDblGr=1\r\nFlipped=0\r\n"
          "Orientation=1\r\n[CALCULS]\r\nInversion=1\r\n";

    // Each LandedFolder has its own fixture, so no test sees another test's files.
    AppDirFixture dir;
};

} // namespace

class tst_KeptFolder : public QObject
{
    Q_OBJECT

private slots:
    void firstPupilTakesTheLandedFolder();
    void movesInOnlyOnce();
    void interruptedMoveBeginsAgain();
    void folderThatCannotBeWrittenStaysAsItWas();
    void keptFolderGetsWhatTheProgramWrites();
    void keptFolderTakesTheProgramsPupils();
    void namedFolderTakesNoPupils();
    void commandLineReadsTheDeliveredFolderUntilTheKeptIsMade();
};

void tst_KeptFolder::firstPupilTakesTheLandedFolder()
{
    LandedFolder landed;
    const DataPlace place(landed.dir.path());
    // value(0) yields a default entry when failures is empty, so the message argument can be built
    // whether or not the move failed.
    const KeptFolder::Outcome outcome = KeptFolder::movePupilIn(place, u"Kind 1"_s);
    QVERIFY2(outcome.failures.isEmpty(), qPrintable(outcome.failures.value(0).path));

    PupilList list(place);
    list.load();
    QCOMPARE(list.names(), QStringList{u"Kind 1"_s});
    // The folder name comes from the typed name: "Kind 1" is lower-cased and its space turned into
    // a dash.
    const QString folder = u"sys/pupils/kind-1/"_s;
    QCOMPARE(list.pupils().first().folder, folder);

    // Every answer, byte for byte; the choice of tables; the pupil's keys.
    QCOMPARE(landed.dir.read(folder + u"history.txt"_s), LandedFolder::history());
    // Parsing the copy through HistoryFile, and not only comparing bytes, shows that every one of
    // the 1,200 lines still reads as an answer.
    QCOMPARE(HistoryFile::read(landed.dir.path(folder + u"history.txt"_s)).answers.size(), 1200);
    QCOMPARE(landed.dir.read(folder + u"choices.txt"_s), QByteArray("2\r\n5\r\n9\r\n"));
    const ProfileFile pupil(landed.dir.path(folder + u"multable.ini"_s));
    QCOMPARE(pupil.readString(u"GLOBAL"_s, u"Range"_s), u"4"_s);
    QCOMPARE(pupil.readString(u"GLOBAL"_s, u"Operation"_s), u"2"_s);
    QCOMPARE(pupil.readString(u"GLOBAL"_s, u"HideTextLeft"_s), u"1"_s);
    QCOMPARE(pupil.readString(u"CHRONO"_s, u"Timer1"_s), u"7"_s);
    QCOMPARE(pupil.readString(u"CHRONO"_s, u"Timer2"_s), u"3"_s);
    QCOMPARE(pupil.readString(u"CHRONO"_s, u"Jauge"_s), u"0"_s);
    QCOMPARE(pupil.readString(u"CALCULS"_s, u"Inversion"_s), u"1"_s);
    // The computer's keys stay the computer's.
    for (const auto &[section, key] : {std::pair{u"GLOBAL"_s, u"Language"_s}, {u"GLOBAL"_s, u"CalcColor"_s},
                                       {u"CHRONO"_s, u"Couleur"_s}, {u"SON"_s, u"Bouton"_s},
                                       {u"BACKGRD"_s, u"Start"_s}})
        QVERIFY2(pupil.readString(section, key).isEmpty(), qPrintable(key));

    // Nothing is deleted or changed.
    QCOMPARE(landed.dir.read(u"sys/multable.ini"_s), LandedFolder::Settings);
    QCOMPARE(landed.dir.read(u"sys/choices.txt"_s), QByteArray("2\r\n5\r\n9\r\n"));
    QCOMPARE(landed.dir.read(u"sys/history.txt"_s), LandedFolder::history());
    // pupils.new is where the move builds its result, so its absence shows the move ran to the
    // end.
    QVERIFY(!landed.dir.exists(u"sys/pupils.new"_s));
}

// Later starts leave the pupils as they are, even with the old files there.
void tst_KeptFolder::movesInOnlyOnce()
{
    LandedFolder landed;
    const DataPlace place(landed.dir.path());
    KeptFolder::movePupilIn(place, u"Pupil 1"_s);
    // The pupil's copy is changed and one of its files deleted while the old files stay in sys/. A
    // second call that moved in again would restore both.
    landed.dir.write(u"sys/pupils/pupil-1/history.txt"_s, "mine now");
    landed.dir.remove(u"sys/pupils/pupil-1/choices.txt"_s);
    QVERIFY(KeptFolder::movePupilIn(place, u"Pupil 1"_s).failures.isEmpty());
    QCOMPARE(landed.dir.read(u"sys/pupils/pupil-1/history.txt"_s), QByteArray("mine now"));
    QVERIFY(!landed.dir.exists(u"sys/pupils/pupil-1/choices.txt"_s));
}

void tst_KeptFolder::interruptedMoveBeginsAgain()
{
    LandedFolder landed;
    // A leftover pupils.new holding a half-written history stands for a move that stopped part
    // way. It must be thrown away and the move done again from sys/.
    landed.dir.write(u"sys/pupils.new/pupil-1/history.txt"_s, "half");
    const DataPlace place(landed.dir.path());
    QVERIFY(KeptFolder::movePupilIn(place, u"Pupil 1"_s).failures.isEmpty());
    QCOMPARE(landed.dir.read(u"sys/pupils/pupil-1/history.txt"_s), LandedFolder::history());
    QVERIFY(!landed.dir.exists(u"sys/pupils.new"_s));
}

// Nothing half made: the one pupil goes on in sys/ itself, and the user
// hears why.
void tst_KeptFolder::folderThatCannotBeWrittenStaysAsItWas()
{
    LandedFolder landed;
    const DataPlace place(landed.dir.path());
    // Write access to sys/ is taken away, so neither sys/pupils nor sys/pupils.new can be created
    // there.
    QFile::setPermissions(landed.dir.path(u"sys"_s), QFile::ReadOwner | QFile::ExeOwner);
    KeptFolder::Outcome outcome;
    {
        // The PermissionChecks object lives only for the duration of the call under test.
        PermissionChecks checked;
        outcome = KeptFolder::movePupilIn(place, u"Pupil 1"_s);
    }
    // Write access is restored before any check, because a failing QVERIFY returns from the slot
    // at once and would leave sys/ read-only.
    QFile::setPermissions(landed.dir.path(u"sys"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!outcome.failures.isEmpty());
    QCOMPARE(outcome.failures.first().kind, FileProblem::Kind::CannotCreate);
    // No subfolder at all means no half-made pupils or pupils.new folder was left behind.
    QCOMPARE(QDir(landed.dir.path(u"sys"_s)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    PupilList list(place);
    // With no pupil folders, the list falls back to one pupil under the given name whose files are
    // sys/ itself.
    list.setFirstName(u"Pupil 1"_s);
    list.load();
    QCOMPARE(list.pupils().first().folder, u"sys/"_s);
}

void tst_KeptFolder::keptFolderGetsWhatTheProgramWrites()
{
    AppDirFixture delivered;
    AppDirFixture kept;
    delivered.write(u"sys/multable.ini"_s, "[SON]\r\nBouton=2\r\n");
    delivered.write(u"sys/Sound1.txt"_s, "appdir\\default.wav\r\n");
    delivered.write(u"sys/en.lng"_s, "[FStart]\r\n");
    // The second folder is the kept one. Its data/ subfolder does not exist yet, so
    // makeFromDelivered has to create it.
    const DataPlace place(delivered.path(), kept.path(u"data"_s));
    QVERIFY(KeptFolder::makeFromDelivered(place, true).failures.isEmpty());
    QCOMPARE(kept.read(u"data/sys/multable.ini"_s), QByteArray("[SON]\r\nBouton=2\r\n"));
    QCOMPARE(kept.read(u"data/sys/Sound1.txt"_s), QByteArray("appdir\\default.wav\r\n"));
    // Language files are read where they are delivered, so an update brings new texts.
    QVERIFY(!kept.exists(u"data/sys/en.lng"_s));
    // The kept copy is edited after the first run; the second run must leave it alone rather than
    // copy the delivered file over it again.
    kept.write(u"data/sys/Sound1.txt"_s, "mine\r\n");
    QVERIFY(KeptFolder::makeFromDelivered(place, true).failures.isEmpty());
    QCOMPARE(kept.read(u"data/sys/Sound1.txt"_s), QByteArray("mine\r\n"));
}

// A program folder that became read-only: its pupils and their answers
// come along to the user's data folder.
void tst_KeptFolder::keptFolderTakesTheProgramsPupils()
{
    LandedFolder landed;
    // anna has a settings file with a name, while ben has only a choices file. The list therefore
    // shows anna's stored name and ben's folder name.
    landed.dir.write(u"sys/pupils/anna/multable.ini"_s, "[PUPIL]\r\nName=Anna\r\n");
    landed.dir.write(u"sys/pupils/anna/history.txt"_s, LandedFolder::history());
    landed.dir.write(u"sys/pupils/ben/choices.txt"_s, "3\r\n");
    AppDirFixture kept;
    const DataPlace place(landed.dir.path(), kept.path(u"data"_s));
    const KeptFolder::Outcome outcome = KeptFolder::makeFromDelivered(place, true);
    QVERIFY(outcome.failures.isEmpty());
    // answersCopied is set because anna's history came along with the pupils.
    QVERIFY(outcome.answersCopied);
    QCOMPARE(kept.read(u"data/sys/pupils/anna/history.txt"_s), LandedFolder::history());
    QCOMPARE(kept.read(u"data/sys/pupils/ben/choices.txt"_s), QByteArray("3\r\n"));
    PupilList list(place);
    list.load();
    // "Anna" sorts before "ben" because the order ignores letter case.
    QCOMPARE(list.names(), (QStringList{u"Anna"_s, u"ben"_s}));
}

void tst_KeptFolder::namedFolderTakesNoPupils()
{
    LandedFolder landed;
    landed.dir.write(u"sys/pupils/anna/multable.ini"_s, "[PUPIL]\r\nName=Anna\r\n");
    AppDirFixture kept;
    const DataPlace place(landed.dir.path(), kept.path(u"class"_s));
    // With false, only the settings come across: no pupils folder and no history.
    const KeptFolder::Outcome outcome = KeptFolder::makeFromDelivered(place, false);
    QVERIFY(!outcome.answersCopied);
    QVERIFY(!kept.exists(u"class/sys/pupils"_s));
    QVERIFY(!kept.exists(u"class/sys/history.txt"_s));
    QVERIFY(kept.exists(u"class/sys/multable.ini"_s));
}

void tst_KeptFolder::commandLineReadsTheDeliveredFolderUntilTheKeptIsMade()
{
    AppDirFixture delivered;
    AppDirFixture kept;
    const DataPlace place(delivered.path(), kept.path(u"data"_s));
    // Until the kept folder holds sys/multable.ini, reading goes to the delivered folder. A file
    // that exists, even an empty one, is enough to switch reading to the kept folder.
    QCOMPARE(KeptFolder::forReading(place).kept(), delivered.path());
    kept.write(u"data/sys/multable.ini"_s, "");
    QCOMPARE(KeptFolder::forReading(place).kept(), kept.path(u"data/"_s));
}

// Runs the test slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_KeptFolder)
#include "tst_KeptFolder.moc"
