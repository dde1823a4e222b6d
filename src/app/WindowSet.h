#pragma once

#include "base/AppContext.h"
#include "drill/DrillSession.h"
#include "lang/QtTranslations.h"
#include "pupils/PupilList.h"
#include "pupils/StartOptions.h"
#include "sound/EventSounds.h"
#include "sound/SoundSetCheck.h"

#include <QFlags>
#include <QString>

#include <memory>
#include <vector>

class QWidget;
class TFStart;
class TFCalculator;
class TPrintDlg;
class TRecordDlg;
class TAfterRecordDlg;
class TFSwap;
class TFSound;
class TFAudio;
class TFColor;
class TMakeBackGround;
class TFAbout;
class TFSoundTest;
class TFProgress;
class TerminationSignals;
class TFPupilChoice;
class TFPupils;
class TFOverview;

// The program's windows, created once in a fixed order and alive
// until the program ends, with the context and the sounds they share. The
// one place that knows every window: it hands each window the dialogs it
// opens and connects what one window tells to the windows that react.
class WindowSet
{
public:
    // The windows besides the start window, which is always made. A test
    // makes only those it needs; the sound options bring their progress
    // window along, the colour window its background window, the drill
    // window its two record dialogs.
    enum Window : unsigned {
        DrillWindow = 1u << 0,
        PrintDialog = 1u << 1,
        RecordDialog = 1u << 2,
        AfterRecordDialog = 1u << 3,
        ExpertDialog = 1u << 4,
        SoundOptions = 1u << 5,
        SoundEditor = 1u << 6,
        ColourDialog = 1u << 7,
        BackgroundDialog = 1u << 8,
        AboutBox = 1u << 9,
        SoundCheckWindow = 1u << 10,
        ProgressWindow = 1u << 11,
        PupilChoice = 1u << 12,
        PupilsDialog = 1u << 13,
        OverviewWindow = 1u << 14,
        AllWindows = (1u << 15) - 1,
    };
    Q_DECLARE_FLAGS(Windows, Window)

    // The program in programFolder.
    explicit WindowSet(const QString &programFolder, const StartOptions &options = {});
    ~WindowSet();

    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    // Creates the start window and the chosen others; false when the start
    // window refused to start, and the others are then not created.
    bool create(Windows others = AllWindows);

    // The program's start: creates the start window and shows it at once. The
    // other windows are made once the pupil sees it, before its show steps
    // run. The end of the desktop session, or a terminating signal, then
    // saves as Quit does. False when the start window refused to start.
    bool start();

    // Every window with texts reloads them, the start window first, and Qt's
    // own dialogs take the new language too.
    void UpdateLanguage();

    AppContext context;
    DrillSession drill{context};
    EventSounds sounds;
    SoundSetCheck soundCheck;
    PupilList pupils;

    TFStart *FStart = nullptr;
    TFCalculator *FCalculator = nullptr;
    TPrintDlg *PrintDlg = nullptr;
    TRecordDlg *RecordDlg = nullptr;
    TAfterRecordDlg *AfterRecordDlg = nullptr;
    TFSwap *FSwap = nullptr;
    TFSound *FSound = nullptr;
    TFAudio *FAudio = nullptr;
    TFColor *FColor = nullptr;
    TMakeBackGround *MakeBackGround = nullptr;
    TFAbout *FAbout = nullptr;
    TFSoundTest *FSoundTest = nullptr;
    TFProgress *FProgress = nullptr;
    TFPupilChoice *FPupilChoice = nullptr;
    TFPupils *FPupils = nullptr;
    TFOverview *FOverview = nullptr;

private:
    template<typename Window, typename... Context>
    Window *make(Context &...context);
    bool createStartWindow();
    void createOtherWindows(Windows others);
    void connectWindows();
    void connectColourWindows();
    void connectSoundOptions();
    void connectProgressWindow();
    void saveAtSessionEnd();
    void connectPupilsDialog();

    QtTranslations m_qtTexts;
    std::vector<std::unique_ptr<QWidget>> m_windows;
    std::unique_ptr<TerminationSignals> m_terminationSignals;
    StartOptions m_options;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WindowSet::Windows)
