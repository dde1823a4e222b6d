#include "AppDirFixture.h"
#include "DiskFull.h"
#include "PermissionChecks.h"
#include "files/InPlaceSave.h"
#include "files/SafeFile.h"
#include "files/TextLines.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cstring>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// A file in memory whose program a kill stops after a number of steps. As
// the system does, a write is cut only between two pages, each page a step;
// a cut and a sync are a step each. After the kill nothing changes.
class KilledFile : public InPlaceSave::File
{
public:
    KilledFile(const QByteArray &bytes, int steps)
        : bytes(bytes)
        , m_stepsLeft(steps)
    {
    }

    qint64 size() override { return bytes.size(); }
    QByteArray readAt(qint64 offset, qint64 length) override { return bytes.mid(offset, length); }
    bool writeAt(qint64 offset, QByteArrayView written) override
    {
        for (qint64 done = 0; done < written.size();) {
            if (!step())
                return false;
            const qint64 at = offset + done;
            const qint64 chunk = std::min(written.size() - done, InPlaceSave::PageSize - at % InPlaceSave::PageSize);
            if (bytes.size() < at + chunk)
                bytes.append(QByteArray(at + chunk - bytes.size(), '\0'));
            std::memcpy(bytes.data() + at, written.data() + done, chunk);
            done += chunk;
        }
        return true;
    }
    bool truncate(qint64 size) override
    {
        if (!step())
            return false;
        if (size < bytes.size())
            bytes.truncate(size);
        else
            bytes.append(QByteArray(size - bytes.size(), '\0'));
        return true;
    }
    bool sync() override { return step(); }

    QByteArray bytes;
    bool killed = false;

private:
    bool step()
    {
        killed = killed || m_stepsLeft == 0;
        --m_stepsLeft;
        return !killed;
    }

    int m_stepsLeft;
};

constexpr int NoKill = 1000000;

QByteArray settingsText(int sections, int factor = 7)
{
    QByteArray text;
    for (int i = 0; i < sections; ++i)
        text += "[SECTION" + QByteArray::number(i) + "]\r\nKey=" + QByteArray::number(i * factor) + "\r\n";
    return text;
}

// What a save from `from` to `to` leaves when killed after `steps` steps.
QByteArray killedSave(const QByteArray &from, const QByteArray &to, int steps)
{
    KilledFile file(from, steps);
    InPlaceSave::save(file, to);
    return file.bytes;
}

QByteArray contentsOf(const QByteArray &bytes)
{
    KilledFile file(bytes, NoKill);
    return InPlaceSave::contents(file, SafeFile::MaxReadSize);
}

} // namespace

class tst_SafeFile : public QObject
{
    Q_OBJECT

private slots:
    void writesInPlaceInAReadOnlyFolder_data();
    void writesInPlaceInAReadOnlyFolder();
    void leavesSpecialFilesAlone_data();
    void leavesSpecialFilesAlone();
    void inPlaceSaveKilledAtAnyStep_data();
    void inPlaceSaveKilledAtAnyStep();
    void interruptedSaveOnDisk_data();
    void interruptedSaveOnDisk();
    void removesOnlyItsOwnLeftovers();
};

void tst_SafeFile::writesInPlaceInAReadOnlyFolder_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<SafeFile::Result>("result");
    QTest::addColumn<QByteArray>("after");

    const QByteArray longer(100, 'n');
    QTest::newRow("shorter") << QByteArray("new") << false << SafeFile::Result::Written << QByteArray("new");
    QTest::newRow("longer") << longer << false << SafeFile::Result::Written << longer;
    QTest::newRow("longer on a full disk")
        << longer << true << SafeFile::Result::CannotWrite << QByteArray("old contents");
}

void tst_SafeFile::writesInPlaceInAReadOnlyFolder()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, diskFull);
    QFETCH(SafeFile::Result, result);
    QFETCH(QByteArray, after);
    AppDirFixture dir;
    const QByteArray old("old contents");
    dir.write(u"sys/list.txt"_s, old);
    const QByteArray folder = QFile::encodeName(dir.path(u"sys"_s));
    QCOMPARE(chmod(folder.constData(), 0555), 0);
    {
        PermissionChecks checks;
        // The disk has room for the old contents only.
        std::optional<DiskFull> full;
        if (diskFull)
            full.emplace(old.size());
        QCOMPARE(SafeFile::write(dir.path(u"sys/list.txt"_s), bytes), result);
        QCOMPARE(SafeFile::write(dir.path(u"sys/new.txt"_s), bytes), SafeFile::Result::CannotCreate);
    }
    chmod(folder.constData(), 0755);
    QCOMPARE(dir.read(u"sys/list.txt"_s), after);
    QVERIFY(!dir.exists(u"sys/new.txt"_s));
}

void tst_SafeFile::leavesSpecialFilesAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("link to nowhere") << "nowhere";
    QTest::newRow("folder") << "folder";
}

// Nothing blocks, nothing grows without end, and nothing is put in their
// place.
void tst_SafeFile::leavesSpecialFilesAlone()
{
    QFETCH(QString, kind);
    AppDirFixture dir;
    const QString path = dir.path(u"sys/file.txt"_s);
    if (kind == u"pipe"_s)
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else if (kind == u"folder"_s)
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(QFile::link(kind == u"zero"_s ? u"/dev/zero"_s : dir.path(u"nowhere"_s), path));

    QVERIFY(!SafeFile::read(path));
    QCOMPARE(SafeFile::write(path, "text"), SafeFile::Result::CannotCreate);
    QVERIFY(!QFileInfo(path).isFile());
    QVERIFY(!dir.exists(u"nowhere"_s));
}

void tst_SafeFile::inPlaceSaveKilledAtAnyStep_data()
{
    QTest::addColumn<QByteArray>("before"); // the file as the save finds it
    QTest::addColumn<QByteArray>("after");
    const QByteArray two = settingsText(2);
    // Cut after the new bytes, the old way left a doubled section.
    QTest::newRow("shorter") << QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n") << QByteArray("[B]\r\ny=3\r\n");
    QTest::newRow("longer") << QByteArray("[B]\r\ny=3\r\n") << QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    QTest::newRow("same length") << QByteArray("3\r\n7\r\n") << QByteArray("4\r\n9\r\n");
    QTest::newRow("pages each, shorter") << settingsText(600) << settingsText(350, 9);
    QTest::newRow("pages each, longer") << settingsText(350, 9) << settingsText(600);
    QTest::newRow("from empty") << QByteArray() << two;
    QTest::newRow("to empty") << two << QByteArray();
    // The record of 400 sections takes three pages.
    QTest::newRow("over a record cut short") << killedSave(settingsText(200), settingsText(400), 1) << two;
    QTest::newRow("over a whole record") << killedSave(settingsText(200), settingsText(400), 5) << two;
}

// Whatever the moment of the kill, the file reads as its old contents or as
// its new ones; the next save or append leaves it holding just that.
void tst_SafeFile::inPlaceSaveKilledAtAnyStep()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QByteArray old = contentsOf(before);
    QSet<QByteArray> seen;
    for (int steps = 0;; ++steps) {
        KilledFile file(before, steps);
        const bool saved = InPlaceSave::save(file, after);
        const QByteArray read = contentsOf(file.bytes);
        QVERIFY2(read == old || read == after, qPrintable(u"killed after %1 steps"_s.arg(steps)));
        seen << read;
        if (!file.killed) {
            QVERIFY(saved);
            QCOMPARE(file.bytes, after);
            break;
        }
        KilledFile next(file.bytes, NoKill);
        QVERIFY(InPlaceSave::finishInterrupted(next));
        QCOMPARE(next.bytes, read);
    }
    QCOMPARE(seen.size(), old == after ? 1 : 2);
}

void tst_SafeFile::interruptedSaveOnDisk_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("readsNew");
    // The record takes two pages, and so do the new contents.
    QTest::newRow("record cut short") << 1 << false;
    QTest::newRow("record whole, new contents begun") << 4 << true;
}

// The readers and the appender of the program's files see the contents, not
// the record.
void tst_SafeFile::interruptedSaveOnDisk()
{
    QFETCH(int, steps);
    QFETCH(bool, readsNew);
    const QByteArray old = "old\r\nlist\r\n";
    const QByteArray fresh = settingsText(300);
    const QByteArray reads = readsNew ? fresh : old;
    AppDirFixture dir;
    const QString path = dir.path(u"sys/list.txt"_s);
    dir.write(u"sys/list.txt"_s, killedSave(old, fresh, steps));
    QCOMPARE_NE(dir.read(u"sys/list.txt"_s), reads);

    QCOMPARE(SafeFile::read(path), reads);
    QCOMPARE(TextLines::read(path), TextLines::split(QString::fromLatin1(reads)));
    bool whole = false;
    QCOMPARE(SafeFile::readEnd(path, 4, &whole), reads.right(4));
    QVERIFY(!whole);
    const auto lastByte = [](std::optional<char> last) { return QByteArray(1, last.value_or('-')) + "+"; };
    QCOMPARE(SafeFile::append(path, lastByte), SafeFile::Result::Written);
    QCOMPARE(dir.read(u"sys/list.txt"_s), reads + "\n+");
}

// Only the names the writer makes for its temporary files: a person's
// backup copies look alike and stay.
void tst_SafeFile::removesOnlyItsOwnLeftovers()
{
    AppDirFixture dir;
    const QStringList leftovers{SafeFile::temporaryName(u"multable.ini"_s), SafeFile::temporaryName(u"x"_s)};
    const QStringList kept{u"multable.ini.backup"_s, u"choices.txt.Backup"_s, u"Sound1.txt.june24"_s,
                           u"history.txt.Ab12Cd"_s, u".numerillo-save-Ab12Cd"_s,
                           SafeFile::temporaryName(u"a"_s) + u"7"_s};
    for (const QString &name : leftovers + kept)
        dir.write(u"saved/"_s + name, "x");
    SafeFile::removeLeftovers(dir.path(u"saved"_s));
    const QStringList left = QDir(dir.path(u"saved"_s)).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(QSet<QString>(left.begin(), left.end()), QSet<QString>(kept.begin(), kept.end()));
}

QTEST_GUILESS_MAIN(tst_SafeFile)
#include "tst_SafeFile.moc"
