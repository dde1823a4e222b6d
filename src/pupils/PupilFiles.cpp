/*
 * Reads and writes one pupil's settings file and choice-of-tables file inside that pupil's folder
 * of the data place. readSettings and readChoice load a pupil, write saves both files when the
 * pupil is left, and create makes the files of a new pupil. The writing functions keep going after
 * a file fails and return all the failures together.
 */
#include "PupilFiles.h"

#include "PupilList.h"
#include "files/DataFiles.h"
#include "files/ProfileFile.h"
#include "files/TextLines.h"
#include "settings/ChoiceFile.h"

#include <QDir>

namespace PupilFiles {

void readSettings(const DataPlace &place, const Pupil &pupil, AppSettings &settings)
{
    // SettingsFile::read also fills a gradient; read with the pupil keys it is not needed, and it
    // is thrown away.
    GradientSpec unused;
    SettingsFile::read(ProfileFile(place.writable(DataFiles::pupilSettings(pupil.folder))), settings, unused,
                       SettingsFile::Keys::Pupil);
}

std::optional<QStringList> readChoice(const DataPlace &place, const Pupil &pupil)
{
    return TextLines::read(place.writable(DataFiles::choices(pupil.folder)));
}

FileProblems write(const DataPlace &place, const Pupil &pupil, const QList<int> &tables,
                  const SettingsFile::QuitValues &values)
{
    FileProblems failures;
    // A folder removed while the program ran is made again: the answers and
    // settings in memory are not lost with it.
    QDir().mkpath(place.writable(pupil.folder));
    // The choice file is written first. If it fails, the failure is recorded and the settings are
    // still written.
    const QString choicePath = place.writable(DataFiles::choices(pupil.folder));
    if (const SafeFile::Result written = TextLines::write(choicePath, ChoiceFile::lines(tables));
        written != SafeFile::Result::Written)
        failures << FileProblem::ofWrite(written, choicePath);
    ProfileFile settings(place.writable(DataFiles::pupilSettings(pupil.folder)));
    // An emptied folder gets the name back.
    if (!PupilList::readName(settings) && pupil.folder != DataFiles::singlePupil())
        PupilList::writeName(settings, pupil.name);
    SettingsFile::write(settings, values, SettingsFile::Keys::Pupil);
    if (const SafeFile::Result written = settings.save(); written != SafeFile::Result::Written)
        failures << FileProblem::ofWrite(written, settings.path());
    return failures;
}

FileProblems create(const DataPlace &place, const Pupil &pupil)
{
    FileProblems failures;
    ProfileFile settings(place.writable(DataFiles::pupilSettings(pupil.folder)));
    PupilList::writeName(settings, pupil.name);
    // Both files are tried even when the first fails, so the caller hears of every file that could
    // not be made.
    if (const SafeFile::Result written = settings.save(); written != SafeFile::Result::Written)
        failures << FileProblem::ofWrite(written, settings.path());
    const QString choicePath = place.writable(DataFiles::choices(pupil.folder));
    // An empty list of lines makes an empty choice file, so the new pupil starts with no tables
    // chosen.
    if (const SafeFile::Result written = TextLines::write(choicePath, {}); written != SafeFile::Result::Written)
        failures << FileProblem::ofWrite(written, choicePath);
    return failures;
}

} // namespace PupilFiles
