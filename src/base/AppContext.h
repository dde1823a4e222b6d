#pragma once

#include "history/History.h"
#include "settings/AppSettings.h"

#include <QString>
#include <QList>

// What all windows share: the program folder, the interface language, the
// settings, the history of answers and the operands the drill and the
// worksheets draw from.
struct AppContext
{
    QString AppDir; // ends with "/"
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

    QString path(const QString &relative) const { return AppDir + relative; }
    QString languageFile() const;
};
