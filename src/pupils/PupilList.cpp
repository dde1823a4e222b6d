/*
 * Keeps the list of pupils as it is found on disk. Each valid folder under the pupils folder that
 * holds a pupil's file is a pupil; when that folder is missing there is one pupil in the
 * single-pupil folder. load rebuilds m_pupils from disk, and add, rename and remove change files
 * and then call load, so the list always follows the disk. Names are kept in the PUPIL section of
 * each pupil's settings file in PupilName's stored form, and they are decoded and checked again on
 * reading.
 */
#include "PupilList.h"

#include "PupilFiles.h"
#include "PupilFolders.h"
#include "PupilName.h"
#include "files/DataFiles.h"
#include "files/ProfileFile.h"
#include "history/HistoryFile.h"
#include "settings/WrittenFiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString Section = u"PUPIL"_s;
const QString NameKey = u"Name"_s;

} // namespace

// Only a reference to the place is kept, so the place must outlive the list.
PupilList::PupilList(const DataPlace &place)
    : m_place(place)
{
}

std::optional<QString> PupilList::readName(const ProfileFile &settings)
{
    // The name is decoded before it is cleaned. An empty, too long or control-bearing name gives
    // none. Passing no other names means a name is never refused as taken here.
    const QString name = PupilName::cleaned(PupilName::fromStored(settings.readString(Section, NameKey)));
    if (PupilName::check(name, {}) != PupilName::Problem::None)
        return std::nullopt;
    return name;
}

void PupilList::writeName(ProfileFile &settings, const QString &name)
{
    settings.writeString(Section, NameKey, PupilName::stored(name));
}

std::optional<QString> PupilList::storedName(const QString &folder) const
{
    return readName(ProfileFile(m_place.writable(DataFiles::pupilSettings(folder))));
}

// The name goes into the pupil's settings file, the other keys stay.
PupilList::Change PupilList::storeName(const Pupil &pupil) const
{
    ProfileFile settings(m_place.writable(DataFiles::pupilSettings(pupil.folder)));
    writeName(settings, pupil.name);
    const SafeFile::Result written = settings.save();
    if (written != SafeFile::Result::Written)
        return {std::nullopt, FileProblem::ofWrite(written, settings.path())};
    return {pupil, {}};
}

// A folder that holds none of a pupil's files is not a pupil's: what is
// left of a removed pupil, or a folder the program did not make.
std::optional<Pupil> PupilList::pupilIn(const QString &folderName) const
{
    const QString folder = DataFiles::pupilFolder(folderName);
    const QString path = m_place.writable(folder);
    // A folder counts when at least one of the pupil's file names is a regular file in it; a
    // directory of that name does not count.
    if (!std::ranges::any_of(WrittenFiles::pupilNames(),
                             [&path](const QString &file) { return QFileInfo(path + file).isFile(); }))
        return std::nullopt;
    // When no name can be read, the pupil is shown by the folder's name, for example "zoe-martin".
    return Pupil{storedName(folder).value_or(folderName), folder};
}

void PupilList::load()
{
    m_pupils.clear();
    const QFileInfo root(m_place.writable(DataFiles::pupils()));
    m_hasFolders = root.isDir();
    if (!m_hasFolders) {
        // With no pupils folder, the list holds exactly this one pupil, named by the stored name
        // or else by the name from setFirstName.
        m_pupils << Pupil{storedName(DataFiles::singlePupil()).value_or(m_firstName),
                          DataFiles::singlePupil()};
        return;
    }
    // Links are not followed: a pupil's folder lies in sys/pupils/ itself.
    QStringList folders = QDir(root.filePath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    // Sorting the folders first gives the suffix to the later folder by name: if "anna" and
    // "anna-2" both hold Anna, the second is shown as "Anna (anna-2)".
    folders.sort();
    for (const QString &folderName : std::as_const(folders)) {
        if (!PupilFolders::isValid(folderName))
            continue;
        std::optional<Pupil> pupil = pupilIn(folderName);
        if (!pupil)
            continue;
        // Two folders of one name (copied in by hand) stay apart.
        if (find(pupil->name))
            pupil->name += u" ("_s + folderName + u')';
        m_pupils << *pupil;
    }
    // The sort is stable, so names that tie under lessThan keep their folder order.
    std::ranges::stable_sort(m_pupils, [](const Pupil &a, const Pupil &b) { return PupilName::lessThan(a.name, b.name); });
}

QStringList PupilList::names() const
{
    QStringList names;
    for (const Pupil &pupil : m_pupils)
        names << pupil.name;
    return names;
}

std::optional<Pupil> PupilList::find(const QString &name) const
{
    const auto found = std::ranges::find_if(m_pupils, [&name](const Pupil &pupil) { return PupilName::same(pupil.name, name); });
    return found == m_pupils.end() ? std::nullopt : std::optional<Pupil>(*found);
}

PupilList::Change PupilList::add(const QString &name)
{
    const QString root = m_place.writable(DataFiles::pupils());
    // Hidden entries and plain files count as taken too, so the new folder never lands on any
    // existing entry, whatever its letter case.
    const QStringList taken = QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QString folder = DataFiles::pupilFolder(PupilFolders::forName(name, taken));
    const QString path = m_place.writable(folder);
    if (!QDir().mkpath(path))
        return {std::nullopt, FileProblem{FileProblem::Kind::CannotCreate, path}};
    const Pupil pupil{name, folder};
    const FileProblems failures = PupilFiles::create(m_place, pupil);
    // When a file fails, the files already made and then the folder are removed, so load does not
    // list a half-made pupil. rmdir leaves the folder if anything else is in it.
    if (!failures.isEmpty()) {
        for (const QString &file : WrittenFiles::pupilNames())
            QFile::remove(path + file);
        QDir().rmdir(path);
    }
    load();
    // Only the first failure is reported.
    return failures.isEmpty() ? Change{pupil, {}} : Change{std::nullopt, failures.first()};
}

PupilList::Change PupilList::rename(const Pupil &pupil, const QString &name)
{
    // The folder stays: only the name changes.
    const Change change = storeName(Pupil{name, pupil.folder});
    load();
    return change;
}

PupilList::Change PupilList::remove(const Pupil &pupil)
{
    // A refused removal returns an empty Change, with no pupil and no failure.
    if (m_pupils.size() < 2 || pupil.folder == DataFiles::singlePupil())
        return {};
    const QString path = m_place.writable(pupil.folder);
    SafeFile::removeLeftovers(path);
    std::optional<FileProblem> failure;
    for (const QString &file : WrittenFiles::pupilNames()) {
        // A file that is already gone is not a failure. When several removals fail, the last one
        // is reported.
        if (QFileInfo::exists(path + file) && !QFile::remove(path + file))
            failure = FileProblem{FileProblem::Kind::CannotDelete, path + file};
    }
    // A folder that still holds files of the user's own stays; it is no
    // pupil's any more.
    QDir().rmdir(path);
    load();
    return {std::nullopt, failure};
}

int PupilList::answerCount(const Pupil &pupil) const
{
    // The whole history file is read on every call.
    return int(HistoryFile::read(m_place.writable(DataFiles::history(pupil.folder))).answers.size());
}
