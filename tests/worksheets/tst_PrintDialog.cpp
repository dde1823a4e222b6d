/*
 * Drives the print dialog through the whole program, built from a temporary folder, and checks
 * what each choice produces through a recording print output and a recorder of shown messages.
 * Program writes the settings, language and operator files in its constructor, and start() then
 * builds the windows from that folder, so any file meant to be read at startup must be written
 * before start(). print() ticks tables, queues the checks on a zero timer and only then clicks the
 * start window's print button, so the checks run once the dialog is open. Small helpers filter the
 * recorded page texts into operation lines, answer lines and printed codes, which the tests
 * compare across sheets, copies and runs.
 */
#include "AppDirFixture.h"
#include "FakePrintOutput.h"
#include "MessageRecorder.h"
#include "app/TFStart.h"
#include "app/WindowSet.h"
#include "base/FileChooser.h"
#include "drill/TFCalculator.h"
#include "files/Cp1252.h"
#include "files/DataFiles.h"
#include "files/ProfileFile.h"
#include "progress/TFProgress.h"
#include "worksheets/TPrintDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <unistd.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The [PrintDlg] section of the English language file, CP1252 encoded with CRLF line ends; the
// tests compare captions against these values, and savingAsPdf swaps single keys in it. The %s and
// %1 placeholders are filled in by the program.
const QByteArray Texts = Cp1252::encode(
    u"[PrintDlg]\r\nvPrintDlgCaption=What to print?\r\nvRandomRBCaption=&Random\r\n"
    "vNoAnswerRBCaption=&Without\r\nvWithAnswerRBCaption=Wit&h\r\nvGridRBCaption=&Grid\r\n"
    "vRadioGroup1Caption=Print on\r\nvRG1Item0Lbl=&Screen\r\nvRG1Item1Lbl=P&aper\r\n"
    "vPrintBtnCaption=&Print\r\nvCancelBtnCaption=&Cancel\r\nvQRRandSheetTitle=Random sums\r\n"
    "vQRRandSheetComment=Tables:\r\nvQROptions=Options\r\nvQRRandSheetCrossed=Swapped\r\n"
    "vQRRandSheetNotCrossed=Kept\r\nvQRRandSheetMult=From\r\nvQROtherSheetTitle=All tables\r\n"
    "vQROtherSheetComment=Fill them in\r\nvQRDateString=Printed on\r\nvQRPrintGridCaption=The grid\r\n"
    "vNoPrinterMsg=No printer here.\r\nvPrintFailedMsg=Printer %s failed.\r\nvSavePdfBtn=Save PDF\r\n"
    "vPdfSavedMsg=Saved as %s\r\n"
    "vQRWeakSheetTitle=Weak facts\r\nvQRWeakSheetComment=Yours to practise\r\n"
    "vQRWeakFallback=Too few weak facts, so:\r\nvBlankGridRBCaption=&Blank grid\r\nvCopiesLbl=N&umber:\r\n"
    "vSeedLbl=C&ode:\r\nvAnswersCBCaption=Answer &keys\r\nvNameLineCBCaption=&Name lines\r\n"
    "vBadCodeMsg=No such code: %s\r\nvQRSheetOf=Sheet %1 of %2\r\nvQRSheetNumber=Sheet %1\r\n"
    "vQRSheetCode=Code %1\r\nvQRAnswerKey=Answers\r\nvQRNameLbl=Name:\r\nvQRPupilDateLbl=Date:\r\n"_s);
// Four operator names, one per line; the dialog's operator box lists them in this order, so index
// 0 is "Times", 1 "Share", 2 "Both" and 3 "Mixed".
const QByteArray Operators = "Times\r\nShare\r\nBoth\r\nMixed\r\n";

// A program folder with English texts and operators, and the program made
// from it; every output goes to the recording print output.
struct Program
{
    // The default settings only choose English; tests pass their own to add Operation, Range or
    // Inversion keys, or a language file without the dialog's section.
    explicit Program(const QByteArray &settings = "[GLOBAL]\r\nLanguage=en\r\n",
                     const QByteArray &language = Texts)
    {
        // Written in the constructor so the files are in place before start() creates the windows
        // and reads them.
        dir.write(u"sys/multable.ini"_s, settings);
        dir.write(u"sys/en.lng"_s, language);
        dir.write(u"sys/enOpSel.txt"_s, Operators);
        dir.write(u"sys/frOpSel.txt"_s, Operators);
    }

    // Builds a fresh WindowSet on the folder and returns whether its creation succeeded; assigning
    // replaces any earlier set, which lets a test reset and start again on the same files.
    bool start()
    {
        windows = std::make_unique<WindowSet>(dir.path());
        return windows->create();
    }

    // The dialog belongs to the window set, so it is only valid after start().
    TPrintDlg *dialog() const { return windows->PrintDlg; }
    // The settings file of the folder's one pupil, which keeps the operator.
    QString pupilSettings() const { return windows->context.pupilSettingsFile(); }
    QString storedOperator() const
    {
        // The "missing" default lets a test tell an absent key from a stored value; the value
        // comes back as text, e.g. "2".
        return ProfileFile(pupilSettings()).readString(u"GLOBAL"_s, u"Operation"_s, u"missing"_s);
    }
    // Looks a child up by object name; it is null when no such child exists, and the calls made
    // through it would then crash the test.
    template<typename T>
    T *control(const QString &name) const { return dialog()->findChild<T *>(name); }

    // Ticks the tables in the start window, presses its print button and
    // runs `inside` while the dialog is open; the dialog is closed after it.
    void print(const QList<int> &tables, const std::function<void()> &inside)
    {
        // Ticks only add up: nothing here unticks, so a later print({}) keeps the earlier tables
        // and a test must untick one itself.
        for (int table : tables)
            windows->FStart->findChild<QCheckBox *>(u"CheckBox%1"_s.arg(table))->setChecked(true);
        // The zero timer fires only once an event loop runs, which is after the click below has
        // opened the dialog, so the lambda has to be queued first. `inside` is captured by copy
        // for the same reason.
        QTimer::singleShot(0, dialog(), [this, inside] {
            inside();
            // Rejecting only when still open lets `inside` print, cancel or leave the dialog open
            // after an error, while every test still ends with it closed.
            if (dialog()->isVisible())
                dialog()->reject();
        });
        QTest::mouseClick(windows->FStart->findChild<QPushButton *>(u"BitBtn5"_s), Qt::LeftButton);
    }
    // Ticks the tables, opens the progress window from the start window's
    // menu and presses its worksheet button.
    void printWeakFacts(const QList<int> &tables)
    {
        for (int table : tables)
            windows->FStart->findChild<QCheckBox *>(u"CheckBox%1"_s.arg(table))->setChecked(true);
        // Same zero-timer pattern as print(), with the progress window as the timer's context, so
        // the click on its worksheet button happens after the menu action has opened it.
        TFProgress *progress = windows->FProgress;
        QTimer::singleShot(0, progress, [progress] {
            QTest::mouseClick(progress->findChild<QPushButton *>(u"WeakSheetBtn"_s), Qt::LeftButton);
            // Closing the window afterwards ends the opening started by the menu action.
            progress->close();
        });
        // Progress1 is the start window's menu action that opens the progress window; it is
        // triggered after the timer is queued.
        windows->FStart->findChild<QAction *>(u"Progress1"_s)->trigger();
    }
    void click(const QString &name) const { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    // On its box, which a click in the middle of a wide check box misses.
    void tick(const QString &name) const
    {
        auto *box = control<QCheckBox>(name);
        // Six pixels from the left edge at half the height lands on the indicator.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    void choose(const QString &sheet, bool paper) const
    {
        // click() checks the radio button and emits its signals as a user click would; the sheet
        // is chosen first, then the target.
        control<QRadioButton>(sheet)->click();
        // Item1 is paper and Item0 the screen.
        control<QRadioButton>(paper ? u"RadioGroup1Item1"_s : u"RadioGroup1Item0"_s)->click();
    }

    // The temporary program folder; declared first, it is destroyed last, after the windows that
    // use its files.
    AppDirFixture dir;
    // Collects the text of every message the program would show, in order.
    MessageRecorder recorder;
    // Records every preview or print with its title, texts and pages; tests set its printResult
    // and printError to act out a missing or failing printer.
    FakePrintOutput output;
    // Declared last, so it is destroyed first, while output, recorder and folder still exist.
    std::unique_ptr<WindowSet> windows;
};

QStringList linesLike(const QStringList &texts, const QRegularExpression &form)
{
    // Keeps the matching texts in their order, duplicates included, so two sheets can be compared
    // line by line.
    QStringList lines;
    for (const QString &text : texts)
        if (form.match(text).hasMatch())
            lines << text;
    return lines;
}

QStringList operationLines(const QStringList &texts)
{
    // An asked operation: two numbers around x, a colon or a division sign, then " =  " with two
    // spaces and eight underscores, e.g. "36 ÷ 9 =  ________"; any other spacing is not counted.
    static const QRegularExpression form(u"^\\d+ (x|:|\u00f7) \\d+ =  ________$"_s);
    return linesLike(texts, form);
}

QStringList answerLines(const QStringList &texts)
{
    // The same form with the result in place of the blank, e.g. "36 ÷ 9 =  4".
    static const QRegularExpression form(u"^\\d+ (x|:|\u00f7) \\d+ =  \\d+$"_s);
    return linesLike(texts, form);
}

// The code printed on a page, "K7MQ-4XRB-2" from "Code K7MQ-4XRB-2".
QString printedCode(const QStringList &page)
{
    // Returns the first match only, and an empty string when the page has no code line.
    for (const QString &text : page) {
        if (text.startsWith(u"Code "_s))
            return text.mid(5);
    }
    return {};
}

// Tab-separated header of the answer history file; answers() writes the rows below it.
const QByteArray HistoryHeader = "date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms\r\n";

// Today's answers to table x multiplicator for each multiplicator, each with
// `verdict`.
QByteArray answers(int table, const QList<int> &multiplicators, const QByteArray &verdict)
{
    // Rows carry the current date as yyyy-MM-dd; each has the time 10:00:00, sign x, answer 1 and
    // 1500 ms. answers(7, {1, 2}, "wrong") gives two rows, one for 7 and 1 and one for 7 and 2.
    const QByteArray today = QDate::currentDate().toString(u"yyyy-MM-dd"_s).toLatin1();
    QByteArray text;
    for (int multiplicator : multiplicators)
        text += today + "\t10:00:00\t" + QByteArray::number(table) + '\t' + QByteArray::number(multiplicator)
                + "\tx\t1\t" + verdict + "\t1500\r\n";
    return text;
}

QList<int> upTo(int last)
{
    QList<int> numbers;
    // upTo(12) gives 1 to 12; upTo(0) gives an empty list.
    for (int n = 1; n <= last; ++n)
        numbers << n;
    return numbers;
}

// The two factors of an operation line, whichever way it is written.
std::pair<int, int> factors(const QString &line)
{
    // Split on single spaces, "63 ÷ 7 =  ________" gives 63 at section 0, the sign at 1 and 7 at
    // 2.
    const int first = line.section(u' ', 0, 0).toInt();
    const int second = line.section(u' ', 2, 2).toInt();
    if (line.section(u' ', 1, 1) == u"x"_s)
        return {first, second};
    // A division gives its quotient and divisor: 63 ÷ 7 gives (9, 7), while 9 x 7 gives (9, 7) as
    // written.
    return {first / second, second};
}

} // namespace

// Each slot builds its own Program, so no program state passes from one test to the next.
class tst_PrintDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsItsTexts();
    void operatorListIsAChoiceOnly();
    void storedOperatorBeforeTheDrill_data();
    void storedOperatorBeforeTheDrill();
    void drillOperatorOnceTheDrillWasShown();
    void readOnlySettingsGoOn();
    void missingOperatorListFallsBackToEnglish();
    void randomSheetOnScreen();
    void fixedSheets_data();
    void fixedSheets();
    void paperGoesToThePrinter();
    void noPrinter();
    void savingAsPdf_data();
    void savingAsPdf();
    void printerError();
    void cancelProducesNothing();
    void choicesStayForTheRun();
    void missingSectionLeavesTextsEmpty();
    void weakFactSheetFromTheProgressWindow();
    void weakFactSheetFallsBackToTheTickedTables();
    void setControlsServeTheRandomSheet();
    void copiesMakeOneDocumentOfDifferentSheets_data();
    void copiesMakeOneDocumentOfDifferentSheets();
    void codeDrawsTheSameSheetsAgain();
    void codeThatIsNoCodeKeepsTheDialogOpen();
    void answerKeysFollowTheSheets();
    void nameLinesAreRememberedBetweenRuns();
    void blankGrid();
};

void tst_PrintDialog::showsItsTexts()
{
    Program program;
    QVERIFY(program.start());
    program.print({2}, [&] {
        QCOMPARE(program.dialog()->windowTitle(), u"What to print?"_s);
        QCOMPARE(program.control<QRadioButton>(u"RadioButton3"_s)->text(), u"&Random"_s);
        QCOMPARE(program.control<QRadioButton>(u"RadioButton2"_s)->text(), u"&Without"_s);
        QCOMPARE(program.control<QRadioButton>(u"RadioButton1"_s)->text(), u"Wit&h"_s);
        QCOMPARE(program.control<QRadioButton>(u"RadioButton4"_s)->text(), u"&Grid"_s);
        QCOMPARE(program.control<QGroupBox>(u"RadioGroup1"_s)->title(), u"Print on"_s);
        QCOMPARE(program.control<QRadioButton>(u"RadioGroup1Item0"_s)->text(), u"&Screen"_s);
        QCOMPARE(program.control<QRadioButton>(u"RadioGroup1Item1"_s)->text(), u"P&aper"_s);
        QCOMPARE(program.control<QPushButton>(u"OKBtn"_s)->text(), u"&Print"_s);
        QCOMPARE(program.control<QPushButton>(u"CancelBtn"_s)->text(), u"&Cancel"_s);
        QVERIFY(program.control<QPushButton>(u"OKBtn"_s)->isDefault());
        // The random sheet and the screen are chosen at the first opening.
        QVERIFY(program.control<QRadioButton>(u"RadioButton3"_s)->isChecked());
        QVERIFY(program.control<QRadioButton>(u"RadioGroup1Item0"_s)->isChecked());
    });
    // Opening and closing the dialog shows no message.
    QVERIFY(program.recorder.messages.isEmpty());
}

void tst_PrintDialog::operatorListIsAChoiceOnly()
{
    Program program;
    QVERIFY(program.start());
    program.print({2}, [&] {
        auto *box = program.control<QComboBox>(u"OperBox"_s);
        QVERIFY(!box->isEditable());
        // Four items, one for each line of Operators, and not editable, so only those can be
        // chosen.
        QCOMPARE(box->count(), 4);
        QCOMPARE(box->itemText(3), u"Mixed"_s);
    });
}

void tst_PrintDialog::storedOperatorBeforeTheDrill_data()
{
    // The stored Operation line, the box index expected at opening and the value found in the
    // pupil's file afterwards.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("afterwards");
    QTest::newRow("alternate") << QByteArray("Operation=2\r\n") << 2 << u"2"_s;
    QTest::newRow("missing") << QByteArray() << 0 << u"0"_s;
    // 9 lies past the last index 3, so the box falls back to 0 and 0 is written back, as for a
    // missing key, -1 or text.
    QTest::newRow("nine") << QByteArray("Operation=9\r\n") << 0 << u"0"_s;
    QTest::newRow("minus one") << QByteArray("Operation=-1\r\n") << 0 << u"0"_s;
    QTest::newRow("text") << QByteArray("Operation=divide\r\n") << 0 << u"0"_s;
}

// Read from the pupil's file, and set right in it, at every opening until
// the drill window has been shown; the operator picked in the dialog is
// never written, and the computer's settings are not touched.
void tst_PrintDialog::storedOperatorBeforeTheDrill()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, selected);
    QFETCH(QString, afterwards);
    // The comment line and the Range key let the test check that the computer's settings file
    // stays byte for byte as written.
    const QByteArray settings = "; kept as it is\r\n[GLOBAL]\r\nLanguage=en\r\n" + stored + "Range=3\r\n";
    Program program(settings);
    QVERIFY(program.start());
    program.print({2}, [&] {
        auto *box = program.control<QComboBox>(u"OperBox"_s);
        QCOMPARE(box->currentIndex(), selected);
        // Already written back while the dialog is open, before any button is pressed.
        QCOMPARE(program.storedOperator(), afterwards);
        // Picks Mixed and cancels; the stored value checked after the dialog stays the same, so
        // the pick was not written.
        box->setCurrentIndex(3);
        program.click(u"CancelBtn"_s);
    });
    QCOMPARE(program.storedOperator(), afterwards);
    QCOMPARE(program.dir.read(u"sys/multable.ini"_s), settings);
    // Rewrites the pupil folder's settings with only the original line, undoing the written-back
    // value, so the second opening shows whether the file is read again.
    program.dir.write(program.windows->context.pupil.folder + u"multable.ini"_s, "[GLOBAL]\r\n" + stored);
    program.print({}, [&] { QCOMPARE(program.control<QComboBox>(u"OperBox"_s)->currentIndex(), selected); });
    QVERIFY(program.recorder.messages.isEmpty());
}

void tst_PrintDialog::drillOperatorOnceTheDrillWasShown()
{
    const QByteArray settings = "[GLOBAL]\r\nLanguage=en\r\nOperation=1\r\n";
    Program program(settings);
    QVERIFY(program.start());
    // With Operation=1 and the drill never shown, the box starts at Share.
    program.print({2}, [&] { QCOMPARE(program.control<QComboBox>(u"OperBox"_s)->currentIndex(), 1); });

    TFCalculator *drill = program.windows->FCalculator;
    drill->show();
    // Lets the show take effect before the drill's own operator box is changed.
    QCoreApplication::processEvents();
    drill->findChild<QComboBox *>(u"OpSel"_s)->setCurrentIndex(3);
    drill->hide();
    // Now the dialog follows the drill's index 3, and the stored value is still 1, so the drill's
    // choice is not written to the pupil's file either.
    program.print({}, [&] { QCOMPARE(program.control<QComboBox>(u"OperBox"_s)->currentIndex(), 3); });
    QCOMPARE(program.storedOperator(), u"1"_s);
}

void tst_PrintDialog::readOnlySettingsGoOn()
{
    // Root ignores file permissions, so the read-only setup below would not fail for it.
    if (geteuid() == 0)
        QSKIP("Files are always writable for root");
    // 7 is out of range, so the dialog tries to write 0 back into the pupil's file.
    Program program("[GLOBAL]\r\nOperation=7\r\n");
    QVERIFY(program.start());
    const QString path = program.pupilSettings();
    QFile::setPermissions(path, QFile::ReadOwner);
    QDir dir(program.dir.path(program.windows->context.pupil.folder));
    // Read and enter but no write on the folder as well, so the file can neither be changed nor
    // replaced.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    program.print({2}, [&] {
        QCOMPARE(program.control<QComboBox>(u"OperBox"_s)->currentIndex(), 0);
        program.click(u"OKBtn"_s);
    });
    // Permissions are restored before the checks, since a failing check returns at once and the
    // folder must stay removable.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Exactly one message, naming the file with native separators, and the printing still goes on.
    QCOMPARE(program.recorder.messages,
             QStringList{u"Unable to write to %1"_s.arg(QDir::toNativeSeparators(path))});
    QCOMPARE(program.output.outputs.size(), 1);
}

void tst_PrintDialog::missingOperatorListFallsBackToEnglish()
{
    Program program;
    QVERIFY(program.start());
    // Removed after start(), so the list is missing only when the dialog opens and reads it.
    program.dir.remove(u"sys/enOpSel.txt"_s);
    program.print({2}, [&] {
        auto *box = program.control<QComboBox>(u"OperBox"_s);
        QCOMPARE(box->count(), 4);
        QCOMPARE(box->itemText(0), u"Operator: Multiply"_s);
        QCOMPARE(box->itemText(3), u"Operator: Random"_s);
        program.click(u"OKBtn"_s);
    });
    // The fallback names come with one message naming the missing file.
    QCOMPARE(program.recorder.messages,
             QStringList{u"Cannot open file %1"_s.arg(QDir::toNativeSeparators(program.dir.path(u"sys/enOpSel.txt"_s)))});
    QCOMPARE(program.output.outputs.size(), 1);
    // The fallback operator name also appears on the printed sheet.
    QVERIFY(program.output.outputs[0].texts.contains(u"Operator: Multiply"_s));
}

void tst_PrintDialog::randomSheetOnScreen()
{
    // Range=4 shows as "From 4" and Inversion=1 as "Swapped"; with index 1, Share, every operation
    // is a division whose quotient is at least 4.
    Program program("[GLOBAL]\r\nLanguage=en\r\nRange=4\r\n[CALCULS]\r\nInversion=1\r\n");
    QVERIFY(program.start());
    program.print({2, 5, 7}, [&] {
        program.control<QComboBox>(u"OperBox"_s)->setCurrentIndex(1);
        program.click(u"OKBtn"_s);
    });
    QVERIFY(!program.dialog()->isVisible());
    QCOMPARE(program.output.outputs.size(), 1);
    const FakePrintOutput::Output &shown = program.output.outputs[0];
    // A random sheet on screen opens as a modal preview; the fixed sheets below are not modal.
    QVERIFY(shown.preview);
    QVERIFY(shown.modal);
    QCOMPARE(shown.title, u"Random - Numerillo"_s);
    QCOMPARE(shown.printCaption, u"&Print"_s);
    QCOMPARE(shown.saveCaption, u"Save PDF"_s);
    // "Tables: 2, 5, 7 *" lists the ticked tables in order.
    for (const QString &text : {u"Random sums"_s, u"Tables: 2, 5, 7 *"_s, u"Options"_s, u"Swapped"_s,
                                u"From 4"_s, u"Share"_s, u"Printed on"_s})
        QVERIFY2(shown.texts.contains(text), qPrintable(text));
    const QStringList lines = operationLines(shown.texts);
    // A random sheet holds 72 operations, as in every test below.
    QCOMPARE(lines.size(), 72);
    for (const QString &line : lines) {
        QVERIFY(line.contains(u" \u00f7 "_s));
        // The quotient is the multiplicator: 35 ÷ 5 gives 7.
        const int multiplicator = line.section(u' ', 0, 0).toInt() / line.section(u' ', 2, 2).toInt();
        QVERIFY(multiplicator >= 4);
    }
}

void tst_PrintDialog::fixedSheets_data()
{
    // The sheet's radio button, texts the preview must contain and its window title, which is the
    // caption without its ampersand plus a fixed suffix.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("shows");
    QTest::addColumn<QString>("title");
    QTest::newRow("without answers") << u"RadioButton2"_s
                                     << QStringList{u"All tables"_s, u"Fill them in"_s, u"12 x 12 ="_s, u"Printed on"_s}
                                     << u"Without - Numerillo"_s;
    QTest::newRow("with answers") << u"RadioButton1"_s
                                  << QStringList{u"All tables"_s, u"12 x 12 = 144"_s, u"7 x 4 = 28"_s, u"Printed on"_s}
                                  << u"With - Numerillo"_s;
    QTest::newRow("grid") << u"RadioButton4"_s << QStringList{u"The grid"_s, u"144"_s, u"Printed on"_s}
                          << u"Grid - Numerillo"_s;
}

void tst_PrintDialog::fixedSheets()
{
    QFETCH(QString, button);
    QFETCH(QStringList, shows);
    QFETCH(QString, title);
    Program program;
    QVERIFY(program.start());
    program.print({3}, [&] {
        program.choose(button, false);
        program.click(u"OKBtn"_s);
    });
    QCOMPARE(program.output.outputs.size(), 1);
    QVERIFY(program.output.outputs[0].preview);
    QVERIFY(!program.output.outputs[0].modal);
    for (const QString &text : shows)
        QVERIFY2(program.output.outputs[0].texts.contains(text), qPrintable(text));
    // Fixed sheets have no blank operation lines; "12 x 12 =" lacks the two spaces and underscores
    // of that form.
    QVERIFY(operationLines(program.output.outputs[0].texts).isEmpty());
    QCOMPARE(program.output.outputs[0].title, title);
}

void tst_PrintDialog::paperGoesToThePrinter()
{
    Program program;
    QVERIFY(program.start());
    program.print({4}, [&] {
        program.choose(u"RadioButton3"_s, true);
        program.click(u"OKBtn"_s);
    });
    QCOMPARE(program.output.outputs.size(), 1);
    // Paper makes a print rather than a preview.
    QVERIFY(!program.output.outputs[0].preview);
    QVERIFY(program.output.outputs[0].texts.contains(u"Tables: 4 *"_s));
    QVERIFY(program.recorder.messages.isEmpty());
}

// The dialog stays open: the user can choose the screen instead.
void tst_PrintDialog::noPrinter()
{
    Program program;
    QVERIFY(program.start());
    // Every print attempt now reports that no printer exists.
    program.output.printResult = PrintOutput::Result::NoPrinter;
    program.print({4}, [&] {
        program.choose(u"RadioButton4"_s, true);
        program.click(u"OKBtn"_s);
        QCOMPARE(program.recorder.messages, QStringList{u"No printer here."_s});
        QVERIFY(program.dialog()->isVisible());
        program.choose(u"RadioButton4"_s, false);
        program.click(u"OKBtn"_s);
        QVERIFY(!program.dialog()->isVisible());
    });
    // The failed paper attempt counts as an output too, so the screen preview is the second one.
    QCOMPARE(program.output.outputs.size(), 2);
    QVERIFY(program.output.outputs[1].preview);
    QVERIFY(program.output.outputs[1].texts.contains(u"The grid"_s));
}

void tst_PrintDialog::savingAsPdf_data()
{
    QTest::addColumn<QString>("button");
    // The caption written into the language file, and the file name the save button must propose.
    QTest::addColumn<QString>("caption"); // of the sheet's choice in the language file
    QTest::addColumn<QString>("fileName");
    QTest::newRow("random") << u"RadioButton3"_s << u"&Random"_s << u"Random.pdf"_s;
    QTest::newRow("grid") << u"RadioButton4"_s << u"&Grid"_s << u"Grid.pdf"_s;
    QTest::newRow("a name a file can't have")
        << u"RadioButton2"_s << u"Tables 1/12: &without? <none>"_s << u"Tables 1 12 without none.pdf"_s;
    // An empty caption gives a fixed default name.
    QTest::newRow("no name") << u"RadioButton1"_s << QString() << u"Numerillo.pdf"_s;
}

// The preview's save button proposes the user's documents folder, made when
// missing, and a name that says which sheet it is; it says where the file went.
void tst_PrintDialog::savingAsPdf()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, fileName);
    // The language key of the chosen button, so only that caption changes.
    const QString key = button == u"RadioButton3"_s   ? u"vRandomRBCaption"_s
                        : button == u"RadioButton4"_s ? u"vGridRBCaption"_s
                        : button == u"RadioButton2"_s ? u"vNoAnswerRBCaption"_s
                                                      : u"vWithAnswerRBCaption"_s;
    const QString texts =
        QString::fromLatin1(Texts).replace(QRegularExpression(key + u"=[^\r]*"_s), key + u'=' + caption);
    Program program("[GLOBAL]\r\nLanguage=en\r\n", texts.toLatin1());
    QVERIFY(program.start());
    program.print({4}, [&] {
        program.choose(button, false);
        program.click(u"OKBtn"_s);
    });
    QCOMPARE(program.output.outputs.size(), 1);

    // HOME points into the temporary folder and XDG_CONFIG_HOME is unset, so the documents folder
    // becomes home/Documents, which does not exist yet; both are restored after the save.
    const QByteArray home = qgetenv("HOME");
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(program.dir.path(u"home"_s)));
    qunsetenv("XDG_CONFIG_HOME");
    QString proposed;
    // Stands in for the file dialog: it keeps the proposed path and answers with chosen.pdf; an
    // empty handler is set again afterwards.
    FileChooser::setSaveHandler([&](const QString &path) {
        proposed = path;
        return std::optional<QString>(program.dir.path(u"chosen.pdf"_s));
    });
    // Runs the preview's save action with no parent widget.
    program.output.outputs[0].save(nullptr);
    FileChooser::setSaveHandler({});
    qputenv("HOME", home);
    if (!configHome.isEmpty())
        qputenv("XDG_CONFIG_HOME", configHome);

    QCOMPARE(proposed, program.dir.path(u"home/Documents/"_s) + fileName);
    // The missing documents folder was created for the proposal.
    QVERIFY(QFileInfo(program.dir.path(u"home/Documents"_s)).isDir());
    // The chosen file starts with the PDF signature.
    QVERIFY(program.dir.read(u"chosen.pdf"_s).startsWith("%PDF"));
    QCOMPARE(program.recorder.messages,
             QStringList{u"Saved as "_s + QDir::toNativeSeparators(program.dir.path(u"chosen.pdf"_s))});
}

void tst_PrintDialog::printerError()
{
    Program program;
    QVERIFY(program.start());
    program.output.printResult = PrintOutput::Result::Failed;
    // The failure's printer name fills the %s of the message.
    program.output.printError = u"Office"_s;
    program.print({4}, [&] {
        program.choose(u"RadioButton1"_s, true);
        program.click(u"OKBtn"_s);
    });
    QCOMPARE(program.recorder.messages, QStringList{u"Printer Office failed."_s});
}

void tst_PrintDialog::cancelProducesNothing()
{
    const QByteArray settings = "[GLOBAL]\r\nLanguage=en\r\nOperation=3\r\n";
    Program program(settings);
    QVERIFY(program.start());
    // Escape cancels like the cancel button.
    program.print({4}, [&] { QTest::keyClick(program.dialog(), Qt::Key_Escape); });
    QVERIFY(!program.dialog()->isVisible());
    QVERIFY(program.output.outputs.isEmpty());
    // 3 is a valid index, so nothing was written back.
    QCOMPARE(program.storedOperator(), u"3"_s);
}

void tst_PrintDialog::choicesStayForTheRun()
{
    Program program;
    QVERIFY(program.start());
    program.print({4}, [&] {
        program.choose(u"RadioButton2"_s, true);
        program.click(u"CancelBtn"_s);
    });
    // The sheet and the paper chosen before the cancel are still set at the next opening in the
    // same run.
    program.print({}, [&] {
        QVERIFY(program.control<QRadioButton>(u"RadioButton2"_s)->isChecked());
        QVERIFY(program.control<QRadioButton>(u"RadioGroup1Item1"_s)->isChecked());
    });
}

void tst_PrintDialog::missingSectionLeavesTextsEmpty()
{
    // A language file without the [PrintDlg] section leaves the captions empty.
    Program program("[GLOBAL]\r\nLanguage=en\r\n", "[FStart]\r\nvOne=One\r\n");
    QVERIFY(program.start());
    program.print({4}, [&] {
        QVERIFY(program.dialog()->windowTitle().isEmpty());
        QVERIFY(program.control<QPushButton>(u"OKBtn"_s)->text().isEmpty());
        program.choose(u"RadioButton4"_s, false);
        program.click(u"OKBtn"_s);
    });
    QCOMPARE(program.output.outputs.size(), 1);
    // On the sheet, "xxx" stands where a missing text would be.
    QVERIFY(program.output.outputs[0].texts.contains(u"xxx"_s));
    QVERIFY(!program.output.outputs[0].texts.contains(u"The grid"_s));
}

// 7 x 1 to 7 x 12 answered wrong are twelve weak facts; 3 x 3 mastered is
// not one. Every operation is one of the weak facts' families, and the
// families show: swapped factors and both divisions.
void tst_PrintDialog::weakFactSheetFromTheProgressWindow()
{
    Program program;
    // Twelve wrong answers for 7 x 1 to 7 x 12, and three right ones for 3 x 3.
    const QByteArray history = HistoryHeader + answers(7, upTo(12), "wrong") + answers(3, {3, 3, 3}, "right");
    program.dir.write(DataFiles::history(), history);
    QVERIFY(program.start());
    // The ticked 4 and 9 are not used, as there are enough weak facts.
    program.printWeakFacts({4, 9});

    QCOMPARE(program.output.outputs.size(), 1);
    const FakePrintOutput::Output &shown = program.output.outputs[0];
    QVERIFY(shown.preview);
    QVERIFY(shown.modal);
    QVERIFY(shown.texts.contains(u"Weak facts"_s));
    QVERIFY(shown.texts.contains(u"Yours to practise"_s));
    // Joined so the fallback text is found inside any line.
    QVERIFY(!shown.texts.join(u'\n').contains(u"Too few"_s));
    const QStringList lines = operationLines(shown.texts);
    QCOMPARE(lines.size(), 72);
    bool sevenFirst = false;
    bool sevenSecond = false;
    bool byTheTable = false;
    bool byTheMultiplicator = false;
    for (const QString &line : lines) {
        // Divisions come back as quotient and divisor, so 7 must be one of the pair for every
        // line.
        const auto [first, second] = factors(line);
        QVERIFY2(first == 7 || second == 7, qPrintable(line));
        const bool divides = line.section(u' ', 1, 1) != u"x"_s;
        // The four flags find 7 x 3, 3 x 7, 21 : 7 with divisor 7, and 21 ÷ 3 with quotient 7.
        sevenFirst = sevenFirst || (!divides && first == 7 && second != 7);
        sevenSecond = sevenSecond || (!divides && first != 7 && second == 7);
        byTheTable = byTheTable || (divides && second == 7 && first != 7);
        byTheMultiplicator = byTheMultiplicator || (divides && second != 7);
    }
    QVERIFY(sevenFirst);
    QVERIFY(sevenSecond);
    QVERIFY(byTheTable);
    QVERIFY(byTheMultiplicator);
    // Making the sheet leaves the history file unchanged.
    QCOMPARE(program.dir.read(DataFiles::history()), history);
    QVERIFY(program.recorder.messages.isEmpty());
}

// Eleven weak facts are too few: the sheet is drawn from the ticked tables
// and says so.
void tst_PrintDialog::weakFactSheetFallsBackToTheTickedTables()
{
    Program program;
    // Eleven wrong facts; with the twelve of the test above, the limit lies at twelve.
    program.dir.write(DataFiles::history(), HistoryHeader + answers(7, upTo(11), "wrong"));
    QVERIFY(program.start());
    program.printWeakFacts({4, 9});

    QCOMPARE(program.output.outputs.size(), 1);
    const FakePrintOutput::Output &shown = program.output.outputs[0];
    QVERIFY(shown.preview);
    QVERIFY(shown.texts.contains(u"Weak facts"_s));
    // The fallback line lists the ticked tables in place of the comment.
    QVERIFY(shown.texts.contains(u"Too few weak facts, so: 4, 9 *"_s));
    QVERIFY(!shown.texts.contains(u"Yours to practise"_s));
    const QStringList lines = operationLines(shown.texts);
    QCOMPARE(lines.size(), 72);
    for (const QString &line : lines) {
        const auto [first, second] = factors(line);
        // Every operation uses 4 or 9, one of the ticked tables.
        QVERIFY2(first == 4 || first == 9 || second == 4 || second == 9, qPrintable(line));
    }
    QVERIFY(program.recorder.messages.isEmpty());
}

void tst_PrintDialog::setControlsServeTheRandomSheet()
{
    Program program;
    QVERIFY(program.start());
    program.print({2}, [&] {
        QCOMPARE(program.control<QLabel>(u"CopiesLabel"_s)->text(), u"N&umber:"_s);
        QCOMPARE(program.control<QLabel>(u"SeedLabel"_s)->text(), u"C&ode:"_s);
        QCOMPARE(program.control<QCheckBox>(u"AnswersBox"_s)->text(), u"Answer &keys"_s);
        QCOMPARE(program.control<QCheckBox>(u"NameLineBox"_s)->text(), u"&Name lines"_s);
        QCOMPARE(program.control<QRadioButton>(u"RadioButton5"_s)->text(), u"&Blank grid"_s);
        // The copies, code and answer keys apply to the random sheet only; the name lines apply to
        // every sheet.
        const QStringList setControls = {u"CopiesBox"_s, u"SeedEdit"_s, u"AnswersBox"_s};
        for (const QString &name : setControls)
            QVERIFY(program.control<QWidget>(name)->isEnabled());
        program.choose(u"RadioButton4"_s, false);
        for (const QString &name : setControls)
            QVERIFY(!program.control<QWidget>(name)->isEnabled());
        QVERIFY(program.control<QCheckBox>(u"NameLineBox"_s)->isEnabled());
        program.choose(u"RadioButton3"_s, false);
        QVERIFY(program.control<QComboBox>(u"OperBox"_s)->isEnabled());
        // A code brings its own operator.
        QTest::keyClicks(program.control<QLineEdit>(u"SeedEdit"_s), u"k7mq"_s);
        QVERIFY(!program.control<QComboBox>(u"OperBox"_s)->isEnabled());
    });
    // Every opening draws afresh.
    program.print({}, [&] {
        QVERIFY(program.control<QLineEdit>(u"SeedEdit"_s)->text().isEmpty());
        QVERIFY(program.control<QComboBox>(u"OperBox"_s)->isEnabled());
    });
}

void tst_PrintDialog::copiesMakeOneDocumentOfDifferentSheets_data()
{
    QTest::addColumn<bool>("paper");
    QTest::newRow("screen") << false;
    QTest::newRow("paper") << true;
}

void tst_PrintDialog::copiesMakeOneDocumentOfDifferentSheets()
{
    QFETCH(bool, paper);
    Program program;
    QVERIFY(program.start());
    program.print({3, 4, 6}, [&] {
        program.choose(u"RadioButton3"_s, paper);
        auto *copies = program.control<QSpinBox>(u"CopiesBox"_s);
        copies->selectAll();
        // Selecting the text first makes the typed 3 replace the value, as a user would.
        QTest::keyClicks(copies, u"3"_s);
        program.click(u"OKBtn"_s);
    });
    QCOMPARE(program.output.outputs.size(), 1);
    const FakePrintOutput::Output &shown = program.output.outputs[0];
    QCOMPARE(shown.preview, !paper);
    QCOMPARE(shown.pages.size(), 3);
    // The first page's code without its last two characters: "K7MQ-4XRB-1" gives "K7MQ-4XRB", and
    // page n must show it followed by "-n".
    const QString code = printedCode(shown.pages[0]).chopped(2);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(shown.pages[i].contains(u"Sheet %1 of 3"_s.arg(i + 1)));
        QCOMPARE(printedCode(shown.pages[i]), code + u"-%1"_s.arg(i + 1));
        QCOMPARE(operationLines(shown.pages[i]).size(), 72);
        QVERIFY(shown.pages[i].contains(u"Tables: 3, 4, 6 *"_s));
    }
    // Consecutive copies draw different operations.
    QCOMPARE_NE(operationLines(shown.pages[0]), operationLines(shown.pages[1]));
    QCOMPARE_NE(operationLines(shown.pages[1]), operationLines(shown.pages[2]));
    QVERIFY(program.recorder.messages.isEmpty());
}

// Typed as printed, or in small letters, the code draws the same sheets
// with their own tables and operator, whatever is ticked now.
void tst_PrintDialog::codeDrawsTheSameSheetsAgain()
{
    // Range 5, Inversion and operator index 2, Both, with four copies: the code of sheet 3 must
    // bring all of them back.
    Program program("[GLOBAL]\r\nLanguage=en\r\nRange=5\r\n[CALCULS]\r\nInversion=1\r\n");
    QVERIFY(program.start());
    program.print({2, 9}, [&] {
        program.control<QComboBox>(u"OperBox"_s)->setCurrentIndex(2);
        program.control<QSpinBox>(u"CopiesBox"_s)->setValue(4);
        program.click(u"OKBtn"_s);
    });
    const QList<QStringList> first = program.output.outputs[0].pages;
    const QString thirdCode = printedCode(first[2]);

    // Unticking 2 and ticking 5 leaves 5 and 9 ticked, with Times and two copies, so the code
    // alone can give tables 2 and 9.
    program.windows->FStart->findChild<QCheckBox *>(u"CheckBox2"_s)->setChecked(false);
    program.print({5}, [&] {
        program.control<QComboBox>(u"OperBox"_s)->setCurrentIndex(0);
        program.control<QSpinBox>(u"CopiesBox"_s)->setValue(2);
        // Typed in small letters; the code is accepted all the same.
        QTest::keyClicks(program.control<QLineEdit>(u"SeedEdit"_s), thirdCode.toLower());
        program.click(u"OKBtn"_s);
    });
    QCOMPARE(program.output.outputs.size(), 2);
    const QList<QStringList> again = program.output.outputs[1].pages;
    QCOMPARE(again.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(operationLines(again[i]), operationLines(first[2 + i]));
        // Starting at sheet 3, the copies are numbered 3 and 4 without an "of" total.
        QVERIFY(again[i].contains(u"Sheet %1"_s.arg(3 + i)));
        QVERIFY(again[i].contains(u"Tables: 2, 9 *"_s));
        QVERIFY(again[i].contains(u"Both"_s));
        QVERIFY(again[i].contains(u"Swapped"_s));
        QVERIFY(again[i].contains(u"From 5"_s));
        QCOMPARE(printedCode(again[i]), printedCode(first[2 + i]));
    }
}

void tst_PrintDialog::codeThatIsNoCodeKeepsTheDialogOpen()
{
    Program program;
    QVERIFY(program.start());
    program.print({2}, [&] {
        // A last character of 0 makes it no valid code.
        QTest::keyClicks(program.control<QLineEdit>(u"SeedEdit"_s), u"K7MQ-4XR0"_s);
        program.click(u"OKBtn"_s);
        QVERIFY(program.dialog()->isVisible());
        QCOMPARE(program.recorder.messages, QStringList{u"No such code: K7MQ-4XR0"_s});
        QVERIFY(program.output.outputs.isEmpty());
        // The focus goes back to the code field so it can be corrected.
        QCOMPARE(program.dialog()->focusWidget(), program.control<QLineEdit>(u"SeedEdit"_s));
    });
}

// After the sheets, a key for each with the answers in place of the blanks.
void tst_PrintDialog::answerKeysFollowTheSheets()
{
    Program program;
    QVERIFY(program.start());
    program.print({7, 8}, [&] {
        // Two copies with keys give four pages: both sheets, then both keys in the same order.
        program.control<QSpinBox>(u"CopiesBox"_s)->setValue(2);
        program.tick(u"AnswersBox"_s);
        program.click(u"OKBtn"_s);
    });
    const QList<QStringList> pages = program.output.outputs[0].pages;
    QCOMPARE(pages.size(), 4);
    for (int i = 0; i < 2; ++i) {
        const QStringList &key = pages[2 + i];
        QVERIFY(key.contains(u"Answers"_s));
        QVERIFY(key.contains(u"Sheet %1 of 2"_s.arg(i + 1)));
        QCOMPARE(printedCode(key), printedCode(pages[i]));
        QVERIFY(operationLines(key).isEmpty());
        const QStringList answers = answerLines(key);
        const QStringList asked = operationLines(pages[i]);
        QCOMPARE(answers.size(), 72);
        for (int n = 0; n < 72; ++n) {
            // Each key line repeats its sheet's question n, left of " =  ".
            QCOMPARE(answers[n].section(u" =  "_s, 0, 0), asked[n].section(u" =  "_s, 0, 0));
            const auto [multiplicator, table] = factors(answers[n]);
            const bool divides = answers[n].section(u' ', 1, 1) != u"x"_s;
            // A division's answer is the quotient, since factors() gives (quotient, divisor); a
            // product's is both factors multiplied.
            QCOMPARE(answers[n].section(u" =  "_s, 1).toInt(), divides ? multiplicator : multiplicator * table);
        }
    }
}

// Checked for one sheet, the name lines stay checked for the next, are
// written with the settings at the quit and read at the next start.
void tst_PrintDialog::nameLinesAreRememberedBetweenRuns()
{
    Program program;
    QVERIFY(program.start());
    program.print({4}, [&] {
        // Name lines are off at the first start.
        QVERIFY(!program.control<QCheckBox>(u"NameLineBox"_s)->isChecked());
        program.choose(u"RadioButton1"_s, false);
        program.tick(u"NameLineBox"_s);
        program.click(u"OKBtn"_s);
    });
    program.print({}, [&] {
        QVERIFY(program.control<QCheckBox>(u"NameLineBox"_s)->isChecked());
        program.choose(u"RadioButton3"_s, false);
        program.click(u"OKBtn"_s);
    });
    QCOMPARE(program.output.outputs.size(), 2);
    // Twenty-eight underscores for the name and fourteen for the date.
    const QString nameLine = u"Name: %1    Date: %2"_s.arg(QString(28, u'_'), QString(14, u'_'));
    QVERIFY(program.output.outputs[0].texts.contains(nameLine));
    // The score line appears only on the random sheet, not on the sheet with answers.
    QVERIFY(!program.output.outputs[0].texts.contains(u"____ / 72"_s));
    QVERIFY(program.output.outputs[1].texts.contains(nameLine));
    QVERIFY(program.output.outputs[1].texts.contains(u"____ / 72"_s));

    // BitBtn1 quits, which writes the settings with the [PRINT] key.
    QTest::mouseClick(program.windows->FStart->findChild<QPushButton *>(u"BitBtn1"_s), Qt::LeftButton);
    QVERIFY(program.dir.read(u"sys/multable.ini"_s).contains("[PRINT]\r\nNameLine=1\r\n"));
    // Destroying the windows and starting again reads the written settings from the same folder.
    program.windows.reset();
    QVERIFY(program.start());
    program.print({4}, [&] { QVERIFY(program.control<QCheckBox>(u"NameLineBox"_s)->isChecked()); });
}

void tst_PrintDialog::blankGrid()
{
    Program program;
    QVERIFY(program.start());
    program.print({2}, [&] {
        program.choose(u"RadioButton5"_s, false);
        program.click(u"OKBtn"_s);
    });
    QCOMPARE(program.output.outputs.size(), 1);
    const FakePrintOutput::Output &shown = program.output.outputs[0];
    QVERIFY(shown.preview);
    QVERIFY(!shown.modal);
    QCOMPARE(shown.pages.size(), 1);
    QVERIFY(shown.texts.contains(u"The grid"_s));
    // Only the last row and column headers read 12, and no product such as 144 is filled in.
    QCOMPARE(shown.texts.count(u"12"_s), 2); // the last row and column headers
    QVERIFY(!shown.texts.contains(u"144"_s));
    // No name line, since the box was not ticked.
    QVERIFY(!shown.texts.contains(u"Name:"_s));
    QCOMPARE(shown.title, u"Blank grid - Numerillo"_s);
}

QTEST_MAIN(tst_PrintDialog)
#include "tst_PrintDialog.moc"
