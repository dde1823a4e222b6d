#pragma once

#include "StartPupils.h"
#include "TFStartUi.h"
#include "settings/GradientSpec.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>

class EventSounds;
class ProfileFile;
class PupilList;
class StartupTrigger;
struct Pupil;
class TFAbout;
class TFCalculator;
class TFPupilChoice;
class TFPupils;
class TFSwap;
class TPrintDlg;
struct AppContext;

// The main window: the pupil ticks the tables to practise and starts a drill,
// prints worksheets or opens the expert options. Quitting it writes the
// choice of tables and the settings back and ends the program.
class TFStart : public QMainWindow
{
    Q_OBJECT

public:
    // The windows the start window opens; one not made (in a test) is not
    // opened.
    struct Dialogs
    {
        TFCalculator *drill = nullptr;
        TPrintDlg *print = nullptr;
        TFSwap *expert = nullptr;
        TFAbout *about = nullptr;
        TFPupilChoice *pupilChoice = nullptr;
        TFPupils *pupils = nullptr;
    };

    TFStart(AppContext &context, EventSounds &sounds, PupilList &pupils);

    // Before FormCreate: the pupil named when starting, and whether the kept
    // data folder takes the pupils of a program folder become read-only.
    void setStartPupil(const QString &name) { m_pupilSteps.setStartPupil(name); }
    void setKeepsProgramPupils(bool keeps) { m_pupilSteps.setKeepsProgramPupils(keeps); }
    // The pupil named when starting whom there is none of; FormCreate then
    // refused to start.
    const QString &unknownPupil() const { return m_pupilSteps.unknownPupil(); }

    void setDialogs(const Dialogs &dialogs)
    {
        m_dialogs = dialogs;
        m_pupilSteps.setDialogs(dialogs.pupilChoice, dialogs.pupils);
    }

    // Start-up; false when the program can't run and must end.
    bool FormCreate();

    // The pupil practising from now on: their settings, choice of tables and
    // history of answers.
    void takePupil(const Pupil &pupil) { m_pupilSteps.take(pupil); }
    // Saves the choice, settings and answers of the pupil practising; false,
    // after a message, when the answers could not be saved.
    bool savePupil() { return m_pupilSteps.save(); }
    // The pupils were added, renamed or removed; a removed pupil who was
    // practising gives way to another, whose files were not touched.
    void pupilsChanged() { m_pupilSteps.pupilsChanged(); }
    void pupilRemoved(const Pupil &pupil) { m_pupilSteps.pupilRemoved(pupil); }

    // Shows the window and runs its show and activation steps.
    void showAndActivate();
    // Shows the window at once; once it has been drawn, or as soon as the
    // pupil presses a key or clicks, runs prepare and then the show and
    // activation steps, which may need what prepare makes.
    void showAtStartup(std::function<void()> prepare);
    // Runs what showAtStartup left pending, once; nothing after that. True
    // when it asked who practises.
    bool finishStartup();
    void FormActivate();

    void LoadCaptions();
    void CanGo();
    void GlobalCheck(bool checked);
    void selectLanguage(const QString &code);

    // The background, as the screen colour window leaves it.
    void setBackground(const GradientSpec &background);

    // The multiplicators that operations may use: from the smallest one to 12.
    void setSmallestMultiplicator(int smallest);

    // The start button's steps: the start sound, then the drill in this
    // window's place until it closes.
    void openDrill();

    void BitBtn1Click();
    void BitBtn2Click();
    // Today's practice: the drill window with the series chosen for the pupil.
    void TodayBtnClick();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn9Click();
    void Help1Click();
    void BitBtn6Click();
    void About1Click();

    // The desktop session ends: the quit steps' writing, without a message
    // box or a sound; the program goes on until it is told to end.
    void saveForSessionEnd();
    // The program is told to end (a logout, a shutdown, Ctrl+C): the session
    // end's writing, then the program ends, whatever window is open.
    void endSession();

    bool hasQuit() const { return m_quit; }

signals:
    // After the show steps of the window itself.
    void shown();
    // The activation steps start.
    void activated();
    // The File menu's "Progress": the pupil asks to see the progress window.
    void progressRequested();
    void overviewRequested();
    // Every window is to take its texts from the new language.
    void languageSwitched();
    // Another pupil practises: the windows that keep something of the
    // pupil take it afresh.
    void pupilTaken();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    AppContext &context() const { return m_context; }
    void connectControls();
    void checkLanguage(const QString &code);
    void FormShow();
    void SetConfig(const ProfileFile &settings);
    // The pupil's choice of tables and smallest multiplicator on the controls.
    void showPupil(const QStringList &choiceLines);
    void tickChosenTables();
    // The operator of the drill window, or the stored one before it was made.
    int operationToKeep() const;
    // Writes the choice of tables, the settings and the history of answers;
    // the messages of the files that could not be written.
    QStringList saveEverything();
    void placePanels();
    void fitToScreen();

    TFStartUi ui;
    // The lines of the choice file as read at start-up.
    QStringList LBTmp;
    AppContext &m_context;
    EventSounds &m_sounds;
    StartPupils m_pupilSteps;
    StartupTrigger *m_startup = nullptr;
    Dialogs m_dialogs;
    bool m_quit = false;
    bool m_fitted = false;
    bool m_keepStoredLanguage = false;
    std::function<void()> m_prepareShowSteps;
};
