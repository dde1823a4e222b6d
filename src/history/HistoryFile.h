#pragma once

#include "Answer.h"
#include "files/SafeFile.h"

#include <QList>
#include <QString>

// The history file on disk. Only a regular file is read or appended to, so a
// folder or a pipe in its place never blocks the program. CR LF, LF and a
// lone CR all end a line.
namespace HistoryFile {

// Only the end of a bigger file is read.
inline constexpr qint64 MaxReadBytes = 32 * 1024 * 1024;

struct Contents
{
    QList<Answer> answers; // the last Limits::MaxHistoryAnswers readable answers, oldest first
    bool readable = false; // the file exists and could be read
};

Contents read(const QString &path);

// The lines of the file, readable or not: a quick upper bound of its answers.
qsizetype lineCount(const QString &path);

// Adds the answers at the end of the file in one write, starting it with its
// header line when it is new. A failed write takes back what it wrote, so the
// file stays as it was; `failure` then tells how the write failed.
bool append(const QString &path, const QList<Answer> &answers, SafeFile::Result *failure = nullptr);

// When the file holds more than Limits::MaxHistoryAnswers answers, rewrites it without the
// oldest ones. Every line that is not an answer (the header, a line the
// program cannot read) stays where it was: those bytes are the user's. Of a
// file larger than MaxReadBytes only the end that is read is kept. On
// failure the file stays as it was and `failure` tells how the write failed.
bool trim(const QString &path, SafeFile::Result *failure = nullptr);

} // namespace HistoryFile
