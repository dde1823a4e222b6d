/*
 * Decides which folder the delivered files are read from and which keeps the files written, then
 * resolves relative names against them without regard to letter case. decide() picks the pair
 * once. readable() prefers a kept copy when the two folders differ, and writable() names the kept
 * folder. Both folders are stored ending in "/", so relative names are simply appended.
 */
#include "DataPlace.h"

#include "PathNames.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

bool holdsDataFolder(const QString &folder)
{
    return QFileInfo(folder + u"sys"_s).isDir();
}

// Asked with the rights the program writes with, which for an
// administrator need not be the rights of the user who logged in.
bool canWriteIn(const QString &folder)
{
    // AT_EACCESS checks with the effective user and group, not the real ones that plain access()
    // would use.
    return QFileInfo(folder).isDir()
           && faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0;
}

} // namespace

DataPlace::DataPlace(const QString &folder)
    : DataPlace(folder, folder)
{
}

DataPlace::DataPlace(const QString &delivered, const QString &kept)
    : m_delivered(delivered.isEmpty() ? QString() : withSlash(delivered))
    , m_kept(kept.isEmpty() ? QString() : withSlash(kept))
{
}

QString DataPlace::deliveredFolder(const QString &programFolder)
{
    const QString program = withSlash(programFolder);
    if (holdsDataFolder(program))
        return program;
    // Installed, the program lies in .../bin and its files in .../share/numerillo,
    // or wherever the build was told they go.
    for (const QString &installed : {QDir::cleanPath(program + u"../share/numerillo"_s),
                                     QStringLiteral(NUMERILLO_INSTALLED_DATA_DIR)}) {
        // The folder given to the build may be empty, and withSlash would turn it into "/", the
        // root.
        if (!installed.isEmpty() && holdsDataFolder(withSlash(installed)))
            return withSlash(installed);
    }
    return program;
}

DataPlace DataPlace::decide(const QString &programFolder, const QString &namedFolder)
{
    const QString program = withSlash(programFolder);
    const QString delivered = deliveredFolder(program);
    if (!namedFolder.isEmpty())
        return DataPlace(delivered, QDir(namedFolder).absolutePath());
    // Data stays beside the program only when the delivered files come from the program folder
    // itself and its sys/ is writable. Otherwise the user's data folder keeps it, or the delivered
    // folder when Qt names no user folder.
    if (delivered == program && canWriteIn(program + u"sys"_s))
        return DataPlace(program);
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return DataPlace(delivered, user.isEmpty() ? delivered : user);
}

QString DataPlace::readable(const QString &relative) const
{
    if (keptApart()) {
        const QString kept = PathNames::findIgnoringCase(m_kept + relative);
        if (QFileInfo::exists(kept))
            return kept;
    }
    return PathNames::findIgnoringCase(m_delivered + relative);
}

QString DataPlace::writable(const QString &relative) const
{
    return PathNames::findIgnoringCase(m_kept + relative);
}
