/*
 * Holds one sound set as exactly eight entries plus any extra lines of its file. load starts from
 * the defaults and overwrites them line by line, so a three-line file keeps the default sound in
 * entries 3 to 7. save writes the eight entries followed by the extra lines unchanged.
 */
#include "SoundSequence.h"

#include "SoundEntry.h"
#include "files/DataFiles.h"
#include "files/DataPlace.h"
#include "files/TextLines.h"

using namespace Qt::StringLiterals;

SoundSequence::SoundSequence()
    : m_entries(EntryCount)
{
}

SoundSequence SoundSequence::defaults()
{
    SoundSequence sequence;
    sequence.m_entries.fill(DefaultEntry);
    return sequence;
}

QString SoundSequence::filePath(const DataPlace &place, int number)
{
    return place.writable(DataFiles::soundSet(number));
}

std::optional<SoundSequence> SoundSequence::load(const QString &path)
{
    const std::optional<QStringList> lines = TextLines::read(path);
    if (!lines)
        return std::nullopt;
    SoundSequence sequence = defaults();
    for (qsizetype i = 0; i < lines->size(); ++i) {
        if (i < EntryCount)
            sequence.m_entries[i] = lines->at(i);
        else
            sequence.m_kept << lines->at(i);
    }
    return sequence;
}

SafeFile::Result SoundSequence::save(const QString &path) const
{
    return TextLines::write(path, m_entries + m_kept);
}

void SoundSequence::setEntry(int index, const QString &entry)
{
    // Indexes outside 0 to 7 are ignored, leaving the entries unchanged.
    if (index >= 0 && index < EntryCount)
        m_entries[index] = entry;
}

QString SoundSequence::resolved(int index, const QString &appDir) const
{
    return SoundEntry::resolve(appDir, entry(index));
}
