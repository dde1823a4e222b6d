#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class DataPlace;

namespace LanguageCode {

inline constexpr qsizetype MaxLength = 8;

// A code names files of the sys folder: at most 8 letters, digits, "-" and
// "_", so that it can't reach outside the folder.
bool isValid(const QString &code);

// The stored code, or the system's language when none is stored or the
// stored text is not a code: French systems start in French, all others in
// English.
QString atStartup(const QString &stored, QLocale::Language systemLanguage);

// The languages of the Language menu, "New" being the user's own.
const QStringList &menuCodes();

// The language asked for on the command line with --language CODE (or
// --language=CODE, with one dash or two); other arguments are left to others.
struct Requested
{
    std::optional<QString> code;
    QString error; // empty when the request, if any, names a language of the menu
};
Requested fromArguments(const QStringList &arguments);

// The language's own number and date formats; the system's for "New".
QLocale locale(const QString &code);

// The files of a language are found without regard to letter case.
QString languageFilePath(const DataPlace &place, const QString &code);
QString helpPagePath(const DataPlace &place, const QString &code);

} // namespace LanguageCode
