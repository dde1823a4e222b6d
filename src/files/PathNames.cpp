/*
 * Turns stored separators into "/", resolves paths on a case-sensitive file system against the
 * names actually on disk, and tests whether one file lies inside a folder.
 */
#include "PathNames.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace PathNames {

QString fromStored(const QString &stored)
{
    QString path = stored;
    return path.replace(u'\\', u'/');
}

QString findIgnoringCase(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    const QStringList parts = path.split(u'/');
    QString found = parts.first(); // empty for an absolute path
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts[i];
        const QString exact = found + u'/' + part;
        if (part.isEmpty() || QFileInfo::exists(exact)) {
            found = exact;
            continue;
        }
        const QDir folder(found.isEmpty() ? u"/"_s : found);
        const QStringList entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                     | QDir::NoDotAndDotDot);
        // When several entries differ only by case, the first in entryList order wins.
        const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString &name) {
            return name.compare(part, Qt::CaseInsensitive) == 0;
        });
        // One unmatched component makes the search give up and return the input unchanged, a path
        // that does not exist rather than a partly matched one.
        if (match == entries.end())
            return path;
        found += u'/' + *match;
    }
    return found;
}

bool isWithin(const QString &file, const QString &folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString target = QFileInfo(file).canonicalFilePath();
    // Canonical paths are empty for a missing file, so a missing file or folder is never within.
    // The added "/" keeps "/data2" from counting as inside "/data".
    return !root.isEmpty() && !target.isEmpty() && target.startsWith(root + u'/');
}

} // namespace PathNames
