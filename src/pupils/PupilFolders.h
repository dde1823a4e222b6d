#pragma once

#include <QString>
#include <QStringList>

// The names of the pupils' folders under sys/pupils/: made from the pupil's
// name with letters, digits and "-" alone, so that no name can reach outside
// the folder, hide a folder or stand for a device, and different from every
// other folder there even where letter case does not count (a USB stick).
namespace PupilFolders {

inline constexpr qsizetype MaxLength = 24;

// A new folder for the pupil: "Zoë Martin" gives "zoe-martin", a name
// without letters or digits "pupil", a taken one "zoe-martin-2".
QString forName(const QString &name, const QStringList &taken);

// Whether a folder found under sys/pupils/ may be a pupil's: letters,
// digits, "-" and "_", not starting with "-", at most twice MaxLength.
bool isValid(const QString &folder);

} // namespace PupilFolders
