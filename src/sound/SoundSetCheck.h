#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

struct AppContext;
class EventSounds;
class TFSoundTest;

// The choice of a sound set and the checks that keep it playable: the audio
// device, and every file of the set, whose unplayable entries give way to the
// default sound. The start window's sound steps run here when it is shown and
// activated; the sound options run the check when the pupil chooses a set.
// A file that stays unreadable is reported once per run.
class SoundSetCheck : public QObject
{
    Q_OBJECT

public:
    // How a check shows its way through the eight files; a part left empty
    // shows nothing.
    struct Progress
    {
        std::function<void()> begin;
        std::function<void(int checked)> step;
        std::function<void()> end;
    };

    SoundSetCheck(AppContext &context, EventSounds &sounds);

    // The small window that shows the check at start-up; without one (in a
    // test) the check shows nothing.
    void setProgressWindow(TFSoundTest *window) { m_progressWindow = window; }
    // Where the title of the selected set comes from, for the messages.
    void setTitleSource(std::function<QString()> selectedTitle) { m_selectedTitle = std::move(selectedTitle); }

    // The start window's steps when it is shown and activated; the start
    // window is drawn again after a long check or a message.
    void startWindowShowStep();
    void startWindowActivationStep(QWidget *startWindow);

    // The selected choice: 0 for Silence, else a set. Selecting another set
    // checks it and makes it current.
    int selected() const { return m_selected; }
    void select(int number, const Progress &progress = {});

    // Without an output device the sound is switched off, with a message.
    void TestAudio();
    void TestSoundFiles(QWidget *startWindow);
    // Checks set n, replacing unplayable entries by the default sound and
    // saving the repair, and makes it current. False when its file could not
    // be read; the set then sounds the default sound.
    bool CheckSequence(int number, const Progress &progress = {});

    // Makes set n current; false, with the message once per run when asked,
    // when its file can't be read.
    bool loadCurrentList(int number, bool reportFailure);

signals:
    void selectionChanged(int number);
    void audioDeviceMissing();
    // Every player is to stop and close its file before the check.
    void playersMustClose();

private:
    bool checkEntries(const Progress &progress);
    Progress progressWindowShown() const;
    void closePlayers();
    void reportOnce(const QString &message);
    void saveCurrentList(int number);
    void resetToDefaults(int number, const QString &lastSentenceKey);

    AppContext &m_context;
    EventSounds &m_sounds;
    TFSoundTest *m_progressWindow = nullptr;
    std::function<QString()> m_selectedTitle;
    int m_selected = 0;
    bool m_checkFailed = false;
    QSet<QString> m_reported;
    QSet<int> m_resetSets;
};
