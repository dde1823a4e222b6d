// Writes the delivered data beside the program:
//   numerillo-data DATA_FOLDER PROGRAM_FOLDER
// copies every file of DATA_FOLDER to the same place under PROGRAM_FOLDER.
// Text files are kept in UTF-8 with LF line ends and written in Windows-1252
// with CR LF; a character the program could not read stops the build, named
// by file, line and column. Files that would not change are left alone.
#include "files/DeliveredText.h"
#include "files/SafeFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void complain(const QString &message) { std::fprintf(stderr, "%s\n", qPrintable(message)); }

// The file as delivered, or no value (and a complaint) when it cannot be.
std::optional<QByteArray> delivered(const QString &source)
{
    const auto bytes = SafeFile::read(source);
    if (!bytes) {
        complain(u"%1: cannot read the file"_s.arg(source));
        return std::nullopt;
    }
    if (!DeliveredText::isText(source))
        return bytes;
    const DeliveredText::Encoded text = DeliveredText::fromSource(*bytes);
    if (!text.fault.isEmpty()) {
        complain(u"%1:%2:%3: %4"_s.arg(source).arg(text.line).arg(text.column).arg(text.fault));
        return std::nullopt;
    }
    return text.bytes;
}

bool deliver(const QString &source, const QString &target)
{
    const auto bytes = delivered(source);
    if (!bytes) {
        // No stale copy that looks current.
        QFile::remove(target);
        return false;
    }
    if (SafeFile::read(target) == bytes)
        return true;
    if (!QDir().mkpath(QFileInfo(target).path())) {
        complain(u"cannot make the folder "_s + QFileInfo(target).path());
        return false;
    }
    const SafeFile::Result result = SafeFile::write(target, *bytes);
    if (result != SafeFile::Result::Written)
        complain((result == SafeFile::Result::CannotCreate ? u"cannot create "_s : u"cannot write to "_s) + target);
    return result == SafeFile::Result::Written;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        complain(u"usage: numerillo-data DATA_FOLDER PROGRAM_FOLDER"_s);
        return 2;
    }
    const QDir from(QString::fromLocal8Bit(argv[1]));
    const QDir to(QString::fromLocal8Bit(argv[2]));
    bool allDelivered = true;
    QDirIterator files(from.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        // sys/fr.lng, read and named as data/sys/fr.lng.
        const QString name = from.relativeFilePath(files.next());
        allDelivered = deliver(from.filePath(name), to.filePath(name)) && allDelivered;
    }
    return allDelivered ? 0 : 1;
}
