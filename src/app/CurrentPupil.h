#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class PupilList;
struct AppContext;
struct Pupil;

// The pupil practising: who it is at start, their files read when they
// start practising and written when they stop. Failures are told in
// message boxes.
class CurrentPupil
{
public:
    CurrentPupil(AppContext &context, PupilList &pupils);

    // Before the settings are read: a kept folder apart from the program's
    // gets what the program writes from the delivered files, and the pupils
    // of the program folder when withProgramPupils. True when it took them.
    bool prepareKeptFolder(bool withProgramPupils);

    // Once the language is known: a folder from before there were pupils
    // becomes its first pupil's, and the list is read. Then the pupil named
    // when starting, the only one, or none when there are several to ask.
    void readPupils();
    std::optional<Pupil> atStart(const QString &named) const;

    // The pupil's settings and history; returns the lines of the choice file.
    QStringList take(const Pupil &pupil);

    // Writes the pupil's choice and settings, and the answers not yet saved;
    // returns the messages of the files that could not be written, and tells
    // whether the answers were saved. Nothing while no pupil has been chosen.
    QStringList save(int operation, bool *answersSaved = nullptr);

private:
    AppContext &m_context;
    PupilList &m_pupils;
};
