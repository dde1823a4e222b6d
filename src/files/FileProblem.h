#pragma once

#include "SafeFile.h"

#include <QList>
#include <QString>

// A file that the program could not read, make, write or delete. The rules
// below the windows only say what and where; the windows tell it in the
// words of the interface language.
struct FileProblem
{
    enum class Kind { CannotOpen, CannotCreate, CannotWrite, CannotDelete };

    Kind kind = Kind::CannotOpen;
    QString path;

    // The problem of a failed write; call only when the write failed.
    static FileProblem ofWrite(SafeFile::Result result, const QString &path)
    {
        return {result == SafeFile::Result::CannotCreate ? Kind::CannotCreate : Kind::CannotWrite, path};
    }

    friend bool operator==(const FileProblem &, const FileProblem &) = default;
};

using FileProblems = QList<FileProblem>;
