#include "SoundSetCheck.h"

#include "AudioDevice.h"
#include "AudioSystem.h"
#include "EventSounds.h"
#include "SoundSequence.h"
#include "TFSoundTest.h"
#include "base/AppContext.h"
#include "base/Messages.h"
#include "facts/Limits.h"
#include "files/TextExcerpt.h"

#include <QCoreApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

void call(const std::function<void()> &part)
{
    if (part)
        part();
}

} // namespace

SoundSetCheck::SoundSetCheck(AppContext &context, EventSounds &sounds)
    : m_context(context)
    , m_sounds(sounds)
{
}

SoundSetCheck::Progress SoundSetCheck::progressWindowShown() const
{
    if (!m_progressWindow)
        return {};
    TFSoundTest *window = m_progressWindow;
    return {[window] { window->begin(); }, [window](int checked) { window->showChecked(checked); },
            [window] { window->close(); }};
}

void SoundSetCheck::select(int number, const Progress &progress)
{
    number = std::clamp(number, 0, Limits::SoundSetCount);
    if (number == m_selected)
        return;
    m_selected = number;
    emit selectionChanged(number);
    if (number != 0)
        CheckSequence(number, progress);
}

void SoundSetCheck::closePlayers()
{
    m_sounds.player.close();
    emit playersMustClose();
}

// A file that stays unreadable or unwritable is reported once per run, not
// at every showing of the start window.
void SoundSetCheck::reportOnce(const QString &message)
{
    if (m_reported.contains(message))
        return;
    m_reported.insert(message);
    Messages::show(message);
}

bool SoundSetCheck::loadCurrentList(int number, bool reportFailure)
{
    if (m_sounds.loadSequence(number))
        return true;
    if (reportFailure)
        reportOnce(Messages::cannotOpenText(m_sounds.sequenceFile));
    return false;
}

void SoundSetCheck::saveCurrentList(int number)
{
    const QString path = SoundSequence::filePath(m_context.place, number);
    const SafeFile::Result result = m_sounds.sequence.save(path);
    if (result != SafeFile::Result::Written)
        reportOnce(Messages::failureText(result, path));
}

// The message of a set whose files can't be found, once per run for each
// set, and the set put back to the default sound.
void SoundSetCheck::resetToDefaults(int number, const QString &lastSentenceKey)
{
    m_sounds.sequence = SoundSequence::defaults();
    const QString title = m_selectedTitle ? m_selectedTitle() : QString();
    if (!m_resetSets.contains(number))
        Messages::show(Messages::text(u"vFilesNotFoundMsg"_s, TextExcerpt::shortened(title)) + u"\r\n"_s
                       + Messages::text(lastSentenceKey));
    m_resetSets.insert(number);
    saveCurrentList(number);
}

// Opens every file of the current set once; an entry that can't be played
// gives way to the default sound. True when an entry changed.
bool SoundSetCheck::checkEntries(const Progress &progress)
{
    SoundSequence &list = m_sounds.sequence;
    SoundPlayer &player = m_sounds.player;
    bool changed = false;
    call(progress.begin);
    for (int i = 0; i < SoundSequence::EntryCount; ++i) {
        player.FileName = list.resolved(i, m_context.place.delivered());
        if (!player.open() && list.entry(i) != SoundSequence::DefaultEntry) {
            list.setEntry(i, SoundSequence::DefaultEntry);
            changed = true;
        }
        player.close();
        if (progress.step)
            progress.step(i + 1);
    }
    call(progress.end);
    return changed;
}

bool SoundSetCheck::CheckSequence(int number, const Progress &progress)
{
    const bool loaded = loadCurrentList(number, true);
    bool repaired = false;
    if (loaded) {
        repaired = checkEntries(progress);
    } else {
        // The unreadable file is left alone; the set sounds the default
        // sound until it is edited.
        m_sounds.sequence = SoundSequence::defaults();
    }
    m_context.settings.soundSet = qint8(number);
    // Only a repair is saved, so that a read-only program folder brings no
    // message at every start.
    if (repaired)
        saveCurrentList(number);
    m_checkFailed = !loaded;
    return loaded;
}

void SoundSetCheck::startWindowShowStep()
{
    // A program given no audio device (tests of other windows) neither
    // checks its sets nor tells about them.
    if (!AudioSystem::isInstalled())
        return;
    AppSettings &settings = m_context.settings;
    // The device comes first, so that a machine without sound does not find
    // every file of its set unplayable and lose it to the default sound.
    if (settings.soundSet != 0)
        TestAudio();
    m_checkFailed = false;
    select(settings.soundSet);
    closePlayers();
    if (settings.soundSet == 0 || m_checkFailed)
        return;

    const int number = m_selected;
    bool ok = loadCurrentList(number, false);
    if (ok && m_context.StartupSoundPending) {
        ok = m_sounds.player.playFileToEnd(m_sounds.sequence.resolved(0, m_context.place.delivered()));
        m_sounds.player.close();
        if (ok)
            m_context.StartupSoundPending = false;
    }
    if (!ok) {
        settings.soundSet = qint8(number);
        resetToDefaults(number, u"vSequenceWasResetMsg"_s);
    }
}

void SoundSetCheck::startWindowActivationStep(QWidget *startWindow)
{
    if (m_sounds.soundWorkSkipped())
        return;
    TestAudio();
    if (m_context.StartupSoundPending)
        TestSoundFiles(startWindow);
}

void SoundSetCheck::TestAudio()
{
    if (AudioSystem::device().outputDeviceCount() > 0)
        return;
    emit audioDeviceMissing();
    Messages::show(Messages::text(u"vNoAudioDeviceMsg"_s));
    m_context.settings.soundSet = 0;
}

void SoundSetCheck::TestSoundFiles(QWidget *startWindow)
{
    QCoreApplication::processEvents();
    AppSettings &settings = m_context.settings;
    select(settings.soundSet);
    closePlayers();
    if (settings.soundSet != 0) {
        startWindow->repaint();
        const int number = m_selected;
        const bool loaded = loadCurrentList(number, false);
        if (loaded && m_context.StartupSoundPending) {
            // Kept in memory only: the file is repaired when the set is next
            // chosen in the sound options.
            checkEntries(progressWindowShown());
            startWindow->repaint();
        }
        if (!loaded) {
            if (m_progressWindow)
                m_progressWindow->close();
            settings.soundSet = qint8(number);
            resetToDefaults(number, u"vSequenceHasBeenResetMsg"_s);
            startWindow->repaint();
        }
    }
    m_context.StartupSoundPending = true;
}
