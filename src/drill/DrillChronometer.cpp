#include "DrillChronometer.h"

#include "DrillSession.h"
#include "DrillView.h"
#include "TFCalculatorUi.h"
#include "lang/CaptionTexts.h"
#include "settings/AppSettings.h"
#include "sound/EventSounds.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const int SwitchOff = 1;
const int SwitchOn = 2;

} // namespace

DrillChronometer::DrillChronometer(TFCalculatorUi &ui, DrillSession &session, DrillView &view,
                                   const CaptionTexts &texts, const AppSettings &settings, EventSounds &sounds,
                                   QObject *parent)
    : QObject(parent)
    , m_ui(ui)
    , m_session(session)
    , m_view(view)
    , m_texts(texts)
    , m_settings(settings)
    , m_sounds(sounds)
{
    connect(m_ui.BitBtn12, &QPushButton::clicked, this, &DrillChronometer::BitBtn12Click);
    connect(m_ui.TrackBar2, &QSlider::valueChanged, this, &DrillChronometer::TrackBar2Change);
    connect(m_ui.SpinEdit1, &QSpinBox::valueChanged, this, &DrillChronometer::SpinEdit1Change);
    // Item 1's state changes with every change of the choice.
    connect(m_ui.RadioGroup1Items[1], &QRadioButton::toggled, this, &DrillChronometer::RadioGroup1Click);
    connect(m_ui.RadioGroup2Items[1], &QRadioButton::toggled, this, &DrillChronometer::RadioGroup2Click);
    connect(&session, &DrillSession::chronometerChanged, this, &DrillChronometer::showChronometer);
}

void DrillChronometer::showChronometer()
{
    const bool started = m_session.optionsShown();
    const bool mental = m_session.mental();
    const bool gauge = m_session.gaugeShown();
    m_ui.Panel7->setVisible(started);
    if (started)
        m_ui.Panel7->raise();
    m_ui.BitBtn12->setText(m_texts.text(started ? u"vTimerStopBtn"_s : u"vTimerGoBtn"_s));
    {
        // The controls show the session's state; only the pupil's changes run the handlers.
        const QSignalBlocker quietSwitch(m_ui.TrackBar1);
        const QSignalBlocker quietMode(m_ui.RadioGroup2Items[1]);
        const QSignalBlocker quietGauge(m_ui.RadioGroup1Items[1]);
        const QSignalBlocker quietThink(m_ui.SpinEdit1);
        const QSignalBlocker quietDisplay(m_ui.TrackBar2);
        m_ui.TrackBar1->setValue(m_session.clock() == DrillSession::Clock::Off ? SwitchOff : SwitchOn);
        m_ui.RadioGroup2Items[mental ? 1 : 0]->setChecked(true);
        m_ui.RadioGroup1Items[gauge ? 0 : 1]->setChecked(true);
        m_ui.SpinEdit1->setValue(m_settings.thinkSeconds);
        m_ui.TrackBar2->setValue(m_settings.displayStep);
    }
    m_ui.RadioGroup2->setEnabled(m_session.modeChoiceEnabled());
    m_ui.RadioGroup1->setEnabled(m_session.gaugeChoiceEnabled());
    m_ui.GroupBox2->setVisible(mental);
    m_ui.Gauge1->setVisible(gauge);
    m_ui.Panel9->setVisible(mental);
    // In mental mode nothing is typed: a click on the answer box leaves the
    // focus where Enter reveals the answer.
    m_ui.Ans->setReadOnly(mental);
    m_ui.Ans->setFocusPolicy(mental ? Qt::NoFocus : Qt::StrongFocus);
    (mental ? m_ui.Button1 : m_ui.BitBtn2)->setDefault(true);
    m_view.showScore();
}

void DrillChronometer::BitBtn12Click()
{
    m_session.toggleChronometer();
}

void DrillChronometer::RadioGroup1Click()
{
    m_session.chooseGauge(m_ui.RadioGroup1Items[0]->isChecked());
}

// Typing a think time takes effect when the box is left or Enter pressed,
// so that the first of two digits does not time the question meanwhile.
void DrillChronometer::SpinEdit1Change(int seconds)
{
    m_session.changeThinkTime(seconds);
}

void DrillChronometer::TrackBar2Change(int position)
{
    m_session.changeDisplayStep(position);
    m_view.restoreFocus();
}

void DrillChronometer::RadioGroup2Click()
{
    // The sound set is read afresh for the new mode.
    if (m_settings.soundSet != 0)
        m_sounds.reloadSequence();
    m_session.chooseMental(m_ui.RadioGroup2Items[1]->isChecked());
    showChronometer(); // a choice the session did not take is undone
    // Chosen with the arrow keys, the radio button takes the focus after
    // this handler; the focus goes where the pupil answers after that.
    QTimer::singleShot(0, &m_view, &DrillView::restoreFocus);
}
