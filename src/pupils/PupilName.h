#pragma once

#include <QString>
#include <QStringList>

// What a pupil's name may be, and how it is kept. Any letters may be used,
// "/", "\", ":", "*", "?", quotes, "<", ">", "|" and dots too: the name is
// only shown, never made into a path (PupilFolders makes the folder).
namespace PupilName {

inline constexpr qsizetype MaxLength = 40;

enum class Problem { None, Empty, TooLong, Invisible, Taken };

// The name as it is kept: without blanks around it, each accented letter
// one character, however it was typed.
QString cleaned(const QString &typed);

// Why a cleaned name can't be a pupil's beside the others' names, which it
// may not equal without regard to letter case.
Problem check(const QString &name, const QStringList &others);

bool same(const QString &a, const QString &b);

// The name's letters without their accents, "Zoë" gives "Zoe": the names are
// sorted by them, folders named after them.
QString plainLetters(const QString &name);

// Names in their usual order: by their plain letters without regard to
// letter case, numbers by their value, then as typed.
bool lessThan(const QString &a, const QString &b);

// The name in the pupil's settings file, which is Windows-1252 text: a
// character outside it is written "&#N;" with its number, "&" as "&amp;".
QString stored(const QString &name);
QString fromStored(const QString &text);

} // namespace PupilName
