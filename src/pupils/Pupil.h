#pragma once

#include <QString>

// One pupil of the program: the name shown, as it was typed, and the
// folder of the pupil's files, relative to the kept data folder.
struct Pupil
{
    QString name;
    // "sys/pupils/anna/"; "sys/" for the one pupil of a program folder from
    // before there were pupils, whose files lie in sys/ itself.
    QString folder;

    friend bool operator==(const Pupil &, const Pupil &) = default;
};
