/*
 * Decides whether the command line may write its PDF to a path. A link is followed only to a file
 * in its own folder. A missing path or an existing PDF is accepted. Any other regular file is
 * refused inside the program's own folders, and elsewhere unless --force is given.
 */
#include "PdfTarget.h"

#include "files/PathNames.h"
#include "files/SafeFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isPdf(const QString &path)
{
    // A file that cannot be read yields an empty array, so it counts as not a PDF.
    return SafeFile::readStart(path, 5).value_or(QByteArray()) == "%PDF-";
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

namespace PdfTarget {

Checked check(const QString &asked, const QStringList &ownFolders, bool force)
{
    const QFileInfo askedFile(asked);
    QString path = asked;
    if (askedFile.isSymLink()) {
        const QString leadsTo = askedFile.canonicalFilePath();
        const QString folder = QFileInfo(askedFile.absolutePath()).canonicalFilePath();
        // canonicalFilePath is empty for a link that leads to nothing, which is refused too. The
        // link's own folder is compared only after its own links are resolved.
        if (leadsTo.isEmpty() || QFileInfo(leadsTo).absolutePath() != folder)
            return {asked, u"%1 is a link that leads out of its folder: it is not followed"_s.arg(native(asked))};
        path = leadsTo;
    }
    // What is not a regular file, the writer refuses.
    if (!QFileInfo(path).isFile() || isPdf(path))
        return {path, {}};
    // Only a regular file that is not a PDF reaches this test.
    const bool own = std::any_of(ownFolders.begin(), ownFolders.end(),
                                 [&path](const QString &folder) { return PathNames::isWithin(path, folder); });
    if (own)
        return {path, u"%1 is one of Numerillo's own files: it is not written over"_s.arg(native(path))};
    if (!force)
        return {path, u"%1 is not a PDF file: give --force to write over it"_s.arg(native(path))};
    return {path, {}};
}

} // namespace PdfTarget
