/*
 * Turns the pupils' histories into one CSV text and writes it through SafeFile. read builds a
 * ProgressModel for each pupil. csv walks each pupil through every fact index from 0 up to
 * Fact::Count and gives each fact one row. field escapes the one free-text column, the pupil's
 * name; the numbers and state words are written as they are.
 */
#include "ProgressExport.h"

#include "files/DataFiles.h"
#include "history/HistoryFile.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray stateName(MasteryState state)
{
    // NotSeen falls out of the switch to the final return, and so does any value the switch does
    // not name.
    switch (state) {
    case MasteryState::NotSeen:
        break;
    case MasteryState::Learning:
        return "learning";
    case MasteryState::Shaky:
        return "shaky";
    case MasteryState::Known:
        return "known";
    case MasteryState::Mastered:
        return "mastered";
    }
    return "not seen";
}

} // namespace

namespace ProgressExport {

PupilProgress read(const DataPlace &place, const Pupil &pupil, QDate today)
{
    return {pupil, ProgressModel(HistoryFile::read(place.writable(DataFiles::history(pupil.folder))).answers, today)};
}

QByteArray field(const QString &text)
{
    QString kept = text;
    // A name such as "-Ann" becomes "'-Ann". The apostrophe is added before quoting, so it ends up
    // inside any quotes.
    if (!kept.isEmpty() && u"=+-@"_s.contains(kept.front()))
        kept.prepend(u'\'');
    // Inner quotes are doubled before the whole text is wrapped: Ann "Jo", B becomes "Ann ""Jo"",
    // B".
    if (kept.contains(u',') || kept.contains(u'"') || kept.contains(u'\n') || kept.contains(u'\r'))
        kept = u'"' + kept.replace(u"\""_s, u"\"\""_s) + u'"';
    return kept.toUtf8();
}

QByteArray csv(const QList<PupilProgress> &pupils)
{
    // The mark of UTF-8 lets a spreadsheet read the names' accents right.
    QByteArray bytes = "\xEF\xBB\xBFpupil,sign,table,multiplicator,attempts,right,median ms,state\r\n";
    for (const PupilProgress &one : pupils) {
        // The name is escaped once and used again for every row of that pupil.
        const QByteArray name = field(one.pupil.name);
        for (int index = 0; index < Fact::Count; ++index) {
            const Fact fact = Fact::fromIndex(index);
            const FactRecord &record = one.model.record(fact);
            // Any sign other than Multiply gets the second mark. The median column stays empty for
            // a fact with no attempts, so it is not read as zero. Each row ends with CRLF, as the
            // header does.
            bytes += name + ',' + (fact.sign == FactSign::Multiply ? QByteArray("x") : QByteArray("\xC3\xB7")) + ','
                     + QByteArray::number(fact.table) + ',' + QByteArray::number(fact.multiplicator) + ','
                     + QByteArray::number(record.attempts) + ',' + QByteArray::number(record.rights) + ','
                     + (record.attempts > 0 ? QByteArray::number(record.medianMilliseconds) : QByteArray()) + ','
                     + stateName(record.state) + "\r\n";
        }
    }
    return bytes;
}

SafeFile::Result write(const QString &path, const QList<PupilProgress> &pupils)
{
    return SafeFile::write(path, csv(pupils));
}

} // namespace ProgressExport
