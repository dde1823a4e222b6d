/*
 * Spells the relative paths of the program's data files. The pupil-level functions take a folder
 * ending in "/" and append the file name, so the folders from singlePupil() and pupilFolder() both
 * fit.
 */
#include "DataFiles.h"

using namespace Qt::StringLiterals;

namespace DataFiles {

QString sys()
{
    return u"sys/"_s;
}

QString settings()
{
    return u"sys/multable.ini"_s;
}

QString soundSetTitles()
{
    return u"sys/SoundStr.txt"_s;
}

QString soundSet(int number)
{
    // Number 3 gives "sys/Sound3.txt"; the number is not checked against SoundSetCount.
    return u"sys/Sound%1.txt"_s.arg(number);
}

QString languageTexts(const QString &languageCode)
{
    return u"sys/"_s + languageCode + u".lng"_s;
}

QString operatorList(const QString &languageCode)
{
    return u"sys/"_s + languageCode + u"OpSel.txt"_s;
}

QString soundEvents(const QString &languageCode)
{
    return u"sys/"_s + languageCode + u"-soundevents.txt"_s;
}

QString helpPage(const QString &languageCode)
{
    return u"sys/"_s + languageCode + u"-help.html"_s;
}

QString pupils()
{
    return u"sys/pupils/"_s;
}

QString pupilFolder(const QString &folderName)
{
    // The trailing slash lets the result go straight to pupilSettings(), choices() or history().
    return pupils() + folderName + u'/';
}

QString singlePupil()
{
    return sys();
}

QString pupilSettings(const QString &pupil)
{
    return pupil + u"multable.ini"_s;
}

QString choices(const QString &pupil)
{
    return pupil + u"choices.txt"_s;
}

QString history(const QString &pupil)
{
    return pupil + u"history.txt"_s;
}

QString choices()
{
    return choices(singlePupil());
}

QString history()
{
    return history(singlePupil());
}

} // namespace DataFiles
