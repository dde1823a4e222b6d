// A family evening as the windows see it: the question who practises at
// start, by keyboard and mouse; the start window's name and its switch,
// which saves the pupil who leaves first; the pupils dialog that adds,
// renames and removes pupils, and refuses what cannot be a name.

#include "AppDirFixture.h"
#include "MessageRecorder.h"
#include "WindowControls.h"
#include "app/TFPupilChoice.h"
#include "app/TFPupils.h"
#include "app/TFStart.h"
#include "app/WindowSet.h"
#include "drill/TFCalculator.h"
#include "files/ProfileFile.h"
#include "history/HistoryFile.h"
#include "progress/TFProgress.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Builds a history file's bytes: the header line, then one row per answer, each for table 7 with
// sign x, the given answer 1, verdict wrong and 1830 ms, all at the same date and time.
QByteArray history(int answers)
{
    QByteArray bytes = "date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms\r\n";
    // The multiplicator cycles as i % 12 + 1, so five answers give 1 to 5, and a thirteenth answer
    // would start again at 1.
    for (int i = 0; i < answers; ++i)
        bytes += "2026-03-14\t16:05:09\t7\t" + QByteArray::number(i % 12 + 1) + "\tx\t1\twrong\t1830\r\n";
    return bytes;
}

// Runs `inside` with the modal window once it is open, from within its loop.
void whenModal(const std::function<void(QWidget *)> &inside, int triesLeft = 200)
{
    // The lambda copies `inside` because the timer fires after whenModal has returned, when a
    // reference to the caller's temporary function would dangle. Polling every 10 ms with 200
    // tries gives up after about two seconds.
    QTimer::singleShot(10, qApp, [inside, triesLeft] {
        QWidget *dialog = QApplication::activeModalWidget();
        // A modal widget that exists but is not yet shown counts as not open, so the next try is
        // scheduled with one try fewer.
        if (!dialog || !dialog->isVisible()) {
            // qFatal is used because this runs from a timer callback, where a failed QVERIFY would
            // only leave the lambda and the test would hang on the open dialog.
            if (triesLeft == 0)
                qFatal("No window is open");
            whenModal(inside, triesLeft - 1);
            return;
        }
        // The window is activated and awaited so that key clicks sent by `inside` reach it and its
        // focused button.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog))
            qFatal("The window did not become active");
        // `inside` runs inside the dialog's own event loop while the call that opened it is still
        // blocked; it has to close the dialog, by accept, Escape or a button, or that call never
        // returns.
        inside(dialog);
    });
}

// A family's program folder with the delivered English texts: Anna (tables 3
// and 7, smallest multiplicator 2, five answers) and Ben (table 5, two answers).
struct Family
{
    // Questions get the given answer.
    explicit Family(bool answer = true)
        : recorder(answer)
    {
        // Both delivered English text files are copied into the fixture's sys folder so that the
        // windows show the English titles and messages the tests compare.
        const QString delivered = QStringLiteral(NUMERILLO_PROGRAM_DIR "/sys/");
        for (const QString &name : {u"en.lng"_s, u"enOpSel.txt"_s})
            QFile::copy(delivered + name, dir.path(u"sys/"_s + name));
        // The top-level settings choose English; the pupils' own files follow.
        dir.write(u"sys/multable.ini"_s, "[GLOBAL]\r\nLanguage=en\r\n[SON]\r\nBouton=0\r\n");
        // Anna's Range=2 is what the switch test later reads as her smallest multiplicator of 2.
        dir.write(u"sys/pupils/anna/multable.ini"_s, "[PUPIL]\r\nName=Anna\r\n[GLOBAL]\r\nRange=2\r\n");
        // Anna's saved tables, 3 and 7, are the boxes ticked when she is the one practising.
        dir.write(u"sys/pupils/anna/choices.txt"_s, "3\r\n7\r\n");
        dir.write(u"sys/pupils/anna/history.txt"_s, history(5));
        // Ben's file has no GLOBAL section, which is why his smallest multiplicator comes out as 1
        // after a switch.
        dir.write(u"sys/pupils/ben/multable.ini"_s, "[PUPIL]\r\nName=Ben\r\n");
        dir.write(u"sys/pupils/ben/choices.txt"_s, "5\r\n");
        dir.write(u"sys/pupils/ben/history.txt"_s, history(2));
    }

    // Starts as the program's entry does and waits for the start's end,
    // answering the question at start with `answer`.
    void open(const std::function<void(QWidget *question)> &answer, const StartOptions &options = {})
    {
        // Each open builds a new WindowSet on the fixture's folder; the unique_ptr keeps it, and
        // the context inside it, alive for the rest of the test.
        windows = std::make_unique<WindowSet>(dir.path(), options);
        // A failed QVERIFY here returns from open only; the test is already marked failed.
        QVERIFY(windows->start());
        // The answer is scheduled before the wait so that its timer fires during qWaitFor's event
        // processing, when the question window appears.
        if (answer)
            whenModal(answer);
        // The start counts as ended once the FSoundTest window pointer is set and either a pupil
        // folder is chosen or the start window has quit, as after Escape on the question.
        QVERIFY(QTest::qWaitFor([this] { return windows->FSoundTest && (!context().pupil.folder.isEmpty() || start()->hasQuit()); }));
        // One more pass of events so that anything queued when the condition became true is
        // handled before the test reads the windows.
        QCoreApplication::processEvents();
    }

    AppContext &context() const { return windows->context; }
    TFStart *start() const { return windows->FStart; }
    // Returns the ticked table numbers from 1 to 12 as strings in ascending order, e.g. Anna's
    // {"3", "7"}.
    QStringList ticked() const
    {
        QStringList tables;
        for (int table = 1; table <= 12; ++table)
            if (control<QCheckBox>(start(), u"CheckBox%1"_s.arg(table))->isChecked())
                tables << QString::number(table);
        return tables;
    }
    QString shownPupil() const
    {
        // The name counts as shown only while Panel3 is visible; with a single pupil the panel is
        // hidden and this returns an empty string.
        return control<QFrame>(start(), u"Panel3"_s)->isVisible() ? control<QLabel>(start(), u"PupilLbl"_s)->text()
                                                                   : QString();
    }
    int savedAnswers(const QString &folder) const
    {
        // Reads the pupil's history file from disk rather than the context, so it counts only what
        // has been written.
        return int(HistoryFile::read(dir.path(u"sys/pupils/"_s + folder + u"/history.txt"_s)).answers.size());
    }

    // `dir` is declared first, so it is built before `windows` and destroyed after it.
    AppDirFixture dir;
    // Built with the answer it gives to questions; the tests read the messages and questions it
    // collects.
    MessageRecorder recorder;
    // Stays null until open is called.
    std::unique_ptr<WindowSet> windows;
};

void choose(QWidget *question, const QString &button)
{
    QTest::mouseClick(control<QPushButton>(question, button), Qt::LeftButton);
}

// Opens the pupils dialog from the File menu and runs `inside` in it.
void managePupils(Family &family, const std::function<void(TFPupils *)> &inside)
{
    // The handler is scheduled before the trigger because the trigger opens the dialog modally and
    // returns only once it has closed; `inside` is captured by reference, which holds because
    // managePupils is still on the stack until then.
    whenModal([&](QWidget *dialog) {
        auto *pupils = qobject_cast<TFPupils *>(dialog);
        QVERIFY(pupils);
        inside(pupils);
        // Accepting closes the dialog so that the trigger returns.
        pupils->accept();
    });
    control<QAction>(family.start(), u"Pupils1"_s)->trigger();
}

// Typed; a letter the test's keyboard lacks is pasted.
void typeName(TFPupils *dialog, const QString &name)
{
    auto *edit = control<QLineEdit>(dialog, u"NameEdit"_s);
    // Clearing first makes each call replace the name rather than append to it.
    edit->clear();
    for (QChar c : name) {
        // ASCII characters are typed as key clicks; others, such as the ë in Zoë, are inserted
        // straight into the edit.
        if (c.unicode() < 128)
            QTest::keyClick(edit, c.toLatin1());
        else
            edit->insert(c);
    }
}

void select(TFPupils *dialog, const QString &name)
{
    auto *list = control<QListWidget>(dialog, u"PupilListBox"_s);
    // Exactly one matching item is required; otherwise the QCOMPARE returns from select before
    // anything is selected.
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list->setCurrentItem(found.first());
}

QStringList listed(TFPupils *dialog)
{
    QStringList names;
    auto *list = control<QListWidget>(dialog, u"PupilListBox"_s);
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

// The title of the progress window that File, Progress opens.
QString progressTitle(Family &family)
{
    QString title;
    // The handler reads the title, then closes the window with Escape so that the trigger returns
    // with `title` set.
    whenModal([&title](QWidget *progress) {
        title = progress->windowTitle();
        QTest::keyClick(progress, Qt::Key_Escape);
    });
    control<QAction>(family.start(), u"Progress1"_s)->trigger();
    return title;
}

} // namespace

class tst_Pupils : public QObject
{
    Q_OBJECT

private slots:
    void askedAtStart_data();
    void askedAtStart();
    void leavingTheQuestionEndsTheProgram();
    void onePupilSeesNothingNew();
    void namedPupilIsNotAsked();
    void switchSavesTheLeavingPupilFirst();
    void switchLeftAsItWas();
    void addsRenamesAndRefuses();
    void removesAfterSayingWhatGoes();
    void removingThePupilPractising();
    void answeringNoKeepsThePupil();
    void overviewOpensEachPupilAndExports();
};

// All three rows pick Ben, the second button: by mouse, by Right then Return from Anna's focused
// button, and by his first letter then Space.
void tst_Pupils::askedAtStart_data()
{
    QTest::addColumn<std::function<void(QWidget *)>>("answer");
    QTest::newRow("mouse") << std::function<void(QWidget *)>([](QWidget *question) {
        choose(question, u"PupilBtn2"_s);
    });
    QTest::newRow("arrow and Enter") << std::function<void(QWidget *)>([](QWidget *question) {
        // Focus starts on the first pupil's button, so Right moves to Ben.
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(question, u"PupilBtn1"_s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::newRow("first letter and space") << std::function<void(QWidget *)>([](QWidget *question) {
        // B, Ben's first letter, moves focus to his button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(question, u"PupilBtn2"_s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
}

// Big buttons with the names, named for a screen reader; the pupil chosen
// practises with their own tables and answers.
void tst_Pupils::askedAtStart()
{
    QFETCH(std::function<void(QWidget *)>, answer);
    Family family;
    QStringList buttons;
    QString title;
    family.open([&](QWidget *question) {
        QVERIFY(qobject_cast<TFPupilChoice *>(question));
        title = question->windowTitle();
        // Each button is recorded as objectName=accessibleName=text, so one string checks the name
        // a screen reader gets as well as the visible label.
        for (QPushButton *button : question->findChildren<QPushButton *>())
            buttons << button->objectName() + u'=' + button->accessibleName() + u'=' + button->text();
        answer(question);
    });
    QCOMPARE(title, u"Who is practising?"_s);
    QVERIFY(buttons.contains(u"PupilBtn1=Anna=Anna"_s));
    QVERIFY(buttons.contains(u"PupilBtn2=Ben=Ben"_s));
    QCOMPARE(family.context().pupil.name, u"Ben"_s);
    QCOMPARE(family.ticked(), QStringList{u"5"_s});
    // Ben's two saved answers are loaded into the context's history.
    QCOMPARE(family.context().history.answers().size(), 2);
    QCOMPARE(family.shownPupil(), u"Practising: Ben"_s);
    QVERIFY(family.recorder.messages.isEmpty());
}

// Nobody's files are written: nobody practised.
void tst_Pupils::leavingTheQuestionEndsTheProgram()
{
    Family family;
    // Anna's settings bytes are kept so that a leave by Escape can be shown to write nothing back.
    const QByteArray anna = family.dir.read(u"sys/pupils/anna/multable.ini"_s);
    family.open([](QWidget *question) { QTest::keyClick(question, Qt::Key_Escape); });
    QVERIFY(family.start()->hasQuit());
    QCOMPARE(family.dir.read(u"sys/pupils/anna/multable.ini"_s), anna);
    QCOMPARE(family.dir.read(u"sys/pupils/ben/choices.txt"_s), QByteArray("5\r\n"));
}

void tst_Pupils::onePupilSeesNothingNew()
{
    Family family;
    // With Ben's folder gone only Anna is left, so no question is asked, which is why open gets no
    // answer callback.
    QVERIFY(QDir(family.dir.path(u"sys/pupils/ben"_s)).removeRecursively());
    family.open({});
    QCOMPARE(family.context().pupil.name, u"Anna"_s);
    QCOMPARE(family.shownPupil(), QString());
    QCOMPARE(family.ticked(), (QStringList{u"3"_s, u"7"_s}));
    // With one pupil the progress title carries no name.
    QCOMPARE(progressTitle(family), u"Progress"_s);
}

void tst_Pupils::namedPupilIsNotAsked()
{
    Family family;
    // The start options name the pupil, so no question appears and open gets no answer callback.
    family.open({}, {{}, u"ben"_s});
    QCOMPARE(family.context().pupil.name, u"Ben"_s);
    QCOMPARE(family.shownPupil(), u"Practising: Ben"_s);
    // Whose progress it is.
    QCOMPARE(progressTitle(family), u"Progress \u2013 Ben"_s);
}

// Anna's tables, settings and answers reach her files before Ben's are
// read; the drill starts afresh for him.
void tst_Pupils::switchSavesTheLeavingPupilFirst()
{
    Family family;
    family.open({}, {{}, u"Anna"_s});
    QCOMPARE(family.context().settings.smallestMultiplicator, 2);
    // Table 9 is ticked and one answer is judged straight on the drill, so a switch has a changed
    // table list and an unsaved answer to write.
    control<QCheckBox>(family.start(), u"CheckBox9"_s)->setChecked(true);
    family.windows->drill.pose();
    family.windows->drill.judge(u"0"_s);
    QCOMPARE(family.windows->drill.score().operations, 1);

    // The switch button opens the pupil question; Ben's button is clicked in it.
    whenModal([](QWidget *question) { choose(question, u"PupilBtn2"_s); });
    QTest::mouseClick(control<QPushButton>(family.start(), u"SwitchPupilBtn"_s), Qt::LeftButton);

    // Anna's files are written before Ben's are read: 9 is added to her tables, and her five saved
    // answers plus the one just judged make six.
    QCOMPARE(family.dir.read(u"sys/pupils/anna/choices.txt"_s), QByteArray("3\r\n7\r\n9\r\n"));
    QCOMPARE(ProfileFile(family.dir.path(u"sys/pupils/anna/multable.ini"_s)).readString(u"GLOBAL"_s, u"Range"_s),
             u"2"_s);
    QCOMPARE(family.savedAnswers(u"anna"_s), 6);
    QCOMPARE(family.context().pupil.name, u"Ben"_s);
    QCOMPARE(family.ticked(), QStringList{u"5"_s});
    // Ben has no Range in his file, so both the setting and the first multiplicator come back to
    // 1.
    QCOMPARE(family.context().settings.smallestMultiplicator, 1);
    QCOMPARE(family.context().multiplicators.first(), 1);
    QCOMPARE(family.context().history.answers().size(), 2);
    // The score is reset for the new pupil: no operations and an empty mark.
    QCOMPARE(family.windows->drill.score().operations, 0);
    QVERIFY(family.windows->drill.score().mark.isEmpty());
    QCOMPARE(family.shownPupil(), u"Practising: Ben"_s);
}

void tst_Pupils::switchLeftAsItWas()
{
    Family family;
    family.open({}, {{}, u"Anna"_s});
    QString cancel;
    // The cancel button's text is read, then Escape leaves the question without a choice.
    whenModal([&](QWidget *question) {
        cancel = control<QPushButton>(question, u"CancelBtn"_s)->text();
        QTest::keyClick(question, Qt::Key_Escape);
    });
    QTest::mouseClick(control<QPushButton>(family.start(), u"SwitchPupilBtn"_s), Qt::LeftButton);
    QCOMPARE(cancel, u"&Cancel"_s);
    QVERIFY(!family.start()->hasQuit());
    QCOMPARE(family.context().pupil.name, u"Anna"_s);
}

void tst_Pupils::addsRenamesAndRefuses()
{
    Family family;
    family.open({}, {{}, u"Anna"_s});
    // 41 characters, one over the 40 that the refusal message names.
    const QString tooLong(41, u'z');
    managePupils(family, [&](TFPupils *dialog) {
        QCOMPARE(listed(dialog), (QStringList{u"Anna"_s, u"Ben"_s}));
        // Leading and trailing spaces are dropped: the list shows "Zoë / \"Z\" <3>" and the folder
        // is made as zoe-z-3.
        typeName(dialog, u"  Zo\u00eb / \"Z\" <3>  "_s);
        QTest::keyClick(control<QLineEdit>(dialog, u"NameEdit"_s), Qt::Key_Return);
        // Three refused adds, whose messages the recorder gets in this order: BEN as a duplicate
        // of Ben in another case, only spaces as no name, and the 41 characters as too long.
        for (const QString &name : {u"BEN"_s, u"   "_s, tooLong}) {
            typeName(dialog, name);
            QTest::mouseClick(control<QPushButton>(dialog, u"AddBtn"_s), Qt::LeftButton);
        }
        select(dialog, u"Anna"_s);
        typeName(dialog, u"Annabel"_s);
        QTest::mouseClick(control<QPushButton>(dialog, u"RenameBtn"_s), Qt::LeftButton);
        select(dialog, u"Ben"_s);
        // Ben may take his own name in another case; the rename is accepted.
        typeName(dialog, u"ben"_s);
        QTest::mouseClick(control<QPushButton>(dialog, u"RenameBtn"_s), Qt::LeftButton);
        QCOMPARE(listed(dialog), (QStringList{u"Annabel"_s, u"ben"_s, u"Zo\u00eb / \"Z\" <3>"_s}));
    });
    QCOMPARE(family.recorder.messages,
             (QStringList{u"There is already a pupil called BEN."_s, u"Please type the pupil's name."_s,
                          u"A name may have at most 40 characters."_s}));
    // The folder name is derived from the typed name, and the new pupil's choices file is created
    // in it.
    QVERIFY(family.dir.exists(u"sys/pupils/zoe-z-3/choices.txt"_s));
    // The one practising is renamed where the start window shows it; the
    // folders stay.
    QCOMPARE(family.context().pupil.name, u"Annabel"_s);
    QCOMPARE(family.shownPupil(), u"Practising: Annabel"_s);
    // A rename changes the name only; the pupil practising keeps the anna folder.
    QCOMPARE(family.context().pupil.folder, u"sys/pupils/anna/"_s);
}

void tst_Pupils::removesAfterSayingWhatGoes()
{
    Family family;
    family.open({}, {{}, u"Anna"_s});
    managePupils(family, [&](TFPupils *dialog) {
        select(dialog, u"Ben"_s);
        QTest::mouseClick(control<QPushButton>(dialog, u"RemoveBtn"_s), Qt::LeftButton);
        QCOMPARE(listed(dialog), QStringList{u"Anna"_s});
        // The last pupil stays.
        select(dialog, u"Anna"_s);
        QVERIFY(!control<QPushButton>(dialog, u"RemoveBtn"_s)->isEnabled());
    });
    // The question names the number of answers that go with the pupil, here Ben's two.
    QCOMPARE(family.recorder.questions,
             QStringList{u"Remove Ben? The 2 answers of Ben and the pupil's settings will be deleted."_s});
    QVERIFY(!family.dir.exists(u"sys/pupils/ben"_s));
    // With one pupil left the name panel on the start window is hidden.
    QCOMPARE(family.shownPupil(), QString());
    QCOMPARE(family.context().pupil.name, u"Anna"_s);
}

// The first pupil of a folder from before there were pupils, say, once the
// children have their own: the next takes the place, with their own files.
void tst_Pupils::removingThePupilPractising()
{
    Family family;
    family.open({}, {{}, u"Anna"_s});
    // An answer added only in memory; the question below counts it with the five on disk, giving
    // six.
    family.context().history.add(Answer::judged({9, 9, FactSign::Multiply}, u"81"_s, Verdict::Right, 900));
    managePupils(family, [&](TFPupils *dialog) {
        select(dialog, u"Anna"_s);
        QTest::mouseClick(control<QPushButton>(dialog, u"RemoveBtn"_s), Qt::LeftButton);
    });
    QCOMPARE(family.recorder.questions.size(), 1);
    QVERIFY(family.recorder.questions.first().contains(u"The 6 answers of Anna"_s));
    QVERIFY(!family.dir.exists(u"sys/pupils/anna"_s));
    QCOMPARE(family.context().pupil.name, u"Ben"_s);
    QCOMPARE(family.ticked(), QStringList{u"5"_s});
    QCOMPARE(family.context().history.answers().size(), 2);
    // After the switch to Ben the start window's save writes to his folder, leaving his two
    // answers and not recreating Anna's.
    family.start()->BitBtn1Click();
    QCOMPARE(family.savedAnswers(u"ben"_s), 2);
    QVERIFY(!family.dir.exists(u"sys/pupils/anna"_s));
}

void tst_Pupils::answeringNoKeepsThePupil()
{
    // The recorder answers no to every question, so the removal is declined.
    Family family(false);
    family.open({}, {{}, u"Anna"_s});
    managePupils(family, [&](TFPupils *dialog) {
        select(dialog, u"Ben"_s);
        QTest::mouseClick(control<QPushButton>(dialog, u"RemoveBtn"_s), Qt::LeftButton);
        QCOMPARE(listed(dialog), (QStringList{u"Anna"_s, u"Ben"_s}));
    });
    QCOMPARE(family.recorder.questions.size(), 1);
    QCOMPARE(family.savedAnswers(u"ben"_s), 2);
}

// Every pupil's figures as their histories are read; a pupil chosen opens
// that pupil's own progress, without the buttons that act for the pupil
// practising; the export writes every pupil's facts.
void tst_Pupils::overviewOpensEachPupilAndExports()
{
    Family family;
    family.open({}, {{}, u"Anna"_s});
    const QString exported = family.dir.path(u"progress.csv"_s);
    QStringList rows;
    QString progressTitle;
    int progressAnswers = -1;
    bool weakButtonsShown = true;
    whenModal([&](QWidget *overview) {
        auto *table = control<QTableWidget>(overview, u"OverviewTable"_s);
        // The table's cells fill in after the window opens, so the test waits until Ben's second
        // column has text.
        QVERIFY(QTest::qWaitFor([table] { return !table->item(1, 1)->text().isEmpty(); }));
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << table->item(row, column)->text();
            rows << cells.join(u'|');
        }
        // Scheduled before the Return that opens Ben's progress; it records the title, the answer
        // count and whether the weak-sheet button is visible.
        whenModal([&](QWidget *progress) {
            progressTitle = progress->windowTitle();
            progressAnswers = qobject_cast<TFProgress *>(progress)->model().answers();
            weakButtonsShown = control<QPushButton>(progress, u"WeakSheetBtn"_s)->isVisible();
            QTest::keyClick(progress, Qt::Key_Escape);
        });
        table->setFocus();
        // Down moves from Anna's row to Ben's, and Return opens his progress.
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Return);
        // The export asks for a file name in a file dialog; its line edit is filled with the
        // fixture path and confirmed with Return.
        whenModal([&](QWidget *chooser) {
            QVERIFY(qobject_cast<QFileDialog *>(chooser));
            auto *name = chooser->findChild<QLineEdit *>(u"fileNameEdit"_s);
            QVERIFY(name);
            name->clear();
            QTest::keyClicks(name, exported);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(control<QPushButton>(overview, u"ExportBtn"_s), Qt::LeftButton);
        // Escape closes the overview so that the trigger below returns.
        QTest::keyClick(overview, Qt::Key_Escape);
    });
    control<QAction>(family.start(), u"Overview1"_s)->trigger();

    // The last column shows the day of the answers in the English short date format.
    const QString day = QLocale(u"en"_s).toString(QDate(2026, 3, 14), QLocale::ShortFormat);
    // Every answer in the built histories is wrong, so both pupils have 0 % and 0 of 144.
    QCOMPARE(rows, (QStringList{u"Anna|0|0 %|0 of 144|0 of 144|"_s + day, u"Ben|0|0 %|0 of 144|0 of 144|"_s + day}));
    QCOMPARE(progressTitle, u"Progress \u2013 Ben"_s);
    QCOMPARE(progressAnswers, 2);
    QVERIFY(!weakButtonsShown);
    QCOMPARE(family.recorder.messages,
             QStringList{u"The progress of the pupils has been written to %1."_s.arg(QDir::toNativeSeparators(exported))});
    const QStringList lines = QString::fromUtf8(family.dir.read(u"progress.csv"_s)).split(u"\r\n"_s);
    // One header line, 288 lines per pupil, and the empty piece that split yields after the final
    // line break.
    QCOMPARE(lines.size(), 1 + 2 * 288 + 1);
    // Each pupil answered 7 x 5 or 7 x 2 once, wrong, in 1830 ms, and the lines carry those
    // figures.
    QVERIFY(lines.contains(u"Anna,x,7,5,1,0,1830,shaky"_s));
    QVERIFY(lines.contains(u"Ben,x,7,2,1,0,1830,shaky"_s));
}

QTEST_MAIN(tst_Pupils)
#include "tst_Pupils.moc"
