// Where the program reads its delivered files and keeps what it writes.

#include "AppDirFixture.h"
#include "PermissionChecks.h"
#include "TemporaryHome.h"
#include "files/DataPlace.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_DataPlace : public QObject
{
    Q_OBJECT

private slots:
    void writableProgramFolderKeepsItsData();
    void readOnlyProgramFolderKeepsNothing();
    void namedFolderKeepsTheData();
    void installedProgramReadsItsSharedFolder();
    void readsTheKeptCopyFirst_data();
    void readsTheKeptCopyFirst();
};

// When the program folder can be written, decide keeps everything there: delivered and kept are
// the same path, and keptApart is false.
void tst_DataPlace::writableProgramFolderKeepsItsData()
{
    AppDirFixture dir;
    const DataPlace place = DataPlace::decide(dir.path());
    QCOMPARE(place.delivered(), dir.path());
    QCOMPARE(place.kept(), dir.path());
    QVERIFY(!place.keptApart());
    QCOMPARE(place.writable(u"sys/multable.ini"_s), dir.path(u"sys/multable.ini"_s));
}

void tst_DataPlace::readOnlyProgramFolderKeepsNothing()
{
    TemporaryHome home;
    AppDirFixture dir;
    // Only sys is made read-only, with owner read and execute. That is enough for decide to choose
    // the home data folder for what it writes.
    QFile::setPermissions(dir.path(u"sys"_s), QFile::ReadOwner | QFile::ExeOwner);
    PermissionChecks checked;
    const DataPlace place = DataPlace::decide(dir.path());
    // Write permission is restored right after decide. The place is already fixed by then, and the
    // checks below only compare paths.
    QFile::setPermissions(dir.path(u"sys"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(place.delivered(), dir.path());
    QCOMPARE(place.kept(), home.dataFolder());
    // The kept folder must lie under the temporary home's .local/share, the XDG data location, so
    // nothing lands in the real home.
    QVERIFY(place.kept().startsWith(home.path() + u"/.local/share/"_s));
    QVERIFY(place.writable(u"sys/multable.ini"_s).startsWith(home.path()));
}

void tst_DataPlace::namedFolderKeepsTheData()
{
    AppDirFixture dir;
    AppDirFixture elsewhere;
    // A folder given by name takes the place of the decision. kept() returns it with a trailing
    // slash and keeps the space in the name as it is.
    const DataPlace place = DataPlace::decide(dir.path(), elsewhere.path(u"class 3b"_s));
    QCOMPARE(place.delivered(), dir.path());
    QCOMPARE(place.kept(), elsewhere.path(u"class 3b/"_s));
}

// Installed, the program lies in bin/ and its files in share/numerillo/.
void tst_DataPlace::installedProgramReadsItsSharedFolder()
{
    TemporaryHome home;
    AppDirFixture root;
    // Only usr/bin is created. decide must go from there to the sibling usr/share/numerillo, where
    // a delivered file lies.
    QDir().mkpath(root.path(u"usr/bin"_s));
    root.write(u"usr/share/numerillo/sys/en.lng"_s, "[FStart]\r\n");
    const DataPlace place = DataPlace::decide(root.path(u"usr/bin"_s));
    // Both sides are compared as canonical paths, because delivered() may reach the share folder
    // through bin/.. or through a symbolic link to the temporary folder.
    QCOMPARE(QDir(place.delivered()).canonicalPath(), QDir(root.path(u"usr/share/numerillo"_s)).canonicalPath());
    QCOMPARE(place.kept(), home.dataFolder());
}

void tst_DataPlace::readsTheKeptCopyFirst_data()
{
    QTest::addColumn<QStringList>("delivered");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");

    QTest::newRow("only delivered") << QStringList{u"sys/en.lng"_s} << QStringList{} << u"sys/en.lng"_s
                                    << u"delivered/sys/en.lng"_s;
    // When the same name lies in both folders, the kept copy wins.
    QTest::newRow("kept copy first") << QStringList{u"sys/en.lng"_s} << QStringList{u"sys/en.lng"_s}
                                     << u"sys/en.lng"_s << u"kept/sys/en.lng"_s;
    // A file that exists only in kept is found there, with no delivered counterpart needed.
    QTest::newRow("a language of the user's own") << QStringList{u"sys/en.lng"_s} << QStringList{u"sys/New.lng"_s}
                                                  << u"sys/New.lng"_s << u"kept/sys/New.lng"_s;
    // Lookup ignores letter case: asking for default.wav finds Default.WAV and returns the name as
    // it lies on disk.
    QTest::newRow("letter case aside") << QStringList{u"Default.WAV"_s} << QStringList{} << u"default.wav"_s
                                       << u"delivered/Default.WAV"_s;
    // A file found nowhere still resolves to its delivered path, so the caller always gets a path
    // rather than an empty string.
    QTest::newRow("missing everywhere") << QStringList{} << QStringList{} << u"sys/de.lng"_s
                                        << u"delivered/sys/de.lng"_s;
}

void tst_DataPlace::readsTheKeptCopyFirst()
{
    QFETCH(QStringList, delivered);
    QFETCH(QStringList, kept);
    QFETCH(QString, asked);
    QFETCH(QString, found);
    AppDirFixture root;
    // Delivered files hold "x" and kept ones "y". Only paths are compared, so the contents just
    // need to exist.
    for (const QString &file : delivered)
        root.write(u"delivered/"_s + file, "x");
    for (const QString &file : kept)
        root.write(u"kept/"_s + file, "y");
    // The place is built from two folders directly, not through decide, so keptApart must be true.
    const DataPlace place(root.path(u"delivered"_s), root.path(u"kept"_s));
    QVERIFY(place.keptApart());
    QCOMPARE(place.readable(asked), root.path(found));
    // Whatever is asked, writes go under kept/. Only that prefix is checked, since the test fixes
    // where writes go, not the name chosen inside the folder.
    QCOMPARE(place.writable(asked).left(root.path(u"kept/"_s).size()), root.path(u"kept/"_s));
}

QTEST_GUILESS_MAIN(tst_DataPlace)
#include "tst_DataPlace.moc"
