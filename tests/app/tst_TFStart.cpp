/*
 * Tests of the start window, each run in a scratch program folder that Program fills with a
 * settings file, a table choice file and three language files. WindowSet then either creates the
 * windows directly (start) or starts them as the program's entry does and waits for FSoundTest
 * (open). The tests drive TFStart through its check boxes, buttons, menu actions and slots. They
 * then check the tables held in the shared context, the texts on the controls, and the files
 * written at quit, with the recorder's list compared against the expected message texts. Several
 * tests build WindowSet by hand so they can observe the start window before the other windows
 * exist.
 */
#include "AppDirFixture.h"
#include "MessageRecorder.h"
#include "WindowControls.h"
#include "app/TFStart.h"
#include "app/WindowSet.h"
#include "base/Messages.h"
#include "components/UpDown.h"
#include "drill/TFCalculator.h"
#include "files/Cp1252.h"
#include "files/ProfileFile.h"
#include "options/TFSwap.h"
#include "options/TGradient.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Builds a language file whose FStart and FSwap entries are the given word plus a fixed suffix, so
// a test can tell which file a caption came from. For example, the word Deutsch gives the quit
// button Deutsch quit and the expert window the title Deutsch expert.
QByteArray languageFile(const QString &word)
{
    return Cp1252::encode(u"[FStart]\r\nvOne="_s + word + u" 1\r\nvCaptionGroupBox="_s + word
                          + u" tables\r\nvQuitBtn="_s + word + u" quit\r\nvMenuFilesCaption="_s + word
                          + u" file\r\nvMenuProgressCaption="_s + word + u" progress\r\n"
                            "[FSwap]\r\nvFSWapCaption="_s + word + u" expert\r\n"_s);
}

// A program folder with English, French and German texts and the given
// settings and choice of tables.
struct Program
{
    // Writes all five files before any window is made; tests that need the settings or choice file
    // absent remove it after construction.
    explicit Program(const QByteArray &settings = {}, const QByteArray &choices = {})
    {
        dir.write(u"sys/multable.ini"_s, settings);
        dir.write(u"sys/choices.txt"_s, choices);
        dir.write(u"sys/en.lng"_s, languageFile(u"English"_s));
        dir.write(u"sys/fr.lng"_s, languageFile(u"Fran\u00e7ais"_s));
        dir.write(u"sys/de.lng"_s, languageFile(u"Deutsch"_s));
    }

    // Makes the windows through WindowSet::create without waiting for events; false means start-up
    // refused, as with no settings file. A second call replaces the earlier WindowSet in the same
    // folder.
    bool start()
    {
        windows = std::make_unique<WindowSet>(dir.path());
        return windows->create();
    }

    // Starts the program as its entry does, for a pupil to click in, and
    // waits until every window is made and the start window's show steps ran.
    bool open()
    {
        windows = std::make_unique<WindowSet>(dir.path());
        // qWaitFor processes events until FSoundTest is set or its default timeout passes, in
        // which case open returns false.
        return windows->start() && QTest::qWaitFor([this] { return windows->FSoundTest; });
    }

    TFStart *start_window() const { return windows->FStart; }
    QCheckBox *box(int table) const
    {
        // Finds a table's box by object name, so table 7 is CheckBox7; the result is null for a
        // number outside the boxes that exist.
        return start_window()->findChild<QCheckBox *>(u"CheckBox%1"_s.arg(table));
    }
    // Clicks the box itself, where a pupil clicks whatever its text.
    void click(int table) const
    {
        QCheckBox *target = box(table);
        // The point is 8 pixels in from the left edge, at half the height.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(8, target->height() / 2));
    }
    // Any named child of the start window, a push button unless another type is given (QAction for
    // menu items); null when the name or type does not match.
    template<typename T = QPushButton>
    T *control(const QString &name) const { return start_window()->findChild<T *>(name); }
    // Reads the boxes in table order, so the list is ascending whatever order the choice file had:
    // boxes 12, 2 and 5 give {2, 5, 12}.
    QList<int> ticked() const
    {
        QList<int> tables;
        for (int table = 1; table <= 12; ++table)
            if (box(table)->isChecked())
                tables << table;
        return tables;
    }
    // A ProfileFile on the shared sys settings file; tests read it after quit to see what was
    // written there.
    ProfileFile settings() const { return ProfileFile(dir.path(u"sys/multable.ini"_s)); }
    // The files of the pupil practising, the folder's one pupil.
    QString pupilFile(const QString &name) const { return windows->context.pupil.folder + name; }
    // Like pupilFile, it uses the context, so it is valid only after start or open; dir.path turns
    // the relative path into one under the scratch folder.
    ProfileFile pupilSettings() const { return ProfileFile(dir.path(pupilFile(u"multable.ini"_s))); }

    // Scratch program folder: dir.path() is its root, and dir.path(name) is a file inside it.
    AppDirFixture dir;
    // Its messages list holds the texts of the messages shown, in the order they appeared; tests
    // compare the whole list.
    MessageRecorder recorder;
    // Null until start or open, or set by hand in tests that call WindowSet::start or create
    // themselves.
    std::unique_ptr<WindowSet> windows;
};

} // namespace

// Each slot builds its own Program, so nothing carries over between tests; a slot ending in _data
// supplies the rows for the slot of the same name.
class tst_TFStart : public QObject
{
    Q_OBJECT

private slots:
    void refusesToStartWithoutSettings();
    void writesOperatorListsOnFirstRun();
    void leavesOperatorListsOnLaterRuns();
    void readsChoiceFile_data();
    void readsChoiceFile();
    void readsSettingsWhenChoiceFileIsMissing();
    void languageMenu_data();
    void languageMenu();
    void invertsTheSelection();
    void selectAllThenInvertClearsAll();
    void showsTheStartWindowBeforeMakingTheOthers();
    void finishesStartupOnceEvenWithoutDrawing();
    void inputBeforeTheOtherWindowsWaitsForThem_data();
    void inputBeforeTheOtherWindowsWaitsForThem();
    void startIsTheDefaultAndQuitHasTheFocus();
    void quitWritesChoiceAndSettings_data();
    void quitWritesChoiceAndSettings();
    void quitWithoutTicksWritesEmptyChoice();
    void quitShowsLoudspeakerOnlyWithSound_data();
    void quitShowsLoudspeakerOnlyWithSound();
    void quitEndsEvenWhenFilesCannotBeWritten();
    void sessionEndSavesWithoutAMessageBox();
    void switchesLanguageAtOnce();
    void switchedLanguageIsWrittenOnlyAtQuit();
    void qtDialogsSpeakTheLanguage();
    void messagesSpeakTheLanguage();
    void languageOfTheCommandLineRulesTheRun_data();
    void languageOfTheCommandLineRulesTheRun();
    void quitBeforeTheDrillWindowKeepsTheStoredOperator();
    void fileMenuAsksForProgress();
    void smallestMultiplicatorTakesEffect();
};

// With no settings file, start fails with exactly one message and writes no operator list, so the
// refusal comes before the first-run step.
void tst_TFStart::refusesToStartWithoutSettings()
{
    Program program;
    program.dir.remove(u"sys/multable.ini"_s);
    QVERIFY(!program.start());
    QCOMPARE(program.recorder.messages,
             QStringList{u"Initiation file not found !\nPlease re-install Numerillo"_s});
    QVERIFY(!program.dir.exists(u"sys/enOpSel.txt"_s));
}

// A missing enOpSel.txt marks the first run: both the English and the French lists are written,
// the French one replacing an older file, with every line ending in CR LF.
void tst_TFStart::writesOperatorListsOnFirstRun()
{
    Program program;
    program.dir.write(u"sys/frOpSel.txt"_s, "old\r\n");
    QVERIFY(program.start());
    QCOMPARE(program.dir.read(u"sys/enOpSel.txt"_s),
             QByteArray("Operator: Multiply\r\nOperator: Divide\r\nOperator: Alternate\r\n"
                        "Operator: Random\r\n"));
    QCOMPARE(program.dir.read(u"sys/frOpSel.txt"_s),
             QByteArray("Op\xe9rateur: Multiplier\r\nOp\xe9rateur: Diviser\r\nOp\xe9rateur: Altern\xe9\r\n"
                        "Op\xe9rateur: Al\xe9\x61toire\r\n"));
}

// An existing enOpSel.txt marks a later run: it stays byte for byte, and no French list is made.
void tst_TFStart::leavesOperatorListsOnLaterRuns()
{
    Program program;
    program.dir.write(u"sys/enOpSel.txt"_s, "mine\r\n");
    QVERIFY(program.start());
    QCOMPARE(program.dir.read(u"sys/enOpSel.txt"_s), QByteArray("mine\r\n"));
    QVERIFY(!program.dir.exists(u"sys/frOpSel.txt"_s));
}

// Each row holds the raw choice file, the tables expected ticked, and the message texts expected.
void tst_TFStart::readsChoiceFile_data()
{
    QTest::addColumn<QByteArray>("choices");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("three tables") << QByteArray("2\r\n5\r\n12\r\n") << QList<int>{2, 5, 12} << QStringList();
    QTest::newRow("empty") << QByteArray() << QList<int>() << QStringList();
    QTest::newRow("LF and CR line ends") << QByteArray("3\n4\r7") << QList<int>{3, 4, 7} << QStringList();
    // Only 1 to 12 tick a box; other integers are skipped without a message and reading goes on,
    // so 6 is still ticked.
    QTest::newRow("0, 13 and negative numbers are ignored")
        << QByteArray("0\r\n13\r\n-4\r\n6\r\n") << QList<int>{6} << QStringList();
    // The first line that is not an integer gives one message and ends the reading, so the 5 after
    // it is never ticked.
    QTest::newRow("text stops the reading")
        << QByteArray("3\r\nabc\r\n5\r\n") << QList<int>{3}
        << QStringList{u"'abc' is not a valid integer value"_s};
    // Binary content fails on its first line, giving the same kind of message and no ticks.
    QTest::newRow("binary bytes")
        << QByteArray("\xff\x00\x01", 3) << QList<int>()
        << QStringList{u"'\u00ff\u0000\u0001' is not a valid integer value"_s};
}

void tst_TFStart::readsChoiceFile()
{
    QFETCH(QByteArray, choices);
    QFETCH(QList<int>, ticked);
    QFETCH(QStringList, messages);
    Program program({}, choices);
    QVERIFY(program.start());

    QCOMPARE(program.ticked(), ticked);
    // The context's chosenTables holds the same tables as the boxes, in the same ascending order.
    QCOMPARE(program.windows->context.chosenTables, ticked);
    QCOMPARE(program.recorder.messages, messages);
    // BitBtn2 and BitBtn5 are enabled exactly when at least one table is ticked.
    QCOMPARE(program.control(u"BitBtn2"_s)->isEnabled(), !ticked.isEmpty());
    QCOMPARE(program.control(u"BitBtn5"_s)->isEnabled(), !ticked.isEmpty());
}

void tst_TFStart::readsSettingsWhenChoiceFileIsMissing()
{
    Program program("[SON]\r\nBouton=3\r\n[GLOBAL]\r\nRange=5\r\n");
    QVERIFY(program.start());
    const QString choices = program.pupilFile(u"choices.txt"_s);
    // Quitting the first run writes the pupil's choices.txt, and the second run reads the choice
    // from that path.
    program.start_window()->BitBtn1Click();
    // With the file gone, the second run shows Cannot open file with the path in native
    // separators, yet start-up still succeeds.
    program.dir.remove(choices);
    QVERIFY(program.start());

    QCOMPARE(program.recorder.messages,
             QStringList{u"Cannot open file "_s + QDir::toNativeSeparators(program.dir.path(choices))});
    // Bouton under SON becomes soundSet and Range under GLOBAL becomes smallestMultiplicator, 3
    // and 5 here.
    QCOMPARE(program.windows->context.settings.soundSet, 3);
    QCOMPARE(program.windows->context.settings.smallestMultiplicator, 5);
}

void tst_TFStart::languageMenu_data()
{
    // The columns are the settings file, the name of the one menu item expected ticked (empty for
    // none), and the quit caption expected (empty when no language file supplies one).
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("tickedItem");
    QTest::addColumn<QString>("quitCaption");

    QTest::newRow("stored French") << QByteArray("[GLOBAL]\r\nLanguage=fr") << "Fr" << u"Fran\u00e7ais quit"_s;
    QTest::newRow("stored German") << QByteArray("[GLOBAL]\r\nLanguage=de") << "De" << "Deutsch quit";
    // Files are found whatever the letter case; the tick needs the code itself.
    QTest::newRow("stored in capitals") << QByteArray("[GLOBAL]\r\nLanguage=EN") << "" << "English quit";
    // It has no language file: its item is still ticked, but no text is loaded, so the quit button
    // stays empty.
    QTest::newRow("stored language without a file") << QByteArray("[GLOBAL]\r\nLanguage=it") << "It" << "";
}

void tst_TFStart::languageMenu()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, tickedItem);
    QFETCH(QString, quitCaption);
    Program program(settings);
    QVERIFY(program.start());

    // Only En, Fr and De are enabled, matching the three language files Program writes; only the
    // expected item is ticked.
    for (const char *item : {"En", "Fr", "Nl", "De", "It", "Sp", "New"}) {
        const QString name = QString::fromLatin1(item);
        const QAction *action = program.control<QAction>(name);
        QVERIFY2(action, item);
        const bool hasFile = name == u"En"_s || name == u"Fr"_s || name == u"De"_s;
        QCOMPARE(action->isEnabled(), hasFile);
        QCOMPARE(action->isChecked(), name == tickedItem);
    }
    // Each language is named in its own tongue.
    QStringList names;
    for (const char *item : {"En", "Fr", "Nl", "De", "It", "Sp", "New"})
        names << program.control<QAction>(QString::fromLatin1(item))->text();
    QCOMPARE(names, (QStringList{u"English"_s, u"Fran\u00e7ais"_s, u"Nederlands"_s, u"Deutsch"_s, u"Italiano"_s,
                                 u"Espa\u00f1ol"_s, u"New"_s}));
    // BitBtn1 is the quit button; its caption comes from vQuitBtn in the loaded language file.
    QCOMPARE(program.control(u"BitBtn1"_s)->text(), quitCaption);
}

void tst_TFStart::invertsTheSelection()
{
    Program program;
    QVERIFY(program.open());
    // Each click updates chosenTables at once, without any other step.
    program.click(1);
    program.click(3);
    QCOMPARE(program.windows->context.chosenTables, (QList<int>{1, 3}));
    QVERIFY(program.control(u"BitBtn2"_s)->isEnabled());

    // BitBtn4 inverts all twelve boxes, so {1, 3} becomes the other ten.
    QTest::mouseClick(program.control(u"BitBtn4"_s), Qt::LeftButton);
    QCOMPARE(program.windows->context.chosenTables, (QList<int>{2, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

void tst_TFStart::selectAllThenInvertClearsAll()
{
    Program program;
    QVERIFY(program.open());
    // BitBtn3 ticks all twelve boxes; inverting afterwards leaves none, which disables BitBtn2 and
    // BitBtn5 again.
    QTest::mouseClick(program.control(u"BitBtn3"_s), Qt::LeftButton);
    QCOMPARE(program.windows->context.chosenTables.size(), 12);
    QVERIFY(program.control(u"BitBtn5"_s)->isEnabled());

    QTest::mouseClick(program.control(u"BitBtn4"_s), Qt::LeftButton);
    QVERIFY(program.windows->context.chosenTables.isEmpty());
    QVERIFY(!program.control(u"BitBtn2"_s)->isEnabled());
    QVERIFY(!program.control(u"BitBtn5"_s)->isEnabled());
}

// The pupil sees the start window at once; the other windows are made after
// its first drawing, and only then do its show steps run, since they use them.
void tst_TFStart::showsTheStartWindowBeforeMakingTheOthers()
{
    Program program("[GLOBAL]\r\nRange=5\r\n", "2\r\n");
    program.windows = std::make_unique<WindowSet>(program.dir.path());
    // start returns with only the start window made and shown; FCalculator is still null.
    QVERIFY(program.windows->start());
    QVERIFY(program.start_window()->isVisible());
    QVERIFY(!program.windows->FCalculator);
    // Below its menu bar the window has the whole area the panels are laid
    // out for.
    QCOMPARE(program.control<TGradient>(u"Gradient1"_s)->size(), QSize(748, 533));
    QVERIFY(program.box(2)->isChecked());

    // QTRY_VERIFY keeps processing events until the deferred start-up sets FSoundTest.
    QTRY_VERIFY(program.windows->FSoundTest);
    QVERIFY(program.windows->FCalculator);
    // The expert window's UpDown1 shows the Range 5 from the settings, so the show steps ran after
    // FSwap was made.
    QCOMPARE(control<UpDown>(program.windows->FSwap, u"UpDown1"_s)->value(), 5);
    // Focus goes to the quit button once start-up has finished.
    QCOMPARE(QApplication::focusWidget(), program.control(u"BitBtn1"_s));
    program.start_window()->BitBtn1Click();
}

// A start window that is not drawn at once finishes its start-up from a
// timer; the drawing that follows later must not start it again.
void tst_TFStart::finishesStartupOnceEvenWithoutDrawing()
{
    Program program;
    program.windows = std::make_unique<WindowSet>(program.dir.path());
    QVERIFY(program.windows->start());
    // finishStartup is called directly, as the timer would call it, before the window has been
    // exposed.
    program.start_window()->finishStartup();
    TFCalculator *drill = program.windows->FCalculator;
    QVERIFY(drill);
    QCOMPARE(program.start_window()->focusWidget(), program.control(u"BitBtn1"_s));

    QVERIFY(QTest::qWaitForWindowExposed(program.start_window()));
    program.start_window()->repaint();
    QCoreApplication::processEvents();
    // After exposure and a forced repaint, FCalculator is still the same object, so the drawing
    // did not run start-up a second time.
    QCOMPARE(program.windows->FCalculator, drill);
    program.start_window()->BitBtn1Click();
}

void tst_TFStart::inputBeforeTheOtherWindowsWaitsForThem_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("Enter starts a drill") << u"enter"_s;
    QTest::newRow("click on a table") << u"click"_s;
    QTest::newRow("close box quits") << u"close"_s;
}

// A key or a click that comes before the start window's first drawing, when
// only the start window exists, waits until every window is made and the
// show steps have run, and then takes effect.
void tst_TFStart::inputBeforeTheOtherWindowsWaitsForThem()
{
    QFETCH(QString, input);
    // Bouton 0 and table 2 ticked, so BitBtn2 is enabled and Return can open a drill.
    Program program("[GLOBAL]\r\nLanguage=en\r\n[SON]\r\nBouton=0\r\n", "2\r\n");
    program.windows = std::make_unique<WindowSet>(program.dir.path());
    QVERIFY(program.windows->start());
    TFStart *start = program.start_window();
    QVERIFY(!program.windows->FCalculator);
    if (input == u"enter") {
        bool drilled = false;
        // The zero timer fires while the Return key is still being handled, which is when the
        // drill is on screen; reject closes it so keyClick returns.
        QTimer::singleShot(0, start, [&] {
            TFCalculator *drill = program.windows->FCalculator;
            drilled = drill && drill->isVisible();
            if (drill)
                drill->reject();
        });
        // Return reaches the start window before FCalculator exists; the drill can open only after
        // the deferred start-up has made it.
        QTest::keyClick(start, Qt::Key_Return);
        QVERIFY(drilled);
    } else if (input == u"click") {
        // Table 2 comes from the choice file and table 5 from the click, kept in ascending order.
        program.click(5);
        QCOMPARE(program.windows->context.chosenTables, (QList<int>{2, 5}));
    } else {
        QCloseEvent close;
        // A close event sent directly, as the close box would send it, takes effect once the other
        // windows exist.
        QCoreApplication::sendEvent(start, &close);
        QVERIFY(start->hasQuit());
    }
    // Whatever the input, every window exists afterwards.
    QVERIFY(program.windows->FCalculator);
    QVERIFY(program.windows->FSoundTest);
    start->BitBtn1Click();
}

void tst_TFStart::startIsTheDefaultAndQuitHasTheFocus()
{
    Program program({}, "4\r\n");
    QVERIFY(program.open());
    // BitBtn2 is the default button, while focus sits on BitBtn1.
    QVERIFY(program.control(u"BitBtn2"_s)->isDefault());
    QCOMPARE(QApplication::focusWidget(), program.control(u"BitBtn1"_s));

    // Enter opens the drill; closing it brings the start window back.
    bool drillOpened = false;
    TFCalculator *drill = program.windows->FCalculator;
    // The check runs from a zero timer while the drill is open: the drill shows and the start
    // window is hidden. Closing the drill lets the key press return.
    QTimer::singleShot(0, drill, [&] {
        drillOpened = drill->isVisible() && !program.start_window()->isVisible();
        drill->close();
    });
    // Return goes to the focused quit button, yet it opens the drill rather than quitting.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(drillOpened);
    QVERIFY(program.start_window()->isVisible());
    QVERIFY(!program.start_window()->hasQuit());

    // With no table ticked, Enter does nothing.
    program.click(4);
    QVERIFY(!program.control(u"BitBtn2"_s)->isEnabled());
    // Return now neither opens the drill nor quits.
    QTest::keyClick(program.control(u"BitBtn1"_s), Qt::Key_Return);
    QVERIFY(!drill->isVisible());
    QVERIFY(!program.start_window()->hasQuit());
    program.start_window()->BitBtn1Click();
}

void tst_TFStart::quitWritesChoiceAndSettings_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("quit button") << "button";
    QTest::newRow("file menu") << "menu";
    QTest::newRow("close box") << "close";
}

void tst_TFStart::quitWritesChoiceAndSettings()
{
    QFETCH(QString, way);
    // PARENTS/Note must survive the rewrite; CalcColor 0x7F87 comes back as decimal 32647, and the
    // language stays en.
    Program program("[PARENTS]\r\nNote=keep me\r\n[GLOBAL]\r\nCalcColor=0x7F87\r\nLanguage=en\r\n", "2\r\n");
    QVERIFY(program.open());
    program.click(5);

    // All three ways must lead to the same quit and the same files.
    if (way == u"button"_s)
        QTest::mouseClick(program.control(u"BitBtn1"_s), Qt::LeftButton);
    else if (way == u"menu"_s)
        program.control<QAction>(u"Quit"_s)->trigger();
    else
        program.start_window()->close();

    QVERIFY(program.start_window()->hasQuit());
    // The pupil's choices.txt receives the ticked tables in order, each followed by CR LF.
    QCOMPARE(program.dir.read(program.pupilFile(u"choices.txt"_s)), QByteArray("2\r\n5\r\n"));
    const ProfileFile settings = program.settings();
    QCOMPARE(settings.readString(u"PARENTS"_s, u"Note"_s), u"keep me"_s);
    QCOMPARE(settings.readString(u"GLOBAL"_s, u"CalcColor"_s), u"32647"_s);
    QCOMPARE(settings.readString(u"GLOBAL"_s, u"Language"_s), u"en"_s);
    const ProfileFile pupil = program.pupilSettings();
    // The pupil's own settings file receives Operation and the CHRONO Jauge entry.
    QCOMPARE(pupil.readString(u"GLOBAL"_s, u"Operation"_s), u"-1"_s);
    QCOMPARE(pupil.readString(u"CHRONO"_s, u"Jauge"_s), u"1"_s);
    // The choice of tables from before there were pupils stays as it was.
    QCOMPARE(program.dir.read(u"sys/choices.txt"_s), QByteArray("2\r\n"));
    // Quitting here shows no message.
    QVERIFY(program.recorder.messages.isEmpty());
}

void tst_TFStart::quitWithoutTicksWritesEmptyChoice()
{
    Program program({}, "3\r\n");
    QVERIFY(program.open());
    // Unticking the only table leaves the selection empty; the choice file is still written, with
    // no bytes.
    program.click(3);
    program.start_window()->BitBtn1Click();
    QVERIFY(program.dir.exists(program.pupilFile(u"choices.txt"_s)));
    QCOMPARE(program.dir.read(program.pupilFile(u"choices.txt"_s)), QByteArray());
}

void tst_TFStart::quitShowsLoudspeakerOnlyWithSound_data()
{
    QTest::addColumn<int>("bouton");
    QTest::addColumn<bool>("shown");
    QTest::newRow("silence") << 0 << false;
    QTest::newRow("sound set 2") << 2 << true;
}

void tst_TFStart::quitShowsLoudspeakerOnlyWithSound()
{
    QFETCH(int, bouton);
    QFETCH(bool, shown);
    // With Bouton 0, Image1 stays hidden after quit; with 2, it is shown.
    Program program("[SON]\r\nBouton=" + QByteArray::number(bouton) + "\r\n");
    QVERIFY(program.start());
    program.start_window()->show();
    program.start_window()->BitBtn1Click();
    QCOMPARE(program.control<QLabel>(u"Image1"_s)->isVisibleTo(program.start_window()), shown);
}

// A folder in the way of each file: neither file can be made.
void tst_TFStart::quitEndsEvenWhenFilesCannotBeWritten()
{
    Program program("[SON]\r\nBouton=0\r\n");
    QVERIFY(program.start());
    const QString choices = program.pupilFile(u"choices.txt"_s);
    // Each file is replaced by a folder of the same name, so opening it for writing fails.
    for (const QString &file : {choices, u"sys/multable.ini"_s}) {
        program.dir.remove(file);
        QVERIFY(QDir().mkpath(program.dir.path(file)));
    }
    program.start_window()->BitBtn1Click();

    // Quit still ends, with one message per file: the pupil's choices first, then
    // sys/multable.ini.
    QVERIFY(program.start_window()->hasQuit());
    const auto native = [&](const QString &file) { return QDir::toNativeSeparators(program.dir.path(file)); };
    QCOMPARE(program.recorder.messages,
             (QStringList{u"Cannot create file "_s + native(choices),
                          u"Cannot create file "_s + native(u"sys/multable.ini"_s)}));
}

// The desktop asks the program to save before the session ends: what Quit
// writes is written, a failure goes to the error output, as nobody may be
// there to close a message box; the program goes on.
void tst_TFStart::sessionEndSavesWithoutAMessageBox()
{
    Program program("[SON]\r\nBouton=0\r\n", "3\r\n");
    QVERIFY(program.open());
    program.click(5);
    program.dir.remove(u"sys/multable.ini"_s);
    // Only the settings file becomes a folder, so choices.txt can still be written.
    QVERIFY(QDir().mkpath(program.dir.path(u"sys/multable.ini"_s)));
    // ignoreMessage fails the test unless this exact warning is printed, and keeps it out of the
    // test output.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(u"Cannot create file "_s
                                                  + QDir::toNativeSeparators(program.dir.path(u"sys/multable.ini"_s))));
    program.start_window()->saveForSessionEnd();

    QCOMPARE(program.dir.read(program.pupilFile(u"choices.txt"_s)), QByteArray("3\r\n5\r\n"));
    // No message is recorded, and the window does not quit.
    QCOMPARE(program.recorder.messages, QStringList());
    QVERIFY(!program.start_window()->hasQuit());
}

void tst_TFStart::switchesLanguageAtOnce()
{
    Program program("[GLOBAL]\r\nLanguage=en\r\n");
    QVERIFY(program.start());
    QCOMPARE(program.control<QGroupBox>(u"GroupBox1"_s)->title(), u" English tables "_s);

    // Triggering De switches LanguageCode and reloads every caption at once, moving the tick from
    // En to De.
    program.control<QAction>(u"De"_s)->trigger();
    QCOMPARE(program.windows->context.LanguageCode, u"de"_s);
    QCOMPARE(program.control<QGroupBox>(u"GroupBox1"_s)->title(), u" Deutsch tables "_s);
    QVERIFY(program.control<QAction>(u"De"_s)->isChecked());
    QVERIFY(!program.control<QAction>(u"En"_s)->isChecked());

    // FSwap follows the switch as well: its title comes from vFSWapCaption in de.lng.
    TFSwap *expert = program.windows->FSwap;
    expert->show();
    QCOMPARE(expert->windowTitle(), u"Deutsch expert"_s);
    // BitBtn1 of the expert window hides it again.
    expert->BitBtn1Click();
}

// The pupil may quit before the other windows are made (at once after the
// start): the operator in the settings file stays as it was.
void tst_TFStart::quitBeforeTheDrillWindowKeepsTheStoredOperator()
{
    Program program("[GLOBAL]\r\nOperation=2\r\n");
    program.windows = std::make_unique<WindowSet>(program.dir.path());
    // With the empty argument, create leaves FCalculator null, the state just after the start.
    QVERIFY(program.windows->create({}));
    QVERIFY(!program.windows->FCalculator);
    program.start_window()->BitBtn1Click();
    QVERIFY(program.start_window()->hasQuit());
    // The pupil's settings get Operation 2, the value from the stored settings, since no drill
    // window supplied one.
    QCOMPARE(program.pupilSettings().readString(u"GLOBAL"_s, u"Operation"_s), u"2"_s);
}

void tst_TFStart::switchedLanguageIsWrittenOnlyAtQuit()
{
    Program program("[GLOBAL]\r\nLanguage=en\r\n");
    QVERIFY(program.start());
    program.control<QAction>(u"Fr"_s)->trigger();
    // The menu choice stays in memory only: the file still says en until quit writes fr.
    QCOMPARE(program.settings().readString(u"GLOBAL"_s, u"Language"_s), u"en"_s);
    program.start_window()->BitBtn1Click();
    QCOMPARE(program.settings().readString(u"GLOBAL"_s, u"Language"_s), u"fr"_s);
}

// The colour chooser, the file dialogs and the buttons of the message boxes
// are Qt's: their texts come from Qt's own translations.
void tst_TFStart::qtDialogsSpeakTheLanguage()
{
    // Collects the label texts of a new colour dialog, which uses whatever translations are loaded
    // when it is built.
    const auto basicColours = [] {
        QColorDialog chooser;
        QStringList labels;
        for (const QLabel *label : chooser.findChildren<QLabel *>())
            labels << label->text();
        return labels;
    };
    const QString english = u"&Basic colors"_s;
    const QString french = QCoreApplication::translate("QColorDialog", "&Basic colors");
    // Before any Program starts, Qt's own text is untranslated.
    QCOMPARE(french, english); // nothing loaded yet

    Program program("[GLOBAL]\r\nLanguage=fr\r\n");
    QVERIFY(program.start());
    const QString translated = QCoreApplication::translate("QColorDialog", "&Basic colors");
    // Relies on Qt's French translation files being installed; when they are missing, the test
    // fails with this text.
    QVERIFY2(translated != english, "Qt's French translation is missing: install qt6-translations-l10n");
    QVERIFY(basicColours().contains(translated));

    // Switching to English drops the French Qt translation again.
    program.control<QAction>(u"En"_s)->trigger();
    QVERIFY(basicColours().contains(english));
    program.control<QAction>(u"De"_s)->trigger();
    const QString german = QCoreApplication::translate("QColorDialog", "&Basic colors");
    QVERIFY(german != english && german != translated);
    // A new message box's No button takes its text from the QPlatformTheme context, now in German
    // and different from the English.
    QCOMPARE(QMessageBox(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No)
                 .button(QMessageBox::No)
                 ->text(),
             QCoreApplication::translate("QPlatformTheme", "&No"));
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "&No") != u"&No"_s);
}

// A message the language file lacks comes in the program's own English.
void tst_TFStart::messagesSpeakTheLanguage()
{
    Program program("[GLOBAL]\r\nLanguage=fr\r\n", "2\r\nabc\r\n");
    // The French file gains a Messages section whose %s takes the value that is not a number.
    program.dir.write(u"sys/fr.lng"_s, languageFile(u"Fran\u00e7ais"_s)
                                           + "[Messages]\r\nvNotAnIntegerMsg=%s n'est pas un nombre\r\n");
    QVERIFY(program.start());
    // Only the abc line fails, giving one message with abc in place of %s and no quotes.
    QCOMPARE(program.recorder.messages, QStringList{u"abc n'est pas un nombre"_s});
    program.control<QAction>(u"De"_s)->trigger();
    // de.lng has no Messages section, so the text falls back to English, with the value in quotes.
    QCOMPARE(Messages::text(u"vNotAnIntegerMsg"_s, u"xyz"_s), u"'xyz' is not a valid integer value"_s);
}

void tst_TFStart::languageOfTheCommandLineRulesTheRun_data()
{
    QTest::addColumn<QString>("chosenInTheMenu"); // none: the pupil chooses nothing
    QTest::addColumn<QString>("storedAtQuit");
    // With no menu choice, the stored fr survives the run.
    QTest::newRow("kept for this run only") << QString() << u"fr"_s;
    // Choosing En in the menu makes en the stored language.
    QTest::newRow("until the pupil chooses") << u"En"_s << u"en"_s;
}

// numerillo --language de: the windows speak German; the saved language
// stays unless the pupil picks another one in the menu.
void tst_TFStart::languageOfTheCommandLineRulesTheRun()
{
    QFETCH(QString, chosenInTheMenu);
    QFETCH(QString, storedAtQuit);
    Program program("[GLOBAL]\r\nLanguage=fr\r\n");
    program.windows = std::make_unique<WindowSet>(program.dir.path());
    // requestedLanguage is set before create, which then uses de over the stored fr.
    program.windows->context.requestedLanguage = u"de"_s;
    QVERIFY(program.windows->create());
    QCOMPARE(program.windows->context.LanguageCode, u"de"_s);
    QCOMPARE(program.control(u"BitBtn1"_s)->text(), u"Deutsch quit"_s);
    // The menu ticks the language in use, De, not the stored fr.
    QVERIFY(program.control<QAction>(u"De"_s)->isChecked());
    if (!chosenInTheMenu.isEmpty())
        program.control<QAction>(chosenInTheMenu)->trigger();
    program.start_window()->BitBtn1Click();
    QCOMPARE(program.settings().readString(u"GLOBAL"_s, u"Language"_s), storedAtQuit);
}

void tst_TFStart::fileMenuAsksForProgress()
{
    Program program("[GLOBAL]\r\nLanguage=en\r\n");
    QVERIFY(program.start());
    auto *progress = program.control<QAction>(u"Progress1"_s);
    QVERIFY(progress);
    QCOMPARE(progress->text(), u"English progress"_s);
    QVERIFY(program.control<QMenu>(u"FileMenu"_s)->actions().contains(progress));
    // progressRequested must fire once for one trigger of Progress1.
    QSignalSpy requested(program.start_window(), &TFStart::progressRequested);
    // The progress window it opens is closed at once.
    QTimer::singleShot(0, [] {
        if (QWidget *opened = QApplication::activeModalWidget())
            opened->close();
    });
    progress->trigger();
    QCOMPARE(requested.size(), 1);
    // Progress1's text follows a language change like the other captions.
    program.control<QAction>(u"Fr"_s)->trigger();
    QCOMPARE(progress->text(), u"Fran\u00e7ais progress"_s);
}

// The pupil's smallest multiplicator survives the start window's activation,
// and the quit writes it back.
void tst_TFStart::smallestMultiplicatorTakesEffect()
{
    Program program("[GLOBAL]\r\nRange=3\r\n");
    QVERIFY(program.start());
    TFStart *start = program.start_window();
    // FormActivate rebuilds multiplicators from the smallest one up to 12, so Range 3 gives 3 to
    // 12.
    start->FormActivate();
    QCOMPARE(program.windows->context.multiplicators.first(), 3);
    QCOMPARE(program.windows->context.multiplicators.last(), 12);

    TFSwap *expert = program.windows->FSwap;
    expert->show();
    // The up arrow of UpDown1 raises the smallest multiplicator to 4, which Edit1 shows.
    QTest::mouseClick(control<UpDown>(expert, u"UpDown1"_s)->findChild<QToolButton *>(u"up"_s), Qt::LeftButton);
    QCOMPARE(expert->findChild<QLineEdit *>(u"Edit1"_s)->text(), u"4"_s);
    // BitBtn1 hides the expert window; the next activation then gives 4 to 12.
    QTest::mouseClick(control<QPushButton>(expert, u"BitBtn1"_s), Qt::LeftButton);
    QVERIFY(!expert->isVisible());
    start->FormActivate();
    QCOMPARE(program.windows->context.multiplicators, (QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 12}));

    // Quit writes Range 4 to the pupil's settings.
    start->BitBtn1Click();
    QCOMPARE(program.pupilSettings().readString(u"GLOBAL"_s, u"Range"_s), u"4"_s);
}

// QTEST_MAIN makes the application object the widgets need and runs each private slot in
// declaration order.
QTEST_MAIN(tst_TFStart)
#include "tst_TFStart.moc"
