#include "WrittenFiles.h"

#include "files/SafeFile.h"

#include <QFileInfo>

namespace WrittenFiles {

void removeInterruptedSaves(const QStringList &files)
{
    QStringList folders;
    for (const QString &file : files) {
        const QString folder = QFileInfo(file).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString &folder : folders)
        SafeFile::removeLeftovers(folder);
}

} // namespace WrittenFiles
