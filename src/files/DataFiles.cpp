#include "DataFiles.h"

using namespace Qt::StringLiterals;

namespace DataFiles {

QString settings()
{
    return u"sys/multable.ini"_s;
}

QString choices()
{
    return u"sys/choices.txt"_s;
}

QString history()
{
    return u"sys/history.txt"_s;
}

QString soundSetTitles()
{
    return u"sys/SoundStr.txt"_s;
}

QString soundSet(int number)
{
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

} // namespace DataFiles
