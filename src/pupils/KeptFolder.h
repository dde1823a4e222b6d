#pragma once

#include "files/DataPlace.h"
#include "files/FileProblem.h"

#include <QString>
#include <QStringList>

// Makes the kept data folder ready before the program reads from it.
namespace KeptFolder {

struct Outcome
{
    FileProblems failures; // the files that could not be read or made
    bool answersCopied = false;
};

// A kept folder apart from the delivered files gets a copy of each file the
// program writes (the settings, the choice of tables, the sound sets and
// their titles, the operator lists) that it does not hold yet. With pupils,
// a kept folder without pupils also gets the pupils of the delivered folder
// and the history from before there were pupils: a program folder that
// has become read-only keeps its pupils' answers. Tells when it took any.
Outcome makeFromDelivered(const DataPlace &place, bool withPupils);

// A kept folder from before there were pupils gives its settings of a pupil,
// its choice of tables and its history of answers to a first pupil named
// firstName. Its files stay as they are. Nothing is done when the pupils
// have their folders already.
Outcome movePupilIn(const DataPlace &place, const QString &firstName);

// The place to read from without writing anything (the command line): a
// kept folder that no start of the program has prepared yet is left aside
// for the delivered one, from which that start would take the data.
DataPlace forReading(const DataPlace &place);

} // namespace KeptFolder
