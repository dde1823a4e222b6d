// The drill window's frame: what its creation connects, its texts and
// pictures, the operator list, the side texts, and the named operations
// that the other windows call. The handlers are in TFCalculator.cpp.
#include "TFCalculator.h"

#include "DrillChronometer.h"
#include "DrillSession.h"
#include "DrillSpeech.h"
#include "DrillView.h"
#include "PracticeStrip.h"
#include "TAfterRecordDlg.h"
#include "TTodaySummary.h"
#include "VerdictMark.h"
#include "base/AppContext.h"
#include "base/Messages.h"
#include "components/ColorValue.h"
#include "components/ControlNames.h"
#include "components/DropDownList.h"
#include "components/FullScreen.h"
#include "components/IntervalTimer.h"
#include "components/LinkLabel.h"
#include "components/ScreenCentre.h"
#include "files/DataFiles.h"
#include "files/ProfileFile.h"
#include "files/SafeFile.h"
#include "help/HelpPanel.h"
#include "lang/OperatorList.h"
#include "options/TGradient.h"
#include "sound/EventSounds.h"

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

// Read through the program's reader, which opens only regular files.
QPixmap TFCalculator::picture(const QString &relative) const
{
    QPixmap pixmap;
    if (const auto bytes = SafeFile::read(context().place.readable(relative)))
        pixmap.loadFromData(*bytes);
    return pixmap;
}

// The textures are read when the window is first shown, not while the
// program starts.
void TFCalculator::loadTextures()
{
    if (m_texturesLoaded)
        return;
    m_texturesLoaded = true;
    ui.Image2->setPixmap(picture(u"pictures/keypad-texture.jpg"_s));
    ui.Image4->setPixmap(picture(u"pictures/help-texture.jpg"_s));
}

void TFCalculator::LoadCaptions()
{
    CaptionedDialog::LoadCaptions();
    ui.BitBtn1->setText(text(u"vCaptionBtn1"_s));
    ui.BitBtn6->setText(text(u"vCaptionBtn6"_s));
    ui.BitBtn8->setText(text(u"vCaptionBtn8"_s));
    ui.BitBtn10->setText(text(u"vCaptionBtn10"_s));
    ui.BitBtn9->setText(text(u"vCaptionBtn9"_s));
    ui.BitBtn2->setText(text(u"vCaptionBtn2"_s));
    ui.Label13->setText(text(u"vLastCalcLbl"_s));
    ui.Label7->setText(text(u"vOperationLbl"_s));
    ui.Label9->setText(text(u"vErrorsLbl"_s));
    ui.Label22->setText(text(u"vAverageLbl"_s));
    ui.BitBtn3->setText(text(u"vResetBtn"_s));
    ui.GroupBox1->setTitle(text(u"vThinkTimeCaption"_s));
    ui.ThinkSecondsLbl->setText(text(u"vSecondsLbl"_s));
    ui.RadioGroup1->setTitle(text(u"vGaugeCaption"_s));
    ui.RadioGroup1Items[0]->setText(text(u"vGaugeVisibleItem"_s));
    ui.RadioGroup1Items[1]->setText(text(u"vGaugeHiddenItem"_s));
    ui.RadioGroup2->setTitle(text(u"vModeCaption"_s));
    ui.RadioGroup2Items[0]->setText(text(u"vModeWrittenItem"_s));
    ui.RadioGroup2Items[1]->setText(text(u"vModeMentalItem"_s));
    ui.GroupBox2->setTitle(text(u"vDispAnswerCaption"_s));
    ui.DisplaySecondsLbl->setText(text(u"vSecondsLbl"_s));
    ControlNames::name(ui.Ans, text(u"vAnswerHint"_s));
    ControlNames::namePicture(ui.BitBtn11, text(u"vClearHint"_s));
    ControlNames::namePicture(ui.BitBtn7, text(u"vRecordHint"_s));
    ControlNames::namePicture(ui.SpeedButton11, text(u"vAnswerHelpHint"_s));
    ControlNames::name(ui.Gauge1, text(u"vGaugeCaption"_s));
    ControlNames::name(ui.Button1, text(u"vCaptionBtn2"_s));
    ControlNames::name(ui.TrackBar1, text(u"vTimerSwitchHint"_s));
    ControlNames::name(ui.Memo1, text(u"vRecordListHint"_s));
    m_view->setVerdictNames(text(u"vVerdictRightImg"_s), text(u"vVerdictWrongImg"_s));
    ControlNames::name(ui.TodayStrip, text(u"vTodayStripHint"_s));
    ui.TodayStrip->setStepText(text(u"vTodayStepLbl"_s));
    m_summary->LoadCaptions();
    m_view->showRecordCaption();
    m_view->showScore();
    m_speech->describe();
}

void TFCalculator::takeBackground(const GradientSpec &spec)
{
    ui.Gradient1->setSpec(spec);
    colourTopBar(ColorValue::toColor(spec.firstColor()));
}

void TFCalculator::colourTopBar(const QColor &colour)
{
    for (QFrame *part : {ui.Panel16, ui.Panel17, ui.Panel18, ui.Panel8})
        TFCalculatorUi::setBackground(part, colour);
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

// While help is open the pupil reads it: the buttons to other windows and
// the operator list wait.
void TFCalculator::enableTopBar(bool enabled)
{
    for (QWidget *control : std::initializer_list<QWidget *>{ui.BitBtn1, ui.BitBtn6, ui.BitBtn8, ui.BitBtn9,
                                                             ui.BitBtn10, ui.OpSel})
        control->setEnabled(enabled);
}

void TFCalculator::setKeypadColour(const QColor &colour)
{
    TFCalculatorUi::setBackground(ui.Panel13, colour);
}

void TFCalculator::applyHideTextLeft()
{
    const bool hidden = context().settings.leftTextHidden;
    ui.Label17->setVisible(!hidden);
    ui.Label25->setVisible(!hidden);
    ui.Label26->setText(text(hidden ? u"vViewInfoLbl"_s : u"vHideTextLbl"_s));
    ui.placeLeftLink();
}

void TFCalculator::applyHideTextRight()
{
    const bool hidden = context().settings.rightTextHidden;
    ui.Image4->setVisible(hidden);
    ui.Image6->setVisible(hidden);
    ui.Label27->setText(text(hidden ? u"vViewInfoLbl"_s : u"vHideTextLbl"_s));
    ui.Label27->raise();
}

void TFCalculator::resizeEvent(QResizeEvent *event)
{
    CaptionedDialog::resizeEvent(event);
    FormResize();
}
