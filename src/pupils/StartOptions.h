#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line says of the data and the pupil when it opens the
// windows: --data DIR names the folder that keeps the data, --pupil NAME
// the pupil practising. --export-progress FILE writes the pupils' figures
// to a CSV file instead of opening the windows. Each may be written with one
// dash or two. Other arguments are left to the windowing system.
struct StartOptions
{
    QString dataFolder;
    QString pupil;
    QString exportFile;

    struct Parsed;
    static Parsed parse(const QStringList &arguments);
};

struct StartOptions::Parsed
{
    std::optional<StartOptions> options; // none after an error
    QString error;
};
