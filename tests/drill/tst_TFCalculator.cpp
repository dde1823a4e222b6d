/*
 * Tests the drill window TFCalculator inside a WindowSet built over a temporary program folder.
 * DrillRun writes the settings, the chosen tables, and the English and French language and
 * operator-list files. create() then builds the windows and collects the named controls into
 * DrillControls. show() or startDrill() brings the first question. Tests type or click answers,
 * then check the result line's text and colour, the comment, the counters, the mark, the verdict
 * pictures, the focus and the layout. startDrill goes through the start window's button and posts
 * nested callbacks, so checks run while the drill window is open and it is closed afterwards.
 */
#include "AppDirFixture.h"
#include "MessageRecorder.h"
#include "WindowControls.h"
#include "app/TFStart.h"
#include "app/WindowSet.h"
#include "components/ColorValue.h"
#include "components/LinkLabel.h"
#include "drill/DrillIcons.h"
#include "drill/Judgement.h"
#include "drill/TFCalculator.h"
#include "drill/VerdictMark.h"
#include "help/HelpPanel.h"
#include "options/TGradient.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The sign the tests expect for division under English; under French it is ':'.
const QString Obelus = QString(QChar(0x00F7));
// Label6 shows only its first 20 characters, "Not right, try once ".
const QString WrongComment = u"Not right, try once more!"_s; // 25 characters
// The result line's colours: green and red dark enough to read on white,
// grey while waiting.
const QColor RightColour(0, 112, 0);
const QColor WrongColour(192, 0, 0);
const QColor WaitingColour(90, 90, 90);

// Keys of the drill window's FCalculator section; some tests remove one to see the text shown when
// it is absent.
QMap<QString, QString> standardTexts()
{
    return {{u"vCaptionBtn1"_s, u"&Back"_s},
            {u"vCaptionBtn2"_s, u"Enter"_s},
            {u"vResultWaitLbl"_s, u"Your turn"_s},
            {u"vResultRightLbl"_s, u"Well done!"_s},
            {u"vResultWrongLbl"_s, WrongComment},
            {u"vModeWaitingStateLbl"_s, u"Ready?"_s},
            {u"vModeClickEnterStateLbl"_s, u"Press Enter now"_s},
            {u"vAverageCalc"_s, u"out of 10"_s},
            {u"vHideTextLbl"_s, u"Hide this text"_s},
            {u"vViewInfoLbl"_s, u"Show the text"_s},
            {u"vTimerGoBtn"_s, u"Start the timer"_s},
            {u"vVerdictRightImg"_s, u"Right"_s},
            {u"vVerdictWrongImg"_s, u"Wrong"_s}};
}

// QMap iterates in key order, so the file lists the keys sorted; e.g. {vA: B} gives
// "[FCalculator]\r\nvA=B\r\n".
QByteArray languageFile(const QMap<QString, QString> &texts)
{
    QString file = u"[FCalculator]\r\n"_s;
    for (auto it = texts.begin(); it != texts.end(); ++it)
        file += it.key() + u'=' + it.value() + u"\r\n"_s;
    return file.toLatin1(); // the fixture texts are all within Windows-1252's Latin-1 part
}

// The drill window's controls that the tests use, found by their names.
struct DrillControls
{
    // All pointers stay null until a window is given, so a DrillRun can hold one before create().
    DrillControls() = default;
    // Each control is found by object name within the window, so the struct must be rebuilt for
    // each newly created window.
    explicit DrillControls(QWidget *window)
    {
        Ans = control<QLineEdit>(window, u"Ans"_s);
        BitBtn1 = control<QPushButton>(window, u"BitBtn1"_s);
        BitBtn2 = control<QPushButton>(window, u"BitBtn2"_s);
        BitBtn3 = control<QPushButton>(window, u"BitBtn3"_s);
        BitBtn11 = control<QPushButton>(window, u"BitBtn11"_s);
        F1 = control<QLabel>(window, u"F1"_s);
        F2 = control<QLabel>(window, u"F2"_s);
        Gradient1 = control<TGradient>(window, u"Gradient1"_s);
        Image4 = control<QLabel>(window, u"Image4"_s);
        Image6 = control<QLabel>(window, u"Image6"_s);
        Label2 = control<QLabel>(window, u"Label2"_s);
        Label6 = control<QLabel>(window, u"Label6"_s);
        Label8 = control<QLabel>(window, u"Label8"_s);
        Label10 = control<QLabel>(window, u"Label10"_s);
        Label11 = control<QLabel>(window, u"Label11"_s);
        Label12 = control<QLabel>(window, u"Label12"_s);
        Label17 = control<QLabel>(window, u"Label17"_s);
        Label25 = control<QLabel>(window, u"Label25"_s);
        Label26 = control<LinkLabel>(window, u"Label26"_s);
        Label27 = control<LinkLabel>(window, u"Label27"_s);
        OpSel = control<QComboBox>(window, u"OpSel"_s);
        Panel1 = control<QFrame>(window, u"Panel1"_s);
        Panel5 = control<QFrame>(window, u"Panel5"_s);
        Panel6 = control<QFrame>(window, u"Panel6"_s);
        Panel8 = control<QFrame>(window, u"Panel8"_s);
        Panel9 = control<QFrame>(window, u"Panel9"_s);
        Panel12 = control<QWidget>(window, u"Panel12"_s);
        Panel14 = control<QFrame>(window, u"Panel14"_s);
        Panel16 = control<QFrame>(window, u"Panel16"_s);
        SpeedButton11 = control<QToolButton>(window, u"SpeedButton11"_s);
        // SpeedButton1 to SpeedButton10 are the digit keys; digitKey() finds them by their text,
        // so their order in the list does not matter.
        for (int i = 1; i <= 10; ++i)
            SpeedButtons << control<QToolButton>(window, u"SpeedButton%1"_s.arg(i));
    }

    // Ans is the answer box, BitBtn1 leaves the drill, BitBtn2 judges the answer, BitBtn3 resets
    // the counters, and BitBtn11 clears the answer box.
    QLineEdit *Ans = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BitBtn11 = nullptr;
    // F1 and F2 are the operands and Label2 the sign between them.
    QLabel *F1 = nullptr;
    QLabel *F2 = nullptr;
    TGradient *Gradient1 = nullptr;
    QLabel *Image4 = nullptr;
    QLabel *Image6 = nullptr;
    QLabel *Label2 = nullptr;
    // Label12 is the result line, Label6 the comment, Label8 the count of answered operations,
    // Label10 the error count and Label11 the mark.
    QLabel *Label6 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *Label25 = nullptr;
    // Label26 and Label27 are the links that hide and show the side texts.
    LinkLabel *Label26 = nullptr;
    LinkLabel *Label27 = nullptr;
    QComboBox *OpSel = nullptr;
    QFrame *Panel1 = nullptr;
    QFrame *Panel5 = nullptr;
    QFrame *Panel6 = nullptr;
    QFrame *Panel8 = nullptr;
    QFrame *Panel9 = nullptr;
    QWidget *Panel12 = nullptr;
    QFrame *Panel14 = nullptr;
    QFrame *Panel16 = nullptr;
    // Puts the right answer in the box without judging it.
    QToolButton *SpeedButton11 = nullptr;
    QList<QToolButton *> SpeedButtons;
};

// A program folder with English and French texts, tables 3 and 7 chosen,
// sound off, and the drill window ready to be shown.
class DrillRun
{
public:
    // moreGlobal is inserted into the GLOBAL section just before [SON], so its lines must end in
    // CRLF.
    explicit DrillRun(const QString &operation = u"0"_s, const QByteArray &moreGlobal = {})
    {
        writeSettings(operation, moreGlobal);
        dir.write(u"sys/choices.txt"_s, "3\r\n7\r\n");
        dir.write(u"sys/en.lng"_s, languageFile(standardTexts()));
        dir.write(u"sys/enOpSel.txt"_s, "Multiply\r\nDivide\r\nAlternate\r\nRandom\r\n");
        // Both languages get the same texts, so French differs from English here only in its
        // operator list and sign.
        dir.write(u"sys/fr.lng"_s, languageFile(standardTexts()));
        dir.write(u"sys/frOpSel.txt"_s, "Multiplier\r\nDiviser\r\nAltern\xe9\r\nAl\xe9\x61toire\r\n");
    }

    void writeSettings(const QString &operation, const QByteArray &moreGlobal = {}) const
    {
        // E.g. operation "1" with nothing more writes
        // "[GLOBAL]\r\nLanguage=en\r\nRange=1\r\nOperation=1\r\n[SON]\r\nBouton=0\r\n".
        dir.write(u"sys/multable.ini"_s, "[GLOBAL]\r\nLanguage=en\r\nRange=1\r\nOperation="
                                             + operation.toLatin1() + "\r\n" + moreGlobal
                                             + "[SON]\r\nBouton=0\r\n");
    }

    void create()
    {
        // Replaces any earlier window set, so calling create() again reads the settings afresh
        // from the folder.
        windows = std::make_unique<WindowSet>(dir.path());
        // The drill window and the dialogs it opens; no sound editor, no print pages.
        QVERIFY(windows->create(WindowSet::DrillWindow | WindowSet::ExpertDialog | WindowSet::SoundOptions
                                | WindowSet::ColourDialog));
        drill = windows->FCalculator;
        // The controls are looked up again, and references to ui then see the new window's
        // controls.
        ui = DrillControls(drill);
    }

    // Shows the drill window the way the start window does, and lets its
    // first question come.
    void show()
    {
        drill->show();
        // The first question arrives through the event loop, not during show() itself.
        QCoreApplication::processEvents();
    }

    const DrillState &state() const { return windows->drill.state(); }
    // The expected result as decimal digits, ready to type or click.
    QString expected() const { return QString::number(state().Expected); }

    void answer(const QString &typed) const
    {
        // Typed key by key, so the answer box's filter applies: letters are dropped, and so is any
        // digit past the third.
        QTest::keyClicks(ui.Ans, typed);
        QTest::keyClick(ui.Ans, Qt::Key_Return);
    }

    QToolButton *digitKey(QChar digit) const
    {
        // Returns nullptr when no key shows that digit.
        for (QToolButton *key : ui.SpeedButtons)
            if (key->text() == digit)
                return key;
        return nullptr;
    }

    void clickDigits(const QString &digits) const
    {
        // The keypad is not held to three digits, so every digit given gets in.
        for (QChar digit : digits)
            QTest::mouseClick(digitKey(digit), Qt::LeftButton);
    }

    // Runs a drill through the start button; inside runs while the drill
    // window is open, which is closed afterwards if inside did not close it.
    void startDrill(const std::function<void()> &inside) const
    {
        // Posted from within the open window, so after its first question.
        QTimer::singleShot(0, drill, [this, inside] {
            // The second post puts the callback behind whatever the window queued on opening.
            QTimer::singleShot(0, drill, [this, inside] {
                // The guard runs even when a QCOMPARE or QVERIFY returns early from inside, so the
                // window closes and BitBtn2Click returns.
                const auto closeAnyway = qScopeGuard([this] {
                    if (drill->isVisible())
                        drill->reject();
                });
                inside();
            });
        });
        // The start window's start button opens the drill window; this call returns only once that
        // window has closed.
        windows->FStart->BitBtn2Click();
    }

    // The colour the result line draws its text with, taken from its palette.
    QColor resultColour() const { return ui.Label12->palette().color(QPalette::WindowText); }

    // Members are destroyed in reverse order, so the windows go before the folder, and messages
    // keeps recording until the windows are gone.
    MessageRecorder messages;
    AppDirFixture dir;
    std::unique_ptr<WindowSet> windows;
    TFCalculator *drill = nullptr;
    DrillControls ui;
};

} // namespace

class tst_TFCalculator : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void typedAnswer_data();
    void typedAnswer();
    void keypadEntryAndClear();
    void keyboardAfterALongKeypadAnswer();
    void enterJudges_data();
    void enterJudges();
    void verdictIsAlsoAPicture();
    void verdictBesideTheQuestion();
    void drillWithTheMouseOnly();
    void markWithTheSystemSeparator();
    void answerHelp();
    void reset();
    void comments_data();
    void comments();
    void tooLongKeypadAnswerIsWrong();
    void divisionUnderFrench();
    void storedOperationOutOfRange_data();
    void storedOperationOutOfRange();
    void missingOperatorList();
    void operationIsReadAtEachShowing();
    void alternationAcrossShowingsAndResets();
    void closingReturnsToTheStartWindow_data();
    void closingReturnsToTheStartWindow();
    void enterJudgesAfterLeavingByBack();
    void stateTextsCarryNoVerdict();
    void noMarkBeforeTheFirstAnswer();
    void closingTheOperatorListGivesTheKeyboardBack();
    void escapeStaysInTheDrill();
    void everyShowingIsCentred();
    void dialogsDoNotPoseAQuestion_data();
    void dialogsDoNotPoseAQuestion();
    void hideTextLinksLastAcrossARestart();
};

void tst_TFCalculator::layout()
{
    DrillRun run;
    run.create();
    run.show();
    TFCalculator *d = run.drill;
    const DrillControls &c = run.ui;
    // The window's fixed size and font, and its title taken from the start window.
    QCOMPARE(d->size(), QSize(746, 558));
    QCOMPARE(d->font().family(), u"Arial"_s);
    QCOMPARE(d->font().pixelSize(), 13);
    QCOMPARE(d->windowTitle(), run.windows->FStart->windowTitle());
    QCOMPARE(c.Panel8->height(), 41);
    QCOMPARE(c.Panel16->width(), 151);
    QCOMPARE(c.Panel5->size(), QSize(488, 329));
    // Panel5's centre, in its parent's coordinates, equals Gradient1's own centre.
    QCOMPARE(c.Panel5->geometry().center(), c.Gradient1->rect().center());
    QCOMPARE(c.Gradient1->size(), c.Panel12->size());
    QCOMPARE(c.Panel1->width(), 231);
    QCOMPARE(c.Panel6->width(), 234);
    // Panel14 is 40 pixels shorter than the gradient it sits on.
    QCOMPARE(c.Panel14->height(), c.Gradient1->height() - 40);
    for (const char *name : {"BitBtn1", "BitBtn6", "BitBtn8", "BitBtn10", "BitBtn9"}) {
        auto *button = d->findChild<QPushButton *>(QString::fromLatin1(name));
        // The five side buttons share one size and are all visible.
        QVERIFY2(button && button->size() == QSize(102, 26) && button->isVisible(), name);
    }
    const char *const shown[] = {"OpSel", "F1", "Label2", "F2", "Ans", "BitBtn2", "BitBtn11", "BitBtn7",
                                 "SpeedButton11", "Gauge1", "Label12", "Label6", "Label8", "Label10",
                                 "BitBtn3", "BitBtn12", "Panel10", "Label16", "Label18",
                                 "Label19", "Label27"};
    for (const char *name : shown)
        QVERIFY2(d->findChild<QWidget *>(QString::fromLatin1(name))->isVisible(), name);
    for (int i = 1; i <= 10; ++i)
        QVERIFY(d->findChild<QToolButton *>(u"SpeedButton%1"_s.arg(i))->isVisible());
    const char *const hidden[] = {"Panel14", "Panel9", "Panel7", "TrackBar1", "Memo1", "Image4", "Image6",
                                  "Label22", "Label11"};
    for (const char *name : hidden)
        QVERIFY2(!d->findChild<QWidget *>(QString::fromLatin1(name))->isVisible(), name);
    for (const char *name : {"Timer1", "Timer2", "Timer3"})
        QVERIFY2(run.windows->drill.timers().findChild<QObject *>(QString::fromLatin1(name)), name);
    QCOMPARE(run.resultColour(), WaitingColour); // grey before the first judgement
    // Before any answer the result line holds a state text, not a question.
    QCOMPARE(c.Label12->text(), u"Ready?"_s);
    QCOMPARE(c.Label6->text(), u"Your turn"_s);
}

void tst_TFCalculator::typedAnswer_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enterEnabled");
    QTest::newRow("digits") << u"12"_s << u"12"_s << true;
    QTest::newRow("letters dropped") << u"1a2b"_s << u"12"_s << true;
    // Typing is held to three digits.
    QTest::newRow("fourth digit dropped") << u"1234"_s << u"123"_s << true;
    // Only digits get in: the sign and the blank are dropped.
    QTest::newRow("sign and blank dropped") << u"-7 "_s << u"7"_s << true;
    QTest::newRow("backspace") << u"12\b3"_s << u"13"_s << true;
    // Enter is disabled whenever the box is empty.
    QTest::newRow("back to empty") << u"5\b"_s << QString() << false;
    QTest::newRow("only letters") << u"abc"_s << QString() << false;
}

void tst_TFCalculator::typedAnswer()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(bool, enterEnabled);
    DrillRun run;
    run.create();
    run.show();
    QTest::keyClicks(run.ui.Ans, keys);
    QCOMPARE(run.ui.Ans->text(), text);
    // BitBtn2, the Enter button, follows whether the box holds any text.
    QCOMPARE(run.ui.BitBtn2->isEnabled(), enterEnabled);
}

void tst_TFCalculator::keypadEntryAndClear()
{
    DrillRun run;
    run.create();
    run.show();
    TFCalculator *d = run.drill;
    const DrillControls &c = run.ui;
    QVERIFY(!c.BitBtn2->isEnabled());
    // Four keypad digits, one more than typing allows.
    run.clickDigits(u"1234"_s); // the keypad is not held to three digits
    QCOMPARE(c.Ans->text(), u"1234"_s);
    QVERIFY(c.BitBtn2->isEnabled());
    // Clicking keypad keys leaves the focus in the answer box.
    QCOMPARE(d->focusWidget(), c.Ans);
    // BitBtn11 empties the box and disables Enter again.
    QTest::mouseClick(c.BitBtn11, Qt::LeftButton);
    QCOMPARE(c.Ans->text(), QString());
    QVERIFY(!c.BitBtn2->isEnabled());
    QCOMPARE(d->focusWidget(), c.Ans);
    QTest::keyClick(c.Ans, Qt::Key_Return); // Enter can't judge an empty answer
    // Nothing was judged: the same question is still operation 1 and the result line still reads
    // "Ready?".
    QCOMPARE(run.state().OperationCount, 1);
    QCOMPARE(c.Label12->text(), u"Ready?"_s);
}

// However many digits the keypad put in, the keyboard adds no letter, sign
// or paste, and no digit beyond the third.
void tst_TFCalculator::keyboardAfterALongKeypadAnswer()
{
    DrillRun run;
    run.create();
    run.show();
    const DrillControls &c = run.ui;
    run.clickDigits(u"1234"_s);
    // Four digits are already in, so even the digit 5 is refused.
    QTest::keyClicks(c.Ans, u"ab-+ .5"_s);
    QCOMPARE(c.Ans->text(), u"1234"_s);
    QGuiApplication::clipboard()->setText(u"9x"_s);
    // Both paste shortcuts are refused, even though the clipboard starts with a digit.
    QTest::keyClick(c.Ans, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(c.Ans, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(c.Ans->text(), u"1234"_s);
    QTest::keyClick(c.Ans, Qt::Key_Backspace);
    QTest::keyClicks(c.Ans, u"7x"_s);
    // Three digits remain after Backspace, so 7 would be a fourth and is refused.
    QCOMPARE(c.Ans->text(), u"123"_s);
    QTest::keyClick(c.Ans, Qt::Key_Backspace);
    QTest::keyClicks(c.Ans, u"7x"_s);
    // Down to two digits, 7 gets in as the third; the x is dropped.
    QCOMPARE(c.Ans->text(), u"127"_s);
}

void tst_TFCalculator::enterJudges_data()
{
    // A leading zero is still judged right, and a leading 1 makes a different number, e.g. "21"
    // becomes "121".
    QTest::addColumn<QString>("answerPattern"); // %1 is the right answer
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << u"%1"_s << true;
    QTest::newRow("right with a leading zero") << u"0%1"_s << true;
    QTest::newRow("wrong") << u"1%1"_s << false;
}

void tst_TFCalculator::enterJudges()
{
    QFETCH(QString, answerPattern);
    QFETCH(bool, right);
    DrillRun run;
    run.create();
    run.show();
    TFCalculator *d = run.drill;
    const DrillControls &c = run.ui;
    // The result line is built from the state before answering, e.g. F1 "3", sign "x" and F2 "7"
    // give "3 x 7 = 21".
    const QString judged = Judgement::resultLine(run.state());
    QCOMPARE(judged, c.F1->text() + u' ' + c.Label2->text() + u' ' + c.F2->text() + u" = "_s + run.expected());
    run.answer(answerPattern.arg(run.expected()));

    // After judging, the result line keeps the judged question while the next question is already
    // on screen.
    QCOMPARE(c.Label12->text(), judged);
    QCOMPARE(run.resultColour(), (right ? RightColour : WrongColour));
    // The wrong comment is cut to its first 20 characters.
    QCOMPARE(c.Label6->text(), right ? u"Well done!"_s : WrongComment.left(20));
    QCOMPARE(run.state().ErrorCount, right ? 0 : 1);
    QCOMPARE(c.Label10->text(), right ? u"0"_s : u"1"_s);
    // Label8 counts answered operations, so it reads 1 while OperationCount is already 2.
    QCOMPARE(c.Label8->text(), u"1"_s);
    QVERIFY(c.Label11->isVisible());
    // The mark appears after the first answer: 10 out of 10 for one right answer, 0 for one wrong
    // one.
    QCOMPARE(c.Label11->text(), right ? u"10 out of 10"_s : u"0 out of 10"_s);
    // The next question is on screen, with the focus back in the empty answer box.
    QCOMPARE(run.state().OperationCount, 2);
    QCOMPARE(c.Ans->text(), QString());
    QCOMPARE(d->focusWidget(), c.Ans);
    QCOMPARE(c.F1->text(), run.state().FirstText);
    QCOMPARE(c.F2->text(), run.state().SecondText);

    // A second, right answer: one error in two operations.
    run.answer(run.expected());
    QCOMPARE(run.resultColour(), RightColour);
    // After a wrong then a right answer, one right in two gives 5 out of 10.
    QCOMPARE(c.Label11->text(), right ? u"10 out of 10"_s : u"5 out of 10"_s);
}

// Beside the result line a check mark or a cross tells the verdict to a
// pupil who can't tell green from red; there is none before the first.
void tst_TFCalculator::verdictIsAlsoAPicture()
{
    DrillRun run;
    run.create();
    run.show();
    auto *verdict = control<QLabel>(run.drill, u"Image7"_s);
    const DrillControls &c = run.ui;
    QVERIFY(!verdict->isVisible());
    run.answer(run.expected() + u'1');
    QVERIFY(verdict->isVisible());
    // The cross is compared image to image with DrillIcons' 22-pixel picture.
    QCOMPARE(verdict->pixmap().toImage(), DrillIcons::cross(22).toImage());
    // The picture's accessible name and tooltip come from the vVerdictWrongImg text.
    QCOMPARE(verdict->accessibleName(), u"Wrong"_s);
    QCOMPARE(verdict->toolTip(), u"Wrong"_s);
    run.answer(run.expected());
    QCOMPARE(verdict->pixmap().toImage(), DrillIcons::checkMark(22).toImage());
    QCOMPARE(verdict->accessibleName(), u"Right"_s);
    // Beside the framed line, never over it.
    QCOMPARE(verdict->parentWidget(), c.Label12->parentWidget());
    // Left of the result line in the same parent, with their centres level.
    QVERIFY(verdict->geometry().right() < c.Label12->geometry().left());
    QCOMPARE(verdict->geometry().center().y(), c.Label12->geometry().center().y());
}

// After each judgement a large tick or cross stands beside the question,
// with, after a wrong answer, what the pupil typed and the right result; the
// next question is on screen at once, and the next key takes the mark away.
void tst_TFCalculator::verdictBesideTheQuestion()
{
    DrillRun run;
    run.create();
    run.show();
    const DrillControls &c = run.ui;
    auto *mark = control<VerdictMark>(run.drill, u"VerdictMark"_s);
    auto *correction = control<QLabel>(run.drill, u"VerdictCorrection"_s);
    QVERIFY(!mark->isVisible());

    const QString right = run.expected();
    // Two more than the right result, so it is always wrong, e.g. 21 gives "23".
    const QString typed = QString::number(right.toInt() + 2);
    const QString question = Judgement::resultLine(run.state());
    run.answer(typed);
    QVERIFY(mark->isVisible());
    QVERIFY(!mark->isRight());
    QVERIFY(correction->isVisible());
    // What was typed, then the right result, joined by the sign in the literal, e.g. "23" and
    // "21".
    QCOMPARE(correction->text(), typed + u" \u2192 "_s + right);
    QCOMPARE(c.Label12->text(), question); // the result line stays as it is
    // Beside the drill, level with its top, over nothing of it; the next
    // question is already there.
    QCOMPARE(mark->parentWidget(), c.Panel5->parentWidget());
    QVERIFY(mark->geometry().right() < c.Panel5->geometry().left());
    QVERIFY(mark->geometry().left() >= 0);
    // The mark stands left of Panel5, level with its top, and inside the window.
    QCOMPARE(mark->y(), c.Panel5->y());
    QCOMPARE(run.state().OperationCount, 2);
    QCOMPARE(c.Ans->text(), QString());

    // The pupil's next key takes it away; the next verdict brings it back.
    QTest::keyClick(c.Ans, Qt::Key_1);
    QVERIFY(!mark->isVisible());
    QTest::keyClick(c.Ans, Qt::Key_Backspace);
    run.answer(run.expected());
    QVERIFY(mark->isVisible());
    QVERIFY(mark->isRight());
    // A right verdict has no correction line.
    QVERIFY(!correction->isVisible());
    // A click takes it away too.
    QTest::mouseClick(c.SpeedButtons.first(), Qt::LeftButton);
    QVERIFY(!mark->isVisible());

    // Nothing typed: a question mark stands for the answer.
    QCOMPARE(VerdictMark::correction(QString(), u"56"_s), u"? \u2192 56"_s);
}

void tst_TFCalculator::drillWithTheMouseOnly()
{
    DrillRun run;
    run.create();
    run.show();
    TFCalculator *d = run.drill;
    const DrillControls &c = run.ui;
    for (int question = 1; question <= 4; ++question) {
        const bool right = question % 2 == 1;
        // Odd questions are right and even ones wrong; the appended 9 always gets in because the
        // keypad has no three-digit limit.
        run.clickDigits(right ? run.expected() : run.expected() + u'9');
        QTest::mouseClick(c.BitBtn2, Qt::LeftButton);
        QCOMPARE(run.resultColour(), (right ? RightColour : WrongColour));
        QCOMPARE(c.Label8->text(), QString::number(question));
        QCOMPARE(d->focusWidget(), c.Ans);
    }
    QCOMPARE(run.state().ErrorCount, 2);
    // Two wrong in four answers give 5 out of 10.
    QCOMPARE(c.Label11->text(), u"5 out of 10"_s);
}

void tst_TFCalculator::markWithTheSystemSeparator()
{
    const QLocale system;
    // The mark is written with the default locale's decimal separator; the guard restores it even
    // if a check fails.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(system); });
    DrillRun run;
    run.create();
    run.show();
    run.answer(run.expected() + u'1');
    for (int i = 0; i < 7; ++i)
        run.answer(run.expected());
    // One wrong answer, then seven right ones: 10 × 7 / 8 = 8.75, shown as 8,8.
    QCOMPARE(run.ui.Label11->text(), u"8,8 out of 10"_s);
}

void tst_TFCalculator::answerHelp()
{
    DrillRun run(u"1"_s); // division
    run.create();
    run.show();
    TFCalculator *d = run.drill;
    const DrillControls &c = run.ui;
    // SpeedButton11 fills in the right answer and shows a state text, without judging.
    QTest::mouseClick(c.SpeedButton11, Qt::LeftButton);
    QCOMPARE(c.Label12->text(), u"Press Enter now"_s);
    QCOMPARE(c.Ans->text(), run.expected());
    QCOMPARE(run.state().OperationCount, 1); // not judged yet
    QCOMPARE(d->focusWidget(), c.Ans);
    // Enter judges the filled-in answer like a typed one: right, and on to operation 2.
    QTest::keyClick(c.Ans, Qt::Key_Return);
    QCOMPARE(run.resultColour(), RightColour);
    QCOMPARE(run.state().ErrorCount, 0);
    QCOMPARE(c.Label8->text(), u"1"_s);
    QCOMPARE(run.state().OperationCount, 2);
}

void tst_TFCalculator::reset()
{
    DrillRun run;
    run.create();
    run.show();
    TFCalculator *d = run.drill;
    const DrillControls &c = run.ui;
    run.answer(run.expected() + u'1');
    run.answer(run.expected());
    QVERIFY(c.Label11->isVisible());
    // BitBtn3 clears both counters, hides the mark and poses a new question as operation 1.
    QTest::mouseClick(c.BitBtn3, Qt::LeftButton);
    QCOMPARE(c.Label8->text(), u"0"_s);
    QCOMPARE(c.Label10->text(), u"0"_s);
    QVERIFY(!c.Label11->isVisible());
    QCOMPARE(run.state().OperationCount, 1);
    QCOMPARE(run.state().ErrorCount, 0);
    QCOMPARE(d->focusWidget(), c.Ans);
    QCOMPARE(c.F1->text(), run.state().FirstText);
    // The colour of the last judgement stays until the next one.
    QCOMPARE(run.resultColour(), RightColour);
    run.answer(run.expected());
    // The mark returns after the first answer following the reset.
    QVERIFY(c.Label11->isVisible());
    QCOMPARE(c.Label8->text(), u"1"_s);
}

void tst_TFCalculator::comments_data()
{
    QTest::addColumn<QString>("missingKey");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("comment");
    // An empty key removes nothing from the texts, so this row sees only the 20-character cut.
    QTest::newRow("long wrong comment") << QString() << false << u"Not right, try once "_s;
    // With its text absent from the language file, the comment reads "xxxxx".
    QTest::newRow("right comment missing") << u"vResultRightLbl"_s << true << u"xxxxx"_s;
    QTest::newRow("wrong comment missing") << u"vResultWrongLbl"_s << false << u"xxxxx"_s;
}

void tst_TFCalculator::comments()
{
    QFETCH(QString, missingKey);
    QFETCH(bool, right);
    QFETCH(QString, comment);
    DrillRun run;
    QMap<QString, QString> texts = standardTexts();
    texts.remove(missingKey);
    // Written before create(), so the new window loads this file.
    run.dir.write(u"sys/en.lng"_s, languageFile(texts));
    run.create();
    run.show();
    run.answer(right ? run.expected() : run.expected() + u'1');
    QCOMPARE(run.ui.Label6->text(), comment);
}

void tst_TFCalculator::tooLongKeypadAnswerIsWrong()
{
    DrillRun run;
    run.create();
    run.show();
    const DrillControls &c = run.ui;
    const QString judged = Judgement::resultLine(run.state());
    // Twenty-two zeros then 99, clicked in through the keypad.
    run.clickDigits(u"000000000000000000000099"_s);
    QCOMPARE(c.Ans->text().size(), 24); // kept as typed until judged
    QTest::mouseClick(c.BitBtn2, Qt::LeftButton);
    QCOMPARE(run.resultColour(), WrongColour);
    // Judged wrong even so, and the result line shows the full question as usual.
    QCOMPARE(c.Label12->text(), judged);
    QCOMPARE(run.state().ErrorCount, 1);
    QCOMPARE(run.state().OperationCount, 2);
}

void tst_TFCalculator::divisionUnderFrench()
{
    DrillRun run(u"1"_s);
    run.writeSettings(u"1"_s);
    // The settings are rewritten with Language=fr, so the window opens in French.
    run.dir.write(u"sys/multable.ini"_s, run.dir.read(u"sys/multable.ini"_s).replace("Language=en", "Language=fr"));
    run.create();
    run.show();
    const DrillControls &c = run.ui;
    QCOMPARE(c.OpSel->currentText(), u"Diviser"_s);
    QCOMPARE(c.Label2->text(), u":"_s);
    // A division question is built from the product: F1 is Table × Expected and F2 is Table, e.g.
    // table 7 and expected 3 give "21 : 7".
    QCOMPARE(c.F1->text().toInt(), run.state().Table * run.state().Expected);
    QCOMPARE(c.F2->text().toInt(), run.state().Table);
    // Under another language the same question takes the other sign.
    run.windows->FStart->selectLanguage(u"en"_s);
    QTest::mouseClick(c.BitBtn3, Qt::LeftButton);
    QCOMPARE(c.Label2->text(), Obelus);
}

void tst_TFCalculator::storedOperationOutOfRange_data()
{
    QTest::addColumn<QString>("stored");
    // Each stored value is outside the operator list or not a number.
    QTest::newRow("7") << u"7"_s;
    QTest::newRow("-1") << u"-1"_s;
    QTest::newRow("text") << u"divide"_s;
}

void tst_TFCalculator::storedOperationOutOfRange()
{
    QFETCH(QString, stored);
    DrillRun run(stored);
    run.create();
    run.drill->show(); // the show step alone
    // Right after show() nothing is selected; the operator is only set when the first question
    // comes.
    QCOMPARE(run.ui.OpSel->currentIndex(), -1);
    QCoreApplication::processEvents(); // the first question
    QCOMPARE(run.ui.OpSel->currentIndex(), 0);
    QCOMPARE(run.drill->operatorIndex(), 0);
    // An out-of-range stored operation falls back to the first entry, multiplication.
    QCOMPARE(run.ui.Label2->text(), u"x"_s);
}

void tst_TFCalculator::missingOperatorList()
{
    DrillRun run(u"2"_s);
    run.create();
    // Removed after create() but before showing, so the failure shows that the list is read at
    // showing time.
    run.dir.remove(u"sys/enOpSel.txt"_s);
    run.show();
    QCOMPARE(run.messages.messages,
             QStringList{u"Cannot open file "_s + QDir::toNativeSeparators(run.dir.path(u"sys/enOpSel.txt"_s))});
    QCOMPARE(run.ui.OpSel->count(), 0);
    for (int i = 0; i < 3; ++i) {
        // Stored 2 alternates the operations when the list is there, but with no list every
        // question stays a multiplication.
        QCOMPARE(run.ui.Label2->text(), u"x"_s);
        run.answer(run.expected());
        QCOMPARE(run.resultColour(), RightColour);
    }
}

void tst_TFCalculator::operationIsReadAtEachShowing()
{
    DrillRun run(u"1"_s);
    run.create();
    TFCalculator *d = run.drill;
    const DrillControls &c = run.ui;
    run.startDrill([&] {
        // The stored operation 1 selects division at the first showing.
        QCOMPARE(c.OpSel->currentIndex(), 1);
        QCOMPARE(c.Label2->text(), Obelus);
        c.OpSel->setFocus();
        // Changing the operator replaces the question on screen.
        QTest::keyClick(c.OpSel, Qt::Key_Up); // the pupil picks Multiply
        QCOMPARE(c.OpSel->currentIndex(), 0);
        QCOMPARE(c.Label2->text(), u"x"_s);
        // The division replaced unanswered does not count.
        QCOMPARE(run.state().OperationCount, 1);
    });
    QCOMPARE(d->operatorIndex(), 0); // what the quit would write
    run.startDrill([&] {
        // The settings file still says 1, since nothing is written until quitting, so the next
        // showing is division again.
        QCOMPARE(c.OpSel->currentIndex(), 1);
        QCOMPARE(c.Label2->text(), Obelus);
    });
}

void tst_TFCalculator::alternationAcrossShowingsAndResets()
{
    DrillRun run(u"2"_s);
    run.create();
    QStringList signs;
    run.startDrill([&] {
        signs << run.ui.Label2->text();
        run.answer(run.expected());
        signs << run.ui.Label2->text();
    });
    run.startDrill([&] {
        signs << run.ui.Label2->text();
        QTest::mouseClick(run.ui.BitBtn3, Qt::LeftButton);
        signs << run.ui.Label2->text();
    });
    // Each showing starts on multiplication, and each answer or reset moves on to the next
    // operation.
    QCOMPARE(signs, (QStringList{u"x"_s, Obelus, u"x"_s, Obelus}));
}

void tst_TFCalculator::closingReturnsToTheStartWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("back button") << u"back"_s;
    QTest::newRow("close box") << u"close"_s;
}

void tst_TFCalculator::closingReturnsToTheStartWindow()
{
    QFETCH(QString, how);
    DrillRun run;
    run.create();
    TFStart *start = run.windows->FStart;
    TFCalculator *d = run.drill;
    const DrillControls &c = run.ui;
    start->showAndActivate();
    bool startWasHidden = false;
    run.startDrill([&] {
        // Read inside the drill: the start window is hidden while it is open.
        startWasHidden = !start->isVisible();
        run.answer(run.expected() + u'1');
        if (how == u"back")
            QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
        else
            d->close();
        QVERIFY(!d->isVisible());
    });
    QVERIFY(startWasHidden);
    // However the drill closes, the start window comes back.
    QVERIFY(start->isVisible());
    QCOMPARE(run.state().ErrorCount, 1);

    // The counters carry over to the next drill, which poses a new question
    // in place of the one left unanswered.
    run.startDrill([&] {
        // One answered operation before leaving, so the next drill starts on operation 2.
        QCOMPARE(run.state().OperationCount, 2);
        QCOMPARE(c.Label10->text(), u"1"_s);
        // The result line, comment and mark of the earlier drill give way to the waiting texts,
        // but the error count and the mark stay.
        QCOMPARE(c.Label12->text(), u"Ready?"_s);
        QCOMPARE(c.Label6->text(), u"Your turn"_s);
        QCOMPARE(c.Label11->text(), u"0 out of 10"_s);
    });
}

// Back clicked with the mouse leaves no default button behind: in the next
// drill Enter judges the answer and the pupil stays in the drill.
void tst_TFCalculator::enterJudgesAfterLeavingByBack()
{
    DrillRun run;
    run.create();
    run.windows->FStart->showAndActivate();
    run.startDrill([&] {
        run.answer(run.expected());
        QTest::mouseClick(run.ui.BitBtn1, Qt::LeftButton);
    });
    bool stayed = false;
    run.startDrill([&] {
        // Enter's button is the default in the new drill, even though Back was clicked last.
        QVERIFY(run.ui.BitBtn2->isDefault());
        QVERIFY(!run.ui.BitBtn1->isDefault());
        run.answer(run.expected());
        stayed = run.drill->isVisible();
    });
    QVERIFY(stayed);
    // One answer in each drill: OperationCount 3, and Label8 shows 2.
    QCOMPARE(run.state().OperationCount, 3);
    QCOMPARE(run.ui.Label8->text(), u"2"_s);
}

// The colour and the check mark or cross belong to verdicts: a state text
// on the result line is grey and stands alone.
void tst_TFCalculator::stateTextsCarryNoVerdict()
{
    DrillRun run;
    run.create();
    run.show();
    auto *verdict = control<QLabel>(run.drill, u"Image7"_s);
    run.answer(run.expected() + u'1');
    QCOMPARE(run.resultColour(), WrongColour);
    QVERIFY(verdict->isVisible());
    // Filling in the answer puts a state text on the result line, so the colour turns grey and the
    // verdict picture hides.
    QTest::mouseClick(run.ui.SpeedButton11, Qt::LeftButton);
    QCOMPARE(run.ui.Label12->text(), u"Press Enter now"_s);
    QCOMPARE(run.resultColour(), WaitingColour);
    QVERIFY(!verdict->isVisible());
    // Judging the filled-in answer brings back a verdict colour and picture.
    QTest::keyClick(run.ui.Ans, Qt::Key_Return);
    QCOMPARE(run.resultColour(), RightColour);
    QVERIFY(verdict->isVisible());
}

// No mark line until there is a mark: not "Mark: out of 10".
void tst_TFCalculator::noMarkBeforeTheFirstAnswer()
{
    DrillRun run;
    run.create();
    run.show();
    // Label22 is the caption of the mark line.
    auto *caption = control<QLabel>(run.drill, u"Label22"_s);
    QVERIFY(!caption->isVisible());
    QVERIFY(!run.ui.Label11->isVisible());
    run.answer(run.expected());
    QVERIFY(caption->isVisible());
    QCOMPARE(run.ui.Label11->text(), u"10 out of 10"_s);
    // A reset hides the caption and the mark again.
    QTest::mouseClick(run.ui.BitBtn3, Qt::LeftButton);
    QVERIFY(!caption->isVisible());
    QVERIFY(!run.ui.Label11->isVisible());
}

// Opened and closed without a pick, the operator list leaves the keyboard
// to the answer box.
void tst_TFCalculator::closingTheOperatorListGivesTheKeyboardBack()
{
    DrillRun run;
    run.create();
    run.show();
    run.ui.OpSel->showPopup();
    run.ui.OpSel->hidePopup();
    QCOMPARE(run.drill->focusWidget(), run.ui.Ans);
    // Keys go to whatever has the focus; they must land in the answer box.
    QTest::keyClicks(run.drill->focusWidget(), u"12"_s);
    QCOMPARE(run.ui.Ans->text(), u"12"_s);
    // Opening the list poses no new question.
    QCOMPARE(run.state().OperationCount, 1);
}

// A stray Escape, wherever the focus stands, leaves the pupil in the drill.
void tst_TFCalculator::escapeStaysInTheDrill()
{
    DrillRun run;
    run.create();
    TFCalculator *d = run.drill;
    const DrillControls &c = run.ui;
    run.startDrill([&] {
        // Escape is tried with the focus in the answer box, on the reset button and on the
        // operator list.
        for (QWidget *focus : std::initializer_list<QWidget *>{c.Ans, c.BitBtn3, c.OpSel}) {
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Escape);
            // Lets any close that Escape posted take effect before the check.
            QCoreApplication::processEvents();
            QVERIFY(d->isVisible());
        }
        // Escape does not change the question.
        QCOMPARE(run.state().OperationCount, 1);
    });
}

// Each showing puts the window in the middle of the screen, the first too,
// wherever it was left.
void tst_TFCalculator::everyShowingIsCentred()
{
    DrillRun run;
    run.create();
    TFCalculator *d = run.drill;
    // The middle of the available area of the screen the drill window is on.
    const QPoint middle = d->screen()->availableGeometry().center();
    for (int showing = 1; showing <= 2; ++showing) {
        QPoint centre;
        run.startDrill([&] {
            centre = d->frameGeometry().center();
            // Moved away, so the second showing has to centre it again.
            d->move(3, 5);
        });
        // A one-pixel allowance in total for the integer centre.
        QVERIFY2((centre - middle).manhattanLength() <= 1,
                 qPrintable(u"showing %1 centred at %2,%3"_s.arg(showing).arg(centre.x()).arg(centre.y())));
    }
}

void tst_TFCalculator::dialogsDoNotPoseAQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("expert") << u"BitBtn6"_s << u"FSwap"_s;
    QTest::newRow("sound") << u"BitBtn8"_s << u"FSound"_s;
    QTest::newRow("screen colours") << u"BitBtn10"_s << u"FColor"_s;
}

void tst_TFCalculator::dialogsDoNotPoseAQuestion()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    DrillRun run;
    run.create();
    TFCalculator *d = run.drill;
    const DrillControls &c = run.ui;
    run.startDrill([&] {
        const QString question = Judgement::resultLine(run.state());
        QString opened;
        // Posted before the click, so it runs inside the dialog's modal loop; it notes the modal
        // widget's name and rejects it unless it is the drill window itself.
        QTimer::singleShot(0, d, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            opened = modal->objectName();
            if (modal != d)
                static_cast<QDialog *>(modal)->reject();
        });
        QTest::mouseClick(d->findChild<QPushButton *>(button), Qt::LeftButton);
        // Lets the drill window finish its work after the dialog closes.
        QCoreApplication::processEvents();
        QCOMPARE(opened, dialog);
        QCOMPARE(d->focusWidget(), c.Ans); // the pupil answers on with the keyboard
        QCOMPARE(run.state().OperationCount, 1);
        // Closing the dialog leaves the same question, still operation 1.
        QCOMPARE(Judgement::resultLine(run.state()), question);
    });
}

void tst_TFCalculator::hideTextLinksLastAcrossARestart()
{
    DrillRun run;
    run.create();
    TFCalculator *d = run.drill;
    const DrillControls &c = run.ui;
    run.startDrill([&] {
        QCOMPARE(c.Label27->text(), u"Hide this text"_s);
        // Clicking Label27, "Hide this text", shows Image4 and Image6 and turns the link into
        // "Show the text".
        QTest::mouseClick(c.Label27, Qt::LeftButton);
        QVERIFY(c.Image4->isVisible());
        QVERIFY(c.Image6->isVisible());
        QCOMPARE(c.Label27->text(), u"Show the text"_s);
        c.Panel9->show(); // as in mental mode, where the pupil can reach the left link
        QVERIFY(c.Label17->isVisible());
        // The left link hides Label17 and Label25 the same way.
        QTest::mouseClick(c.Label26, Qt::LeftButton);
        QVERIFY(!c.Label17->isVisible());
        QVERIFY(!c.Label25->isVisible());
        QCOMPARE(c.Label26->text(), u"Show the text"_s);
    });
    // The start window's BitBtn1 quits, which writes the settings into the pupil's folder.
    run.windows->FStart->BitBtn1Click(); // quit: the settings are written
    QVERIFY(run.dir.read(run.windows->context.pupil.folder + u"multable.ini"_s).contains("HideTextRight=1"));

    // A fresh window set reads the saved link states; c still refers to run.ui, which create()
    // refills with the new window's controls.
    run.create();
    d = run.drill;
    run.startDrill([&] {
        QVERIFY(c.Image4->isVisible());
        // Both links come back in their hidden state after the restart.
        QCOMPARE(c.Label27->text(), u"Show the text"_s);
        QCOMPARE(c.Label26->text(), u"Show the text"_s);
        QTest::mouseClick(c.Label27, Qt::LeftButton);
        // A click on the right link shows its text again and hides Image4.
        QVERIFY(!c.Image4->isVisible());
        QCOMPARE(c.Label27->text(), u"Hide this text"_s);
    });
}

QTEST_MAIN(tst_TFCalculator)
#include "tst_TFCalculator.moc"
