#include "TFCalculator.h"

#include "DrillChronometer.h"
#include "DrillFrame.h"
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
#include "base/Messages.h"
#include "components/Artwork.h"
#include "components/ColorValue.h"
#include "components/DropDownList.h"
#include "components/FullScreen.h"
#include "components/IntervalTimer.h"
#include "components/LinkLabel.h"
#include "components/ScreenCentre.h"
#include "files/ProfileFile.h"
#include "help/HelpPanel.h"
#include "lang/LanguageCode.h"
#include "lang/OperatorList.h"
#include "options/TFColor.h"
#include "options/TFSwap.h"
#include "options/TGradient.h"
#include "progress/HistorySaving.h"
#include "sound/EventSounds.h"
#include "sound/TFSound.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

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
    , m_frame(ui, context, texts())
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
    m_frame.loadTextures();
    loadOperators();
    m_frame.showSideTexts();
    m_view->showMoment(DrillSession::Moment::WindowShown);
    m_view->showRecordCaption();
    // Also makes Enter the default button again, whichever button was
    // clicked last before the window closed.
    m_chronometer->showChronometer();
    ui.VerdictMark->hide();
    m_frame.showLeftText();
    m_frame.showRightText();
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
    m_frame.showLeftText();
}

void TFCalculator::Label27Click()
{
    bool &hidden = context().settings.rightTextHidden;
    hidden = !hidden;
    m_frame.showRightText();
}

void TFCalculator::BitBtn9Click()
{
    m_session.stopChronometer();
    m_frame.enableTopBar(false);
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
    m_frame.enableTopBar(true);
    ui.Button1->show();
    ui.Panel14->hide();
    ui.Panel5->show();
    ui.BitBtn2->setDefault(true);
    ui.Ans->setFocus();
}


void TFCalculator::connectControls()
{
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);
    // Only a pick of another entry poses a question; the program's own
    // selections block the signal.
    connect(ui.OpSel, &QComboBox::currentIndexChanged, this, &TFCalculator::OpSelChange);
    connect(ui.OpSel, &DropDownList::droppingDown, this, &TFCalculator::OpSelDropDown);
    // Closed without a pick, the list gives the keyboard back to the answer.
    connect(ui.OpSel, &DropDownList::closedUp, m_view, &DrillView::restoreFocus);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &TFCalculator::BitBtn1Click);
    connect(ui.BitBtn6, &QPushButton::clicked, this, &TFCalculator::BitBtn6Click);
    connect(ui.BitBtn8, &QPushButton::clicked, this, &TFCalculator::BitBtn8Click);
    connect(ui.BitBtn10, &QPushButton::clicked, this, &TFCalculator::BitBtn10Click);
    connect(ui.BitBtn9, &QPushButton::clicked, this, &TFCalculator::BitBtn9Click);
    connect(ui.Panel14, &HelpPanel::closeClicked, this, &TFCalculator::BitBtn4Click);
    connect(ui.Ans, &QLineEdit::textChanged, this, &TFCalculator::AnsChange);
    for (QToolButton *button : ui.SpeedButtons) {
        const QChar digit = button->text().front();
        connect(button, &QToolButton::clicked, this, [this, digit] { SpeedButton1Click(digit); });
    }
    connect(ui.BitBtn2, &QPushButton::clicked, this, &TFCalculator::BitBtn2Click);
    connect(ui.BitBtn11, &QPushButton::clicked, this, &TFCalculator::BitBtn11Click);
    connect(ui.SpeedButton11, &QToolButton::clicked, this, &TFCalculator::SpeedButton11Click);
    connect(ui.Label26, &LinkLabel::clicked, this, &TFCalculator::Label26Click);
    connect(ui.BitBtn3, &QPushButton::clicked, this, &TFCalculator::BitBtn3Click);
    connect(ui.Label27, &LinkLabel::clicked, this, &TFCalculator::Label27Click);
    connect(ui.BitBtn7, &QPushButton::clicked, this, &TFCalculator::BitBtn7Click);
    connect(ui.Button1, &QPushButton::clicked, this, &TFCalculator::Button1Click);
}

// Every key and click on the window's controls tells the session that the
// pupil is there, and the pupil goes on from the last verdict.
bool TFCalculator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
        m_session.notePupilActive();
        ui.VerdictMark->hide();
    }
    return CaptionedDialog::eventFilter(watched, event);
}

// What the session asks of the world outside the window's controls.
void TFCalculator::connectSession()
{
    DrillTimers &timers = m_session.timers();
    connect(timers.Timer1, &IntervalTimer::timeout, this, &TFCalculator::Timer1Timer);
    connect(timers.Timer2, &IntervalTimer::timeout, this, &TFCalculator::Timer2Timer);
    connect(&timers, &DrillTimers::gaugeChanged, this, [this](int value, int maximum) {
        ui.Gauge1->setRange(0, maximum);
        ui.Gauge1->setValue(value);
    });
    ui.Gauge1->setRange(0, timers.gaugeMaximum());
    connect(&m_session, &DrillSession::soundRequested, this, [this](SoundEvent event) { m_sounds.MakeSound(event); });
    connect(&m_session, &DrillSession::revealSoundRequested, this, [this] { m_sounds.playDefaultSound(); });
    connect(&m_session, &DrillSession::beepRequested, this, &Messages::beep);
    connect(&m_session, &DrillSession::answerToKeep, this,
            [this](const Answer &answer) { context().history.add(answer); });
    connect(&m_session, &DrillSession::stoppedForQuiet, this, [this] { Messages::show(text(u"vQuietStopMsg"_s)); });
    connect(&m_session, &DrillSession::recordingCompleted, this, [this] {
        if (m_dialogs.afterRecord)
            m_dialogs.afterRecord->exec();
    });
}

void TFCalculator::LoadCaptions()
{
    CaptionedDialog::LoadCaptions();
    m_frame.showCaptions();
    m_view->setVerdictNames(text(u"vVerdictRightImg"_s), text(u"vVerdictWrongImg"_s));
    m_summary->LoadCaptions();
    m_view->showRecordCaption();
    m_view->showScore();
    m_speech->describe();
}

void TFCalculator::takeBackground(const GradientSpec &spec)
{
    m_frame.takeBackground(spec);
}

void TFCalculator::setKeypadColour(const QColor &colour)
{
    m_frame.setKeypadColour(colour);
}

int TFCalculator::operatorIndex() const
{
    return m_session.operatorIndex();
}

void TFCalculator::showSoundPicture(bool soundOn)
{
    m_soundOn = soundOn;
    ui.block.redraw(ui.BitBtn8);
}

void TFCalculator::setSoundButtonEnabled(bool enabled)
{
    ui.BitBtn8->setEnabled(enabled);
}

// The operator list of the language in force, on the operator stored in the
// settings file; a choice made during a drill lasts until the window closes.
void TFCalculator::loadOperators()
{
    const AppContext &ctx = context();
    const QSignalBlocker programMade(ui.OpSel);
    ui.OpSel->clear();
    if (const auto names = OperatorList::load(ctx.place, ctx.LanguageCode)) {
        ui.OpSel->addItems(names->mid(0, OperatorKinds::Count));
        // The open list shows the names in full, even where the box is too narrow.
        ui.OpSel->view()->setMinimumWidth(ui.OpSel->view()->sizeHintForColumn(0) + 8);
    } else {
        Messages::showCannotOpen(OperatorList::path(ctx.place, ctx.LanguageCode));
    }
    const ProfileFile settings(ctx.pupilSettingsFile());
    const int stored = OperatorKinds::indexFromStored(settings.readString(u"GLOBAL"_s, u"Operation"_s, u"0"_s));
    const int shown = stored < ui.OpSel->count() ? stored : -1;
    ui.OpSel->setCurrentIndex(shown);
    m_session.setOperatorIndex(shown);
}

void TFCalculator::showEvent(QShowEvent *event)
{
    CaptionedDialog::showEvent(event);
    if (event->spontaneous() || m_showing)
        return;
    m_showing = true;
    fitToScreen();
    ScreenCentre::place(this);
    // The first question comes once the window is up, once per showing.
    QTimer::singleShot(0, this, &TFCalculator::activateOnce);
}

// The window never opens larger than its screen's free area: on a small
// screen, or at a large scale, the drill opens scaled down to fit.
void TFCalculator::fitToScreen()
{
    setMinimumSize(TFCalculatorUi::smallestClient(ScreenCentre::room(this)));
    if (ScreenCentre::tooLarge(this))
        resize(minimumSize());
}

void TFCalculator::activateOnce()
{
    if (isVisible())
        FormActivate();
}

void TFCalculator::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        m_showing = false;
    CaptionedDialog::hideEvent(event);
}

void TFCalculator::reviewOperations(const QStringList &lines)
{
    m_session.reviewOperations(lines);
}

// A stray Escape must not take a child out of the drill: the window closes
// by Back and by its close box only. F11 and, in full screen, Escape switch
// full screen.
void TFCalculator::keyPressEvent(QKeyEvent *event)
{
    if (FullScreen::takeKey(this, event))
        return;
    if (event->matches(QKeySequence::Cancel))
        return;
    CaptionedDialog::keyPressEvent(event);
}

void TFCalculator::done(int result)
{
    FormClose();
    CaptionedDialog::done(result);
}

void TFCalculator::resizeEvent(QResizeEvent *event)
{
    CaptionedDialog::resizeEvent(event);
    FormResize();
}
