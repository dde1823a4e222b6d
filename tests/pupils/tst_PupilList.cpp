// The pupils of a data folder: the folders under sys/pupils/ with the name
// in each pupil's settings file.

#include "AppDirFixture.h"
#include "PermissionChecks.h"
#include "files/Cp1252.h"
#include "files/DataPlace.h"
#include "pupils/PupilList.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds a pupil settings file holding just the name, encoded as Windows-1252 as the program
// stores it.
QByteArray named(const QString &name)
{
    return Cp1252::encode(u"[PUPIL]\r\nName="_s + name + u"\r\n"_s);
}

// A data folder with the pupils' list over it.
struct Folder
{
    // Reads the list once the test has written its files.
    PupilList &read()
    {
        // Loading is left to the test, because the list has to be read after the files are
        // written.
        list.load();
        return list;
    }

    // The members initialise in declaration order: place needs dir's path and list needs place.
    // Reordering them would use a member before it is built.
    AppDirFixture dir;
    DataPlace place{dir.path()};
    PupilList list{place};
};

} // namespace

class tst_PupilList : public QObject
{
    Q_OBJECT

private slots:
    void readsThePupilsFolders();
    void damagedOrStrangeFolders();
    void beforeThereWerePupils();
    void addRenameRemove();
    void addsSafelyWhateverTheName();
    void keepsTheLastPupil();
    void removesOnlyThePupilsFiles();
    void countsTheAnswersToGo();
    void cannotAddInAReadOnlyFolder();
};

void tst_PupilList::readsThePupilsFolders()
{
    Folder folder;
    const AppDirFixture &dir = folder.dir;
    dir.write(u"sys/pupils/ben/multable.ini"_s, named(u"Ben"_s));
    dir.write(u"sys/pupils/zoe/multable.ini"_s, named(u"Zo\u00eb"_s));
    dir.write(u"sys/pupils/anna/history.txt"_s, "");
    dir.write(u"sys/pupils/anna/multable.ini"_s, named(u"anna"_s));
    // The stored name holds a numeric character reference and &amp;; the expected list shows both
    // read back as characters.
    dir.write(u"sys/pupils/li/multable.ini"_s, named(u"&#26446;&amp;co"_s));
    PupilList &list = folder.read();
    QVERIFY(list.hasFolders());
    // The order ignores letter case, so "anna" comes before "Ben".
    QCOMPARE(list.names(), (QStringList{u"anna"_s, u"Ben"_s, u"Zo\u00eb"_s, u"\u674e&co"_s}));
    QCOMPARE(list.find(u"ZO\u00cb"_s)->folder, u"sys/pupils/zoe/"_s);
    QVERIFY(!list.find(u"Zoe"_s));
}

// Folders that no pupil owns are passed over; a name that can't be read
// gives way to the folder's; two folders of one name stay apart.
void tst_PupilList::damagedOrStrangeFolders()
{
    Folder folder;
    const AppDirFixture &dir = folder.dir;
    // ben's settings file is damaged and its name is only a tab, so the folder name stands in. tom
    // has no settings file, but a choices file is enough to make it a pupil. The hidden folder,
    // the spaced folder, the loose file, the empty folder, the folder with only foreign files and
    // the link to anna are all left out.
    dir.write(u"sys/pupils/ben/multable.ini"_s, "\x01\x02\xff garbage\r\n[PUPIL]\r\nName=\t\r\n");
    dir.write(u"sys/pupils/tom/choices.txt"_s, "3\r\n");
    dir.write(u"sys/pupils/anna/multable.ini"_s, named(u"Anna"_s));
    dir.write(u"sys/pupils/anna-2/multable.ini"_s, named(u"ANNA"_s));
    dir.write(u"sys/pupils/.hidden/multable.ini"_s, named(u"Hidden"_s));
    dir.write(u"sys/pupils/two words/multable.ini"_s, named(u"Spaced"_s));
    dir.write(u"sys/pupils/notes.txt"_s, "mine");
    QDir().mkpath(dir.path(u"sys/pupils/empty"_s));
    QDir().mkpath(dir.path(u"sys/pupils/folder-of-mine"_s));
    dir.write(u"sys/pupils/folder-of-mine/photo.jpg"_s, "x");
    QVERIFY(QFile::link(dir.path(u"sys/pupils/anna"_s), dir.path(u"sys/pupils/link"_s)));
    PupilList &list = folder.read();
    QCOMPARE(list.names(), (QStringList{u"Anna"_s, u"ANNA (anna-2)"_s, u"ben"_s, u"tom"_s}));
}

void tst_PupilList::beforeThereWerePupils()
{
    Folder folder;
    const AppDirFixture &dir = folder.dir;
    // The first name has to be set before load, since with no pupils folder it becomes the only
    // pupil, with sys/ as its folder.
    folder.list.setFirstName(u"Pupil 1"_s);
    PupilList &list = folder.read();
    QVERIFY(!list.hasFolders());
    QCOMPARE(list.names(), QStringList{u"Pupil 1"_s});
    QCOMPARE(list.pupils().first().folder, u"sys/"_s);
}

void tst_PupilList::addRenameRemove()
{
    Folder folder;
    const AppDirFixture &dir = folder.dir;
    dir.write(u"sys/pupils/anna/multable.ini"_s, named(u"Anna"_s) + "[CHRONO]\r\nTimer1=9\r\n");
    PupilList &list = folder.read();

    // add makes the folder from the name and writes an empty choices file.
    const PupilList::Change added = list.add(u"Ben"_s);
    QVERIFY(!added.failure);
    QCOMPARE(added.pupil->folder, u"sys/pupils/ben/"_s);
    QCOMPARE(dir.read(u"sys/pupils/ben/choices.txt"_s), QByteArray());
    QCOMPARE(list.names(), (QStringList{u"Anna"_s, u"Ben"_s}));

    // Renaming keeps the folder and rewrites only the name, so the other keys in the settings file
    // survive.
    const PupilList::Change renamed = list.rename(*list.find(u"Anna"_s), u"Annabel"_s);
    QCOMPARE(renamed.pupil->folder, u"sys/pupils/anna/"_s);
    QCOMPARE(list.names(), (QStringList{u"Annabel"_s, u"Ben"_s}));
    QVERIFY(dir.read(u"sys/pupils/anna/multable.ini"_s).contains("Timer1=9"));

    QVERIFY(!list.remove(*list.find(u"Ben"_s)).failure);
    QVERIFY(!dir.exists(u"sys/pupils/ben"_s));
    QCOMPARE(list.names(), QStringList{u"Annabel"_s});
}

void tst_PupilList::addsSafelyWhateverTheName()
{
    Folder folder;
    const AppDirFixture &dir = folder.dir;
    dir.write(u"sys/pupils/anna/multable.ini"_s, named(u"Anna"_s));
    PupilList &list = folder.read();
    // "../../evil" becomes evil. "anna" becomes anna-2 because anna is taken. The name without
    // Latin letters becomes pupil and ".." becomes pupil-2. CON becomes con-2. Each name is kept
    // as typed for display.
    for (const QString &name : {u"../../evil"_s, u"anna"_s, u"\u674e\u96f7"_s, u".."_s, u"CON"_s})
        QVERIFY2(list.add(name).pupil, qPrintable(name));
    QCOMPARE(QDir(dir.path(u"sys/pupils"_s)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             (QStringList{u"anna"_s, u"anna-2"_s, u"con-2"_s, u"evil"_s, u"pupil"_s, u"pupil-2"_s}));
    // Nothing is created outside sys/pupils.
    QVERIFY(!dir.exists(u"evil"_s));
    list.load();
    QVERIFY(list.names().contains(u"\u674e\u96f7"_s));
    QVERIFY(list.names().contains(u"../../evil"_s));
}

void tst_PupilList::keepsTheLastPupil()
{
    Folder folder;
    const AppDirFixture &dir = folder.dir;
    dir.write(u"sys/pupils/anna/multable.ini"_s, named(u"Anna"_s));
    PupilList &list = folder.read();
    // Removing the only pupil is refused, so its files and the list stay as they were.
    list.remove(list.pupils().first());
    QVERIFY(dir.exists(u"sys/pupils/anna/multable.ini"_s));
    QCOMPARE(list.names(), QStringList{u"Anna"_s});
}

// What the user put in a pupil's folder stays, and the folder with it; it
// is no pupil's any more.
void tst_PupilList::removesOnlyThePupilsFiles()
{
    Folder folder;
    const AppDirFixture &dir = folder.dir;
    dir.write(u"sys/pupils/anna/multable.ini"_s, named(u"Anna"_s));
    // ben gets the program's three files, a leftover with the program's save suffix and a drawing
    // of the user's. Only multable.ini gets a real name.
    for (const char *file : {"multable.ini", "choices.txt", "history.txt", "history.txt.numerillo-save-Ab12Cd", "drawing.png"})
        dir.write(u"sys/pupils/ben/"_s + QString::fromLatin1(file), file == QByteArrayView("multable.ini") ? named(u"Ben"_s) : "x");
    PupilList &list = folder.read();
    QVERIFY(!list.remove(*list.find(u"Ben"_s)).failure);
    // After removal only the drawing is left, and the folder stays with it. ben is no longer
    // listed, because none of the program's files remain.
    QCOMPARE(QDir(dir.path(u"sys/pupils/ben"_s)).entryList(QDir::Files), QStringList{u"drawing.png"_s});
    QCOMPARE(list.names(), QStringList{u"Anna"_s});
}

void tst_PupilList::countsTheAnswersToGo()
{
    Folder folder;
    const AppDirFixture &dir = folder.dir;
    // A header, two good answers and a damaged line between them. The count of 2 leaves out both
    // the header and the damaged line.
    dir.write(u"sys/pupils/anna/history.txt"_s,
              "date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms\r\n"
              "2026-03-14\t16:05:09\t7\t8\tx\t56\tright\t1830\r\n"
              "damaged line\r\n"
              "2026-03-14\t16:05:12\t7\t8\t\xf7\t8\twrong\t2200\r\n");
    dir.write(u"sys/pupils/ben/multable.ini"_s, named(u"Ben"_s));
    PupilList &list = folder.read();
    QCOMPARE(list.answerCount(*list.find(u"anna"_s)), 2);
    // A pupil with no history file counts 0.
    QCOMPARE(list.answerCount(*list.find(u"Ben"_s)), 0);
}

void tst_PupilList::cannotAddInAReadOnlyFolder()
{
    Folder folder;
    const AppDirFixture &dir = folder.dir;
    dir.write(u"sys/pupils/anna/multable.ini"_s, named(u"Anna"_s));
    PupilList &list = folder.read();
    // The pupils folder is made read-only so that add cannot create a folder.
    QFile::setPermissions(dir.path(u"sys/pupils"_s), QFile::ReadOwner | QFile::ExeOwner);
    PupilList::Change change;
    {
        PermissionChecks checked;
        change = list.add(u"Ben"_s);
    }
    // Write access comes back before the checks, because a failing check would otherwise leave the
    // folder read-only.
    QFile::setPermissions(dir.path(u"sys/pupils"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!change.pupil);
    QVERIFY(change.failure);
    QCOMPARE(change.failure->kind, FileProblem::Kind::CannotCreate);
    // A failed add leaves the list as it was, with no half-added pupil.
    QCOMPARE(list.names(), QStringList{u"Anna"_s});
}

QTEST_GUILESS_MAIN(tst_PupilList)
#include "tst_PupilList.moc"
