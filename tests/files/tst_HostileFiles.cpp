// What the pupil gets when the program's files are damaged, special or on a
// disk that fails: a message, the old file whole, and the program going on.

#include "DiskFull.h"
#include "PermissionChecks.h"
#include "SoundProgram.h"
#include "WindowControls.h"
#include "app/TFStart.h"
#include "drill/TFCalculator.h"
#include "files/Cp1252.h"
#include "files/ProfileFile.h"
#include "help/HelpPanel.h"
#include "lang/LanguageCode.h"
#include "sound/TFAudio.h"
#include "sound/TFSound.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Steps are cumulative: each one does everything the steps before it do, and Create stops before
// start() is called.
enum class Step { Create, Start, OpenDrill, OpenOptions, OpenEditor };

// Runs a drill from the start button and closes it at once.
void runDrill(WindowSet &windows)
{
    // The timer is queued before the click because the click does not return until the drill
    // window closes. The zero-delay timer fires inside that window's own loop and accepts it.
    QTimer::singleShot(0, windows.FCalculator, [&windows] { windows.FCalculator->accept(); });
    QTest::mouseClick(control<QPushButton>(windows.FStart, u"BitBtn2"_s), Qt::LeftButton);
}

// Starts the program and takes it as far as the step.
void runTo(SoundProgram &program, Step step)
{
    // Only files read while the windows are created are touched at this point; anything read at
    // start comes later.
    program.create();
    if (step == Step::Create)
        return;
    program.start();
    WindowSet &windows = *program.windows;
    switch (step) {
    // Create is listed so that the switch covers every enumerator; the early return means it is
    // never reached here.
    case Step::Create:
    case Step::Start:
        break;
    case Step::OpenDrill:
        runDrill(windows);
        break;
    case Step::OpenOptions:
        windows.FSound->show();
        break;
    case Step::OpenEditor:
        windows.FAudio->show();
        break;
    }
}

void quit(SoundProgram &program)
{
    QTest::mouseClick(control<QPushButton>(program.windows->FStart, u"BitBtn1"_s), Qt::LeftButton);
    // hasQuit confirms that the quit path ran, which is where the choices and settings files are
    // written.
    QVERIFY(program.windows->FStart->hasQuit());
}

QString native(const SoundProgram &program, const QString &relative)
{
    // Messages name files with native separators, so expected texts are built the same way.
    return QDir::toNativeSeparators(program.dir.path(relative));
}

// Clicks the file of the editor's browser that has the given name.
void associate(TFAudio *editor, const QString &fileName)
{
    // BitBtn1 fills the browser list. The name must match exactly one entry, which is made current
    // before BitBtn4 takes it.
    QTest::mouseClick(control<QPushButton>(editor, u"BitBtn1"_s), Qt::LeftButton);
    auto *files = control<QListWidget>(editor, u"FileListBox1"_s);
    const QList<QListWidgetItem *> items = files->findItems(fileName, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    files->setCurrentItem(items.first());
    QTest::mouseClick(control<QPushButton>(editor, u"BitBtn4"_s), Qt::LeftButton);
}

const QString Settings = u"sys/multable.ini"_s;
const QString Choices = u"sys/choices.txt"_s;
// The files of the folder's one pupil once the program has started: its
// texts name no first pupil, so the folder is "pupil".
const QString PupilFolder = u"sys/pupils/pupil/"_s;
const QString PupilChoices = PupilFolder + u"choices.txt"_s;
const QString PupilSettings = PupilFolder + u"multable.ini"_s;
const QString SoundSet = u"sys/Sound2.txt"_s;
// Titles of the sound sequences; the tests read them back from the option window's radio buttons.
const QString Titles = u"sys/SoundStr.txt"_s;

} // namespace

class tst_HostileFiles : public QObject
{
    Q_OBJECT

private slots:
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();
    void failedWritesKeepTheOldFile_data();
    void failedWritesKeepTheOldFile();
    void readOnlyFolderWithWritableFiles();
    void editedFilesReadBack_data();
    void editedFilesReadBack();
    void languageCodes_data();
    void languageCodes();
    void languageFilesInAnyLetterCase();
    void namesOutsideWindows1252_data();
    void namesOutsideWindows1252();
    void soundCheckWritesOnlyRepairs();
    void unreadableSetIsReportedOncePerRun();
    void longFileContentIsCutInMessages();
    void leftoversOfInterruptedSavesAreRemoved();
};

void tst_HostileFiles::specialFilesAreRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("special");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QStringList>("messages"); // %1 is the file

    // The sound set's reset message. It comes second of three, after the failed read and before
    // the failed attempt to write defaults back.
    const QString problem = u"Problem: file(s) not found! Please edit sequence \"Sound 2\" now.\r\n"
                            "This sequence has been reset to sound defaults."_s;
    // Each file is tried both as a FIFO, whose plain read would block waiting for a writer, and as
    // a link to /dev/zero, which never ends.
    for (const QString special : {u"pipe"_s, u"link to /dev/zero"_s}) {
        const auto row = [&](const QString &file) -> QTestData & {
            return QTest::addRow("%s, %s", qPrintable(file), qPrintable(special)) << file << special;
        };
        // The settings file is read during creation, so Create is far enough; when it can't be
        // read, the program asks for a reinstall.
        row(Settings) << Step::Create << QStringList{u"Initiation file not found !\nPlease re-install Numerillo"_s};
        row(Choices) << Step::Start << QStringList{u"Cannot open file %1"_s};
        // An unusable language file brings no message; the editor falls back to its own label
        // text, checked below.
        row(u"sys/en.lng"_s) << Step::OpenEditor << QStringList();
        row(u"sys/enOpSel.txt"_s) << Step::OpenDrill << QStringList{u"Cannot open file %1"_s};
        row(u"sys/en-soundevents.txt"_s) << Step::OpenEditor << QStringList{u"Cannot open file %1"_s};
        // Unusable titles are silent too, and the options keep the caption "Sound 2".
        row(Titles) << Step::OpenOptions << QStringList();
        // The set is read at start. After the reset, writing defaults back fails on the special
        // file as well, so three messages come in this order.
        row(SoundSet) << Step::Start
                      << QStringList{u"Cannot open file %1"_s, problem, u"Cannot create file %1"_s};
    }
}

// Neither hangs the program nor is replaced: the file's usual message, and
// the program goes on.
void tst_HostileFiles::specialFilesAreRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, special);
    QFETCH(Step, step);
    QFETCH(QStringList, messages);
    SoundProgram program(2);
    // A valid operator list is written first, so that in the rows about other files, opening the
    // drill reads it without a message.
    program.dir.write(u"sys/enOpSel.txt"_s, "Times\r\nShare\r\nBoth\r\nAny\r\n");
    const QString path = program.dir.path(file);
    // The ordinary file is removed so that the special one can take its name.
    program.dir.remove(file);
    if (special == u"pipe"_s)
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else
        QVERIFY(QFile::link(u"/dev/zero"_s, path));

    // runTo must come back. A read that blocked on the pipe or kept reading /dev/zero would hang
    // the test here.
    runTo(program, step);

    // %1 in each expected message becomes the file's native path.
    messages.replaceInStrings(u"%1"_s, native(program, file));
    QCOMPARE(program.recorder.messages, messages);
    const QFileInfo info(path);
    // The special file must still be there afterwards: the pipe is not replaced by a regular file,
    // and the link is not replaced by a copy.
    QVERIFY(special == u"pipe"_s ? info.isFile() == false && info.exists() : info.isSymLink());
    // With the language file unusable, Label2 falls back to " (1)".
    if (step == Step::OpenEditor && file.endsWith(u".lng"_s))
        QCOMPARE(control<QLabel>(program.windows->FAudio, u"Label2"_s)->text(), u" (1)"_s);
    if (file == Titles)
        QCOMPARE(control<QRadioButton>(program.windows->FSound, u"Choice2"_s)->text(), u"Sound 2"_s);
}

void tst_HostileFiles::failedWritesKeepTheOldFile_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QStringList>("files");

    // Quitting writes three files: the pupil's choices and settings, and the shared settings. Each
    // write must fail and leave its file as it was.
    QTest::newRow("quit") << "quit" << QStringList{PupilChoices, PupilSettings, Settings};
    // The sound check writes a set only when it repairs it, so a sound file is deleted below to
    // force that write.
    QTest::newRow("sound check repairing a set") << "sound check" << QStringList{SoundSet};
    QTest::newRow("editor saving a set and the titles") << "editor" << QStringList{SoundSet, Titles};
}

// A write that fails after the file was opened, as on a full disk.
void tst_HostileFiles::failedWritesKeepTheOldFile()
{
    QFETCH(QString, writer);
    QFETCH(QStringList, files);
    SoundProgram program(2);
    program.dir.write(Choices, "3\r\n5\r\n");
    runTo(program, Step::Start);
    QHash<QString, QByteArray> before;
    for (const QString &file : files)
        before[file] = program.dir.read(file);
    TFSound *options = program.windows->FSound;

    {
        // Writes inside this block fail after the file is opened. The scope ends before the files
        // are read back and compared.
        DiskFull full;
        if (writer == u"quit"_s) {
            // Ticking every table makes the choices differ from the "3" and "5" written before
            // start, so quitting has something new to save.
            program.windows->FStart->BitBtn3Click(); // all twelve tables
            quit(program);
        } else if (writer == u"sound check"_s) {
            // Switching away from sequence 2 and back makes it be checked again, now with a
            // missing file to repair.
            program.dir.remove(u"sounds/s2-4.wav"_s);
            options->selectSequence(0);
            options->selectSequence(2);
        } else {
            options->show();
            TFAudio *editor = program.windows->FAudio;
            editor->show();
            // Renaming the sequence through Edit1 and Edit1Exit changes the titles, associating a
            // sound changes the set, and BitBtn2 saves both.
            control<QLineEdit>(editor, u"Edit1"_s)->setText(u"Bells"_s);
            editor->Edit1Exit();
            associate(editor, u"s5-1.wav"_s);
            QTest::mouseClick(control<QPushButton>(editor, u"BitBtn2"_s), Qt::LeftButton);
        }
    }

    // Each file gets its own message, in the row's order, and its bytes must equal what was there
    // before the failed write.
    QStringList expected;
    for (const QString &file : files) {
        expected << u"Unable to write to "_s + native(program, file);
        QCOMPARE(program.dir.read(file), before[file]);
    }
    QCOMPARE(program.recorder.messages, expected);
}

// Shared school machines: the folders are read-only, their files the pupil's.
void tst_HostileFiles::readOnlyFolderWithWritableFiles()
{
    SoundProgram program(2);
    program.dir.write(Choices, "3\r\n");
    runTo(program, Step::Start);
    const QByteArray folder = QFile::encodeName(program.dir.path(u"sys"_s));
    const QByteArray pupilFolder = QFile::encodeName(program.dir.path(PupilFolder));
    // Both folders lose write permission while the files inside keep theirs, so saving must
    // rewrite the files in place rather than create new ones beside them.
    QCOMPARE(chmod(folder.constData(), 0555), 0);
    QCOMPARE(chmod(pupilFolder.constData(), 0555), 0);
    {
        PermissionChecks checks;
        // Confirms the setup before anything is saved: a new file really can't be created in the
        // pupil's folder.
        QVERIFY2(!QFile(program.dir.path(PupilFolder + u"new.txt"_s)).open(QIODevice::WriteOnly),
                 "the folder must refuse new files");
        program.windows->FStart->BitBtn3Click();
        quit(program);
    }
    chmod(pupilFolder.constData(), 0755);
    chmod(folder.constData(), 0755);

    QCOMPARE(program.recorder.messages, QStringList());
    // BitBtn3 ticked all twelve tables, so the saved choices list 1 to 12, each ending in CR LF.
    QCOMPARE(program.dir.read(PupilChoices), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n");
    // Values other than the choices were saved as well, into both the pupil's settings and the
    // shared settings.
    QCOMPARE(ProfileFile(program.dir.path(PupilSettings)).readInteger(u"CHRONO"_s, u"Timer1"_s, 0), 3);
    QCOMPARE(ProfileFile(program.dir.path(Settings)).readInteger(u"SON"_s, u"Bouton"_s, 0), 2);
}

void tst_HostileFiles::editedFilesReadBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");

    // Files edited by hand may start with a UTF-8 byte-order mark, so each row puts one before
    // otherwise valid content.
    const QByteArray mark("\xEF\xBB\xBF");
    QTest::newRow("byte-order mark, choice of tables") << Choices << mark + "2\r\n7\r\n";
    QTest::newRow("byte-order mark, operator list") << u"sys/enOpSel.txt"_s << mark + "Times\r\nShare\r\nBoth\r\nAny\r\n";
    QTest::newRow("byte-order mark, event titles") << u"sys/en-soundevents.txt"_s << mark + "Hello (1)\r\n";
    QTest::newRow("byte-order mark, sound set") << SoundSet << mark + SoundProgram::setFile(2);
    QTest::newRow("byte-order mark, titles") << Titles << mark + "Quiet\r\nFirst\r\nBells\r\n";
    // The settings file's last line ends in a bare CR, with no LF after it.
    QTest::newRow("settings ending with a lone CR")
        << Settings << QByteArray("[SON]\r\nBouton=2\r\n[GLOBAL]\r\nLanguage=en\r");
}

void tst_HostileFiles::editedFilesReadBack()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    SoundProgram program(2);
    program.dir.write(file, bytes);
    // OpenDrill reads the choices and the operator list. Showing and hiding the options and the
    // editor below covers the remaining files.
    runTo(program, Step::OpenDrill);
    WindowSet &windows = *program.windows;
    windows.FSound->show();
    windows.FSound->hide();
    windows.FAudio->show();
    windows.FAudio->hide();

    QCOMPARE(program.recorder.messages, QStringList());
    if (file == Choices) {
        QVERIFY(control<QCheckBox>(windows.FStart, u"CheckBox2"_s)->isChecked());
        QVERIFY(control<QCheckBox>(windows.FStart, u"CheckBox7"_s)->isChecked());
    } else if (file.endsWith(u"OpSel.txt"_s)) {
        QCOMPARE(control<QComboBox>(windows.FCalculator, u"OpSel"_s)->itemText(0), u"Times"_s);
    } else if (file.endsWith(u"soundevents.txt"_s)) {
        QCOMPARE(control<QRadioButton>(windows.FAudio, u"Event1"_s)->text(), u"Hello (1)"_s);
    } else if (file == SoundSet) {
        // Every entry was found: the set was not repaired.
        QCOMPARE(windows.sounds.sequence.entry(0), program.sequenceLine(2, 1));
        // No repair was made, so the file keeps its mark and all its other bytes.
        QCOMPARE(program.dir.read(file), bytes);
    } else if (file == Titles) {
        QCOMPARE(control<QRadioButton>(windows.FSound, u"Choice0"_s)->text(), u"Quiet"_s);
    } else {
        // A change to save, so quitting rewrites the settings. The original bytes, lone CR
        // included, must remain at the start of the file.
        windows.FStart->setSmallestMultiplicator(4);
        quit(program);
        const ProfileFile settings(program.dir.path(Settings));
        QCOMPARE(settings.readString(u"GLOBAL"_s, u"Language"_s), u"en"_s);
        // The smallest multiplicator set above is saved as Range in the pupil's settings, not in
        // the shared file.
        QCOMPARE(ProfileFile(program.dir.path(PupilSettings)).readInteger(u"GLOBAL"_s, u"Range"_s, 0), 4);
        QVERIFY(program.dir.read(Settings).startsWith(bytes));
    }
}

void tst_HostileFiles::languageCodes_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("choose"); // a menu item, or none
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("written");

    // The code the program picks when none is stored comes from the system locale, so these rows
    // hold on any machine.
    const QString system = LanguageCode::atStartup({}, QLocale::system().language());
    QTest::newRow("a path") << QByteArray("../../zz") << "" << system << QByteArray("../../zz");
    QTest::newRow("a blank in quotes") << QByteArray("\" fr\"") << "" << system << QByteArray("\" fr\"");
    // Choosing the Fr menu item replaces the stored text, so fr is both used and written.
    QTest::newRow("a path, then a choice") << QByteArray("../../zz") << "Fr" << "fr" << QByteArray("fr");
    // Nine letters are not taken as a code, while an upper-case two-letter code is used and
    // written back exactly as stored.
    QTest::newRow("nine letters") << QByteArray("abcdefghi") << "" << system << QByteArray("abcdefghi");
    QTest::newRow("a code") << QByteArray("EN") << "" << "EN" << QByteArray("EN");
}

// A stored text that is no code names no file; it goes back as it was read
// unless the pupil chose a language.
void tst_HostileFiles::languageCodes()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, choose);
    QFETCH(QString, code);
    QFETCH(QByteArray, written);
    SoundProgram program(0);
    program.dir.write(Settings, "[GLOBAL]\r\nLanguage=" + stored + "\r\n");
    // A French file exists, so choosing Fr has a language to load.
    program.dir.write(u"sys/fr.lng"_s, "[FStart]\r\nvQuitBtn=Quitter\r\n");
    runTo(program, Step::Start);
    if (!choose.isEmpty())
        program.windows->FStart->findChild<QAction *>(choose)->trigger();
    QCOMPARE(program.windows->context.LanguageCode, code);
    quit(program);
    // Only the start of the file is compared: the GLOBAL section with its Language line must come
    // first, written exactly as shown.
    QVERIFY(program.dir.read(Settings).startsWith("[GLOBAL]\r\nLanguage=" + written + "\r\n"));
}

// The language, its operator list and its help page are found whatever the
// letter case; the menu ticks only the exact code.
void tst_HostileFiles::languageFilesInAnyLetterCase()
{
    SoundProgram program(0);
    // The stored code is in upper case, while every file on disk uses some other letter case.
    program.dir.write(Settings, "[GLOBAL]\r\nLanguage=NEW\r\n");
    program.dir.write(u"sys/new.lng"_s, "[FStart]\r\nvQuitBtn=Leave\r\n");
    program.dir.write(u"sys/newopsel.txt"_s, "Times\r\nShare\r\nBoth\r\nAny\r\n");
    program.dir.write(u"sys/New-Help.html"_s, "<html><body>Help</body></html>");
    runTo(program, Step::OpenDrill);
    TFStart *start = program.windows->FStart;
    QCOMPARE(control<QPushButton>(start, u"BitBtn1"_s)->text(), u"Leave"_s);
    QCOMPARE(control<QComboBox>(program.windows->FCalculator, u"OpSel"_s)->itemText(0), u"Times"_s);
    const QAction *item = start->findChild<QAction *>(u"New"_s);
    QVERIFY(item->isEnabled());
    // The item is enabled because a file matches, but it is not ticked, since the stored code
    // differs from the item's name in letter case.
    QVERIFY(!item->isChecked());
    start->Help1Click();
    QCOMPARE(program.recorder.messages, QStringList());
    // A visible help panel with no message shows that New-Help.html was found for the code NEW.
    QVERIFY(control<HelpPanel>(start, u"Panel4"_s)->isVisible());
}

void tst_HostileFiles::namesOutsideWindows1252_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<bool>("storable");

    // A program folder whose name has a character outside the code page. Stored paths start at
    // appdir, so the folder's name never reaches the set file.
    QTest::newRow("program folder") << u"\u0141ukasz"_s << u"s5-1.wav"_s << true;
    // A sound whose own name has characters outside the code page can't be stored, so it must be
    // refused.
    QTest::newRow("sound file") << QString() << u"\u0437\u0432\u0443\u043a.wav"_s << false;
}

// Associate stores a file inside the program folder whatever the folder's
// name, and refuses a name the set file can't hold; nothing is written
// with "?" in place of a character.
void tst_HostileFiles::namesOutsideWindows1252()
{
    QFETCH(QString, folder);
    QFETCH(QString, sound);
    QFETCH(bool, storable);
    SoundProgram program(2, true, folder);
    program.dir.write(u"sounds/"_s + sound, FakeAudioDevice::sound());
    // Removing s2-4.wav makes the start's sound check repair the fourth entry of set 2 with the
    // default sound.
    program.dir.remove(u"sounds/s2-4.wav"_s);
    runTo(program, Step::Start);
    // The sound check repaired the missing file within the program folder.
    QCOMPARE(program.setLines(SoundSet).at(3), u"appdir\\default.wav"_s);

    program.windows->FSound->show();
    TFAudio *editor = program.windows->FAudio;
    editor->show();
    // The first entry before associating; it must stay as it is when the name is refused.
    const QString before = program.windows->sounds.sequence.entry(0);
    associate(editor, sound);
    const QStringList refusal{
        u"The name of the file %1 holds characters that a sound set can't keep.\r\n"
        "Please rename the file, or move it to a folder whose name has none of them."_s.arg(
            native(program, u"sounds/"_s + sound))};
    QCOMPARE(program.recorder.messages, storable ? QStringList() : refusal);
    // A refusal leaves the editor unchanged, so Changed stays false and saving keeps the old
    // entry.
    QCOMPARE(editor->Changed, storable);
    QTest::mouseClick(control<QPushButton>(editor, u"BitBtn2"_s), Qt::LeftButton);

    QCOMPARE(program.setLines(SoundSet).at(0), storable ? u"appdir\\sounds\\"_s + sound : before);
    // No '?' appears anywhere in the set, which is the mark encode leaves for a character it can't
    // hold.
    QVERIFY(!program.dir.read(SoundSet).contains('?'));
    QCOMPARE(program.recorder.messages, storable ? QStringList() : refusal);
}

// A read-only program folder does not greet the pupil with a message at
// every start: a set that needed no repair is not written.
void tst_HostileFiles::soundCheckWritesOnlyRepairs()
{
    SoundProgram program(2);
    // The modification time shows whether anything rewrote the set.
    const QDateTime written = QFileInfo(program.dir.path(SoundSet)).lastModified();
    // The set is made read-only, so any attempt to write it would fail and bring a message.
    QFile::setPermissions(program.dir.path(SoundSet), QFile::ReadOwner | QFile::ReadGroup);
    {
        PermissionChecks checks;
        runTo(program, Step::Start);
        // Switching away from sequence 2 and back checks it again; with every sound present there
        // is nothing to repair.
        program.windows->FSound->selectSequence(0);
        program.windows->FSound->selectSequence(2);
    }
    QCOMPARE(program.recorder.messages, QStringList());
    QCOMPARE(QFileInfo(program.dir.path(SoundSet)).lastModified(), written);
}

void tst_HostileFiles::unreadableSetIsReportedOncePerRun()
{
    SoundProgram program(2);
    program.dir.remove(SoundSet);
    // A folder in place of the set file can't be read as a set, so the start reports it.
    QVERIFY(QDir().mkpath(program.dir.path(SoundSet)));
    runTo(program, Step::Start);
    const QStringList first = program.recorder.messages;
    QVERIFY(!first.isEmpty());
    // Coming back from drills and closing the sound options brings nothing new.
    for (int drill = 0; drill < 2; ++drill) {
        runDrill(*program.windows);
        program.windows->FSound->show();
        QTest::mouseClick(control<QPushButton>(program.windows->FSound, u"BitBtn1"_s), Qt::LeftButton);
    }
    // The messages must be exactly those of the first start, with nothing added by the later
    // drills or by closing the options.
    QCOMPARE(program.recorder.messages, first);
}

void tst_HostileFiles::longFileContentIsCutInMessages()
{
    SoundProgram program(0);
    // A valid "4" followed by a line of 1 MiB of x. The message quotes only the first 60
    // characters, followed by an ellipsis.
    program.dir.write(Choices, "4\r\n" + QByteArray(1 << 20, 'x') + "\r\n");
    runTo(program, Step::Start);
    QCOMPARE(program.recorder.messages,
             QStringList{u"'"_s + QString(60, u'x') + u"\u2026' is not a valid integer value"_s});
    // The valid 4 is still applied despite the bad line after it.
    QVERIFY(control<QCheckBox>(program.windows->FStart, u"CheckBox4"_s)->isChecked());
}

// What saves cut short by a crash left goes at the next start, the 2 MB of
// a history being trimmed too; a person's backup copies, named alike, stay.
void tst_HostileFiles::leftoversOfInterruptedSavesAreRemoved()
{
    SoundProgram program(0);
    QStringList leftovers;
    for (const QString &file : {Settings, Choices, u"sys/Sound3.txt"_s, u"sys/history.txt"_s})
        leftovers << u"sys/"_s + SafeFile::temporaryName(QFileInfo(file).fileName());
    // These names only resemble leftovers, with a backup suffix, a different letter case or a six-
    // or seven-character suffix, and must be left alone.
    const QStringList kept{u"sys/multable.ini.backup"_s, u"sys/choices.txt.Backup"_s, u"sys/Sound1.txt.june24"_s,
                           u"sys/multable.ini.bak"_s,    u"sys/notes.txt.Ab12Cd"_s,   u"sys/multable.ini.Ab12Cde"_s};
    for (const QString &file : leftovers + kept)
        program.dir.write(file, "x");
    // The history leftover is made 2 MB, and its size must not stop its removal.
    program.dir.write(leftovers.last(), QByteArray(2 * 1024 * 1024, 'h'));
    // Create alone is enough: the leftovers are gone before start() is ever called.
    runTo(program, Step::Create);
    for (const QString &file : leftovers)
        QVERIFY2(!program.dir.exists(file), qPrintable(file));
    for (const QString &file : kept)
        QVERIFY2(program.dir.exists(file), qPrintable(file));
}

QTEST_MAIN(tst_HostileFiles)
#include "tst_HostileFiles.moc"
