// The sounds of the program's events and the sound options window: the
// start-up checks and sounds, the drill's sounds, choosing, checking and
// listening to a set.

#include "SoundProgram.h"
#include "WindowControls.h"
#include "app/TFStart.h"
#include "drill/TFCalculator.h"
#include "sound/TFAudio.h"
#include "sound/TFSound.h"
#include "sound/TFSoundTest.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Which of its two pictures the drill window's sound button shows.
bool showsSoundOn(TFCalculator *drill)
{
    // Renders the button's icon at 24 pixels into an image so the two pictures can be compared
    // pixel by pixel.
    const auto picture = [drill] { return drill->findChild<QPushButton *>(u"BitBtn8"_s)->icon().pixmap(24).toImage(); };
    const QImage shown = picture();
    // Forces each picture in turn to capture both, then restores the one that was shown, so
    // probing leaves the button as it found it.
    drill->showSoundPicture(false);
    const QImage off = picture();
    drill->showSoundPicture(true);
    const QImage on = picture();
    drill->showSoundPicture(shown == on);
    // If the two pictures were equal the answer would mean nothing, so that case, like a picture
    // matching neither, ends the run.
    if (on == off || (shown != on && shown != off))
        qFatal("the sound button shows neither of its pictures");
    return shown == on;
}

// Clicks a radio button on its round mark.
void choose(QWidget *window, const QString &name)
{
    auto *button = window->findChild<QRadioButton *>(name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Runs the drill from the start button and closes it at once.
void runDrill(SoundProgram &program)
{
    TFCalculator *drill = program.windows->FCalculator;
    // The timer is armed before the click, so the drill is accepted on the first pass of the event
    // loop once it is running.
    QTimer::singleShot(0, drill, [drill] { drill->accept(); });
    QTest::mouseClick(program.windows->FStart->findChild<QPushButton *>(u"BitBtn2"_s), Qt::LeftButton);
}

} // namespace

class tst_TFSound : public QObject
{
    Q_OBJECT

private slots:
    void startupChecksTheSetAndSoundsEnteringOnce();
    void startupReplacesAnUnplayableEntry_data();
    void startupReplacesAnUnplayableEntry();
    void startupWithTheSetFileMissing();
    void startupWithoutAnAudioDevice();
    void startupWithAnUnplayableDefaultSound();
    void silenceSoundsNothing();
    void withoutAnInstalledDeviceNothingIsChecked();
    void eventsSoundTheirEntry_data();
    void eventsSoundTheirEntry();
    void aFailingEventSoundIsReportedOncePerRun();
    void startButtonReportsItsOwnFailure();
    void quitSoundsLast();
    void mentalModeSoundDoesNotWait();

    void optionsWindowShowsTheCurrentChoice_data();
    void optionsWindowShowsTheCurrentChoice();
    void choosingASetChecksAndRepairsIt();
    void choosingAnUnreadableSet();
    void listenPlaysTheWholeSet();
    void okWithSilenceTurnsTheSoundOff();
    void closingDoesWhatOkDoes_data();
    void closingDoesWhatOkDoes();
    void editOpensTheEditorOnTheCurrentSet();
};

void tst_TFSound::startupChecksTheSetAndSoundsEnteringOnce()
{
    // The number passed to SoundProgram is the chosen set, as bouton() and the sN-M file names in
    // these tests show.
    SoundProgram program(3);
    program.create();
    program.start();
    // Only the entering sound, event 1 of set 3, is played; the check opens the files without
    // playing them.
    QCOMPARE(program.device.played(), QStringList{"sounds/s3-1.wav"});
    QCOMPARE(program.recorder.messages, QStringList());
    // The flag is cleared because the entering sound was played.
    QVERIFY(!program.windows->context.StartupSoundPending);
    // Every file was opened once by the check before the entering sound.
    QCOMPARE(program.device.opened().size(), 8 + 1);
    // Every entry was playable, so the set file is left byte for byte.
    QCOMPARE(program.dir.read(u"sys/Sound3.txt"_s), SoundProgram::setFile(3));
    QCOMPARE(program.windows->FSound->selectedSequence(), 3);

    program.device.log.clear();
    runDrill(program);
    // Starting a drill sounds event 2 of the set.
    QCOMPARE(program.device.played(), QStringList{"sounds/s3-2.wav"});
}

void tst_TFSound::startupReplacesAnUnplayableEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("content"); // written at the entry's place when not empty
    // Each row puts at index 3 (event 4) an entry that cannot be played: no file, an empty file,
    // text, a folder, an endless device, or a path that climbs out of the program folder to a
    // system file.
    QTest::newRow("absent file") << "appdir\\sounds\\none.wav" << QByteArray();
    QTest::newRow("empty file") << "appdir\\sounds\\empty.wav" << QByteArray("\0", 0);
    QTest::newRow("not audio") << "appdir\\sounds\\text.wav" << QByteArray("hello");
    QTest::newRow("folder") << "appdir\\sounds" << QByteArray();
    QTest::newRow("endless device") << "/dev/zero" << QByteArray();
    QTest::newRow("outside the program folder") << "appdir\\..\\..\\..\\etc\\passwd" << QByteArray();
}

void tst_TFSound::startupReplacesAnUnplayableEntry()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, content);
    SoundProgram program(2);
    // Only the text and empty rows need a file written; the other rows need none.
    if (entry.endsWith(u"text.wav"))
        program.dir.write(u"sounds/text.wav"_s, content);
    if (entry.endsWith(u"empty.wav"))
        program.dir.write(u"sounds/empty.wav"_s, QByteArray());
    QStringList lines = program.setLines(u"sys/Sound2.txt"_s);
    lines[3] = entry;
    // The set file is rewritten with CR LF line ends before the program is created, so startup
    // reads the bad entry.
    program.dir.write(u"sys/Sound2.txt"_s, lines.join(u"\r\n"_s).toLatin1() + "\r\n");
    program.create();
    program.start();

    // Startup replaces just that entry with the default one and keeps the others. It shows no
    // message, and the entering sound still plays.
    lines[3] = program.defaultEntry();
    QCOMPARE(program.setLines(u"sys/Sound2.txt"_s), lines);
    QCOMPARE(program.device.played(), QStringList{"sounds/s2-1.wav"});
    QCOMPARE(program.recorder.messages, QStringList());
}

void tst_TFSound::startupWithTheSetFileMissing()
{
    SoundProgram program(3);
    program.dir.remove(u"sys/Sound3.txt"_s);
    program.create();
    program.start();

    // The missing file is reported first, then the reset of the set, with a request to edit it.
    QCOMPARE(program.recorder.messages,
             (QStringList{u"Cannot open file %1"_s.arg(program.dir.path(u"sys/Sound3.txt"_s)),
                          "Problem: file(s) not found! Please edit sequence \"Sound 3\" now.\r\n"
                          "This sequence has been reset to sound defaults."}));
    QCOMPARE(program.device.played(), QStringList());
    // The reset set is written back as eight default entries, and the choice stays set 3.
    QCOMPARE(program.setLines(u"sys/Sound3.txt"_s), QStringList(8, program.defaultEntry()));
    // No entering sound was played, so it stays pending.
    QVERIFY(program.windows->context.StartupSoundPending);
    QCOMPARE(program.bouton(), 3);

    // The entering sound comes at the next showing, after a drill.
    runDrill(program);
    // The drill's start sound and the pending entering sound both come from default.wav now, and
    // the pending flag is cleared once the entering sound has played.
    QCOMPARE(program.device.played(), (QStringList{"default.wav", "default.wav"}));
    QVERIFY(!program.windows->context.StartupSoundPending);
}

void tst_TFSound::startupWithoutAnAudioDevice()
{
    SoundProgram program(2);
    // With no output device, startup reports it, turns sound off and disables the drill's sound
    // button.
    program.device.outputs = 0;
    program.create();
    program.start();

    QCOMPARE(program.recorder.messages, QStringList{"No audio device on this system !"});
    QVERIFY(!program.windows->FCalculator->findChild<QPushButton *>(u"BitBtn8"_s)->isEnabled());
    QCOMPARE(program.bouton(), 0);
    // The set was not checked, so it was not lost to the default sound.
    QCOMPARE(program.device.log, QStringList());
    QCOMPARE(program.dir.read(u"sys/Sound2.txt"_s), SoundProgram::setFile(2));

    // Quitting saves the choice 0 to multable.ini, plays nothing and adds no second message.
    program.windows->FStart->BitBtn1Click();
    QVERIFY(program.dir.read(u"sys/multable.ini"_s).contains("Bouton=0"));
    QCOMPARE(program.device.log, QStringList());
    QCOMPARE(program.recorder.messages.size(), 1);
}

void tst_TFSound::startupWithAnUnplayableDefaultSound()
{
    SoundProgram program(1);
    // Set 1 loses its entering sound and the default sound is not audio, so even the reset set
    // cannot be played.
    program.dir.remove(u"sounds/s1-1.wav"_s);
    program.dir.write(u"default.wav"_s, "broken");
    program.create();
    program.start();

    QCOMPARE(program.recorder.messages,
             QStringList{"Problem: file(s) not found! Please edit sequence \"Sound 1\" now.\r\n"
                         "This sequence was reset to sound defaults."});
    // The set is still reset to the default entries, but nothing is played.
    QCOMPARE(program.setLines(u"sys/Sound1.txt"_s), QStringList(8, program.defaultEntry()));
    QCOMPARE(program.device.played(), QStringList());
    // The activation checked the files of the reset set again.
    QVERIFY(program.windows->context.StartupSoundPending);
    QVERIFY(program.windows->FSoundTest->isHidden());
    // PB1 has reached 8, the number of entries, and the test window is hidden again.
    QCOMPARE(program.windows->FSoundTest->findChild<QProgressBar *>(u"PB1"_s)->value(), 8);
}

void tst_TFSound::silenceSoundsNothing()
{
    // Set 0 is silence: no event, drill or quit sound reaches the device, and no message is shown.
    SoundProgram program(0);
    program.create();
    program.start();
    for (int event = 1; event <= 8; ++event)
        program.windows->sounds.MakeSound(static_cast<SoundEvent>(event));
    runDrill(program);
    program.windows->FStart->BitBtn1Click();
    QCOMPARE(program.device.log, QStringList());
    QCOMPARE(program.recorder.messages, QStringList());
    // Image1 is hidden with silence; compare the next test, where it is visible with set 1.
    QVERIFY(program.windows->FStart->findChild<QLabel *>(u"Image1"_s)->isHidden());
}

void tst_TFSound::withoutAnInstalledDeviceNothingIsChecked()
{
    // This test is built without SoundProgram, so no fake device is installed.
    AppDirFixture dir;
    MessageRecorder recorder;
    WindowSet windows(dir.path());
    QVERIFY(windows.create());
    windows.FStart->showAndActivate();
    windows.sounds.MakeSound(SoundEvent::WrongAnswer);
    windows.FStart->BitBtn1Click();
    QCOMPARE(recorder.messages, QStringList());
    // Nothing was checked: Sound1.txt is never created, no message appears and multable.ini is
    // written with Bouton=1.
    QVERIFY(!dir.exists(u"sys/Sound1.txt"_s));
    QVERIFY(dir.read(u"sys/multable.ini"_s).contains("Bouton=1"));
    QVERIFY(windows.FStart->findChild<QLabel *>(u"Image1"_s)->isVisibleTo(windows.FStart));
}

void tst_TFSound::eventsSoundTheirEntry_data()
{
    QTest::addColumn<int>("event");
    for (int event = 1; event <= 8; ++event)
        QTest::addRow("event %d", event) << event;
}

void tst_TFSound::eventsSoundTheirEntry()
{
    QFETCH(int, event);
    SoundProgram program(4);
    program.create();
    program.start();
    program.device.log.clear();
    program.windows->sounds.MakeSound(static_cast<SoundEvent>(event));
    const QString name = u"sounds/s4-%1.wav"_s.arg(event);
    // Each event opens, plays to its end and closes its own file, s4-N for event N.
    QCOMPARE(program.device.log, (QStringList{"open " + name, "play " + name, "close " + name}));
}

void tst_TFSound::aFailingEventSoundIsReportedOncePerRun()
{
    SoundProgram program(1);
    program.create();
    program.start();
    // The files are removed after startup so that the startup check passes and only the event
    // sounds fail.
    program.dir.remove(u"sounds/s1-4.wav"_s);
    program.dir.remove(u"sounds/s1-6.wav"_s);
    EventSounds &sounds = program.windows->sounds;
    sounds.MakeSound(SoundEvent::WrongAnswer);
    sounds.MakeSound(SoundEvent::LateWrongAnswer);
    sounds.MakeSound(SoundEvent::WrongAnswer);
    sounds.MakeSound(SoundEvent::RightAnswer);
    // Only the first failure, the wrong answer's s1-4.wav, is reported; later failures in the same
    // run show nothing.
    QCOMPARE(program.recorder.messages.size(), 1);
    QVERIFY(program.recorder.messages[0].startsWith(
        u"Sound problem...\r\n%1"_s.arg(program.dir.path(u"sounds/s1-4.wav"_s))));
    // The log was not cleared, so the entering sound s1-1.wav comes first. The right answer's
    // s1-3.wav still plays after the failures.
    QCOMPARE(program.device.played(), (QStringList{"sounds/s1-1.wav", "sounds/s1-3.wav"}));
}

void tst_TFSound::startButtonReportsItsOwnFailure()
{
    SoundProgram program(1);
    program.create();
    program.start();
    program.dir.remove(u"sounds/s1-2.wav"_s);
    runDrill(program);
    runDrill(program);
    // Unlike the event sounds, the start button reports its failure on every drill.
    QCOMPARE(program.recorder.messages, (QStringList{"Sound problem...", "Sound problem..."}));
}

void tst_TFSound::quitSoundsLast()
{
    SoundProgram program(5);
    program.create();
    program.start();
    program.windows->FStart->BitBtn1Click();
    // Quitting sounds event 8 last and saves the choice 5.
    QCOMPARE(program.device.played().last(), u"sounds/s5-8.wav");
    QVERIFY(program.dir.read(u"sys/multable.ini"_s).contains("Bouton=5"));

    // A quit sound that can't be opened does not keep the program from ending.
    SoundProgram broken(5);
    broken.create();
    broken.start();
    broken.dir.remove(u"sounds/s5-8.wav"_s);
    broken.windows->FStart->BitBtn1Click();
    // The program quits anyway and reports the failure once.
    QVERIFY(broken.windows->FStart->hasQuit());
    QCOMPARE(broken.recorder.messages.size(), 1);
}

void tst_TFSound::mentalModeSoundDoesNotWait()
{
    SoundProgram program(2);
    program.create();
    program.start();
    program.device.log.clear();
    program.windows->sounds.playDefaultSound();
    // The default sound is started without waiting: it is opened and started but not closed.
    QCOMPARE(program.device.log, (QStringList{"open default.wav", "start default.wav"}));

    program.device.log.clear();
    // With soundSet 0 the default sound sounds nothing.
    program.windows->context.settings.soundSet = 0;
    program.windows->sounds.playDefaultSound();
    QCOMPARE(program.device.log, QStringList());
}

void tst_TFSound::optionsWindowShowsTheCurrentChoice_data()
{
    QTest::addColumn<int>("bouton");
    QTest::newRow("silence") << 0;
    QTest::newRow("set 2") << 2;
}

void tst_TFSound::optionsWindowShowsTheCurrentChoice()
{
    QFETCH(int, bouton);
    SoundProgram program(bouton);
    program.create();
    program.start();
    TFSound *options = program.windows->FSound;
    options->show();

    // BitBtn8 and BitBtn3 are expected enabled with a set and disabled with silence, Label1 the
    // other way round, and the drill's button picture follows the choice.
    const bool soundOn = bouton != 0;
    QCOMPARE(options->findChild<QRadioButton *>(u"Choice2"_s)->text(), u"Set B");
    QCOMPARE(options->findChild<QRadioButton *>(u"Choice0"_s)->text(), u"No sound");
    QVERIFY(options->findChild<QRadioButton *>(u"Choice%1"_s.arg(bouton))->isChecked());
    QCOMPARE(options->findChild<QPushButton *>(u"BitBtn8"_s)->isEnabled(), soundOn);
    QCOMPARE(options->findChild<QPushButton *>(u"BitBtn3"_s)->isEnabled(), soundOn);
    QCOMPARE(options->findChild<QLabel *>(u"Label1"_s)->isVisible(), !soundOn);
    QVERIFY(options->findChild<QProgressBar *>(u"PB"_s)->isHidden());
    QCOMPARE(showsSoundOn(program.windows->FCalculator), soundOn);
    QCOMPARE(program.recorder.messages, QStringList());
}

void tst_TFSound::choosingASetChecksAndRepairsIt()
{
    SoundProgram program(1);
    program.create();
    program.start();
    // Set 4 loses its event 6 file after startup, while set 1 is in use.
    program.dir.remove(u"sounds/s4-6.wav"_s);
    TFSound *options = program.windows->FSound;
    options->show();
    program.device.log.clear();

    choose(options, u"Choice4"_s);
    // Choosing a set takes effect at once, before OK, unlike silence in
    // okWithSilenceTurnsTheSoundOff.
    QCOMPARE(program.bouton(), 4);
    QStringList expected;
    for (int event = 1; event <= 8; ++event)
        expected << program.sequenceLine(4, event);
    // Index 5 is event 6, the removed file, and it is replaced by the default entry; the other
    // lines are set 4's lines as created.
    expected[5] = program.defaultEntry();
    QCOMPARE(program.setLines(u"sys/Sound4.txt"_s), expected);
    // The check plays nothing, and its progress bar is hidden afterwards.
    QCOMPARE(program.device.played(), QStringList());
    QVERIFY(options->findChild<QProgressBar *>(u"PB"_s)->isHidden());
    QVERIFY(control<QPushButton>(options, u"BitBtn8"_s)->isEnabled());
    QVERIFY(control<QPushButton>(options, u"BitBtn3"_s)->isEnabled());
    QVERIFY(control<QPushButton>(options, u"BitBtn1"_s)->isEnabled());

    // The set sounds at once, before OK.
    program.windows->sounds.MakeSound(SoundEvent::RightAnswer);
    QCOMPARE(program.device.played(), QStringList{"sounds/s4-3.wav"});
}

void tst_TFSound::choosingAnUnreadableSet()
{
    SoundProgram program(1);
    // Set 5's file is missing and set 2's file name is taken by a folder, so neither set can be
    // read.
    program.dir.remove(u"sys/Sound5.txt"_s);
    program.dir.remove(u"sys/Sound2.txt"_s);
    QVERIFY(QDir(program.dir.path()).mkpath(u"sys/Sound2.txt"_s));
    program.create();
    program.start();
    TFSound *options = program.windows->FSound;
    options->show();

    for (int number : {5, 2}) {
        program.recorder.messages.clear();
        choose(options, u"Choice%1"_s.arg(number));
        // Each choice reports the file it could not open and falls back to eight default entries
        // in memory.
        QCOMPARE(program.recorder.messages,
                 QStringList{u"Cannot open file %1"_s
                                 .arg(program.dir.path(u"sys/Sound%1.txt"_s.arg(number)))});
        QVERIFY(control<QPushButton>(options, u"BitBtn8"_s)->isEnabled());
        QVERIFY(control<QPushButton>(options, u"BitBtn1"_s)->isEnabled());
        QCOMPARE(program.windows->sounds.sequence.entries(), QStringList(8, program.defaultEntry()));
    }
    // Neither set is written back: Sound5.txt stays absent and Sound2.txt stays a folder, unlike
    // the reset at startup.
    QVERIFY(!program.dir.exists(u"sys/Sound5.txt"_s));
    QVERIFY(QFileInfo(program.dir.path(u"sys/Sound2.txt"_s)).isDir());
}

void tst_TFSound::listenPlaysTheWholeSet()
{
    SoundProgram program(2);
    program.create();
    program.start();
    TFSound *options = program.windows->FSound;
    options->show();
    program.device.log.clear();

    // Listen plays all eight files of set 2 in event order and fills the bar to 8.
    QTest::mouseClick(control<QPushButton>(options, u"BitBtn8"_s), Qt::LeftButton);
    QStringList expected;
    for (int event = 1; event <= 8; ++event)
        expected << u"sounds/s2-%1.wav"_s.arg(event);
    QCOMPARE(program.device.played(), expected);
    QCOMPARE(control<QProgressBar>(options, u"PB"_s)->value(), 8);
    // Once listening ends, the bar is hidden and Listen, Edit, the set choice and OK are enabled
    // again.
    QVERIFY(control<QProgressBar>(options, u"PB"_s)->isHidden());
    for (QWidget *control : QList<QWidget *>{control<QPushButton>(options, u"BitBtn8"_s), control<QPushButton>(options, u"BitBtn3"_s), control<QGroupBox>(options, u"RadioGroup1"_s), control<QPushButton>(options, u"BitBtn1"_s)})
        QVERIFY(control->isEnabled());
}

void tst_TFSound::closingDoesWhatOkDoes_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    // Some window managers draw a close box all the same.
    QTest::newRow("close box") << false;
}

void tst_TFSound::closingDoesWhatOkDoes()
{
    QFETCH(bool, escape);
    SoundProgram program(3);
    program.create();
    program.start();
    TFSound *options = program.windows->FSound;
    options->show();
    // Silence is chosen, then the window is left by Escape or by its close box rather than by OK.
    choose(options, u"Choice0"_s);
    if (escape)
        QTest::keyClick(options, Qt::Key_Escape);
    else
        options->close();
    QVERIFY(options->isHidden());
    // Either way the choice is saved as 0 and the drill shows sound off.
    QCOMPARE(program.bouton(), 0);
    QVERIFY(!showsSoundOn(program.windows->FCalculator));
}

void tst_TFSound::okWithSilenceTurnsTheSoundOff()
{
    SoundProgram program(3);
    program.create();
    program.start();
    program.device.outputs = 0; // OK with Silence does not look for a device
    TFSound *options = program.windows->FSound;
    options->show();
    choose(options, u"Choice0"_s);
    // Choosing silence changes the saved choice only at OK, but it already disables Listen and
    // shows Label1.
    QCOMPARE(program.bouton(), 3);
    QVERIFY(!control<QPushButton>(options, u"BitBtn8"_s)->isEnabled());
    QVERIFY(control<QLabel>(options, u"Label1"_s)->isVisible());

    QTest::mouseClick(control<QPushButton>(options, u"BitBtn1"_s), Qt::LeftButton);
    QVERIFY(options->isHidden());
    QCOMPARE(program.bouton(), 0);
    QVERIFY(!showsSoundOn(program.windows->FCalculator));
    QCOMPARE(program.recorder.messages, QStringList());
    program.device.log.clear();
    program.windows->sounds.MakeSound(SoundEvent::RightAnswer);
    // After OK with silence, an event reaches no device.
    QCOMPARE(program.device.log, QStringList());

    // Back to a set, on a machine that lost its device meanwhile.
    options->show();
    choose(options, u"Choice1"_s);
    QTest::mouseClick(control<QPushButton>(options, u"BitBtn1"_s), Qt::LeftButton);
    // Going back to set 1 looks for a device, finds none, reports it and keeps sound off.
    QCOMPARE(program.recorder.messages, QStringList{"No audio device on this system !"});
    QCOMPARE(program.bouton(), 0);
}

void tst_TFSound::editOpensTheEditorOnTheCurrentSet()
{
    SoundProgram program(2);
    program.create();
    program.start();
    TFSound *options = program.windows->FSound;
    options->show();
    TFAudio *editor = program.windows->FAudio;
    bool shown = false;
    // The timer is armed before the click so it runs once the editor is up: it records that the
    // editor is visible and presses OK.
    QTimer::singleShot(0, editor, [&] {
        shown = editor->isVisible();
        QTest::mouseClick(control<QPushButton>(editor, u"BitBtn2"_s), Qt::LeftButton);
    });
    QTest::mouseClick(control<QPushButton>(options, u"BitBtn3"_s), Qt::LeftButton);
    QVERIFY(shown);
    // The editor was opened on set 2's file with its first line as entry 0. With nothing changed,
    // OK asks no question.
    QCOMPARE(program.windows->sounds.sequenceFile, program.dir.path(u"sys/Sound2.txt"_s));
    QCOMPARE(program.windows->sounds.sequence.entry(0), program.sequenceLine(2, 1));
    QVERIFY(program.recorder.questions.isEmpty());
}

QTEST_MAIN(tst_TFSound)
#include "tst_TFSound.moc"
