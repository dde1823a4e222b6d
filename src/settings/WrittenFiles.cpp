/*
 * Lists the files the program writes and clears what interrupted saves left beside them. names
 * gives the bare file names of the sys folder's files, including each sound set file; pupilNames
 * gives a pupil's three files; removeInterruptedSaves reduces its paths to their distinct folders.
 */
#include "WrittenFiles.h"

#include "files/DataFiles.h"
#include "files/SafeFile.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace WrittenFiles {

QStringList names()
{
    QStringList names;
    for (const QString &relative : {DataFiles::settings(), DataFiles::choices(),
                                    DataFiles::operatorList(u"en"_s),
                                    DataFiles::operatorList(u"fr"_s), DataFiles::soundSetTitles()})
        names << QFileInfo(relative).fileName();
    // Sound sets are numbered from 1 to SoundSetCount inclusive.
    for (int number = 1; number <= DataFiles::SoundSetCount; ++number)
        names << QFileInfo(DataFiles::soundSet(number)).fileName();
    return names;
}

QStringList pupilNames()
{
    return {DataFiles::pupilSettings({}), DataFiles::choices({}), DataFiles::history({})};
}

void removeInterruptedSaves(const QStringList &files)
{
    QStringList folders;
    for (const QString &file : files) {
        const QString folder = QFileInfo(file).absolutePath();
        // Files that share a folder add it once, so each folder's leftovers are removed a single
        // time.
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString &folder : folders)
        SafeFile::removeLeftovers(folder);
}

} // namespace WrittenFiles
