#pragma once

#include <QStringList>

// The files the program writes: the settings, the choice of tables, the
// operator lists and sound sets beside them in sys, the history of answers.
namespace WrittenFiles {

// Removes the temporary files that saves interrupted by a crash or a power
// cut left beside these files; nothing a person made is touched.
void removeInterruptedSaves(const QStringList &files);

} // namespace WrittenFiles
