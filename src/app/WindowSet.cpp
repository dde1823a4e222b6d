/*
 * Creates the program's windows, owns them and wires them together. The start window is made
 * first; the others follow, either all at once after the start window shows or only those chosen
 * by flags, with some choices pulling in the windows they depend on. Each window is kept in
 * m_windows and also in its own public pointer, which stays null when it was not made, so every
 * wiring step checks the pointers it needs. connectWindows runs once, after creation, and hands
 * out dialogs and connects signals between them. UpdateLanguage and the session-end saving reach
 * every window through these same pointers.
 */
#include "WindowSet.h"

#include "TFPupilChoice.h"
#include "TFPupils.h"
#include "TFStart.h"
#include "TerminationSignals.h"
#include "drill/TAfterRecordDlg.h"
#include "drill/TFCalculator.h"
#include "drill/TRecordDlg.h"
#include "help/TFAbout.h"
#include "options/TFColor.h"
#include "options/TFSwap.h"
#include "options/TMakeBackGround.h"
#include "progress/TFOverview.h"
#include "progress/TFProgress.h"
#include "sound/TFAudio.h"
#include "sound/TFSound.h"
#include "sound/TFSoundTest.h"
#include "worksheets/TPrintDlg.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

// Members are built in the order they are declared, so context exists before sounds, soundCheck
// and pupils receive it.
WindowSet::WindowSet(const QString &programFolder, const StartOptions &options)
    : sounds(context)
    , soundCheck(context, sounds)
    , pupils(context.place)
    , m_options(options)
{
    // The data place is decided in the body, from the program folder and the data folder named
    // when starting.
    context.place = DataPlace::decide(programFolder, options.dataFolder);
}

// Later windows may refer to earlier ones while they are destroyed.
WindowSet::~WindowSet()
{
    // Popping from the back destroys windows newest first, so the start window, made first, goes
    // last.
    while (!m_windows.empty())
        m_windows.pop_back();
}

// The window is built from the given shared objects, passed by reference, and owned by m_windows;
// the raw pointer stays valid until the WindowSet is destroyed.
template<typename Window, typename... Context>
Window *WindowSet::make(Context &...context)
{
    auto window = std::make_unique<Window>(context...);
    Window *raw = window.get();
    m_windows.push_back(std::move(window));
    return raw;
}

// The test path: no showing, and no session-end saving.
bool WindowSet::create(Windows others)
{
    if (!createStartWindow())
        return false;
    createOtherWindows(others);
    return true;
}

bool WindowSet::start()
{
    if (!createStartWindow())
        return false;
    // The other windows are created from the start window's show, so they exist before its show
    // steps run.
    FStart->showAtStartup([this] { createOtherWindows(AllWindows); });
    saveAtSessionEnd();
    return true;
}

// A logout or a shutdown writes what Quit writes: the desktop asks the
// program to save, or sends it a terminating signal, or ends its loop.
void WindowSet::saveAtSessionEnd()
{
    // Termination signals reach the start window as a signal on the main thread.
    m_terminationSignals = std::make_unique<TerminationSignals>();
    QObject::connect(m_terminationSignals.get(), &TerminationSignals::received, FStart, &TFStart::endSession);
#if QT_CONFIG(sessionmanager)
    // Direct, because the session manager's request must be answered before the emitting call
    // returns.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, FStart, &TFStart::saveForSessionEnd,
                     Qt::DirectConnection);
#endif
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, FStart, &TFStart::saveForSessionEnd);
}

bool WindowSet::createStartWindow()
{
    // The start window receives the shared context, sounds and pupils, and is told the start pupil
    // before FormCreate reads them.
    FStart = make<TFStart>(context, sounds, pupils);
    FStart->setStartPupil(m_options.pupil);
    // A class's folder named when starting does not take this computer's pupils.
    FStart->setKeepsProgramPupils(m_options.dataFolder.isEmpty());
    QObject::connect(FStart, &TFStart::languageSwitched, FStart, [this] { UpdateLanguage(); });
    // When the start window refuses to start, nothing else is made and Qt's texts are not applied.
    if (!FStart->FormCreate())
        return false;
    // Applied after FormCreate, with the language code the context holds by then.
    m_qtTexts.apply(context.LanguageCode);
    return true;
}

void WindowSet::createOtherWindows(Windows others)
{
    // Pull in dependencies before testing: asking for DrillWindow alone also creates RecordDlg and
    // AfterRecordDlg, and ColourDialog brings BackgroundDialog.
    if (others & SoundOptions)
        others |= SoundCheckWindow;
    if (others & ColourDialog)
        others |= BackgroundDialog;
    if (others & DrillWindow)
        others |= RecordDialog | AfterRecordDialog;
    const auto chosen = [others](Window window) { return others.testFlag(window); };
    // Creation order is fixed whatever the flags; windows that are not chosen keep null pointers.
    if (chosen(DrillWindow))
        FCalculator = make<TFCalculator>(context, drill, sounds);
    if (chosen(PrintDialog))
        PrintDlg = make<TPrintDlg>(context);
    if (chosen(RecordDialog))
        RecordDlg = make<TRecordDlg>(context, drill);
    if (chosen(AfterRecordDialog))
        AfterRecordDlg = make<TAfterRecordDlg>(context, drill);
    if (chosen(ExpertDialog))
        FSwap = make<TFSwap>(context);
    if (chosen(SoundOptions))
        FSound = make<TFSound>(context, sounds, soundCheck);
    if (chosen(SoundEditor))
        FAudio = make<TFAudio>(context, sounds);
    if (chosen(ColourDialog))
        FColor = make<TFColor>(context);
    if (chosen(BackgroundDialog))
        MakeBackGround = make<TMakeBackGround>(context);
    if (chosen(AboutBox))
        FAbout = make<TFAbout>(context);
    if (chosen(SoundCheckWindow))
        FSoundTest = make<TFSoundTest>(context);
    if (chosen(ProgressWindow))
        FProgress = make<TFProgress>(context, pupils);
    if (chosen(PupilChoice))
        FPupilChoice = make<TFPupilChoice>(context);
    if (chosen(PupilsDialog))
        FPupils = make<TFPupils>(context, pupils);
    if (chosen(OverviewWindow))
        FOverview = make<TFOverview>(context, pupils);
    connectWindows();
}

// Direct connections: a reaction runs at once, within the step that tells it.
void WindowSet::connectWindows()
{
    // Entries of windows that were not made are passed as null.
    FStart->setDialogs({FCalculator, PrintDlg, FSwap, FAbout, FPupilChoice, FPupils});
    if (FCalculator) {
        QObject::connect(FStart, &TFStart::pupilTaken, FCalculator, &TFCalculator::takePupil);
        FCalculator->setDialogs({FSwap, FSound, FColor, RecordDlg, AfterRecordDlg});
        // RecordDlg exists whenever FCalculator does, because DrillWindow always adds both record
        // dialogs.
        RecordDlg->setAfterRecordDialog(AfterRecordDlg);
    }
    if (PrintDlg && FCalculator)
        PrintDlg->setDrillOperator([this] { return FCalculator->operatorIndex(); });
    if (FProgress)
        connectProgressWindow();
    if (FPupils)
        connectPupilsDialog();
    if (FOverview)
        QObject::connect(FStart, &TFStart::overviewRequested, FOverview, &TFOverview::exec);
    if (FSwap)
        QObject::connect(FSwap, &TFSwap::smallestMultiplicatorChosen, FStart, &TFStart::setSmallestMultiplicator);
    if (FColor)
        connectColourWindows();
    if (FSound)
        connectSoundOptions();
}

// The progress window opens from the start window's File menu; the drill of
// its weak facts is a review in the drill window, opened as the start button
// opens it; its weak-fact worksheet is the print dialog's.
void WindowSet::connectProgressWindow()
{
    QObject::connect(FStart, &TFStart::progressRequested, FProgress, &TFProgress::exec);
    if (FOverview)
        QObject::connect(FOverview, &TFOverview::progressRequested, FProgress, &TFProgress::showPupil);
    if (FCalculator) {
        // Connected before openDrill: Qt calls slots in connection order, so the review is set up
        // before the drill window opens.
        QObject::connect(FProgress, &TFProgress::drillWeakFactsRequested, FCalculator,
                         &TFCalculator::reviewOperations);
        QObject::connect(FProgress, &TFProgress::drillWeakFactsRequested, FStart, &TFStart::openDrill);
    }
    if (PrintDlg)
        QObject::connect(FProgress, &TFProgress::weakSheetRequested, PrintDlg, &TPrintDlg::previewWeakFactsSheet);
}

// The start window follows the pupils' changes: a new name, and another
// pupil when the one practising was removed.
void WindowSet::connectPupilsDialog()
{
    QObject::connect(FPupils, &TFPupils::pupilsChanged, FStart, &TFStart::pupilsChanged);
    QObject::connect(FPupils, &TFPupils::pupilRemoved, FStart, &TFStart::pupilRemoved);
}

// The colour windows show every change on the drill window at once; the
// start window takes the background the colour window leaves.
void WindowSet::connectColourWindows()
{
    FColor->setDialogs({MakeBackGround});
    // The start window takes the new background even when there is no drill window; the
    // connections below need one.
    QObject::connect(FColor, &TFColor::startBackgroundChanged, FStart, &TFStart::setBackground);
    if (!FCalculator)
        return;
    QObject::connect(FColor, &TFColor::drillBackgroundChanged, FCalculator, &TFCalculator::takeBackground);
    QObject::connect(FColor, &TFColor::keypadColourChanged, FCalculator, &TFCalculator::setKeypadColour);
    if (MakeBackGround)
        QObject::connect(MakeBackGround, &TMakeBackGround::backgroundChanged, FCalculator,
                         &TFCalculator::takeBackground);
}

void WindowSet::connectSoundOptions()
{
    // FAudio may be null, in which case the sound options get no editor.
    FSound->setEditor(FAudio);
    // FSoundTest exists here, since SoundOptions always adds SoundCheckWindow.
    soundCheck.setProgressWindow(FSoundTest);
    QObject::connect(FStart, &TFStart::shown, &soundCheck, &SoundSetCheck::startWindowShowStep);
    // The check step receives the start window itself each time it is activated.
    QObject::connect(FStart, &TFStart::activated, &soundCheck, [this] { soundCheck.startWindowActivationStep(FStart); });
    if (FCalculator) {
        QObject::connect(FSound, &TFSound::soundSwitched, FCalculator, &TFCalculator::showSoundPicture);
        QObject::connect(&soundCheck, &SoundSetCheck::audioDeviceMissing, FCalculator,
                         [this] { FCalculator->setSoundButtonEnabled(false); });
    }
    if (FAudio) {
        QObject::connect(FSound, &TFSound::soundSetChosen, FAudio, &TFAudio::showSoundSet);
        QObject::connect(FAudio, &TFAudio::titleEdited, FSound, &TFSound::setSelectedTitle);
        QObject::connect(&soundCheck, &SoundSetCheck::playersMustClose, FAudio, &TFAudio::stopPlayers);
    }
}

void WindowSet::UpdateLanguage()
{
    // Qt's own texts change first, then the start window, then every other window that was made;
    // null entries are skipped.
    m_qtTexts.apply(context.LanguageCode);
    FStart->LoadCaptions();
    for (CaptionedDialog *window : std::initializer_list<CaptionedDialog *>{
             FCalculator, FSwap, FSound, FAudio, AfterRecordDlg, RecordDlg, PrintDlg, FColor, MakeBackGround, FAbout,
             FProgress, FPupilChoice, FPupils, FOverview}) {
        if (window)
            window->LoadCaptions();
    }
    // Reloaded separately, outside the list of captioned dialogs.
    if (FSoundTest)
        FSoundTest->LoadCaptions();
}
