#pragma once

#include <QString>
#include <QStringList>

// The program's messages (a file that can't be opened, a sound that can't
// be played...) live in section Messages of the language file, since several
// windows show the same one. A message the language file lacks is shown in
// the program's own English rather than empty.
namespace MessageTexts {

inline constexpr char16_t Section[] = u"Messages";

const QStringList &keys();

// The program's English text of a message; "%s" stands for what it names.
QString english(const QString &key);

} // namespace MessageTexts
