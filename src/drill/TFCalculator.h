#pragma once

#include "DrillFrame.h"
#include "TFCalculatorUi.h"
#include "base/CaptionedDialog.h"
#include "settings/GradientSpec.h"

#include <QColor>
#include <QStringList>

class DrillChronometer;
class DrillSession;
class DrillSpeech;
class DrillView;
class EventSounds;
class TFColor;
class TAfterRecordDlg;
class TFSound;
class TRecordDlg;
class TTodaySummary;
class TodayPractice;
struct PracticeSummary;
class TFSwap;

// The drill window: the drill session's question, keypad, verdict, counters
// and mark, chronometer and recording on screen. Its handlers pass what the
// pupil does to the session; DrillView and DrillChronometer show what the
// session tells; DrillFrame keeps the frame around the drill.
class TFCalculator : public CaptionedDialog
{
    Q_OBJECT

public:
    // The dialogs the drill window opens; one not made (in a test) is not
    // opened.
    struct Dialogs
    {
        TFSwap *expert = nullptr;
        TFSound *sound = nullptr;
        TFColor *colours = nullptr;
        TRecordDlg *record = nullptr;
        TAfterRecordDlg *afterRecord = nullptr;
    };

    TFCalculator(AppContext &context, DrillSession &session, EventSounds &sounds);

    void setDialogs(const Dialogs &dialogs) { m_dialogs = dialogs; }

    // Reads the texts and puts those of the fixed captions on their controls
    // at once.
    void LoadCaptions() override;

    // The start window hands over its background before every drill.
    void takeBackground(const GradientSpec &spec);

    // The selected operator, -1 while none is selected.
    int operatorIndex() const;

    // The keypad panel takes a new colour.
    void setKeypadColour(const QColor &colour);

    // The sound button shows a loudspeaker with waves while a sound set is on.
    void showSoundPicture(bool soundOn);
    // Without an audio device the sound options can't be opened.
    void setSoundButtonEnabled(bool enabled);

    // Operations from elsewhere (the weak facts of the history of answers)
    // are reviewed as recorded ones are, from the next showing of the window.
    void reviewOperations(const QStringList &lines);

    // Today's practice in place of the generated questions, from the next
    // showing of the window until its series ends, with its summary.
    void beginTodaysPractice();

    // Another pupil practises: the counters, the mark and the recording
    // begin afresh, and the pupil's own operator is selected.
    void takePupil();

    // Poses the next question.
    void FormActivate();

    void SpeedButton1Click(QChar digit);
    void AnsChange(const QString &answer);
    void BitBtn11Click(); // clear
    void SpeedButton11Click(); // answer help
    void BitBtn2Click();  // Enter
    void BitBtn3Click();  // reset
    void Timer1Timer();
    void Button1Click();  // Enter in mental mode
    void Timer2Timer();
    void BitBtn7Click();  // record
    void BitBtn1Click();  // back
    void BitBtn6Click();  // expert options
    void BitBtn8Click();  // sound options
    void BitBtn10Click(); // screen colours
    void OpSelDropDown();
    void OpSelChange();
    void Label26Click();
    void Label27Click();
    void BitBtn9Click();  // help
    void BitBtn4Click();  // closes the help

protected:
    void FormShow() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void FormClose();
    void FormResize();
    void fitToScreen();
    void connectControls();
    void connectSession();
    void loadOperators();
    void activateOnce();
    void showSeries(bool running);
    void showTodaySummary(const PracticeSummary &summary);

    TFCalculatorUi ui;
    DrillFrame m_frame;
    DrillSession &m_session;
    EventSounds &m_sounds;
    Dialogs m_dialogs;
    DrillView *m_view;
    DrillChronometer *m_chronometer;
    DrillSpeech *m_speech;
    TodayPractice *m_today;
    TTodaySummary *m_summary;
    bool m_soundOn = false; // what the sound button's picture shows
    bool m_showing = false;
};
