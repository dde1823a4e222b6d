#include "ProgramModule.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ProgramModule {

QString path(const QString &programFolder, const QString &name)
{
    const QDir program(programFolder);
    // Installed, the program lies in .../bin and its modules in the library
    // folder beside it, or wherever the build was told they go.
    for (const QString &folder : {program.path(), program.filePath(QStringLiteral(NUMERILLO_MODULE_DIR_FROM_BIN)),
                                  QStringLiteral(NUMERILLO_INSTALLED_MODULE_DIR)}) {
        const QString module = QDir::cleanPath(QDir(folder).filePath(name));
        if (QFileInfo(module + u".so"_s).isFile())
            return module;
    }
    return program.filePath(name);
}

} // namespace ProgramModule
