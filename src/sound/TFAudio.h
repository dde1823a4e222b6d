#pragma once

#include "SoundSequence.h"
#include "base/CaptionedDialog.h"

#include <array>

class EventSounds;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SoundFileBrowser;
class TMediaPlayer;

// The sound set editor: the current set's title and the sound file of each
// of its eight events, chosen in a file browser. Its two players are MP2,
// the browser's, which previews files with the player that sounds every
// event, and MP3, which plays the file of the selected event.
class TFAudio : public CaptionedDialog
{
    Q_OBJECT

public:
    TFAudio(AppContext &context, EventSounds &sounds);

    // The set the sound options have chosen, among the titles of Silence and
    // the five sets.
    void showSoundSet(int number, const QStringList &titles);
    // Both players stop and close their files.
    void stopPlayers();

    void FormActivate();
    void RadioGroup1Click(int index);
    void Edit1Exit();
    void BitBtn1Click();
    void BitBtn2Click();

    bool Changed = false;

signals:
    void titleEdited(const QString &title);

protected:
    void FormShow() override;
    // Escape closes the browser first; then it leaves the window as OK does,
    // and so does a close box that a window manager draws all the same.
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;
    void done(int result) override;

private:
    QLabel *Label8;
    QLineEdit *Edit1;
    QLabel *Label9;
    QGroupBox *RadioGroup1;
    std::array<QRadioButton *, SoundSequence::EntryCount> Events;
    QLabel *Label2;
    QLabel *Label3;
    TMediaPlayer *MP3;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    SoundFileBrowser *Panel1;

    void buildEditor();
    void loadEventTitles(bool reportFailure);
    QString eventTitle(int index) const;
    QString setTitle() const;
    int selectedEvent() const;
    void showEntry(int index);
    // The browser's file becomes the selected event's.
    void useFile(const QString &file);
    void closeBrowser();

    EventSounds &m_sounds;
    QButtonGroup *m_events;
    QStringList m_eventTitles;
    QStringList m_setTitles;
    int m_setNumber = 0;
};
