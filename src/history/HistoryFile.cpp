#include "HistoryFile.h"

#include "HistoryLine.h"
#include "facts/Limits.h"
#include "files/Cp1252.h"
#include "files/SafeFile.h"
#include "files/TextLines.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

void tellFailure(SafeFile::Result result, SafeFile::Result *failure)
{
    if (failure)
        *failure = result;
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The last `maxBytes` of the file, starting at a whole line.
std::optional<QByteArray> tail(const QString &path, qint64 maxBytes, bool *whole = nullptr)
{
    bool all = false;
    std::optional<QByteArray> bytes = SafeFile::readEnd(path, maxBytes, &all);
    if (bytes && !all) {
        const auto lineEnd = std::find_if(bytes->cbegin(), bytes->cend(), isLineEnd);
        bytes->remove(0, lineEnd - bytes->cbegin());
    }
    if (whole)
        *whole = all;
    return bytes;
}

} // namespace

namespace HistoryFile {

// Read from the end, so that a long file costs no more than the answers kept.
Contents read(const QString &path)
{
    Contents contents;
    const auto bytes = tail(path, MaxReadBytes);
    if (!bytes)
        return contents;
    contents.readable = true;
    const QByteArrayView all(*bytes);
    // Each turn reads the line that ends at `end`, its line end excluded.
    qsizetype end = TextLines::withoutEnd(all).size();
    for (;;) {
        qsizetype start = end;
        while (start > 0 && !isLineEnd(all[start - 1]))
            --start;
        if (auto answer = HistoryLine::parse(all.sliced(start, end - start)))
            contents.answers.append(*answer);
        if (start == 0 || contents.answers.size() == Limits::MaxHistoryAnswers)
            break;
        end = TextLines::withoutEnd(all.first(start)).size();
    }
    std::reverse(contents.answers.begin(), contents.answers.end());
    return contents;
}

qsizetype lineCount(const QString &path)
{
    const auto bytes = tail(path, MaxReadBytes);
    return bytes ? TextLines::linesWithEnds(*bytes).size() : 0;
}

bool append(const QString &path, const QList<Answer> &answers, SafeFile::Result *failure)
{
    QByteArray lines;
    for (const Answer &answer : answers)
        lines += Cp1252::encode(HistoryLine::format(answer)) + "\r\n";
    const SafeFile::Result result = SafeFile::append(path, [&lines](std::optional<char> last) {
        if (!last)
            return Cp1252::encode(HistoryLine::header()) + "\r\n" + lines;
        if (*last == '\r')
            return "\n" + lines; // the CR of the last line gets its LF
        if (*last != '\n')
            return "\r\n" + lines; // a line cut short by an earlier crash stays apart
        return lines;
    });
    tellFailure(result, failure);
    return result == SafeFile::Result::Written;
}

bool trim(const QString &path, SafeFile::Result *failure)
{
    // Counting lines is quick; the first one is the header.
    if (lineCount(path) - 1 <= Limits::MaxHistoryAnswers)
        return true;
    bool whole = false;
    const auto bytes = tail(path, MaxReadBytes, &whole);
    if (!bytes)
        return true;
    const QList<QByteArrayView> lines = TextLines::linesWithEnds(*bytes);
    const auto isAnswer = [](QByteArrayView line) {
        return HistoryLine::parse(TextLines::withoutEnd(line)).has_value();
    };
    // The oldest answer kept, and whether an older one goes.
    qsizetype firstKept = lines.size();
    for (int kept = 0; firstKept > 0 && kept < Limits::MaxHistoryAnswers;) {
        if (isAnswer(lines[--firstKept]))
            ++kept;
    }
    QByteArray trimmed;
    bool dropped = !whole;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i < firstKept && isAnswer(lines[i]))
            dropped = true;
        else
            trimmed += lines[i];
    }
    if (!dropped)
        return true;
    const SafeFile::Result result = SafeFile::write(path, trimmed);
    tellFailure(result, failure);
    return result == SafeFile::Result::Written;
}

} // namespace HistoryFile
