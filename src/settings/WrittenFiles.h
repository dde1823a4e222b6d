#pragma once

#include <QStringList>

// The files that the program writes itself: those of the sys folder and
// those of each pupil's folder.
namespace WrittenFiles {

QStringList names();
QStringList pupilNames();

// Removes the temporary files that saves interrupted by a crash or a power
// cut left beside these files; nothing a person made is touched. The kept
// sys folder is cleaned at start-up, a pupil's folder when the pupil is
// chosen.
void removeInterruptedSaves(const QStringList &files);

} // namespace WrittenFiles
