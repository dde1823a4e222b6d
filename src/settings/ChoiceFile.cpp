/*
 * Reads and writes the saved table choice, one number per line. Parsing keeps file order and
 * duplicates, and it stops at the first line that isn't an integer, a blank line included.
 */
#include "ChoiceFile.h"

#include "facts/Limits.h"

namespace ChoiceFile {

Choice parse(const QStringList &lines)
{
    Choice choice;
    for (const QString &line : lines) {
        bool ok = false;
        const int table = line.trimmed().toInt(&ok);
        if (!ok) {
            choice.badLine = line;
            break;
        }
        if (Limits::Factors.contains(table))
            choice.tables << table;
    }
    return choice;
}

QStringList lines(const QList<int> &tables)
{
    QStringList lines;
    for (int table : tables)
        lines << QString::number(table);
    return lines;
}

} // namespace ChoiceFile
