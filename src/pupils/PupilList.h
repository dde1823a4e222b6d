#pragma once

#include "Pupil.h"
#include "files/DataPlace.h"
#include "files/FileProblem.h"
#include "files/SafeFile.h"

class ProfileFile;

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The pupils of the kept data folder: each is a folder under sys/pupils/
// that holds the pupil's files, the name in the pupil's settings file. The
// folders are the list: there is no other file to get out of step with them.
// A program folder from before there were pupils has no sys/pupils/; its
// one pupil's files lie in sys/ itself.
class PupilList
{
public:
    explicit PupilList(const DataPlace &place);

    // The name of the one pupil before there were pupils, in the language
    // of the interface.
    void setFirstName(const QString &name) { m_firstName = name; }

    // Reads the folders again. A folder whose name can't be read is shown
    // by its folder's name.
    void load();

    // In the order of their names.
    const QList<Pupil> &pupils() const { return m_pupils; }
    QStringList names() const;
    // Whether the pupils have folders of their own yet.
    bool hasFolders() const { return m_hasFolders; }

    // The pupil of that name, letter case aside.
    std::optional<Pupil> find(const QString &name) const;

    // What a change left: the pupil made or renamed, or the file that could
    // not be written or removed.
    struct Change
    {
        std::optional<Pupil> pupil;
        std::optional<FileProblem> failure;
    };
    // Each takes a name that PupilName::check accepts; the list is read
    // again afterwards.
    Change add(const QString &name);
    Change rename(const Pupil &pupil, const QString &name);
    // Removes the pupil's files and folder; the last pupil stays.
    Change remove(const Pupil &pupil);

    // The answers the pupil's history holds.
    int answerCount(const Pupil &pupil) const;

    // The name kept in a pupil's settings file, none when there is none
    // that PupilName::check accepts.
    static std::optional<QString> readName(const ProfileFile &settings);
    static void writeName(ProfileFile &settings, const QString &name);

private:
    std::optional<Pupil> pupilIn(const QString &folderName) const;
    std::optional<QString> storedName(const QString &folder) const;
    Change storeName(const Pupil &pupil) const;

    const DataPlace &m_place;
    QString m_firstName;
    QList<Pupil> m_pupils;
    bool m_hasFolders = false;
};
