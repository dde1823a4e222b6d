/*
 * Builds a throwaway program folder for the drill tests, opens the windows on it, and gives the
 * tests ways to drive those windows as a user would. The constructor writes the settings, the
 * table choices, a copy for each pupil and two language files. Only then does it build the
 * WindowSet on the folder's path, and it ends with either the drill window or the start window
 * shown and active. The keyboard helpers send each key to the open modal dialog if there is one,
 * else to the drill window, and whenModal lets a test act inside a dialog's own event loop.
 */
#include "DrillProgram.h"

#include "app/TFStart.h"
#include "components/IntervalTimer.h"
#include "drill/DrillTimers.h"
#include "drill/TFCalculator.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QByteArray languageFile(const QString &division)
{
    // Every text is English in both files. Only the question of the recorded dialog carries the
    // division argument, so one file reads What now? (en) and the other What now? (fr), which
    // tells a test which file was loaded.
    return "[FCalculator]\r\n"
           "vResultWaitLbl=Your turn\r\nvResultRightLbl=Well done!\r\nvResultWrongLbl=Not right\r\n"
           "vResultLateLbl=Time is up!\r\nvResultRightLateLbl=Right, but late\r\n"
           "vResultWrongLateLbl=Wrong and late\r\nvModeWrittenStateLbl=Written\r\n"
           "vModeMentalStateLbl=In your head\r\nvModeWaitingStateLbl=Ready?\r\n"
           "vModeTimerStateLbl=Clock on!\r\nvAverageCalc=out of 10\r\n"
           "vTimerGoBtn=Start the &timer\r\nvTimerStopBtn=Stop the ti&mer\r\n"
           "vModeWrittenItem=&Written\r\nvModeMentalItem=M&ental\r\n"
           "vCommentStoppedLbl=Zzzzzz...\r\nvCommentWrittenLbl=Zzzzzz....\r\nvCommentMentalLbl=No comment...\r\n"
           "vRecCaptionLbl=Rec\r\nvPlayingCaptionLbl=Playing\r\nvQuietStopMsg=Nobody there?\r\n"
           "vTodayStripHint=Today\r\nvTodayStepLbl=Question %1 of %2\r\n"
           "[RecordDlg]\r\nvRecordDlgCaption=Record\r\nvNextOpRBCaption=Next &operations\r\n"
           "vNextErrRBCaption=Next &errors\r\nvNoRecRBCaption=&No recording\r\nvRecNextLbl=How many:\r\n"
           "vInfoLbl=Then drill them again.\r\n"
           "[AfterRecordDlg]\r\nvAfterRecordDlgCaption=Recorded\r\nvWhatToDoLbl=What now? (" + division.toLatin1()
           + ")\r\nvOKCaptionBtn=&Review\r\nvCancelCaptionBtn=&Erase\r\nvEraseOperationsMsg=Erased.\r\n"
             "[FStart]\r\nvStartWorkBtn=&Start\r\nvTodayBtn=&Today's practice\r\n"
             "[FTodaySummary]\r\nvTodayRightsLbl=%1 right out of %2\r\nvTodayKnownLbl=%1 known\r\n"
             "vTodayMasteredLbl=%1 mastered\r\nvTodayReviewsLbl=%1 reviews tomorrow\r\n"
             "vTodayOneReviewLbl=1 review tomorrow\r\nvTodayNoReviewLbl=No review tomorrow\r\n"
             "vTodayTableLbl=Table of %1 mastered\r\nvCertificateBtn=&Certificate\r\nvCloseBtn=Cl&ose\r\n"
             "vCertificateTitle=Certificate\r\nvCertificateAwardedLbl=This certificate is awarded to\r\n"
             "vCertificateTableLbl=for mastering the table of\r\n"
             "[FPupils]\r\nvFirstPupilName=Pupil 1\r\n";
}

} // namespace

// extraSettings is placed before the defaults, so by the rule below its keys override them.
DrillProgram::DrillProgram(const QByteArray &extraSettings, const QString &language, Shown shown,
                           const QStringList &pupils)
{
    // The first of two equal keys counts.
    const QByteArray settings = extraSettings + "[GLOBAL]\r\nLanguage=" + language.toLatin1()
                                + "\r\nRange=1\r\nOperation=0\r\n[CHRONO]\r\nTimer1=3\r\nTimer2=1\r\n"
                                  "Jauge=1\r\n[SON]\r\nBouton=0\r\n";
    dir.write(u"sys/multable.ini"_s, settings);
    dir.write(u"sys/choices.txt"_s, "3\r\n7\r\n");
    for (const QString &pupil : pupils) {
        // Each pupil gets one folder, named by the lowered name with spaces turned to hyphens:
        // Pupil Two goes to sys/pupils/pupil-two/. Two names that differ only in case share a
        // folder, and the second overwrites the first.
        const QString folder = u"sys/pupils/"_s + pupil.toLower().replace(u' ', u'-') + u'/';
        // Each pupil's settings are the shared ones behind a PUPIL section that holds the name.
        dir.write(folder + u"multable.ini"_s, "[PUPIL]\r\nName=" + pupil.toLatin1() + "\r\n" + settings);
        dir.write(folder + u"choices.txt"_s, "3\r\n7\r\n");
    }
    dir.write(u"sys/en.lng"_s, languageFile(u"en"_s));
    dir.write(u"sys/enOpSel.txt"_s, "Multiply\r\nDivide\r\nAlternate\r\nRandom\r\n");
    dir.write(u"sys/fr.lng"_s, languageFile(u"fr"_s));
    dir.write(u"sys/frOpSel.txt"_s, "Multiplier\r\nDiviser\r\nAlterner\r\nHasard\r\n");
    StartOptions options;
    // QStringList::value gives an empty string for an empty list, so no pupil is named then.
    options.pupil = pupils.value(0);
    windows = std::make_unique<WindowSet>(dir.path(), options);
    if (shown == Shown::StartWindow) {
        // qFatal ends the whole test run, so a failed start never reaches a test body.
        if (!windows->create(WindowSet::DrillWindow | WindowSet::ProgressWindow))
            qFatal("The program did not start");
        // The drill pointer is set in both branches, so find() works even when the start window is
        // in front.
        drill = windows->FCalculator;
        windows->FStart->showAndActivate();
        activate(windows->FStart);
        return;
    }
    if (!windows->create(WindowSet::DrillWindow))
        qFatal("The program did not start");
    drill = windows->FCalculator;
    drill->show();
    activate(drill);
}

// This is called from the constructor and from whenModal's callback. A window that never becomes
// active ends the run at once.
void DrillProgram::activate(QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("The window did not become active");
}

IntervalTimer *DrillProgram::timer(const QString &name) const
{
    // The timer is looked up by name under the DrillTimers object, not under the drill window as
    // find() does.
    return control<IntervalTimer>(timers(), name);
}

DrillTimers *DrillProgram::timers() const
{
    return &windows->drill.timers();
}

void DrillProgram::answer(const QString &typed) const
{
    // The keys go straight to the answer box, so this works whatever has the focus, unlike keys().
    auto *box = find<QLineEdit>(u"Ans"_s);
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
}

QString DrillProgram::recordCaption() const
{
    return find<QLabel>(u"BitBtn7Caption"_s)->text();
}

QString DrillProgram::questionLine() const
{
    return find<QLabel>(u"F1"_s)->text() + find<QLabel>(u"Label2"_s)->text() + find<QLabel>(u"F2"_s)->text();
}

void DrillProgram::keys(Qt::Key key, Qt::KeyboardModifiers modifiers, int times) const
{
    // To the open dialog, else to the drill window, active again as the
    // window manager makes it once a dialog over it closes.
    for (int i = 0; i < times; ++i) {
        // The check is made again for each key, since one key may open or close a dialog.
        QWidget *window = QApplication::activeModalWidget();
        if (!window)
            window = drill;
        if (!window->isActiveWindow())
            activate(window);
        // The key is sent to the window handle, so it reaches whichever widget in that window has
        // the focus.
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
}

void DrillProgram::typeDigits(const QString &digits) const
{
    // Qt's digit key codes are consecutive, so digit 7 gives Key_0 + 7, which is Key_7.
    for (QChar digit : digits)
        keys(Qt::Key(Qt::Key_0 + digit.digitValue()));
}

bool DrillProgram::tabTo(QWidget *target) const
{
    // At most 60 Tabs are pressed, which bounds the loop when the target cannot take the focus.
    // The focus is checked before each press, so a target that already has it gets none.
    for (int i = 0; i < 60 && !target->hasFocus(); ++i)
        keys(Qt::Key_Tab);
    return target->hasFocus();
}

void DrillProgram::whenModal(const std::function<void(QWidget *dialog)> &inside, int triesLeft)
{
    // A zero-delay timer runs only once an event loop turns. When the caller next opens a modal
    // dialog, this runs inside the dialog's loop.
    QTimer::singleShot(0, qApp, [inside, triesLeft] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog) {
            // Events are still being processed on the way to the dialog.
            if (triesLeft == 0)
                qFatal("No dialog is open");
            // The check is queued again until the dialog appears. With the default of 100 it runs
            // up to 101 times before giving up.
            whenModal(inside, triesLeft - 1);
            return;
        }
        // The dialog is made active first, so keys sent from inside reach it.
        activate(dialog);
        inside(dialog);
    });
}
