#pragma once

#include "files/DataPlace.h"
#include "history/History.h"
#include "pupils/Pupil.h"
#include "settings/AppSettings.h"

#include <QString>
#include <QList>

// What all windows share: where the data lives, the pupil practising, the
// interface language, the settings, the pupil's history of answers and the
// operands the drill and the worksheets draw from.
struct AppContext
{
    DataPlace place;
    Pupil pupil;
    QString LanguageCode;
    // The language asked for on the command line, empty when none was: it
    // rules this run, and the saved one stays unless the pupil picks another.
    QString requestedLanguage;
    AppSettings settings;
    History history;

    // The chosen tables and the usable multiplicators, ascending; the start
    // window keeps them up to date.
    QList<int> chosenTables;
    QList<int> multiplicators;

    // The entering sound and the check of the set's files are still to come
    // at the start window's next showing.
    bool StartupSoundPending = true;

    static QString programTitle();

    QString languageFile() const;
    // The computer's settings file and the pupil's files.
    QString settingsFile() const;
    QString pupilSettingsFile() const;
    QString choiceFile() const;
    QString historyFile() const;
};
