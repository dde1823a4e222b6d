/*
 * Finds, reads and seeds the files that hold a language's operator names. path turns a language
 * code into a readable file through DataPlace and DataFiles, and load reads that file's lines.
 * complete then cuts or pads whatever was read to exactly four names. createDefaultsIfMissing
 * writes the English and French lists through DataPlace's writable paths.
 */
#include "OperatorList.h"

#include "files/DataFiles.h"
#include "files/DataPlace.h"
#include "files/TextLines.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace OperatorList {

QString path(const DataPlace &place, const QString &languageCode)
{
    return place.readable(DataFiles::operatorList(languageCode));
}

std::optional<QStringList> load(const DataPlace &place, const QString &languageCode)
{
    return TextLines::read(path(place, languageCode));
}

namespace {

const QStringList &englishNames()
{
    static const QStringList names = {u"Operator: Multiply"_s, u"Operator: Divide"_s,
                                      u"Operator: Alternate"_s, u"Operator: Random"_s};
    return names;
}

} // namespace

QStringList complete(const QStringList &names)
{
    // mid keeps at most the first four names, so extra lines are dropped.
    QStringList four = names.mid(0, englishNames().size());
    // Each pass appends the English name of the next position. Example: two names read gain
    // "Operator: Alternate" and "Operator: Random"; none read gives all four English names.
    while (four.size() < englishNames().size())
        four << englishNames().at(four.size());
    return four;
}

QList<std::pair<QString, SafeFile::Result>> createDefaultsIfMissing(const DataPlace &place)
{
    // Only the English file is checked: when it exists, nothing is written, even if the French
    // file is missing.
    if (QFileInfo::exists(path(place, u"en"_s)))
        return {};
    const QList<std::pair<QString, QStringList>> defaults = {
        {u"en"_s, englishNames()},
        {u"fr"_s,
         {u"Op\u00e9rateur: Multiplier"_s, u"Op\u00e9rateur: Diviser"_s,
          u"Op\u00e9rateur: Altern\u00e9"_s, u"Op\u00e9rateur: Al\u00e9atoire"_s}},
    };
    QList<std::pair<QString, SafeFile::Result>> failed;
    // A failed write does not stop the loop, so the other language is still tried.
    for (const auto &[code, lines] : defaults) {
        const QString file = place.writable(DataFiles::operatorList(code));
        if (const SafeFile::Result result = TextLines::write(file, lines);
            result != SafeFile::Result::Written)
            failed.append({file, result});
    }
    return failed;
}

} // namespace OperatorList
