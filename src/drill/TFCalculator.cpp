#include "TFCalculator.h"

#include "DrillChronometer.h"
#include "DrillSession.h"
#include "DrillSpeech.h"
#include "DrillView.h"
#include "PracticeStrip.h"
#include "TAfterRecordDlg.h"
#include "TRecordDlg.h"
#include "TTodaySummary.h"
#include "TodayPractice.h"
#include "VerdictMark.h"
#include "base/AppContext.h"
#include "components/Artwork.h"
#include "components/ColorValue.h"
#include "components/DropDownList.h"
#include "components/LinkLabel.h"
#include "help/HelpPanel.h"
#include "lang/LanguageCode.h"
#include "options/TFColor.h"
#include "options/TFSwap.h"
#include "options/TGradient.h"
#include "progress/HistorySaving.h"
#include "sound/TFSound.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

// The window's handlers, in the order in which the drill is described:
// the question, the answer, the chronometer, the recording, the frame and
// its help.

void TFCalculator::FormActivate()
{
    m_session.pose();
}

void TFCalculator::SpeedButton1Click(QChar digit)
{
    ui.Ans->setText(ui.Ans->text() + digit);
}

// Enter can't judge an empty answer.
void TFCalculator::AnsChange(const QString &answer)
{
    ui.BitBtn2->setEnabled(!answer.isEmpty());
}

void TFCalculator::BitBtn11Click()
{
    ui.Ans->clear();
    ui.Ans->setFocus();
}

void TFCalculator::SpeedButton11Click()
{
    ui.Ans->setText(m_session.answerHelp());
}

void TFCalculator::BitBtn2Click()
{
    m_session.judge(ui.Ans->text());
}

void TFCalculator::takePupil()
{
    m_session.startForPupil();
    loadOperators();
}

void TFCalculator::BitBtn3Click()
{
    m_session.reset();
}

// Pending events run first: an Enter waiting when the think time ends
// judges its own question, and the tick then has nothing left to do.
void TFCalculator::Timer1Timer()
{
    if (m_session.timers().thinkTickStillDue())
        m_session.thinkTimeUp(ui.Ans->text());
}

void TFCalculator::Button1Click()
{
    const QString answer = m_session.revealNow();
    if (!answer.isEmpty())
        ui.Ans->setText(answer);
}

void TFCalculator::Timer2Timer()
{
    m_session.endReveal();
}

void TFCalculator::beginTodaysPractice()
{
    m_today->begin();
    if (m_today->isRunning())
        showSeries(true);
}

// The strip of steps in place of the score while the series runs. After
// it the counters start afresh: an ordinary drill's mark is its own.
void TFCalculator::showSeries(bool running)
{
    ui.TodayStrip->setVisible(running);
    m_view->showSeriesStep(running ? ui.TodayStrip->accessibleDescription() : QString());
    m_speech->showSeries(running);
    if (!running)
        m_session.resetCounters();
}

// The series is over: its summary over the finished strip, then back to
// the start window.
void TFCalculator::showTodaySummary(const PracticeSummary &summary)
{
    m_summary->showSummary(summary);
    m_summary->exec();
    showSeries(false);
    accept();
}

void TFCalculator::BitBtn7Click()
{
    m_session.beginRecordChoice();
    if (m_dialogs.record)
        m_dialogs.record->exec();
    m_session.endRecordChoice();
}

// FormCreate: the controls, their texts, the keypad colour and the title.
TFCalculator::TFCalculator(AppContext &context, DrillSession &session, EventSounds &sounds)
    : CaptionedDialog(context, u"FCalculator"_s, QString())
    , m_session(session)
    , m_sounds(sounds)
{
    ui.setupUi(this);
    ui.block.keepIcon(ui.BitBtn8, [this](QSize size) { return Artwork::loudspeaker(size.width(), m_soundOn); });
    session.takeSettings();
    m_view = new DrillView(ui, session, texts(), context.settings, this);
    m_chronometer = new DrillChronometer(ui, session, *m_view, texts(), context.settings, sounds, this);
    m_speech = new DrillSpeech(ui, session, texts(), this);
    m_today = new TodayPractice(context, session, this);
    m_summary = new TTodaySummary(context);
    m_summary->setParent(this, m_summary->windowFlags());
    connect(m_today, &TodayPractice::stepsChanged, ui.TodayStrip, &PracticeStrip::showSteps);
    connect(m_today, &TodayPractice::stepsChanged, this, [this] {
        if (m_today->isRunning())
            m_view->showSeriesStep(ui.TodayStrip->accessibleDescription());
    });
    connect(m_today, &TodayPractice::finished, this, &TFCalculator::showTodaySummary);
    connectControls();
    connectSession();
    LoadCaptions();
    setKeypadColour(ColorValue::toColor(context.settings.keypadColour));
    setWindowTitle(AppContext::programTitle());
    showSoundPicture(context.settings.soundSet != 0);
}

void TFCalculator::FormShow()
{
    loadTextures();
    loadOperators();
    ui.Panel14->setTexts(text(u"vHelpTopInfoLbl"_s), text(u"vHelpCloseBtn"_s));
    ui.Label16->setText(text(u"vRightInfoText1Lbl"_s));
    ui.Label18->setText(text(u"vRightInfoText2Lbl"_s));
    ui.Label19->setText(text(u"vRightInfoText3Lbl"_s));
    ui.Label17->setText(text(u"vLeftInfoTextTopLbl"_s));
    ui.Label25->setText(text(u"vLeftInfoTextBotLbl"_s));
    m_view->showMoment(DrillSession::Moment::WindowShown);
    m_view->showRecordCaption();
    // Also makes Enter the default button again, whichever button was
    // clicked last before the window closed.
    m_chronometer->showChronometer();
    ui.VerdictMark->hide();
    applyHideTextLeft();
    applyHideTextRight();
}

// A recording breaks off with its erase; a review goes on at the next
// showing; the counters stay for the next drill.
void TFCalculator::FormClose()
{
    if (!ui.Panel14->isHidden())
        BitBtn4Click();
    if (m_today->isRunning()) {
        m_today->stop();
        showSeries(false);
    }
    m_session.leave();
    HistorySaving::save(context().history);
}

void TFCalculator::FormResize()
{
    ui.layOut(size());
}

void TFCalculator::BitBtn1Click()
{
    reject();
}

// The options apply from the next question; the pupil answers on.
void TFCalculator::BitBtn6Click()
{
    m_session.stopChronometer();
    if (m_dialogs.expert)
        m_dialogs.expert->exec();
    m_view->restoreFocus();
}

void TFCalculator::BitBtn8Click()
{
    m_session.stopChronometer();
    if (m_dialogs.sound)
        m_dialogs.sound->exec();
    m_view->restoreFocus();
}

void TFCalculator::BitBtn10Click()
{
    m_session.stopChronometer();
    if (m_dialogs.colours)
        m_dialogs.colours->adjust(ui.Gradient1->spec());
    m_view->restoreFocus();
}

void TFCalculator::OpSelDropDown()
{
    m_session.stopChronometer();
    ui.OpSel->setFocus();
}

void TFCalculator::OpSelChange()
{
    m_session.changeOperator(ui.OpSel->currentIndex());
}

void TFCalculator::Label26Click()
{
    bool &hidden = context().settings.leftTextHidden;
    hidden = !hidden;
    applyHideTextLeft();
}

void TFCalculator::Label27Click()
{
    bool &hidden = context().settings.rightTextHidden;
    hidden = !hidden;
    applyHideTextRight();
}

void TFCalculator::BitBtn9Click()
{
    m_session.stopChronometer();
    enableTopBar(false);
    ui.Button1->hide();
    ui.Panel14->resize(ui.Panel14->width(), ui.helpPanelHeight());
    ui.Panel5->hide();
    ui.Panel14->raise();
    if (!ui.Panel14->load(LanguageCode::helpPagePath(context().place, context().LanguageCode))) {
        BitBtn4Click();
        return;
    }
    ui.Panel14->show();
    ui.Panel14->closeButton()->setDefault(true);
    ui.Panel14->focusPage();
}

void TFCalculator::BitBtn4Click()
{
    ui.Panel14->setTexts(text(u"vHelpTopInfoLbl"_s), text(u"vHelpCloseBtn"_s));
    enableTopBar(true);
    ui.Button1->show();
    ui.Panel14->hide();
    ui.Panel5->show();
    ui.BitBtn2->setDefault(true);
    ui.Ans->setFocus();
}
