#pragma once

#include "base/CaptionedDialog.h"

#include <array>

class EventSounds;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class SoundSetCheck;
class TFAudio;

// The sound options: Silence or one of five sound sets, and the sounds of
// the program's events from the chosen set. Its choice follows the sound set
// check's selection, which checks every set the pupil chooses.
class TFSound : public CaptionedDialog
{
    Q_OBJECT

public:
    TFSound(AppContext &context, EventSounds &sounds, SoundSetCheck &check);

    // The sound set editor, which the options open; one not made (in a test)
    // is not opened.
    void setEditor(TFAudio *editor) { m_editor = editor; }

    // Selects a choice as the program; a real change acts as the user's.
    void selectSequence(int number);
    int selectedSequence() const;
    QString selectedTitle() const;
    void setSelectedTitle(const QString &title);

    void FormActivate();
    void RadioGroup1Click(int index);
    void BitBtn8Click();
    void BitBtn3Click();
    void BitBtn1Click();

signals:
    // The set chosen and the titles of Silence and the five sets.
    void soundSetChosen(int number, const QStringList &titles);
    // Shown or confirmed: a sound set is on, or Silence.
    void soundSwitched(bool soundOn);

protected:
    void FormShow() override;
    // Escape, and a close box that a window manager draws all the same, do
    // what OK does: the choice made is the one in use.
    void reject() override;

private:
    QGroupBox *RadioGroup1;
    std::array<QRadioButton *, 6> Choices;
    QPushButton *BitBtn8;
    QPushButton *BitBtn3;
    QLabel *Label1;
    QPushButton *BitBtn1;
    QProgressBar *PB;
    QLabel *Label2;

    void closePlayers() const;
    void setChoiceTexts();
    void setButtonsEnabled(bool enabled);
    void showProgress(const QString &status);
    void hideProgress();

    EventSounds &m_sounds;
    SoundSetCheck &m_check;
    TFAudio *m_editor = nullptr;
    QButtonGroup *m_group;
    QStringList m_choices;
};
