#pragma once

#include "Pupil.h"
#include "files/DataPlace.h"
#include "files/FileProblem.h"
#include "settings/AppSettings.h"
#include "settings/SettingsFile.h"

#include <QString>
#include <QStringList>

#include <optional>

// A pupil's settings file and choice of tables, read when the pupil is
// chosen and written when the pupil leaves (another is chosen, or the
// program ends).
namespace PupilFiles {

// The pupil's settings into the pupil's fields of settings.
void readSettings(const DataPlace &place, const Pupil &pupil, AppSettings &settings);
// The lines of the choice file; none when it can't be read.
std::optional<QStringList> readChoice(const DataPlace &place, const Pupil &pupil);

// Writes the choice of tables and the settings, making the pupil's folder
// again when it has gone. Returns the files that could not be written.
FileProblems write(const DataPlace &place, const Pupil &pupil, const QList<int> &tables,
                  const SettingsFile::QuitValues &values);

// The files of a new pupil: the name and an empty choice of tables.
FileProblems create(const DataPlace &place, const Pupil &pupil);

} // namespace PupilFiles
