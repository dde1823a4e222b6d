/*
 * Makes a folder name from a pupil's name and checks names found on disk. stem reduces the name to
 * lower-case ASCII letters, digits and single hyphens. forName then appends -2, -3 and so on until
 * the result is neither a device name nor in the taken list.
 */
#include "PupilFolders.h"

#include "PupilName.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace PupilFolders {

namespace {

// Only lower case is tested, because stem lowers the text before calling this.
bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// Names that some systems keep for devices, whatever follows a dot.
bool isReserved(const QString &folder)
{
    static const QStringList devices = {u"con"_s, u"prn"_s, u"aux"_s, u"nul"_s};
    if (devices.contains(folder))
        return true;
    // This matches "com1" to "com9" and "lpt1" to "lpt9"; "com0" and "com10" pass.
    return folder.size() == 4 && (folder.startsWith(u"com"_s) || folder.startsWith(u"lpt"_s))
           && folder[3] >= u'1' && folder[3] <= u'9';
}

QString stem(const QString &name)
{
    QString folder;
    // Accents are removed first, so "ë" counts as "e". Any other character gives a hyphen, but
    // never two in a row and never one at the start: "Ann  O'Neil" gives "ann-o-neil".
    for (QChar c : PupilName::plainLetters(name).toLower()) {
        if (isAsciiLetterOrDigit(c))
            folder += c;
        else if (!folder.isEmpty() && !folder.endsWith(u'-'))
            folder += u'-';
    }
    // Cutting to MaxLength can leave a hyphen at the end; the loop below chops it off.
    folder.truncate(MaxLength);
    while (folder.endsWith(u'-'))
        folder.chop(1);
    return folder.isEmpty() ? u"pupil"_s : folder;
}

} // namespace

QString forName(const QString &name, const QStringList &taken)
{
    const QString base = stem(name);
    const auto isFree = [&taken](const QString &folder) {
        return !isReserved(folder) && !taken.contains(folder, Qt::CaseInsensitive);
    };
    QString folder = base;
    // Numbering starts at 2. With "ann" and "Ann-2" taken, "Ann" gives "ann-3", because taken
    // names are compared with letter case ignored.
    for (int number = 2; !isFree(folder); ++number)
        folder = base + u'-' + QString::number(number);
    return folder;
}

bool isValid(const QString &folder)
{
    // The suffix from forName can take a name past MaxLength, and twice that length is accepted.
    // Upper case and "_" also pass here, though forName never makes them.
    return !folder.isEmpty() && folder.size() <= 2 * MaxLength && !folder.startsWith(u'-')
           && std::ranges::all_of(folder, [](QChar c) {
                  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                         || c == u'-' || c == u'_';
              });
}

} // namespace PupilFolders
