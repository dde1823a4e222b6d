/*
 * Writes the progress CSV for the command line without opening a window. It reads the data place
 * through KeptFolder::forReading and works out the interface language, so the single pupil of a
 * folder without sys/pupils/ gets the first name the window would show. It then loads the pupils,
 * narrows them to the one asked for, reads each pupil's history and passes everything to
 * ProgressExport::write. The return value is the exit status.
 */
#include "ProgressCommand.h"

#include "KeptFolder.h"
#include "ProgressExport.h"
#include "PupilList.h"
#include "files/DataFiles.h"
#include "files/ProfileFile.h"
#include "lang/CaptionTexts.h"
#include "lang/LanguageCode.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace ProgressCommand {

int run(const QString &programFolder, const StartOptions &options, QTextStream &err)
{
    // Nothing is written but the file asked for: a folder no start of the
    // program has prepared is read as that start would read it.
    const DataPlace place = KeptFolder::forReading(DataPlace::decide(programFolder, options.dataFolder));
    // A language stored in the settings file is used; without one, the system locale's language
    // decides.
    const QString language = LanguageCode::atStartup(
        SettingsFile::storedLanguage(ProfileFile(place.readable(DataFiles::settings()))), QLocale::system().language());
    PupilList pupils(place);
    // setFirstName has to come before load, because load uses that name for the single pupil whose
    // settings hold no readable name.
    pupils.setFirstName(
        CaptionTexts::load(LanguageCode::languageFilePath(place, language), u"FPupils"_s).text(u"vFirstPupilName"_s));
    pupils.load();

    QList<Pupil> whose = pupils.pupils();
    // An empty --pupil or "all" keeps every pupil; any other name is matched by PupilList::find,
    // with letter case ignored.
    if (!options.pupil.isEmpty() && options.pupil != u"all"_s) {
        const std::optional<Pupil> named = pupils.find(options.pupil);
        if (!named) {
            err << u"numerillo: there is no pupil called %1\n"_s.arg(options.pupil);
            return 2;
        }
        whose = {*named};
    }
    QList<ProgressExport::PupilProgress> progress;
    // Taking the date once means every pupil's model is judged against the same day.
    const QDate today = QDate::currentDate();
    for (const Pupil &pupil : whose)
        progress << ProgressExport::read(place, pupil, today);
    const SafeFile::Result written = ProgressExport::write(options.exportFile, progress);
    if (written != SafeFile::Result::Written) {
        const QString reason = written == SafeFile::Result::CannotCreate ? u"the file cannot be made"_s
                                                                        : u"writing it failed"_s;
        err << u"numerillo: cannot write %1: %2\n"_s.arg(QDir::toNativeSeparators(options.exportFile), reason);
        return 1;
    }
    return 0;
}

} // namespace ProgressCommand
