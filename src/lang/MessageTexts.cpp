/*
 * Holds the program's message keys with their English texts and answers two questions about them:
 * the keys in table order, and the English text for one key. Both read one function-local static
 * table, which is built on first use and then shared. keys() keeps its own static list, taken from
 * that table once. A lookup is a linear scan of the table.
 */
#include "MessageTexts.h"


using namespace Qt::StringLiterals;

namespace MessageTexts {

namespace {

// Pairs a key of the language file's Messages section with the text shown when that file lacks it.
struct Message
{
    QString key;
    QString english;
};

const QList<Message> &messages()
{
    // The order of entries here is the order keys() reports.
    static const QList<Message> all = {
        {u"vSettingsMissingMsg"_s, u"Initiation file not found !"_s},
        {u"vReinstallMsg"_s, u"Please re-install Numerillo"_s},
        {u"vCannotOpenFileMsg"_s, u"Cannot open file %s"_s},
        {u"vCannotCreateFileMsg"_s, u"Cannot create file %s"_s},
        {u"vUnableToWriteMsg"_s, u"Unable to write to %s"_s},
        {u"vCannotDeleteFileMsg"_s, u"Cannot delete file %s"_s},
        {u"vNotAnIntegerMsg"_s, u"'%s' is not a valid integer value"_s},
        {u"vCantLocateFileMsg"_s, u"Can't locate file: %s"_s},
        {u"vSoundProblemMsg"_s, u"Sound problem..."_s},
        {u"vNoAudioDeviceMsg"_s, u"No audio device on this system !"_s},
        {u"vFilesNotFoundMsg"_s, u"Problem: file(s) not found! Please edit sequence \"%s\" now."_s},
        {u"vSequenceWasResetMsg"_s, u"This sequence was reset to sound defaults."_s},
        {u"vSequenceHasBeenResetMsg"_s, u"This sequence has been reset to sound defaults."_s},
        {u"vUnstorableNameMsg"_s, u"The name of the file %s holds characters that a sound set can't keep."_s},
        {u"vRenameFileMsg"_s, u"Please rename the file, or move it to a folder whose name has none of them."_s},
        {u"vNoSuchPupilMsg"_s, u"There is no pupil called %s."_s},
    };
    return all;
}

} // namespace

const QStringList &keys()
{
    // The lambda runs only on the first call; every later call returns the same list.
    static const QStringList names = [] {
        QStringList list;
        for (const Message &message : messages())
            list << message.key;
        return list;
    }();
    return names;
}

QString english(const QString &key)
{
    for (const Message &message : messages()) {
        // Keys match without regard to letter case, and the first match in table order wins.
        if (message.key.compare(key, Qt::CaseInsensitive) == 0)
            return message.english;
    }
    // An unknown key gives an empty string.
    return {};
}

} // namespace MessageTexts
