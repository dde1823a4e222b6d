#include "InPlaceSave.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <optional>

#include <unistd.h>

namespace InPlaceSave {

namespace {

// No text file of the program holds a NUL byte, let alone this.
constexpr QByteArrayView Mark("\0Numerillo save\0", 16);
constexpr qint64 HeaderSize = 64;
constexpr qint64 PayloadSize = PageSize - HeaderSize;

// The start of every page of a record.
struct Header
{
    qint64 start = 0; // where the record's first page lies
    qint64 page = 0;  // this page's number in the record
    qint64 oldLength = 0;
    qint64 newLength = 0;
    QByteArray digest; // of the new contents
};

QByteArray digest(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

qint64 pageCount(qint64 newLength)
{
    return std::max<qint64>(1, (newLength + PayloadSize - 1) / PayloadSize);
}

qint64 recordSize(qint64 newLength)
{
    const qint64 fullPages = pageCount(newLength) - 1;
    return fullPages * PageSize + HeaderSize + (newLength - fullPages * PayloadSize);
}

QByteArray encode(const Header &header)
{
    QByteArray bytes(Mark.data(), Mark.size());
    for (qint64 number : {header.start, header.page, header.oldLength, header.newLength}) {
        char field[8];
        qToLittleEndian<qint64>(number, field);
        bytes.append(field, sizeof field);
    }
    return bytes + header.digest;
}

QByteArray record(qint64 start, qint64 oldLength, QByteArrayView bytes)
{
    Header header{start, 0, oldLength, bytes.size(), digest(bytes)};
    QByteArray record;
    record.reserve(recordSize(bytes.size()));
    for (; header.page < pageCount(bytes.size()); ++header.page) {
        record += encode(header);
        record.append(bytes.sliced(header.page * PayloadSize,
                                   std::min(PayloadSize, bytes.size() - header.page * PayloadSize)));
    }
    return record;
}

// The header of the record the file's last page belongs to, if it does.
std::optional<Header> lastHeader(File &file, qint64 size)
{
    if (size <= 0)
        return std::nullopt;
    const qint64 lastPage = (size - 1) / PageSize * PageSize;
    const QByteArray bytes = file.readAt(lastPage, HeaderSize);
    if (bytes.size() < HeaderSize || !bytes.startsWith(Mark))
        return std::nullopt;
    const auto number = [&bytes](int index) {
        return qFromLittleEndian<qint64>(bytes.constData() + Mark.size() + 8 * index);
    };
    const Header header{number(0), number(1), number(2), number(3), bytes.last(16)};
    const bool fits = header.start >= 0 && header.start % PageSize == 0 && header.page >= 0
                      && header.start + header.page * PageSize == lastPage && header.oldLength >= 0
                      && header.oldLength <= header.start && header.newLength >= 0
                      && header.newLength <= header.start && header.page < pageCount(header.newLength);
    return fits ? std::optional(header) : std::nullopt;
}

// The new contents of a whole record; none for a record cut short.
std::optional<QByteArray> newContents(File &file, qint64 size, const Header &header)
{
    if (size != header.start + recordSize(header.newLength))
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(header.newLength);
    for (qint64 page = 0; page < pageCount(header.newLength); ++page)
        bytes += file.readAt(header.start + page * PageSize + HeaderSize,
                             std::min(PayloadSize, header.newLength - page * PayloadSize));
    if (bytes.size() != header.newLength || digest(bytes) != header.digest)
        return std::nullopt;
    return bytes;
}

QByteArray endOf(File &file, qint64 length, qint64 maxBytes)
{
    const qint64 from = std::max<qint64>(0, length - maxBytes);
    return file.readAt(from, length - from);
}

} // namespace

qint64 FileOnDisk::size()
{
    return m_file.size();
}

QByteArray FileOnDisk::readAt(qint64 offset, qint64 length)
{
    return m_file.seek(offset) ? m_file.read(length) : QByteArray();
}

bool FileOnDisk::writeAt(qint64 offset, QByteArrayView bytes)
{
    return m_file.seek(offset) && m_file.write(bytes.data(), bytes.size()) == bytes.size();
}

bool FileOnDisk::truncate(qint64 size)
{
    return m_file.resize(size);
}

bool FileOnDisk::sync()
{
    return ::fsync(m_file.handle()) == 0;
}

QByteArray contents(File &file, qint64 maxBytes)
{
    const qint64 size = file.size();
    const std::optional<Header> header = lastHeader(file, size);
    if (!header)
        return endOf(file, size, maxBytes);
    if (const std::optional<QByteArray> fresh = newContents(file, size, *header))
        return fresh->right(maxBytes);
    return endOf(file, header->oldLength, maxBytes);
}

bool finishInterrupted(File &file)
{
    const qint64 size = file.size();
    const std::optional<Header> header = lastHeader(file, size);
    if (!header)
        return true;
    if (const std::optional<QByteArray> fresh = newContents(file, size, *header))
        return file.writeAt(0, *fresh) && file.sync() && file.truncate(fresh->size()) && file.sync();
    return file.truncate(header->oldLength) && file.sync();
}

bool save(File &file, QByteArrayView bytes)
{
    if (!finishInterrupted(file))
        return false;
    const qint64 oldLength = file.size();
    const QByteArray old = file.readAt(0, oldLength);
    if (old.size() != oldLength)
        return false;
    // After the old contents and the new ones' place, on a page of its own.
    const qint64 start = (std::max<qint64>(oldLength, bytes.size()) + PageSize - 1) / PageSize * PageSize;
    if (!file.writeAt(start, record(start, oldLength, bytes)) || !file.sync()) {
        file.truncate(oldLength);
        return false;
    }
    if (!file.writeAt(0, bytes) || !file.sync()) {
        // The whole record reads as the new contents until the cut.
        return !(file.writeAt(0, old) && file.sync() && file.truncate(oldLength) && file.sync());
    }
    // Cut short or not, the file reads as the new contents; the next save
    // or append finishes a cut that failed.
    file.truncate(bytes.size());
    file.sync();
    return true;
}

} // namespace InPlaceSave
