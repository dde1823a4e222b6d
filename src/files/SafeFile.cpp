/*
 * Reads and writes the program's files. write follows links, puts the bytes in a randomly named
 * file beside the target, syncs it to disk and renames it over the target, or saves in place when
 * the folder takes no new file. append adds bytes after the last one and cuts a failed write back
 * off. temporaryName makes the names that removeLeftovers later recognises, so both depend on the
 * same mark and suffix length.
 */
#include "SafeFile.h"

#include "InPlaceSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace SafeFile {

namespace {

constexpr QStringView TemporaryMark = u".numerillo-save-";
constexpr int SuffixLength = 6;
constexpr QStringView SuffixLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isSuffixLetter(QChar c)
{
    return c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A pipe, a device, a folder or a link to nowhere is not a file to write.
bool isSpecial(const QString &path)
{
    const QFileInfo target(path);
    // A dangling link does not exist to QFileInfo but is still a link, so both are checked; a link
    // to a regular file counts as a file.
    return (target.exists() || target.isSymLink()) && !target.isFile();
}

// The file that a chain of links leads to.
QString throughLinks(const QString &path)
{
    QString target = path;
    for (int depth = 0; depth < 32 && QFileInfo(target).isSymLink(); ++depth)
        target = QFileInfo(target).symLinkTarget();
    return target;
}

bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size() && file.flush();
}

// A new file beside the target; false when the folder refuses it. Readable
// by the owner alone until it takes the target's place and permissions.
bool createTemporary(const QFileInfo &target, QFile &file)
{
    // An existing target's permissions are copied onto the file later, so until then only the
    // owner may read it; a new file starts open to all.
    const QFileDevice::Permissions permissions
        = target.exists() ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                          : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    // NewOnly refuses a name already taken, so a clash draws a fresh name, up to 16 times; a
    // failure with no file of that name means the folder refused.
    for (int attempt = 0; attempt < 16; ++attempt) {
        file.setFileName(target.dir().filePath(temporaryName(target.fileName())));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions))
            return true;
        if (!QFileInfo::exists(file.fileName()))
            return false;
    }
    return false;
}

Result writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return Result::CannotCreate;
    InPlaceSave::FileOnDisk disk(file);
    return InPlaceSave::save(disk, bytes) ? Result::Written : Result::CannotWrite;
}

} // namespace

std::optional<QByteArray> read(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MaxReadSize)
        return std::nullopt;
    return readEnd(path, MaxReadSize);
}

std::optional<QByteArray> readEnd(const QString &path, qint64 maxBytes, bool *whole)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    InPlaceSave::FileOnDisk disk(file);
    // One byte more tells whether there is more.
    QByteArray bytes = InPlaceSave::contents(disk, maxBytes + 1);
    if (whole)
        *whole = bytes.size() <= maxBytes;
    if (bytes.size() > maxBytes)
        bytes.remove(0, 1);
    return bytes;
}

std::optional<QByteArray> readStart(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(maxBytes);
}

Result write(const QString &path, const QByteArray &bytes)
{
    if (isSpecial(path))
        return Result::CannotCreate;
    // From here on, target is the file the links lead to, so the rename replaces that file and
    // leaves the link itself as it was.
    const QFileInfo target(throughLinks(path));
    // A file its owner made read-only stays as it is.
    if (target.exists() && !target.isWritable())
        return Result::CannotCreate;
    QFile temporary;
    if (!createTemporary(target, temporary))
        return target.isFile() ? writeInPlace(target.filePath(), bytes) : Result::CannotCreate;
    if (target.exists())
        temporary.setPermissions(target.permissions());
    // A buffered write reports a full disk only when it is flushed; the
    // contents are on the disk before they take the old file's place.
    const bool complete = writeAll(temporary, bytes) && ::fsync(temporary.handle()) == 0;
    temporary.close();
    if (complete
        && std::rename(QFile::encodeName(temporary.fileName()).constData(),
                       QFile::encodeName(target.filePath()).constData())
               == 0)
        return Result::Written;
    // A failure in writing, syncing or renaming leaves the target as it was and removes the
    // temporary file.
    temporary.remove();
    return Result::CannotWrite;
}

Result append(const QString &path, const Addition &addition)
{
    if (isSpecial(path))
        return Result::CannotCreate;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return Result::CannotCreate;
    InPlaceSave::FileOnDisk disk(file);
    if (!InPlaceSave::finishInterrupted(disk))
        return Result::CannotWrite;
    const qint64 oldSize = disk.size();
    const QByteArray last = oldSize > 0 ? disk.readAt(oldSize - 1, 1) : QByteArray();
    const QByteArray bytes = addition(last.isEmpty() ? std::nullopt : std::optional<char>(last.front()));
    if (disk.writeAt(oldSize, bytes))
        return Result::Written;
    // The failed write is cut back to the old size, so the bytes before it stay as they were.
    disk.truncate(oldSize);
    return Result::CannotWrite;
}

QString temporaryName(const QString &fileName)
{
    QString name = fileName;
    name += TemporaryMark;
    for (int i = 0; i < SuffixLength; ++i)
        name += SuffixLetters[QRandomGenerator::global()->bounded(int(SuffixLetters.size()))];
    return name;
}

void removeLeftovers(const QString &folder)
{
    // Matched by hand: it runs while the program starts.
    const auto isLeftover = [](QStringView name) {
        // The mark is 16 characters, so for a.numerillo-save-Ab12Cd (23 characters) markAt is 1; a
        // name that is only mark and suffix gives 0 and is kept.
        const qsizetype markAt = name.size() - SuffixLength - TemporaryMark.size();
        return markAt > 0 && name.sliced(markAt, TemporaryMark.size()) == TemporaryMark
               && std::all_of(name.end() - SuffixLength, name.end(), isSuffixLetter);
    };
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (isLeftover(name))
            dir.remove(name);
    }
}

} // namespace SafeFile
