#pragma once

#include <QString>

// The names of the program's data files, relative to the folders that hold
// them (see DataPlace): the one place that spells them.
namespace DataFiles {

// The sound sets Sound1.txt to Sound5.txt.
inline constexpr int SoundSetCount = 5;

QString sys();            // sys/: the folder of the program's data files
QString settings();       // sys/multable.ini: the computer's settings
QString soundSetTitles(); // sys/SoundStr.txt
QString soundSet(int number);

// The files of one interface language.
QString languageTexts(const QString &languageCode); // sys/en.lng
QString operatorList(const QString &languageCode);  // sys/enOpSel.txt
QString soundEvents(const QString &languageCode);   // sys/en-soundevents.txt
QString helpPage(const QString &languageCode);      // sys/en-help.html

// Each pupil's files lie in a folder of their own under sys/pupils/.
QString pupils();                               // sys/pupils/
QString pupilFolder(const QString &folderName); // sys/pupils/anna/
// Where the one pupil's files lay before there were pupils: sys/ itself.
QString singlePupil();

// A pupil's files, in the folder pupilFolder() or singlePupil() names.
QString pupilSettings(const QString &pupil); // multable.ini: the name and the pupil's settings
QString choices(const QString &pupil);       // choices.txt: the ticked tables
QString history(const QString &pupil);       // history.txt: every judged answer

// The files of the one pupil before there were pupils: sys/choices.txt
// and sys/history.txt.
QString choices();
QString history();

} // namespace DataFiles
