#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

class QFile;

// Saving over a file in place, for a folder that refuses new files, so that a
// kill at any moment leaves the file reading as its old contents or as its
// new ones, never as a mixture.
//
// The new contents first go after the old ones, as a record of whole pages,
// each beginning with a mark, where the record starts, the old and the new
// length and a digest of the new contents. Only once the record is whole are
// the new contents written over the start of the file, and the file then cut
// to their length. A kill cuts a write to a file only between two pages (the
// system copies a page at a time and looks for a fatal signal before each),
// so the file's last page tells its state: without the mark, the file is its
// own contents; in a whole record, the new contents count; in a record cut
// short, the old contents count, which still lie untouched before it.
namespace InPlaceSave {

inline constexpr qint64 PageSize = 4096;

// What a save does to a file, one step at a time.
class File
{
public:
    virtual ~File() = default;
    virtual qint64 size() = 0;
    virtual QByteArray readAt(qint64 offset, qint64 length) = 0;
    virtual bool writeAt(qint64 offset, QByteArrayView bytes) = 0;
    virtual bool truncate(qint64 size) = 0;
    // On the disk before the next step, so that a power cut keeps the order.
    virtual bool sync() = 0;
};

// A file opened with QFile, unbuffered.
class FileOnDisk : public File
{
public:
    explicit FileOnDisk(QFile &file)
        : m_file(file)
    {
    }
    qint64 size() override;
    QByteArray readAt(qint64 offset, qint64 length) override;
    bool writeAt(qint64 offset, QByteArrayView bytes) override;
    bool truncate(qint64 size) override;
    bool sync() override;

private:
    QFile &m_file;
};

// The contents the file holds for its readers: the last maxBytes of them.
QByteArray contents(File &file, qint64 maxBytes);

// Takes a save that a kill left halfway to the state it reads as, so that
// the file holds its contents alone. False when the file could not be
// written; it then reads as before.
bool finishInterrupted(File &file);

// Replaces the file's contents by the bytes. False when a write failed; the
// file then holds its old contents.
bool save(File &file, QByteArrayView bytes);

} // namespace InPlaceSave
