/*
 * Builds the writable data folder from the delivered data when the two are kept apart, and moves a
 * lone pupil's files into a first pupil's folder. Any pupils' folder is filled under a staging
 * folder by a callback passed to makePupilsFolder, then renamed into place in one step. A Failures
 * value collects every problem and records whether the staging folder must be thrown away.
 * makeFromDelivered copies only files not there yet, and forReading points reads at the delivered
 * data until the writable place has settings.
 */
#include "KeptFolder.h"

#include "PupilFiles.h"
#include "PupilFolders.h"
#include "files/DataFiles.h"
#include "files/ProfileFile.h"
#include "files/SafeFile.h"
#include "settings/SettingsFile.h"
#include "settings/WrittenFiles.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The pupils' folders are made whole here, then named sys/pupils/ in one step.
const QString Staging = u"sys/pupils.new/"_s;

// What went wrong while the folder was made, and whether it must not be
// kept.
struct Failures
{
    // A reference to the caller's list, so problems told here reach its Outcome.
    FileProblems &problems;
    bool stop = false;

    void tell(const FileProblem &problem, bool stops)
    {
        problems << problem;
        // Once a stopping problem has been told, later problems that do not stop leave it set.
        stop = stop || stops;
    }
};

// A missing file has nothing to copy; a pipe or a device in its place is
// told and left, as when the program reads it; a file that could not be
// copied stops the making of the folder.
void copyFile(const QString &from, const QString &to, Failures &failures)
{
    const QFileInfo source(from);
    // A dangling link is not skipped: it exists as a link, fails to read and is reported.
    if (!source.exists() && !source.isSymLink())
        return;
    const std::optional<QByteArray> bytes = SafeFile::read(from);
    if (!bytes) {
        // A dangling link, like a pipe, is told without stopping, since isFile is false for it.
        failures.tell({FileProblem::Kind::CannotOpen, from}, source.isFile());
        return;
    }
    const SafeFile::Result written = SafeFile::write(to, *bytes);
    if (written != SafeFile::Result::Written)
        failures.tell(FileProblem::ofWrite(written, to), true);
}

// An interrupted start never leaves half of the pupils: sys/pupils/ appears
// whole or not at all, and the next start begins again.
bool makePupilsFolder(const DataPlace &place, FileProblems &problems, const std::function<void(Failures &)> &fill)
{
    const QString staging = place.writable(Staging);
    const QFileInfo left(QDir::cleanPath(staging));
    // Staging left by an interrupted start is removed first, but only when it is a real folder and
    // not a link.
    if (left.isDir() && !left.isSymLink())
        QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging)) {
        problems << FileProblem{FileProblem::Kind::CannotCreate, staging};
        return false;
    }
    Failures failures{problems};
    fill(failures);
    const QString pupils = place.writable(DataFiles::pupils());
    // The rename runs only when filling raised no stopping problem; a failed rename also stops,
    // and the staging folder is then removed.
    if (!failures.stop && !QDir().rename(QDir::cleanPath(staging), QDir::cleanPath(pupils)))
        failures.tell(FileProblem{FileProblem::Kind::CannotCreate, pupils}, true);
    if (!failures.stop)
        return true;
    QDir(staging).removeRecursively();
    return false;
}

void copyPupils(const QString &from, const QString &to, Failures &failures)
{
    // Linked folders, and names that PupilFolders rejects, are not copied.
    const QStringList folders = QDir(from).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &folder : folders) {
        if (!PupilFolders::isValid(folder))
            continue;
        if (!QDir().mkpath(to + folder)) {
            failures.tell(FileProblem{FileProblem::Kind::CannotCreate, to + folder}, true);
            // A folder that cannot be made stops the result, yet the loop goes on so that every
            // problem is listed.
            continue;
        }
        for (const QString &file : WrittenFiles::pupilNames())
            copyFile(from + folder + u'/' + file, to + folder + u'/' + file, failures);
    }
}

} // namespace

namespace KeptFolder {

Outcome makeFromDelivered(const DataPlace &place, bool withPupils)
{
    Outcome outcome;
    // When the data is not kept apart there is nothing to make, and an empty Outcome is returned.
    if (!place.keptApart())
        return outcome;
    const QString sys = place.writable(DataFiles::sys());
    if (!QDir().mkpath(sys)) {
        outcome.failures << FileProblem{FileProblem::Kind::CannotCreate, sys};
        return outcome;
    }
    const QString deliveredSys = place.delivered() + DataFiles::sys();
    QStringList files = WrittenFiles::names();
    if (withPupils)
        files << DataFiles::history({});
    const QString history = sys + DataFiles::history({});
    const bool hadHistory = QFileInfo::exists(history);
    Failures failures{outcome.failures};
    for (const QString &file : std::as_const(files)) {
        // Files already in the writable sys folder are kept as they are.
        if (!QFileInfo::exists(sys + file))
            copyFile(deliveredSys + file, sys + file, failures);
    }
    // True only when the history was absent before the copying and is present after it.
    outcome.answersCopied = !hadHistory && QFileInfo::exists(history);
    const QString deliveredPupils = place.delivered() + DataFiles::pupils();
    // Pupils are copied only with withPupils, only when a delivered pupils' folder exists, and
    // only when no writable one does yet.
    if (withPupils && QFileInfo(deliveredPupils).isDir()
        && !QFileInfo::exists(place.writable(DataFiles::pupils()))) {
        outcome.answersCopied |= makePupilsFolder(place, outcome.failures, [&](Failures &copying) {
            copyPupils(deliveredPupils, place.writable(Staging), copying);
        });
    }
    return outcome;
}

Outcome movePupilIn(const DataPlace &place, const QString &firstName)
{
    Outcome outcome;
    // Once a pupils' folder exists there is nothing to move.
    if (QFileInfo::exists(place.writable(DataFiles::pupils())))
        return outcome;
    makePupilsFolder(place, outcome.failures, [&](Failures &failures) {
        // The folder lies under Staging, so the final rename moves it into sys/pupils/ with the
        // rest.
        const Pupil first{firstName, Staging + PupilFolders::forName(firstName, {}) + u'/'};
        if (!QDir().mkpath(place.writable(first.folder))) {
            failures.tell(FileProblem{FileProblem::Kind::CannotCreate, place.writable(first.folder)}, true);
            return;
        }
        for (const FileProblem &problem : PupilFiles::create(place, first))
            failures.tell(problem, true);

        const QString old = DataFiles::singlePupil();
        const ProfileFile oldSettings(place.writable(DataFiles::settings()));
        SettingsFile::QuitValues values;
        GradientSpec background;
        SettingsFile::read(oldSettings, values.settings, background);
        // The pupil's range starts from the smallest multiplicator in the old settings.
        values.range = values.settings.smallestMultiplicator;
        values.operation = SettingsFile::storedOperation(oldSettings);
        ProfileFile settings(place.writable(DataFiles::pupilSettings(first.folder)));
        SettingsFile::write(settings, values, SettingsFile::Keys::Pupil);
        SettingsFile::copyOperation(oldSettings, settings);
        if (const SafeFile::Result written = settings.save(); written != SafeFile::Result::Written)
            failures.tell(FileProblem::ofWrite(written, settings.path()), true);
        // The old choices and history are copied; a missing one is skipped, and one that cannot be
        // written stops the move.
        copyFile(place.writable(DataFiles::choices(old)), place.writable(DataFiles::choices(first.folder)),
                 failures);
        copyFile(place.writable(DataFiles::history(old)), place.writable(DataFiles::history(first.folder)),
                 failures);
    });
    return outcome;
}

DataPlace forReading(const DataPlace &place)
{
    // Until the writable place has its settings, reads go to the delivered data.
    if (place.keptApart() && !QFileInfo::exists(place.writable(DataFiles::settings())))
        return DataPlace(place.delivered());
    return place;
}

} // namespace KeptFolder
