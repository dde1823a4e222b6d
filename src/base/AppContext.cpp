/*
 * Works out where the program's files live by passing fixed file names, and the practising pupil's
 * folder, to the data place's writable(). The pupil's paths change with pupil.folder, and the
 * language file follows the LanguageCode field.
 */
#include "AppContext.h"

#include "files/DataFiles.h"
#include "lang/LanguageCode.h"

using namespace Qt::StringLiterals;

QString AppContext::programTitle()
{
    return u"Numerillo"_s;
}

QString AppContext::languageFile() const
{
    // Uses the LanguageCode field, not requestedLanguage, so it names whatever language was last
    // put there.
    return LanguageCode::languageFilePath(place, LanguageCode);
}

QString AppContext::settingsFile() const
{
    return place.writable(DataFiles::settings());
}

QString AppContext::pupilSettingsFile() const
{
    return place.writable(DataFiles::pupilSettings(pupil.folder));
}

QString AppContext::choiceFile() const
{
    return place.writable(DataFiles::choices(pupil.folder));
}

QString AppContext::historyFile() const
{
    return place.writable(DataFiles::history(pupil.folder));
}
