/*
 * Plays the events of the current sound set through one shared player and keeps that set loaded
 * from its file. Loading stores the path first, so reloadSequence reads the same file again.
 * Playing resolves the event's entry against the delivered data folder, and a failed play gives
 * one message per run through reportPlayFailure.
 */
#include "EventSounds.h"

#include "AudioSystem.h"
#include "base/AppContext.h"
#include "base/Messages.h"
#include "files/DataPlace.h"
#include "files/TextExcerpt.h"

#include <QDir>

using namespace Qt::StringLiterals;

EventSounds::EventSounds(AppContext &context)
    : m_context(context)
{
}

bool EventSounds::loadSequence(int number)
{
    sequenceFile = SoundSequence::filePath(m_context.place, number);
    return reloadSequence();
}

bool EventSounds::reloadSequence()
{
    const std::optional<SoundSequence> loaded = SoundSequence::load(sequenceFile);
    // A failed read keeps the previous entries, so the set still sounds as before.
    if (loaded)
        sequence = *loaded;
    return loaded.has_value();
}

bool EventSounds::soundWorkSkipped() const
{
    return m_context.settings.soundSet == 0 || !AudioSystem::isInstalled();
}

bool EventSounds::playToEnd(SoundEvent event)
{
    if (soundWorkSkipped())
        return true;
    // Events are numbered from 1 and entries from 0, so the first event plays entry 0.
    const int index = static_cast<int>(event) - 1;
    const QString path = sequence.resolved(index, m_context.place.delivered());
    if (player.playFileToEnd(path))
        return true;
    if (event != SoundEvent::StartDrill)
        reportPlayFailure(path);
    return false;
}

void EventSounds::MakeSound(SoundEvent event)
{
    playToEnd(event);
}

// One message per run; the pupil is not interrupted at every answer.
void EventSounds::reportPlayFailure(const QString &path)
{
    if (m_playFailureReported)
        return;
    m_playFailureReported = true;
    Messages::show(Messages::text(u"vSoundProblemMsg"_s) + u"\r\n"_s
                   + TextExcerpt::shortened(QDir::toNativeSeparators(path)) + u"\r\n"_s + player.errorText());
}

void EventSounds::playDefaultSound()
{
    if (soundWorkSkipped())
        return;
    // Mental mode's sound uses its own player, so the shared player's file is left as it was.
    m_background.FileName = m_context.place.readable(u"Default.wav"_s);
    if (m_background.open())
        m_background.play();
}
