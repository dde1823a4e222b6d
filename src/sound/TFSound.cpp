/*
 * Sound options dialog: radio choices of Silence and the sound sets, buttons to listen to and edit
 * the chosen set, and a progress bar with a status line shown while files are checked or played. A
 * user choice goes to SoundSetCheck, whose selectionChanged signal feeds selectSequence back into
 * the radio group. Each choice or title change is announced through soundSetChosen with the whole
 * list of titles. The editor given by setEditor runs modally from BitBtn3Click. OK, Escape and the
 * close box store the choice in the settings and load its list.
 */
#include "TFSound.h"

#include "EventSounds.h"
#include "SoundSequence.h"
#include "SoundSetCheck.h"
#include "SoundTitles.h"
#include "TFAudio.h"
#include "base/AppContext.h"
#include "components/ControlNames.h"
#include "components/NamedChild.h"
#include "components/ScreenCentre.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Doubles ampersands so a title shows them on the radio button; m_choices keeps the unescaped
// text.
QString escaped(QString text)
{
    return text.replace(u'&', u"&&"_s);
}

} // namespace

TFSound::TFSound(AppContext &context, EventSounds &sounds, SoundSetCheck &check)
    : CaptionedDialog(context, u"FSound"_s, u"vFSoundCaption"_s)
    , RadioGroup1(makeNamed<QGroupBox>(this, u"RadioGroup1"_s))
    , BitBtn8(makeNamed<QPushButton>(this, u"BitBtn8"_s))
    , BitBtn3(makeNamed<QPushButton>(this, u"BitBtn3"_s))
    , Label1(makeNamed<QLabel>(this, u"Label1"_s))
    , BitBtn1(makeNamed<QPushButton>(this, u"BitBtn1"_s))
    , PB(makeNamed<QProgressBar>(this, u"PB"_s))
    , Label2(makeNamed<QLabel>(this, u"Label2"_s))
    , m_sounds(sounds)
    , m_check(check)
    , m_group(new QButtonGroup(this))
    , m_choices(SoundTitles::initialChoices())
{
    makeFixedDialog();

    RadioGroup1->setGeometry(10, 8, 280, 112);
    for (int i = 0; i < SoundTitles::ChoiceCount; ++i) {
        auto *choice = makeNamed<QRadioButton>(RadioGroup1, u"Choice%1"_s.arg(i));
        // Two columns, filled column by column.
        choice->setGeometry(12 + (i / 3) * 134, 24 + (i % 3) * 28, 128, 24);
        m_group->addButton(choice, i);
        Choices[size_t(i)] = choice;
    }
    // Checked before the idToggled connection, so this emits nothing to the check.
    Choices[0]->setChecked(true);
    setChoiceTexts();

    BitBtn8->setGeometry(302, 16, 190, 30);
    BitBtn3->setGeometry(302, 54, 190, 30);
    Label1->setGeometry(302, 92, 190, 22);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(u"color: #b00000;"_s);
    BitBtn1->setGeometry(302, 128, 190, 30);
    BitBtn1->setText(u"OK"_s);
    BitBtn1->setDefault(true);
    PB->setGeometry(10, 128, 280, 14);
    // One step per event entry, both for the check's count and for BitBtn8Click's playback.
    PB->setRange(0, SoundSequence::EntryCount);
    PB->setTextVisible(false);
    Label2->setGeometry(10, 144, 280, 18);
    PB->hide();
    Label2->hide();
    setFixedSize(504, 170);

    // A choice of the check's own (at the start window's steps) is shown
    // here; a different one is the pupil's, whose set the check checks.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        emit soundSetChosen(id, m_choices);
        if (id != m_check.selected())
            RadioGroup1Click(id);
    });
    connect(&m_check, &SoundSetCheck::selectionChanged, this, &TFSound::selectSequence);
    // The check gets a function that reads the selected title when called, so it sees later edits
    // rather than a copy.
    m_check.setTitleSource([this] { return selectedTitle(); });
    connect(BitBtn8, &QPushButton::clicked, this, &TFSound::BitBtn8Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFSound::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFSound::BitBtn1Click);
    LoadCaptions();
}

void TFSound::closePlayers() const
{
    // Both the shared event player and the editor's players are closed, so nothing plays over what
    // comes next.
    m_sounds.player.close();
    if (m_editor)
        m_editor->stopPlayers();
}

void TFSound::setChoiceTexts()
{
    for (int i = 0; i < SoundTitles::ChoiceCount; ++i)
        Choices[size_t(i)]->setText(escaped(m_choices.value(i)));
    // Emitted after every text change so listeners get the new titles together with the current
    // choice.
    emit soundSetChosen(selectedSequence(), m_choices);
}

void TFSound::selectSequence(int number)
{
    // Clamped to 0..ChoiceCount-1, so an out-of-range number selects Silence or the last set;
    // re-checking the checked button emits nothing.
    Choices[size_t(std::clamp(number, 0, SoundTitles::ChoiceCount - 1))]->setChecked(true);
}

int TFSound::selectedSequence() const
{
    return std::max(m_group->checkedId(), 0);
}

QString TFSound::selectedTitle() const
{
    return m_choices.value(selectedSequence());
}

void TFSound::setSelectedTitle(const QString &title)
{
    m_choices[selectedSequence()] = title;
    setChoiceTexts();
}

void TFSound::setButtonsEnabled(bool enabled)
{
    BitBtn8->setEnabled(enabled);
    BitBtn3->setEnabled(enabled);
    BitBtn1->setEnabled(enabled);
}

void TFSound::showProgress(const QString &status)
{
    PB->setValue(0);
    Label2->setText(status);
    PB->show();
    Label2->show();
    // repaint draws at once, where update would wait for the event loop.
    repaint();
}

void TFSound::hideProgress()
{
    PB->hide();
    Label2->hide();
}

void TFSound::FormShow()
{
    CaptionedDialog::FormShow();
    RadioGroup1->setTitle(text(u"vGroupBoxCaption"_s));
    BitBtn8->setText(text(u"vListenCaptionBtn"_s));
    BitBtn3->setText(text(u"vEditCaptionBtn"_s));
    Label1->setText(text(u"vNoSoundCaptionLbl"_s));
    ControlNames::name(PB, text(u"vCheckProgressHint"_s));
    ScreenCentre::place(this);
    FormActivate();
}

void TFSound::FormActivate()
{
    // Without the titles file the list keeps the titles it has.
    const QString path = SoundTitles::choicesPath(context().place);
    if (const auto loaded = SoundTitles::loadChoices(path, m_choices)) {
        m_choices = *loaded;
        setChoiceTexts();
    }
    // If the saved set differs from the checked one, idToggled treats the change as a user choice
    // and runs the check.
    selectSequence(context().settings.soundSet);
    // The buttons, the signal and the notice follow the choice now shown.
    const bool soundOn = selectedSequence() != 0;
    BitBtn8->setEnabled(soundOn);
    BitBtn3->setEnabled(soundOn);
    emit soundSwitched(soundOn);
    Label1->setVisible(!soundOn);
}

void TFSound::reject()
{
    BitBtn1Click();
}

void TFSound::RadioGroup1Click(int index)
{
    // A set choice disables all three buttons while the check runs; its callbacks show the bar,
    // advance it and hide it, and the buttons come back afterwards.
    if (index != 0) {
        setButtonsEnabled(false);
        Label1->hide();
        m_check.select(index, {[this] { showProgress(text(u"vTestingLbl"_s)); }, [this](int checked) { PB->setValue(checked); },
                               [this] { hideProgress(); }});
        setButtonsEnabled(true);
        return;
    }
    // Silence has nothing to check; listening and editing are turned off, and OK stays available.
    m_check.select(0);
    BitBtn8->setEnabled(false);
    BitBtn3->setEnabled(false);
    BitBtn1->setEnabled(true);
    Label1->show();
}

void TFSound::BitBtn8Click()
{
    closePlayers();
    const int number = context().settings.soundSet;
    // The set saved in the settings is played, not the one checked on screen; if its list fails to
    // load, nothing plays.
    if (!m_check.loadCurrentList(number, true))
        return;
    // The choices are locked as well, so the set cannot change while it plays.
    const QList<QWidget *> controls{BitBtn8, BitBtn3, RadioGroup1, BitBtn1};
    for (QWidget *control : controls)
        control->setEnabled(false);
    showProgress(text(u"vPlayingLbl"_s));
    const QString appDir = context().place.delivered();
    for (int i = 0; i < SoundSequence::EntryCount; ++i) {
        closePlayers();
        // A sound that can't be played is passed over in silence.
        m_sounds.player.playFileToEnd(m_sounds.sequence.resolved(i, appDir));
        // After entry i the bar shows i+1, reaching EntryCount after the last entry.
        PB->setValue(i + 1);
        PB->repaint();
    }
    m_sounds.player.close();
    for (QWidget *control : controls)
        control->setEnabled(true);
    hideProgress();
}

void TFSound::BitBtn3Click()
{
    closePlayers();
    const int number = context().settings.soundSet;
    // When the list fails to load, the editor starts from the default sequence.
    if (!m_check.loadCurrentList(number, true))
        m_sounds.sequence = SoundSequence::defaults();
    // Without an editor (in a test), nothing opens.
    if (m_editor)
        m_editor->exec();
}

void TFSound::BitBtn1Click()
{
    AppSettings &settings = context().settings;
    // The choice on screen becomes the setting, narrowed to qint8 (0 to ChoiceCount-1 fits).
    settings.soundSet = qint8(selectedSequence());
    // The picture follows the pupil's choice, even when the device is missing.
    const bool soundOn = settings.soundSet != 0;
    if (soundOn)
        m_check.TestAudio();
    emit soundSwitched(soundOn);
    // The chosen set's list is loaded again, so the choice in use has its list loaded.
    if (settings.soundSet != 0)
        m_check.loadCurrentList(settings.soundSet, true);
    accept();
}
