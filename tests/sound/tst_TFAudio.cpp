// The sound set editor: its event list, the file browser, Associate and what
// OK asks and writes.

#include "SoundProgram.h"
#include "WindowControls.h"
#include "sound/TFAudio.h"
#include "sound/TFSound.h"
#include "sound/TMediaPlayer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// Clicks six pixels from the button's left edge at mid-height, on its round mark. QVERIFY returns
// from this helper only, so a missing button marks the test failed while the caller goes on.
void choose(QWidget *window, const QString &name)
{
    auto *button = window->findChild<QRadioButton *>(name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Clicks the row's centre in viewport coordinates, since visualItemRect is relative to the
// viewport. With twice, a double click follows the single one, so the row is current before it is
// activated.
void clickRow(QListWidget *list, int row, bool twice = false)
{
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Labels show paths with native separators while the players keep FileName in the fixture's form,
// so expectations on labels pass through this.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

class tst_TFAudio : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheSetWithItsFirstEvent();
    void selectingAnEventShowsItsFile_data();
    void selectingAnEventShowsItsFile();
    void eventTitlesMissing();
    void browserOpensOnTheSoundsFolder();
    void escapeClosesTheBrowserThenTheEditor();
    void aFolderWithoutSoundsDisablesAssociate();
    void associateAndOk_data();
    void associateAndOk();
    void unchangedSetAsksNothing();
    void titleIsLimitedAndSavedWhateverTheAnswer();
    void titleCaptionsInTheCurrentLanguage();
    void playersCloseEachOther();
    void closeBoxDoesWhatOkDoes();

private:
    // The program with its editor; questions get the given answer.
    void setUp(bool answer);
    // Shows the editor and types over the set's title.
    QLineEdit *typeTitle(const QString &typed);

    // Rebuilt by setUp and destroyed by cleanup. m_editor points into its windows and is dangling
    // once it is reset.
    std::unique_ptr<SoundProgram> m_program;
    TFAudio *m_editor = nullptr;
};

// Each test starts with a program on set 2 whose questions are answered yes. Tests needing another
// answer call setUp again, which replaces this program.
void tst_TFAudio::init()
{
    setUp(true);
}

void tst_TFAudio::setUp(bool answer)
{
    // The old program is destroyed before the new one is built, so two programs and their fixtures
    // never exist together.
    m_program.reset();
    // Set 2 is titled "Set B" in SoundStr.txt, and its event files are sounds/s2-N.wav.
    m_program = std::make_unique<SoundProgram>(2, answer);
    // The bell, a text file and a folder holding only text are added for the browser tests. None
    // of them belongs to a set.
    m_program->dir.write(u"sounds/zz-bell.MP3"_s, FakeAudioDevice::sound());
    m_program->dir.write(u"sounds/notes.txt"_s, "not a sound");
    m_program->dir.write(u"sounds/empty/readme.txt"_s, "nothing here");
    m_program->create();
    m_program->start();
    m_program->windows->FSound->show(); // its titles come from sys/SoundStr.txt
    m_program->windows->FSound->hide();
    // Clearing the log leaves each test only the device traffic it causes itself.
    m_program->device.log.clear();
    m_editor = m_program->windows->FAudio;
}

void tst_TFAudio::cleanup()
{
    m_program.reset();
}

QLineEdit *tst_TFAudio::typeTitle(const QString &typed)
{
    m_editor->show();
    // The editor is made the active window so the key clicks reach the title edit. selectAll lets
    // the typed text replace the title rather than add to it.
    QApplication::setActiveWindow(m_editor);
    QLineEdit *title = control<QLineEdit>(m_editor, u"Edit1"_s);
    title->setFocus();
    title->selectAll();
    QTest::keyClicks(title, typed);
    return title;
}

void tst_TFAudio::showsTheSetWithItsFirstEvent()
{
    m_editor->show();
    // The editor opens with Event1 checked and its file shown. Panel1, the browser, is hidden, and
    // 427 is the width without it; 634 is the width with it, as checked below.
    QCOMPARE(m_editor->windowTitle(), QString());
    QCOMPARE(m_editor->findChild<QRadioButton *>(u"Event6"_s)->text(), u"Event 6 (6)");
    QVERIFY(m_editor->findChild<QRadioButton *>(u"Event1"_s)->isChecked());
    // The group title keeps its trailing space, and "Set B" is the title at index 2 of
    // SoundStr.txt.
    QCOMPARE(m_editor->findChild<QGroupBox *>(u"RadioGroup1"_s)->title(), u"Events for \"Set B\" ");
    QCOMPARE(m_editor->findChild<QLineEdit *>(u"Edit1"_s)->text(), u"Set B");
    QCOMPARE(m_editor->findChild<QLabel *>(u"Label2"_s)->text(), u"Sound file for event (1)");
    QCOMPARE(m_editor->findChild<QLabel *>(u"Label3"_s)->text(),
             native(m_program->dir.path(u"sounds/s2-1.wav"_s)));
    QVERIFY(m_editor->findChild<QWidget *>(u"Panel1"_s)->isHidden());
    QCOMPARE(m_editor->width(), 427);
    QCOMPARE(m_program->recorder.messages, QStringList());
}

void tst_TFAudio::selectingAnEventShowsItsFile_data()
{
    QTest::addColumn<int>("event");
    // Rows cover an event from each column and the last one; each must show its own number in the
    // label, the path and the group title.
    QTest::newRow("first column") << 3;
    QTest::newRow("second column") << 5;
    QTest::newRow("last") << 8;
}

void tst_TFAudio::selectingAnEventShowsItsFile()
{
    QFETCH(int, event);
    m_editor->show();
    choose(m_editor, u"Event%1"_s.arg(event));
    const QString file = m_program->dir.path(u"sounds/s2-%1.wav"_s.arg(event));
    QCOMPARE(control<QLabel>(m_editor, u"Label2"_s)->text(), u"Sound file for event (%1)"_s.arg(event));
    QCOMPARE(control<QLabel>(m_editor, u"Label3"_s)->text(), native(file));
    // MP3 is the editor's player for the chosen event. Its FileName is the plain fixture path,
    // while Label3 shows the native form.
    QCOMPARE(control<TMediaPlayer>(m_editor, u"MP3"_s)->player.FileName, file);
    QCOMPARE(control<QGroupBox>(m_editor, u"GroupBox3"_s)->title(), u"Event %1 (%1)"_s.arg(event));
}

void tst_TFAudio::eventTitlesMissing()
{
    // The file is removed after setUp, so the titles were already read once. Showing the editor
    // reads the file again and reports its native path.
    m_program->dir.remove(u"sys/en-soundevents.txt"_s);
    m_editor->show();
    QCOMPARE(m_program->recorder.messages,
             QStringList{u"Cannot open file %1"_s
                             .arg(native(m_program->dir.path(u"sys/en-soundevents.txt"_s)))});
    // The titles read before stay.
    QCOMPARE(control<QRadioButton>(m_editor, u"Event2"_s)->text(), u"Event 2 (2)");
}

void tst_TFAudio::browserOpensOnTheSoundsFolder()
{
    m_editor->show();
    // BitBtn1 opens the browser: the panel appears, the window widens and BitBtn1 itself is
    // disabled.
    QTest::mouseClick(control<QPushButton>(m_editor, u"BitBtn1"_s), Qt::LeftButton);
    QVERIFY(control<QFrame>(m_editor, u"Panel1"_s)->isVisible());
    QVERIFY(!control<QPushButton>(m_editor, u"BitBtn1"_s)->isEnabled());
    QCOMPARE(m_editor->width(), 634);
    const QString sounds = m_program->dir.path(u"sounds"_s);
    QCOMPARE(control<QLabel>(m_editor, u"Label1"_s)->text(), native(sounds));
    // The drive box shows the root "/".
    QCOMPARE(control<QComboBox>(m_editor, u"DriveComboBox1"_s)->currentText(), u"/");

    QListWidget *files = control<QListWidget>(m_editor, u"FileListBox1"_s);
    // The count is five sets of eight sound files plus zz-bell.MP3, whose upper-case extension
    // still counts as a sound.
    QCOMPARE(files->count(), 5 * 8 + 1);
    QCOMPARE(files->item(0)->text(), u"s1-1.wav");
    QCOMPARE(files->item(files->count() - 1)->text(), u"zz-bell.MP3");
    // The first file is current and loaded into MP2, the browser's player. Associate (BitBtn4) is
    // enabled while a file is listed.
    QCOMPARE(files->currentRow(), 0);
    QCOMPARE(control<TMediaPlayer>(m_editor, u"MP2"_s)->player.FileName, sounds + u"/s1-1.wav"_s);
    QVERIFY(control<TMediaPlayer>(m_editor, u"MP2"_s)->isVisible());
    QVERIFY(control<QPushButton>(m_editor, u"BitBtn4"_s)->isEnabled());

    clickRow(files, 3);
    // Row 3 is the fourth file, s1-4.wav, since rows count from 0.
    QCOMPARE(control<TMediaPlayer>(m_editor, u"MP2"_s)->player.FileName, sounds + u"/s1-4.wav"_s);

    // A double click plays the file at once.
    m_program->device.log.clear();
    clickRow(files, 3, true);
    QVERIFY(m_program->device.log.contains(u"start sounds/s1-4.wav"_qs));

    // BitBtn3 closes the browser and restores both the width and BitBtn1.
    QTest::mouseClick(control<QPushButton>(m_editor, u"BitBtn3"_s), Qt::LeftButton);
    QVERIFY(control<QFrame>(m_editor, u"Panel1"_s)->isHidden());
    QVERIFY(control<QPushButton>(m_editor, u"BitBtn1"_s)->isEnabled());
    QCOMPARE(m_editor->width(), 427);
}

// Escape leaves as OK does: the title is kept, a changed set is asked about.
void tst_TFAudio::escapeClosesTheBrowserThenTheEditor()
{
    // With the titles file gone, the last check shows that leaving the editor writes it again.
    m_program->dir.remove(u"sys/SoundStr.txt"_s);
    m_editor->show();
    QTest::mouseClick(control<QPushButton>(m_editor, u"BitBtn1"_s), Qt::LeftButton);
    // The first Escape closes only the browser. The second closes the editor, and because nothing
    // was changed, no question is asked.
    QTest::keyClick(m_editor, Qt::Key_Escape);
    QVERIFY(control<QFrame>(m_editor, u"Panel1"_s)->isHidden());
    QVERIFY(m_editor->isVisible());
    QTest::keyClick(m_editor, Qt::Key_Escape);
    QVERIFY(m_editor->isHidden());
    QCOMPARE(m_program->recorder.questions, QStringList());
    QVERIFY(m_program->dir.exists(u"sys/SoundStr.txt"_s));
}

void tst_TFAudio::aFolderWithoutSoundsDisablesAssociate()
{
    m_editor->show();
    QTest::mouseClick(control<QPushButton>(m_editor, u"BitBtn1"_s), Qt::LeftButton);
    QTreeView *folders = control<QTreeView>(m_editor, u"DirectoryListBox1"_s);
    // The browser opens on the sounds folder, so the tree's current index is that folder.
    const QModelIndex sounds = folders->currentIndex();
    // QTRY_COMPARE processes events until the tree lists the single subfolder, empty.
    QTRY_COMPARE(folders->model()->rowCount(sounds), 1);
    const QModelIndex empty = folders->model()->index(0, 0, sounds);
    // The item is scrolled into view first so that its visual rect is valid for the click.
    folders->scrollTo(empty);
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualRect(empty).center());

    QCOMPARE(control<QLabel>(m_editor, u"Label1"_s)->text(), native(m_program->dir.path(u"sounds/empty"_s)));
    // The folder holds only readme.txt, so no file is listed, Associate is disabled and MP2 is
    // hidden.
    QCOMPARE(control<QListWidget>(m_editor, u"FileListBox1"_s)->count(), 0);
    QVERIFY(!control<QPushButton>(m_editor, u"BitBtn4"_s)->isEnabled());
    QVERIFY(control<TMediaPlayer>(m_editor, u"MP2"_s)->isHidden());
}

void tst_TFAudio::associateAndOk_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void tst_TFAudio::associateAndOk()
{
    QFETCH(bool, answer);
    // setUp runs again so that questions get this row's answer; it replaces the program built by
    // init.
    setUp(answer);
    // The set file as it was before any change, for comparison with what OK leaves.
    const QByteArray before = m_program->dir.read(u"sys/Sound2.txt"_s);

    m_editor->show();
    choose(m_editor, u"Event3"_s);
    QTest::mouseClick(control<QPushButton>(m_editor, u"BitBtn1"_s), Qt::LeftButton);
    // The last row is zz-bell.MP3.
    clickRow(control<QListWidget>(m_editor, u"FileListBox1"_s), control<QListWidget>(m_editor, u"FileListBox1"_s)->count() - 1);
    QTest::mouseClick(control<QPushButton>(m_editor, u"BitBtn4"_s), Qt::LeftButton);

    // The file lies in the program folder, so the set names it there and
    // survives a move of the folder.
    const QString file = m_program->dir.path(u"sounds/zz-bell.MP3"_s);
    const QString stored = u"appdir\\sounds\\zz-bell.MP3"_s;
    // Event 3 is entry 2, since entries count from 0. The set holds the stored form, while the
    // label and the MP3 player get the full path.
    QCOMPARE(m_program->windows->sounds.sequence.entry(2), stored);
    QCOMPARE(control<QLabel>(m_editor, u"Label3"_s)->text(), native(file));
    QCOMPARE(control<TMediaPlayer>(m_editor, u"MP3"_s)->player.FileName, file);

    // BitBtn2 is OK: it asks about the changed set, hides the editor and closes the browser.
    QTest::mouseClick(control<QPushButton>(m_editor, u"BitBtn2"_s), Qt::LeftButton);
    QCOMPARE(m_program->recorder.questions, QStringList{"\"Set B\" has been changed. Save it?"});
    QVERIFY(m_editor->isHidden());
    QVERIFY(control<QFrame>(m_editor, u"Panel1"_s)->isHidden());
    QStringList expected = m_program->setLines(u"sys/Sound2.txt"_s);
    if (answer) {
        QCOMPARE(expected[2], stored);
        expected[2] = m_program->sequenceLine(2, 3);
        QCOMPARE(expected.join(u"\r\n").toLatin1() + "\r\n", before);
    } else {
        QCOMPARE(m_program->dir.read(u"sys/Sound2.txt"_s), before);
    }
    // The titles file is written whatever the answer was.
    QCOMPARE(m_program->dir.read(u"sys/SoundStr.txt"_s),
             "No sound\r\nSet A\r\nSet B\r\nSet C\r\nSet D\r\nSet E\r\n");

    // The next opening starts unchanged, from the file.
    m_editor->show();
    // Reopening clears Changed and reloads the sequence from the file, so entry 2 holds the stored
    // form only if it was saved.
    QVERIFY(!m_editor->Changed);
    QCOMPARE(m_program->windows->sounds.sequence.entry(2), answer ? stored : m_program->sequenceLine(2, 3));
}

// Some window managers draw a close box all the same: the editor asks its
// question, writes its titles and closes its browser.
void tst_TFAudio::closeBoxDoesWhatOkDoes()
{
    m_editor->show();
    choose(m_editor, u"Event3"_s);
    QTest::mouseClick(control<QPushButton>(m_editor, u"BitBtn1"_s), Qt::LeftButton);
    auto *files = control<QListWidget>(m_editor, u"FileListBox1"_s);
    clickRow(files, files->count() - 1);
    QTest::mouseClick(control<QPushButton>(m_editor, u"BitBtn4"_s), Qt::LeftButton);
    // The titles file is removed after Associate so the last check shows that closing writes it
    // again.
    m_program->dir.remove(u"sys/SoundStr.txt"_s);

    // The window is left through its close box, not OK. init's program answers yes, so the
    // association is saved.
    m_editor->close();
    QVERIFY(m_editor->isHidden());
    QVERIFY(control<QFrame>(m_editor, u"Panel1"_s)->isHidden());
    QCOMPARE(m_editor->width(), 427);
    QCOMPARE(m_program->recorder.questions, QStringList{"\"Set B\" has been changed. Save it?"});
    QCOMPARE(m_program->setLines(u"sys/Sound2.txt"_s).at(2), u"appdir\\sounds\\zz-bell.MP3"_s);
    QVERIFY(m_program->dir.exists(u"sys/SoundStr.txt"_s));
}

void tst_TFAudio::unchangedSetAsksNothing()
{
    m_program->dir.remove(u"sys/SoundStr.txt"_s);
    const QByteArray before = m_program->dir.read(u"sys/Sound2.txt"_s);
    m_editor->show();
    // OK with nothing changed asks nothing and leaves the set file byte for byte, yet still writes
    // the titles.
    QTest::mouseClick(control<QPushButton>(m_editor, u"BitBtn2"_s), Qt::LeftButton);
    QCOMPARE(m_program->recorder.questions, QStringList());
    QCOMPARE(m_program->dir.read(u"sys/Sound2.txt"_s), before);
    QCOMPARE(m_program->dir.read(u"sys/SoundStr.txt"_s),
             "No sound\r\nSet A\r\nSet B\r\nSet C\r\nSet D\r\nSet E\r\n");
}

void tst_TFAudio::titleIsLimitedAndSavedWhateverTheAnswer()
{
    // The answer is no, to show that the title is saved even so.
    setUp(false);
    QLineEdit *title = typeTitle(u"Birdsong at dawn"_s);
    // Only the first ten characters of "Birdsong at dawn" are kept, giving "Birdsong a".
    QCOMPARE(title->text(), u"Birdsong a");
    // Tab moves focus out of the edit. The checks below expect the new title in the options window
    // and in both captions.
    QTest::keyClick(title, Qt::Key_Tab);

    QCOMPARE(m_program->windows->FSound->selectedTitle(), u"Birdsong a");
    QCOMPARE(control<QRadioButton>(m_program->windows->FSound, u"Choice2"_s)->text(), u"Birdsong a");
    QCOMPARE(control<QGroupBox>(m_editor, u"GroupBox3"_s)->title(), u"Personnalisation de \"Birdsong a\"");
    QCOMPARE(control<QGroupBox>(m_editor, u"RadioGroup1"_s)->title(),
             QString::fromUtf8(" Événements pour \"Birdsong a\" "));

    // Associate once so that OK asks; the answer no keeps the set's file but
    // not the old title.
    QTest::mouseClick(control<QPushButton>(m_editor, u"BitBtn1"_s), Qt::LeftButton);
    // The browser opens with its first row current, so Associate changes the set and OK has
    // something to ask about.
    QTest::mouseClick(control<QPushButton>(m_editor, u"BitBtn4"_s), Qt::LeftButton);
    const QByteArray before = m_program->dir.read(u"sys/Sound2.txt"_s);
    QTest::mouseClick(control<QPushButton>(m_editor, u"BitBtn2"_s), Qt::LeftButton);
    QCOMPARE(m_program->recorder.questions, QStringList{"\"Birdsong a\" has been changed. Save it?"});
    QCOMPARE(m_program->dir.read(u"sys/Sound2.txt"_s), before);
    QCOMPARE(m_program->dir.read(u"sys/SoundStr.txt"_s),
             "No sound\r\nSet A\r\nBirdsong a\r\nSet C\r\nSet D\r\nSet E\r\n");
}

// Without these two texts in the language file the editor says them in
// French (above); with them, in the current language.
void tst_TFAudio::titleCaptionsInTheCurrentLanguage()
{
    // The file gives the [FAudio] section its caption texts, and UpdateLanguage reloads them
    // before the title is typed.
    m_program->dir.write(u"sys/en.lng"_s, "[FAudio]\r\nvRadioGroupCaption=Events for\r\n"
                                          "vCustomizeCaption=Customising\r\n"
                                          "vEventsForCaption=Events for\r\n");
    m_program->windows->UpdateLanguage();
    QTest::keyClick(typeTitle(u"Owls"_s), Qt::Key_Tab);

    QCOMPARE(control<QGroupBox>(m_editor, u"GroupBox3"_s)->title(), u"Customising \"Owls\"");
    // The events caption is padded with a space on each side; the customising caption is not.
    QCOMPARE(control<QGroupBox>(m_editor, u"RadioGroup1"_s)->title(), u" Events for \"Owls\" ");
}

void tst_TFAudio::playersCloseEachOther()
{
    m_editor->show();
    QTest::mouseClick(control<QPushButton>(m_editor, u"BitBtn1"_s), Qt::LeftButton);
    // MP3 plays the event's s2-1.wav and MP2 the browser's s1-1.wav. Starting one closes the
    // other's file, and Stop on MP3 reopens and starts s2-1.wav before stopping it.
    QTest::mouseClick(control<TMediaPlayer>(m_editor, u"MP3"_s)->PlayButton, Qt::LeftButton);
    QTest::mouseClick(control<TMediaPlayer>(m_editor, u"MP2"_s)->PlayButton, Qt::LeftButton);
    QTest::mouseClick(control<TMediaPlayer>(m_editor, u"MP3"_s)->StopButton, Qt::LeftButton);
    QCOMPARE(m_program->device.log,
             (QStringList{"open sounds/s2-1.wav", "start sounds/s2-1.wav",
                          "close sounds/s2-1.wav", "open sounds/s1-1.wav", "start sounds/s1-1.wav",
                          "close sounds/s1-1.wav", "open sounds/s2-1.wav", "start sounds/s2-1.wav",
                          "stop sounds/s2-1.wav"}));
    // Closing the window closes the shared player.
    m_program->device.log.clear();
    QTest::mouseClick(control<TMediaPlayer>(m_editor, u"MP2"_s)->PlayButton, Qt::LeftButton);
    // MP2 is playing s1-1.wav when OK closes the window.
    QTest::mouseClick(control<QPushButton>(m_editor, u"BitBtn2"_s), Qt::LeftButton);
    QVERIFY(m_program->device.log.contains(u"close sounds/s1-1.wav"_qs));
}

QTEST_MAIN(tst_TFAudio)
#include "tst_TFAudio.moc"
