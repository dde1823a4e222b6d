#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The one way the program reads and writes its files.
namespace SafeFile {

// The files of the program are small; anything larger is not one of them.
inline constexpr qint64 MaxReadSize = 16 * 1024 * 1024;

enum class Result { Written, CannotCreate, CannotWrite };

// The whole contents of a regular file. No value for a missing or
// unreadable file, and none for a pipe, a device or a folder, which could
// block the program or never end.
std::optional<QByteArray> read(const QString &path);

// The last maxBytes of a regular file's contents, whatever its size; whole
// tells whether they are all of them.
std::optional<QByteArray> readEnd(const QString &path, qint64 maxBytes, bool *whole = nullptr);

// The first maxBytes of a regular file, as they stand, to tell its kind.
std::optional<QByteArray> readStart(const QString &path, qint64 maxBytes);

// Replaces the file only once the new contents are complete, so that a full
// disk or an interrupted program never leaves a half or empty file: they go
// to a temporary file beside it (see temporaryName) that then takes its
// place. In a folder that refuses new files, an existing writable file is
// saved over in place (files/InPlaceSave), and keeps its old contents when
// the write fails. A link is written through, to the file it leads to.
Result write(const QString &path, const QByteArray &bytes);

// What to add at the end of a file, given its last byte (none for a new or
// empty file).
using Addition = std::function<QByteArray(std::optional<char> lastByte)>;

// Adds the bytes at the end of a regular file, which is made when missing,
// in one write. A write cut short (a full disk) is taken back, so the file
// stays as it was.
Result append(const QString &path, const Addition &addition);

// The name of a temporary file of the writer for the file of that name: the
// name, ".numerillo-save-" and six letters or digits, which no person
// would choose.
QString temporaryName(const QString &fileName);

// Removes what interrupted saves left in a folder: the writer's temporary
// files, and nothing else.
void removeLeftovers(const QString &folder);

} // namespace SafeFile
