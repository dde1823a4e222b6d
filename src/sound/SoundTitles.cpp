/*
 * Supplies the built-in texts of the sound-set choices and of the event titles, and lays lines
 * read from the titles files over them. Both load functions read a file through TextLines and pass
 * its lines to merged. A short file therefore keeps the later defaults, and extra lines are
 * dropped. A failed read gives no value, so the caller keeps the texts it has. eventNumber relies
 * on each event title ending in its bracketed number.
 */
#include "SoundTitles.h"

#include "files/DataFiles.h"
#include "files/DataPlace.h"
#include "files/TextLines.h"

using namespace Qt::StringLiterals;

namespace SoundTitles {

namespace {

// Overwrites base entry by entry while both lists have one, so the result always has base's
// length. Three read lines over six defaults give those three lines, then defaults 4 to 6. Eight
// read lines over six defaults keep only the first six.
QStringList merged(const QStringList &read, QStringList base)
{
    for (qsizetype i = 0; i < base.size() && i < read.size(); ++i)
        base[i] = read[i];
    return base;
}

} // namespace

QStringList initialChoices()
{
    // Index 0 is Silence, so indexes 1 to ChoiceCount-1 match the set numbers, titled Sound 1
    // onward.
    QStringList choices{u"Silence..."_s};
    for (int number = 1; number < ChoiceCount; ++number)
        choices << u"Sound %1"_s.arg(number);
    return choices;
}

QString choicesPath(const DataPlace &place)
{
    return place.writable(DataFiles::soundSetTitles());
}

std::optional<QStringList> loadChoices(const QString &path, const QStringList &current)
{
    const std::optional<QStringList> lines = TextLines::read(path);
    if (!lines)
        return std::nullopt;
    return merged(*lines, current);
}

QStringList initialEventTitles()
{
    return {QString::fromUtf8("Entrée dans Numerillo (1)"),
            QString::fromUtf8("Commencer à calculer (2)"),
            QString::fromUtf8("Réponse juste (3)"),
            QString::fromUtf8("Réponse fausse ou tardive (4)"),
            QString::fromUtf8("Réponse tardive mais juste (5)"),
            QString::fromUtf8("Réponse tardive et fausse (6)"),
            QString::fromUtf8("Nouveau calcul, mode mental (7)"),
            QString::fromUtf8("Quitter Numerillo (8)")};
}

QString eventTitlesPath(const DataPlace &place, const QString &languageCode)
{
    return place.readable(DataFiles::soundEvents(languageCode));
}

std::optional<QStringList> loadEventTitles(const QString &path)
{
    const std::optional<QStringList> lines = TextLines::read(path);
    if (!lines)
        return std::nullopt;
    // The lines are laid over the built-in titles, not the current ones, so a shorter language
    // file falls back to the built-in titles for the events it lacks.
    return merged(*lines, initialEventTitles());
}

QString eventNumber(const QString &title)
{
    // Takes the last three characters, so "Réponse juste (3)" gives "(3)".
    return title.right(3);
}

} // namespace SoundTitles
