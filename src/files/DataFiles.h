#pragma once

#include <QString>

// The names of the program's data files, relative to the program folder:
// the one place that spells them.
namespace DataFiles {

QString settings();       // sys/multable.ini
QString choices();        // sys/choices.txt: the ticked tables
QString history();        // sys/history.txt: every judged answer
QString soundSetTitles(); // sys/SoundStr.txt
QString soundSet(int number);

// The files of one interface language.
QString languageTexts(const QString &languageCode); // sys/en.lng
QString operatorList(const QString &languageCode);  // sys/enOpSel.txt
QString soundEvents(const QString &languageCode);   // sys/en-soundevents.txt
QString helpPage(const QString &languageCode);      // sys/en-help.html

} // namespace DataFiles
