/*
 * Drives the drill window's recording feature through DrillProgram the way a pupil would. The
 * record button opens a modal choice dialog, and answered questions are recorded. Once the
 * recording is complete, an after-record dialog offers a replay, which asks the same question
 * lines in the order they were recorded. Each modal dialog is handled by a callback registered
 * with DrillProgram::whenModal before the click or answer that opens it. Each test checks the list
 * offered, the replayed order and the end state: the "Erased." message, fresh counters, an empty
 * caption and Replaying false.
 */
#include "DrillProgram.h"
#include "components/IntervalTimer.h"
#include "drill/TFCalculator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// RecordMode's order: the next operations, the next errors, no recording.
enum Choice { NextOperations = 1, NextErrors = 2, NoRecording = 3 };

// Looks the push button up by object name inside the dialog and left-clicks it, e.g. "OKBtn" or
// "CancelBtn".
void clickIn(QWidget *dialog, const QString &button)
{
    QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton);
}

// The record button, then the choice in its dialog and OK.
void record(const DrillProgram &program, Choice choice)
{
    // The handler is registered before the record button is clicked, so it is ready for the choice
    // dialog that click opens.
    DrillProgram::whenModal([choice](QWidget *dialog) {
        control<QRadioButton>(dialog, u"RadioButton%1"_s.arg(int(choice)))->setChecked(true);
        clickIn(dialog, u"OKBtn"_s);
    });
    // BitBtn7 is the record button; the click returns only after the handler above has closed the
    // dialog.
    QTest::mouseClick(program.find<QPushButton>(u"BitBtn7"_s), Qt::LeftButton);
}

// Answers, noting each question as it was shown.
QStringList answerQuestions(const DrillProgram &program, int count, bool right)
{
    // The line is taken before answering because each answer replaces it with the next question.
    QStringList shown;
    for (int i = 0; i < count; ++i) {
        shown << program.questionLine();
        // A wrong answer is the expected number with a digit 1 appended, e.g. "21" becomes "211",
        // which can never equal the expected value.
        program.answer(right ? program.expected() : program.expected() + u'1');
    }
    return shown;
}

} // namespace

// The record button, the record and after-record dialogs and the review, as
// a pupil uses them.
class tst_RecordingWindows : public QObject
{
    Q_OBJECT

private slots:
    void nextTenErrorsReviewedInOrder();
    void crossedOperationsReviewedCrossed();
    void frenchDivisionReviewedAfterSwitchingToEnglish();
    void offAfterFourOfTen();
    void unansweredQuestionCompletesTheRecording();
    void recordingChosenDuringAReview();
    void escapeInTheAfterRecordDialogErases();
    void countBoxStopsAtTenAndHundred();
    void leavingTheDrill_data();
    void leavingTheDrill();
    void recordAndReviewWithTheKeyboardOnly();
    void languageFileWithoutTheRecordTexts();
};

void tst_RecordingWindows::nextTenErrorsReviewedInOrder()
{
    DrillProgram program;
    // In error mode the caption reads "Rec" at once, before anything is recorded.
    record(program, NextErrors);
    QCOMPARE(program.recordCaption(), u"Rec"_s);
    answerQuestions(program, 3, true);
    // Right answers are not recorded in this mode, so three of them leave the list empty.
    QVERIFY(program.recording().RecordList().isEmpty());
    // Nine wrong answers stay below the ten that complete the recording, so no dialog opens yet.
    const QStringList wrong = answerQuestions(program, 9, false);

    QStringList offered;
    DrillProgram::whenModal([&](QWidget *dialog) {
        // Taken while the after-record dialog is open, so the list must already hold the tenth,
        // wrong answer that opened it.
        offered = program.recording().RecordList();
        QCOMPARE(dialog->objectName(), u"AfterRecordDlg"_s);
        clickIn(dialog, u"OKBtn"_s);
    });
    const QStringList tenth = answerQuestions(program, 1, false);
    // Recording order is answer order: the nine wrong lines, then the tenth.
    QCOMPARE(offered, wrong + tenth);

    QCOMPARE(program.recordCaption(), u"Playing"_s);
    QVERIFY(program.state().Replaying);
    // The replay starts on fresh counters: its first question is operation 1 with no errors.
    QCOMPARE(program.state().OperationCount, 1);
    QCOMPARE(program.state().ErrorCount, 0);
    // Ten right answers during the replay meet the ten recorded lines one by one, in the same
    // order.
    QCOMPARE(answerQuestions(program, 10, true), offered);
    QCOMPARE(program.state().ErrorCount, 0);

    // The review's end: erased with its message, fresh counters, generated
    // questions again.
    QCOMPARE(program.messages.messages, QStringList{u"Erased."_s});
    QVERIFY(!program.state().Replaying);
    QCOMPARE(program.recordCaption(), QString());
    QCOMPARE(program.state().OperationCount, 1);
    // Label8 shows the number of answered operations, back to 0 after the replay.
    QCOMPARE(program.find<QLabel>(u"Label8"_s)->text(), u"0"_s);
    QVERIFY(program.recording().RecordList().isEmpty());
}

void tst_RecordingWindows::crossedOperationsReviewedCrossed()
{
    // Inversion=1 in the CALCULS section; the replayed lines must still equal the recorded ones
    // character for character.
    DrillProgram program("[CALCULS]\r\nInversion=1\r\n");
    record(program, NextOperations);
    // Nine answers, then the handler for the after-record dialog, which the tenth answer opens.
    const QStringList nine = answerQuestions(program, 9, true);
    QStringList offered;
    DrillProgram::whenModal([&](QWidget *dialog) {
        offered = program.recording().RecordList();
        clickIn(dialog, u"OKBtn"_s);
    });
    const QStringList all = nine + answerQuestions(program, 1, true);
    QCOMPARE(offered, all);
    QCOMPARE(answerQuestions(program, 10, true), all);
}

void tst_RecordingWindows::frenchDivisionReviewedAfterSwitchingToEnglish()
{
    // The program starts in French, so division questions show the French sign ':'.
    DrillProgram program("[GLOBAL]\r\nLanguage=fr\r\nRange=1\r\nOperation=1\r\n", u"fr"_s);
    program.windows->context.LanguageCode = u"fr"_s;
    record(program, NextOperations);
    QCOMPARE(program.find<QLabel>(u"Label2"_s)->text(), u":"_s);
    const QStringList nine = answerQuestions(program, 9, true);
    DrillProgram::whenModal([&](QWidget *dialog) {
        // The language changes to English while the after-record dialog is open, before the replay
        // starts.
        program.windows->context.LanguageCode = u"en"_s;
        program.windows->UpdateLanguage();
        clickIn(dialog, u"OKBtn"_s);
    });
    const QStringList all = nine + answerQuestions(program, 1, true);
    // The recorded lines carry the French sign, which the loop below expects the replay to keep.
    QVERIFY(all.first().contains(u':'));
    for (const QString &line : all) {
        QCOMPARE(program.questionLine(), line);
        QCOMPARE(program.find<QLabel>(u"Label2"_s)->text(), u":"_s);
        program.answer(program.expected());
        // The comment text follows the new language even though the question keeps its recorded
        // sign.
        QCOMPARE(program.find<QLabel>(u"Label6"_s)->text(), u"Well done!"_s);
    }
    // Generated again: the English sign.
    QCOMPARE(program.find<QLabel>(u"Label2"_s)->text(), QString(QChar(0x00F7)));
}

void tst_RecordingWindows::offAfterFourOfTen()
{
    DrillProgram program;
    record(program, NextOperations);
    const QStringList four = answerQuestions(program, 4, true);
    QStringList offered;
    DrillProgram::whenModal([&](QWidget *dialog) {
        // Choosing no recording while four questions are recorded ends the recording early.
        control<QRadioButton>(dialog, u"RadioButton3"_s)->setChecked(true);
        // Nested handler: the after-record dialog opens as soon as OK is pressed in the choice
        // dialog, so it must be registered first.
        DrillProgram::whenModal([&](QWidget *afterRecord) {
            offered = program.recording().RecordList();
            clickIn(afterRecord, u"OKBtn"_s);
        });
        clickIn(dialog, u"OKBtn"_s);
    });
    QTest::mouseClick(program.find<QPushButton>(u"BitBtn7"_s), Qt::LeftButton);
    // The after-record dialog offers just the four recorded questions, not ten.
    QCOMPARE(offered, four);
    QCOMPARE(program.state().OperationCount, 1);
    // The replay of four ends with the same single "Erased." message as a full one.
    QCOMPARE(answerQuestions(program, 4, true), four);
    QCOMPARE(program.messages.messages, QStringList{u"Erased."_s});
}

void tst_RecordingWindows::unansweredQuestionCompletesTheRecording()
{
    DrillProgram program;
    record(program, NextErrors);
    // BitBtn12 starts the chronometer, so Timer1's time-ups judge the question left unanswered.
    QTest::mouseClick(program.find<QPushButton>(u"BitBtn12"_s), Qt::LeftButton);
    auto *box = program.find<QLineEdit>(u"Ans"_s);
    // The pupil is there: a digit typed and taken back before each time-up.
    const auto timeUp = [&] {
        QTest::keyClick(box, Qt::Key_4);
        QTest::keyClick(box, Qt::Key_Backspace);
        // Called directly to stand in for the timer running out; each call records the unanswered
        // question as an error.
        program.drill->Timer1Timer();
    };
    for (int i = 0; i < 9; ++i)
        timeUp();
    // In error mode every time-up is an error, so nine calls give nine recorded lines.
    QCOMPARE(program.recording().RecordList().size(), 9);

    QString shown;
    QString mark;
    bool panelShown = false;
    bool thinking = true;
    int switchPosition = 0;
    DrillProgram::whenModal([&](QWidget *dialog) {
        // Everything below is read while the after-record dialog is open, i.e. after the tenth
        // time-up has been judged.
        shown = box->text();
        mark = program.find<QLabel>(u"Label11"_s)->text();
        panelShown = !program.find<QFrame>(u"Panel7"_s)->isHidden();
        thinking = program.timer(u"Timer1"_s)->isRunning();
        switchPosition = program.find<QSlider>(u"TrackBar1"_s)->value();
        // Cancel declines the replay, so the recording is erased.
        clickIn(dialog, u"CancelBtn"_s);
    });
    // The tenth time-up completes the recording and opens the dialog handled above.
    timeUp();
    QCOMPARE(shown, QString()); // not the "00" of the unanswered question
    QCOMPARE(mark, u"0 out of 10"_s); // the mark of the ten, not of nine
    QVERIFY(panelShown);
    QVERIFY(!thinking);
    // TrackBar1 stands at 1 while the dialog is open.
    QCOMPARE(switchPosition, 1);

    QCOMPARE(program.messages.messages, QStringList{u"Erased."_s});
    QVERIFY(program.find<QFrame>(u"Panel7"_s)->isHidden());
    // After the erase the timer stays off until the pupil starts it again.
    QVERIFY(!program.timer(u"Timer1"_s)->isEnabled());
    QCOMPARE(program.recordCaption(), QString());
    QCOMPARE(program.state().OperationCount, 1);
    // Fresh counters and no mark beside them.
    QCOMPARE(program.find<QLabel>(u"Label8"_s)->text(), u"0"_s);
    QVERIFY(program.find<QLabel>(u"Label11"_s)->isHidden());
}

// A recording chosen during a review ends the review at once: erased with
// its message, and generated questions follow, each asked once.
void tst_RecordingWindows::recordingChosenDuringAReview()
{
    DrillProgram program;
    record(program, NextOperations);
    // Nine right answers, then OK in the after-record dialog, which the tenth answer opens; the
    // replay then begins.
    answerQuestions(program, 9, true);
    DrillProgram::whenModal([](QWidget *dialog) { clickIn(dialog, u"OKBtn"_s); });
    answerQuestions(program, 1, true);
    // Two replayed answers, so the third recorded line is now on screen.
    answerQuestions(program, 2, true);
    QVERIFY(program.state().Replaying);
    const QString third = program.questionLine();

    // A new recording chosen in the middle of the replay.
    record(program, NextOperations);
    QCOMPARE(program.messages.messages, QStringList{u"Erased."_s});
    QVERIFY(!program.state().Replaying);
    QVERIFY(!program.recording().isChosen());
    QCOMPARE(program.recordCaption(), QString());
    const QStringList next = answerQuestions(program, 12, true);
    // In twelve generated questions the line that was on screen when the replay ended comes up
    // fewer than five times.
    QVERIFY(next.count(third) < 5);
    // Still only the one "Erased." message: the new choice does not produce a second one.
    QCOMPARE(program.messages.messages.size(), 1);
    QVERIFY(program.recording().RecordList().isEmpty());
}

void tst_RecordingWindows::escapeInTheAfterRecordDialogErases()
{
    DrillProgram program;
    record(program, NextOperations);
    answerQuestions(program, 9, true);
    // Escape in the after-record dialog has the same effect as Cancel: the recording is erased.
    DrillProgram::whenModal([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    answerQuestions(program, 1, true);
    QCOMPARE(program.messages.messages, QStringList{u"Erased."_s});
    QVERIFY(!program.recording().isChosen());
    QVERIFY(!program.state().Replaying);
    // After the dialog closes, the keyboard goes back to the answer box.
    QCOMPARE(program.drill->focusWidget(), program.find<QLineEdit>(u"Ans"_s));
}

void tst_RecordingWindows::countBoxStopsAtTenAndHundred()
{
    DrillProgram program;
    QStringList counts;
    DrillProgram::whenModal([&](QWidget *dialog) {
        auto *count = control<QLineEdit>(dialog, u"Edit1"_s);
        // The count can't be typed into; it changes only with the arrow keys.
        QVERIFY(count->isReadOnly());
        count->setFocus();
        // Down from the opening value gives "10", so 10 is the floor.
        QTest::keyClick(count, Qt::Key_Down);
        counts << count->text();
        // Twelve Up presses are enough to reach the top, which stops at "100".
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(count, Qt::Key_Up);
        counts << count->text();
        // The count applies only to the next-operations choice, which is picked before OK.
        control<QRadioButton>(dialog, u"RadioButton1"_s)->setChecked(true);
        clickIn(dialog, u"OKBtn"_s);
    });
    QTest::mouseClick(program.find<QPushButton>(u"BitBtn7"_s), Qt::LeftButton);
    QCOMPARE(counts, (QStringList{u"10"_s, u"100"_s}));
    // The recording keeps the count set in the dialog.
    QCOMPARE(program.recording().count(), 100);

    // Kept for the next opening.
    DrillProgram::whenModal([&](QWidget *dialog) {
        // The dialog opens again with the count last chosen, read before OK closes it.
        counts << control<QLineEdit>(dialog, u"Edit1"_s)->text();
        clickIn(dialog, u"OKBtn"_s);
    });
    QTest::mouseClick(program.find<QPushButton>(u"BitBtn7"_s), Qt::LeftButton);
    QCOMPARE(counts.last(), u"100"_s);
}

void tst_RecordingWindows::leavingTheDrill_data()
{
    QTest::addColumn<bool>("reviewing");
    QTest::newRow("while recording: erased") << false;
    QTest::newRow("during a review: goes on") << true;
}

void tst_RecordingWindows::leavingTheDrill()
{
    QFETCH(bool, reviewing);
    DrillProgram program;
    record(program, NextOperations);
    QStringList recorded = answerQuestions(program, 9, true);
    // In the reviewing case the tenth answer opens the after-record dialog and its OK starts the
    // replay; three replayed answers leave the fourth recorded line on screen.
    if (reviewing) {
        DrillProgram::whenModal([](QWidget *dialog) { clickIn(dialog, u"OKBtn"_s); });
        recorded += answerQuestions(program, 1, true);
        answerQuestions(program, 3, true);
    }
    QTest::mouseClick(program.find<QPushButton>(u"BitBtn12"_s), Qt::LeftButton); // the chronometer runs too
    // Closing the drill window while recording erases the recording; during a replay, the replay
    // is kept.
    program.drill->reject();

    if (!reviewing) {
        QCOMPARE(program.messages.messages, QStringList{u"Erased."_s});
        QVERIFY(!program.recording().isChosen());
        QCOMPARE(program.recordCaption(), QString());
        return;
    }
    // During a replay, leaving shows no message.
    QVERIFY(program.messages.messages.isEmpty());
    program.drill->show();
    // Lets the window pose its question after the show.
    QCoreApplication::processEvents();
    QCOMPARE(program.recordCaption(), u"Playing"_s);
    QVERIFY(program.state().Replaying);
    // The recorded operation left unanswered comes again.
    QCOMPARE(program.questionLine(), recorded.at(3));
}

void tst_RecordingWindows::recordAndReviewWithTheKeyboardOnly()
{
    DrillProgram program;
    // Focus is moved to the record button with the Tab key only.
    QVERIFY(program.tabTo(program.find<QPushButton>(u"BitBtn7"_s)));
    DrillProgram::whenModal([&](QWidget *) {
        program.keys(Qt::Key_Up, Qt::NoModifier, 2); // from no recording to the next operations
        program.keys(Qt::Key_Return);
    });
    // Space presses the focused record button; the handler above then picks the choice and
    // confirms it with Return.
    program.keys(Qt::Key_Space);
    QVERIFY(program.recording().isChosen());
    // After the dialog, the focus is back in the answer box, so typing can start at once.
    QCOMPARE(program.drill->focusWidget(), program.find<QLineEdit>(u"Ans"_s));

    QStringList recorded;
    for (int i = 0; i < 9; ++i) {
        recorded << program.questionLine();
        program.typeDigits(program.expected());
        program.keys(Qt::Key_Return);
    }
    // Return in the after-record dialog takes its default button, which starts the replay.
    DrillProgram::whenModal([&](QWidget *) { program.keys(Qt::Key_Return); }); // review, the default
    recorded << program.questionLine();
    program.typeDigits(program.expected());
    program.keys(Qt::Key_Return);

    QVERIFY(program.state().Replaying);
    for (const QString &line : recorded) {
        QCOMPARE(program.questionLine(), line);
        program.typeDigits(program.expected());
        program.keys(Qt::Key_Return);
    }
    QVERIFY(!program.state().Replaying);
    QCOMPARE(program.messages.messages, QStringList{u"Erased."_s});
}

void tst_RecordingWindows::languageFileWithoutTheRecordTexts()
{
    DrillProgram program;
    // The language file is rewritten with only the mark text, so the recording dialog and message
    // texts are absent from it.
    program.dir.write(u"sys/en.lng"_s, "[FCalculator]\r\nvAverageCalc=out of 10\r\n");
    program.windows->UpdateLanguage();
    record(program, NextOperations);
    answerQuestions(program, 9, true);
    // Starts as "?" so the later check shows the handler ran and found an empty label.
    QString question = u"?"_s;
    DrillProgram::whenModal([&](QWidget *dialog) {
        question = control<QLabel>(dialog, u"Label1"_s)->text();
        clickIn(dialog, u"CancelBtn"_s);
    });
    answerQuestions(program, 1, true);
    QCOMPARE(question, QString());
    // The erase message is still shown, but its text is empty.
    QCOMPARE(program.messages.messages, QStringList{QString()});
    // Label6 shows "xxxxx" when its comment text is absent from the language file.
    QCOMPARE(program.find<QLabel>(u"Label6"_s)->text(), u"xxxxx"_s);
}

QTEST_MAIN(tst_RecordingWindows)
#include "tst_RecordingWindows.moc"
